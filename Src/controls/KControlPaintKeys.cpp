// What the paint handlers of the controls that the paint cache replays read, written into the
// paint key (KtWndPaintCache). Each function lists every value its class's OnPaint reads beyond
// the window's style, alpha, rectangle, clip offsets and enable flag (which the walk adds), and
// answers 0 where the paint would read something the key cannot hold (the clock, drag state,
// clan or macro data) or changes the control itself (a replay would leave it unchanged). A control class without a function here is painted every frame.
#include "KControlPaintKeys.h"
#include "KtBarCtrl.h"
#include "KtButton.h"
#include "KtCheckBox.h"
#include "KtComboBox.h"
#include "KtDrawPanel.h"
#include "KtFrameCtrl.h"
#include "KtFrameWnd.h"
#include "KtEffectButton.h"
#include "KtExButton.h"
#include "KtItemWnd.h"
#include "KtListBox.h"
#include "KtNameCtrl.h"
#include "KtProgressCtrl.h"
#include "KtPushButton.h"
#include "KtRadioButton.h"
#include "KtScrollWnd.h"
#include "KtSliderBar.h"
#include "KtSliderCtrl.h"
#include "KtStatusBarCtrl.h"
#include "KtStatusIconCtrl.h"
#include "KtTabButton.h"
#include "KtTabControl.h"
#include "KtTextListBox.h"
#include "KtTextBox.h"
#include "KtTextureCtrl.h"
#include "KtThumbButton.h"
#include "KtTree.h"
#include "KtTreeCtrl.h"
#include "KtXMLTree.h"
#include "KtXMLTreeCtrl.h"
#include "KtWndPaintCache.h"

namespace {

UBOOL TextBoxKey(KtWnd* window, KtWndPaintKey& key) {
    const KtTextBox* box = static_cast<KtTextBox*>(window);
    if (box->GetAlign() == KtTextBox::Align_MacroIcon && box->GetLineCount() <= 1) return 0;
    // A pending automatic resize is carried out by the paint (it moves and sizes the box): a
    // replay would skip it.
    if (box->IsAutoSize() && box->IsResizePending()) return 0;
    key.AddPointer(box->GetBackTexture());
    key.AddText(box->GetText());
    key.Add((QWORD)(DWORD)box->GetLineCount() << 32 | (DWORD)box->GetAlign());
    key.Add((QWORD)(DWORD)box->GetTextColor() << 32 | (DWORD)box->GetFontType());
    key.Add((QWORD)(DWORD)box->GetAlignOffset() << 32 | (DWORD)box->GetDigitOffset());
    key.Add((QWORD)(DWORD)box->IsEmoticon() << 32 | (DWORD)box->GetLineHeight());
    key.Add((QWORD)(DWORD)box->IsAutoSize() << 32 | (DWORD)box->IsResizePending());
    key.Add((QWORD)(DWORD)box->GetTextWidth() << 32 | (DWORD)box->GetTextHeight());
    const TArray<FString>& lines = box->GetLines();
    const TArray<INT>& widths = box->GetLineWidths();
    key.Add((QWORD)(DWORD)lines.Num() << 32 | (DWORD)widths.Num());
    for (INT i = 0; i < lines.Num(); ++i) key.AddText(lines(i));
    for (INT i = 0; i < widths.Num(); ++i) key.Add((QWORD)(DWORD)widths(i));
    return 1;
}

}  // namespace

UBOOL KtButtonPaintKey(KtWnd* window, KtWndPaintKey& key) {
    const KtButton* button = static_cast<KtButton*>(window);
    // A dropped-on button reads the drag state while it paints (and may change its own).
    if (button->GetState() == KtButton::BS_Drop) return 0;
    key.Add((QWORD)(DWORD)button->GetState());
    key.AddPointer(button->GetNormalTexture());
    key.AddPointer(button->GetPushedTexture());
    key.AddPointer(button->GetHighlightTexture());
    // A name given by id is read from the system strings each time.
    if (button->GetButtonNameID() >= 0) key.ReadsOutside();
    key.AddText(button->GetDrawnName());
    key.Add((QWORD)(DWORD)button->GetTextOffsetX() << 32 | (DWORD)button->GetTextOffsetY());
    // A button on the title bar of a drawer window is cut by the drawer's clip rectangle.
    if (const KtFrameCtrl* bar = Cast<KtFrameCtrl>(button->GetParentWnd()))
        if (const KtFrameWnd* drawer = Cast<KtFrameWnd>(bar->GetParentWnd())) {
            key.Add(drawer->IsDrawerClipped() ? 1 : 0);
            key.AddRect(drawer->GetDrawerClipRect());
        }
    return 1;
}

