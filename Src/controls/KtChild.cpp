/*
 * Turns a child table's row into a control: the row's place, textures and values go to the owner's
 * MakeChild, and the pointer it answers is handed back, null included. What the creation call does
 * not take, such as a caption or a time, is set afterwards and only on a control that was made.
 */
#include "KtChild.h"

#include "KtButton.h"
#include "KtCheckBox.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtExButton.h"
#include "KtFrameCtrl.h"
#include "KtProgressCtrl.h"
#include "KtPushButton.h"
#include "KtTextListBox.h"

KtWnd* KtChild::Button(KtWnd& owner, const KtChildRow& row) {
    KtButton* button = owner.MakeChild<KtButton>(row.Place(), row.Texture(0), row.Texture(1), row.Texture(2),
                                                 row.Texture(3), row.Values[0]);
    if (!button) return nullptr;
    // A caption id wins over a label; with neither, no name is set.
    if (row.Caption != KtChildRow::NoCaption)
        button->SetButtonName(row.Caption);
    else if (row.Label)
        button->SetButtonName(FString(row.Label));
    return button;
}

KtWnd* KtChild::PushButton(KtWnd& owner, const KtChildRow& row) {
    KtPushButton* button = owner.MakeChild<KtPushButton>(row.Place(), row.Texture(0), row.Texture(1));
    if (button && row.Values[0] > 0) button->SetAutoHitTime(row.Values[0]);
    return button;
}

KtWnd* KtChild::EditBox(KtWnd& owner, const KtChildRow& row) {
    const INT* v = row.Values;
    return owner.MakeChild<KtEditBox>(row.Place(), v[0], row.Textures[0], v[1], v[2], v[3], v[4]);
}

KtWnd* KtChild::ExButton(KtWnd& owner, const KtChildRow& row) {
    return owner.MakeChild<KtExButton>(row.Place(), row.Texture(0), row.Texture(1), row.Values[0]);
}

KtWnd* KtChild::ProgressBar(KtWnd& owner, const KtChildRow& row) {
    KtProgressCtrl* bar = owner.MakeChild<KtProgressCtrl>(row.Place(), row.Textures[0], row.Textures[1], row.Values[0]);
    if (bar && row.Values[1] > 0) {
        bar->SetProgressTime((DWORD)row.Values[1]);
        bar->Reset();
    }
    return bar;
}

KtWnd* KtChild::FrameCtrl(KtWnd& owner, const KtChildRow& row) {
    KtFrameCtrl* frame = owner.MakeChild<KtFrameCtrl>(row.Place(), row.Values[0], row.Values[1], row.Values[2]);
    if (!frame) return nullptr;
    // Reached only with a frame that was made, so a failed creation leaves the owner's frame
    // control unchanged.
    owner.SetFrameCtrl(frame);
    if (row.Caption != KtChildRow::NoCaption) frame->InsertTitle(row.Caption);
    return frame;
}

KtWnd* KtChild::TextListBox(KtWnd& owner, const KtChildRow& row) {
    const INT* v = row.Values;
    return owner.MakeChild<KtTextListBox>(row.Place(), v[0], v[1], (BYTE)v[2], v[3]);
}

KtWnd* KtChild::CheckBox(KtWnd& owner, const KtChildRow& row) {
    const INT* v = row.Values;
    KtCheckBox* box = nullptr;
    // A row with neither caption nor label passes an empty text, not null.
    if (row.Caption == KtChildRow::NoCaption)
        box = owner.MakeChild<KtCheckBox>(row.Place(), row.Label ? row.Label : u"", v[0], v[1], v[2]);
    else
        box = owner.MakeChild<KtCheckBox>(row.Place(), row.Caption, v[0], v[1], v[2]);
    if (!box) return nullptr;
    if (v[3] == KtCheckBox::TS_SystemMessage) box->SetTitleSource(KtCheckBox::TS_SystemMessage);
    // One name is enough for the call: SetTexture replaces only the textures whose names are
    // given, so a null among the row's two, like the nulls for the disabled pair, keeps the box's
    // own.
    if (row.Textures[0] || row.Textures[1]) box->SetTexture(row.Textures[0], row.Textures[1], nullptr, nullptr);
    return box;
}

KtWnd* KtChild::ComboBox(KtWnd& owner, const KtChildRow& row) { return owner.MakeChild<KtComboBox>(row.Place()); }