namespace {

UBOOL EffectButtonKey(KtWnd* window, KtWndPaintKey& key) {
    const KtEffectButton* button = static_cast<KtEffectButton*>(window);
    // A running glow fades and grows by its timers.
    if (button->IsRunning()) return 0;
    key.Add(button->IsBlinkOn() ? 1 : 0);
    return KtButtonPaintKey(window, key);
}

UBOOL CheckBoxKey(KtWnd* window, KtWndPaintKey& key) {
    const KtCheckBox* box = static_cast<KtCheckBox*>(window);
    key.Add((QWORD)(DWORD)box->IsChecked() << 32 | (DWORD)box->IsDisabled() << 1 | (DWORD)(box->IsLeftAligned() != 0));
    key.Add((QWORD)(DWORD)box->GetMaxWidth());
    for (UTexture* t : {box->GetCheckedTexture(), box->GetUncheckedTexture(), box->GetDisabledTexture(),
                        box->GetDisabledCheckedTexture()})
        key.AddPointer(t);
    // A title given by id is read from the game's strings each time.
    if (box->GetTitleID() >= 0) key.ReadsOutside();
    key.AddText(box->GetTitle());
    return 1;
}

// A scroll area sets the base clip for its children; another scroll window paints nothing.
UBOOL ScrollAreaKey(KtWnd* window, KtWndPaintKey& key) {
    key.Add(static_cast<KtScrollWnd*>(window)->IsScrollArea() ? 1 : 0);
    return 1;
}

// A tab control paints nothing of its own: its tabs are buttons.
UBOOL NothingKey(KtWnd*, KtWndPaintKey&) { return 1; }

UBOOL StatusBarKey(KtWnd* window, KtWndPaintKey& key) {
    return static_cast<KtStatusBarCtrl*>(window)->AddPaintKey(key);
}

UBOOL NameKey(KtWnd* window, KtWndPaintKey& key) { return static_cast<KtNameCtrl*>(window)->AddPaintKey(key); }

UBOOL StatusIconsKey(KtWnd* window, KtWndPaintKey& key) {
    return static_cast<KtStatusIconCtrl*>(window)->AddPaintKey(key);
}

UBOOL SliderCtrlKey(KtWnd* window, KtWndPaintKey& key) { return static_cast<KtSliderCtrl*>(window)->AddPaintKey(key); }

UBOOL TextureKey(KtWnd* window, KtWndPaintKey& key) {
    KtTextureCtrl* texture = static_cast<KtTextureCtrl*>(window);
    UMaterial* material = texture->GetTexture();
    // Without a texture the control draws its clan's crest from the game data; a draggable one
    // keeps its view inside the texture while it paints, which a replay would skip.
    if (!material && texture->GetPledgeID() != 0) return 0;
    if (material && texture->GetTextureCtrlType() == KtTextureCtrl::TYPE_Draggable) return 0;
    key.AddPointer(material);
    key.Add((QWORD)(DWORD)texture->GetTextureCtrlType() << 32 | (DWORD)texture->GetTextureAlpha());
    key.Add((QWORD)(DWORD)texture->GetU() << 32 | (DWORD)texture->GetV());
    key.AddFloat(texture->GetUL());
    key.AddFloat(texture->GetVL());
    // The clip is cut to the parent's rectangle.
    if (KtWnd* parent = texture->GetParentWnd()) key.AddRect(parent->GetRect());
    else key.Add(0);
    return 1;
}

UBOOL BarKey(KtWnd* window, KtWndPaintKey& key) {
    const KtBarCtrl* bar = static_cast<KtBarCtrl*>(window);
    INT maximum = 0, value = 0;
    bar->GetValue(&maximum, &value);
    key.Add((QWORD)(DWORD)maximum << 32 | (DWORD)value);
    key.AddPointer(bar->GetBackTexture());
    key.AddPointer(bar->GetForeTexture());
    key.Add((QWORD)(DWORD)bar->GetUSize() << 32 | (DWORD)bar->GetVSize());
    return 1;
}

UBOOL ListBoxKey(KtWnd* window, KtWndPaintKey& key) { return static_cast<KtListBox*>(window)->AddPaintKey(key); }

UBOOL TextListBoxKey(KtWnd* window, KtWndPaintKey& key) {
    return static_cast<KtTextListBox*>(window)->AddPaintKey(key);
}

UBOOL ItemGridKey(KtWnd* window, KtWndPaintKey& key) { return static_cast<KtItemWnd*>(window)->AddPaintKey(key); }

UBOOL ProgressKey(KtWnd* window, KtWndPaintKey& key) {
    const KtProgressCtrl* bar = static_cast<KtProgressCtrl*>(window);
    // A running bar moves on by the frame time in its paint.
    if (bar->GetState() == KtProgressCtrl::STATE_Running) return 0;
    key.Add((QWORD)bar->GetElapsed() << 32 | bar->GetTotal());
    key.Add((QWORD)(DWORD)bar->GetGap());
    key.AddPointer(bar->GetBackTexture());
    key.AddPointer(bar->GetBarTexture());
    return 1;
}

}  // namespace

UBOOL KtSliderBarPaintKey(KtWnd* window, KtWndPaintKey& key) {
    const KtSliderBar* slider = static_cast<KtSliderBar*>(window);
    key.Add((QWORD)(DWORD)slider->GetThumbOffset() << 32 | (DWORD)slider->GetThumbLength());
    key.AddPointer(slider->GetTopTexture());
    key.AddPointer(slider->GetCenterTexture());
    key.AddPointer(slider->GetBottomTexture());
    return 1;
}

namespace {

struct FControlKeys {
    FControlKeys() {
        KtWndPaintCache::RegisterClassKey(&KtTextBox::StaticClass, &TextBoxKey);
        KtWndPaintCache::RegisterClassKey(&KtButton::StaticClass, &KtButtonPaintKey);
        KtWndPaintCache::RegisterClassKey(&KtTextureCtrl::StaticClass, &TextureKey);
        KtWndPaintCache::RegisterClassKey(&KtBarCtrl::StaticClass, &BarKey);
        // The arrows of the scroll bars paint as buttons.
        KtWndPaintCache::RegisterClassKey(&KtPushButton::StaticClass, &KtButtonPaintKey);
        KtWndPaintCache::RegisterClassKey(&KtSliderBar::StaticClass, &KtSliderBarPaintKey);
        KtWndPaintCache::RegisterClassKey(&KtListBox::StaticClass, &ListBoxKey);
        KtWndPaintCache::RegisterClassKey(&KtTextListBox::StaticClass, &TextListBoxKey);
        KtWndPaintCache::RegisterClassKey(&KtItemWnd::StaticClass, &ItemGridKey);
        KtWndPaintCache::RegisterClassKey(&KtProgressCtrl::StaticClass, &ProgressKey);
        // Buttons that paint as buttons do: tabs, slider thumbs and the owner-reporting button.
        KtWndPaintCache::RegisterClassKey(&KtTabButton::StaticClass, &KtButtonPaintKey);
        KtWndPaintCache::RegisterClassKey(&KtThumbButton::StaticClass, &KtButtonPaintKey);
        KtWndPaintCache::RegisterClassKey(&KtExButton::StaticClass, &KtButtonPaintKey);
        KtWndPaintCache::RegisterClassKey(&KtEffectButton::StaticClass, &EffectButtonKey);
        KtWndPaintCache::RegisterClassKey(&KtCheckBox::StaticClass, &CheckBoxKey);
        KtWndPaintCache::RegisterClassKey(&KtRadioButton::StaticClass, &CheckBoxKey);
        KtWndPaintCache::RegisterClassKey(&KtTabControl::StaticClass, &NothingKey);
        KtWndPaintCache::RegisterClassKey(&KtScrollWnd::StaticClass, &ScrollAreaKey);
        KtWndPaintCache::RegisterClassKey(&KtStatusBarCtrl::StaticClass, &StatusBarKey);
        KtWndPaintCache::RegisterClassKey(&KtSliderCtrl::StaticClass, &SliderCtrlKey);
        KtWndPaintCache::RegisterClassKey(&KtNameCtrl::StaticClass, &NameKey);
        KtWndPaintCache::RegisterClassKey(&KtStatusIconCtrl::StaticClass, &StatusIconsKey);
        KtWndPaintCache::RegisterClassKey(&KtTree::StaticClass, &KtMemberPaintKey<KtTree>);
        KtWndPaintCache::RegisterClassKey(&KtTreeCtrl::StaticClass, &KtMemberPaintKey<KtTreeCtrl>);
        KtWndPaintCache::RegisterClassKey(&KtXMLTree::StaticClass, &KtMemberPaintKey<KtXMLTree>);
        KtWndPaintCache::RegisterClassKey(&KtXMLTreeCtrl::StaticClass, &KtMemberPaintKey<KtXMLTreeCtrl>);
        KtWndPaintCache::RegisterClassKey(&KtDrawPanel::StaticClass, &KtMemberPaintKey<KtDrawPanel>);
        KtWndPaintCache::RegisterClassKey(&KtFrameCtrl::StaticClass, &KtMemberPaintKey<KtFrameCtrl>);
        KtWndPaintCache::RegisterClassKey(&KtComboBox::StaticClass, &KtMemberPaintKey<KtComboBox>);
    }
} GControlKeys;

}  // namespace
