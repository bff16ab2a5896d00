/*
 * Keeps a checked flag that a press flips, and draws a box and a title from it. The title is
 * stored as text or as an id with its source, and is resolved at each paint by GetTitle. The box
 * picture is one of four, picked by the checked and disabled flags; OnCreate supplies defaults for
 * those not set by then.
 */
#include "KtCheckBox.h"

#include "FQxGameData.h"
#include "KtGDevice.h"
#include "KtSize.h"
#include "KtTooltip.h"
#include "UMaterial.h"
#include "UScriptHandleClasses.h"
#include "UUIScript.h"

IMPLEMENT_CLASS(KtCheckBox)

namespace {
void LoadInto(UTexture*& slot, const TCHAR* name) {
    // A null or empty name leaves the slot untouched, so SetTexture can replace some of the four
    // textures and keep the rest.
    if (name && *name) slot = KtObject::LoadTexture(name, 1);
}
}  // namespace

KtCheckBox::KtCheckBox() {}

void KtCheckBox::Setup(INT checked, INT leftAligned, INT maxWidth) {
    m_bChecked = checked;
    m_bLeftAligned = leftAligned;
    m_nMaxWidth = maxWidth;
    NotePaintChange();
}

KtCheckBox* KtCheckBox::Make(const TCHAR* title, INT checked, INT leftAligned, INT maxWidth) {
    KtCheckBox* box = ConstructObject<KtCheckBox>();
    if (!box) return nullptr;
    if (title && *title) box->m_strTitle = title;
    // A negative id is what makes GetTitle use the stored text.
    box->m_nTitleID = -1;
    box->Setup(checked, leftAligned, maxWidth);
    return box;
}

KtCheckBox* KtCheckBox::Make(INT titleId, INT checked, INT leftAligned, INT maxWidth) {
    KtCheckBox* box = ConstructObject<KtCheckBox>();
    if (!box) return nullptr;
    box->m_nTitleID = titleId;
    box->m_nTitleSource = TS_SystemString;
    box->Setup(checked, leftAligned, maxWidth);
    return box;
}

UClass* KtCheckBox::GetScriptHandleClass() { return UCheckBoxHandle::StaticClass(); }

INT KtCheckBox::OnCreate() {
    KControl::OnCreate();
    // Only empty slots get a default, so textures set before creation survive it.
    if (!m_pCheckedTex) LoadInto(m_pCheckedTex, u"QxUI.Control.CheckBox_Checked");
    if (!m_pUncheckedTex) LoadInto(m_pUncheckedTex, u"QxUI.Control.CheckBox");
    if (!m_pDisabledTex) LoadInto(m_pDisabledTex, u"QxUI.Control.CheckBox_Unable");
    if (!m_pDisabledCheckedTex) LoadInto(m_pDisabledCheckedTex, u"QxUI.Control.CheckBox_Checked_unable");
    NotePaintChange();
    return 1;
}

void KtCheckBox::SetTexture(const TCHAR* checked, const TCHAR* unchecked, const TCHAR* disabled,
                            const TCHAR* disabledChecked) {
    LoadInto(m_pCheckedTex, checked);
    LoadInto(m_pUncheckedTex, unchecked);
    LoadInto(m_pDisabledTex, disabled);
    LoadInto(m_pDisabledCheckedTex, disabledChecked);
    NotePaintChange();
}

void KtCheckBox::SetEnable(INT enable) {
    KControl::SetEnable(enable);
    // Painting and clicking read this copy of the enabled state, so it must change together with
    // the base class's state.
    m_bDisabled = enable == 0;
    NotePaintChange();
}

// No sound and no hit test: the press is the click.
INT KtCheckBox::OnLButtonDown(WPARAM, LPARAM) {
    if (m_bDisabled) return 1;
    SetChecked(!m_bChecked);
    // Sent after the flip, so the parent receives the new state. The script event follows and
    // carries only the window's name; a script has to read the state from the control.
    SendEventMessage(m_bChecked);
    if (UUIScript* script = GetUIScript()) script->eventOnClickCheckBox(GetWindowName());
    return 1;
}

FString KtCheckBox::GetTitle() const {
    // The source matters only for an id of 0 or more. A string or message that cannot be found
    // gives an empty title, as does an unknown source, which is also logged.
    if (m_nTitleID < 0) return m_strTitle;
    const TCHAR* text = nullptr;
    if (m_nTitleSource == TS_SystemString) {
        text = GQxGameData ? GQxGameData->GetSystemString(m_nTitleID) : nullptr;
    } else if (m_nTitleSource == TS_SystemMessage) {
        const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(m_nTitleID) : nullptr;
        if (msg) text = *msg->Text;
    } else {
        GLog->Log(u"KtCheckBox : m_TitleSource should be valid");
    }
    return text ? FString(text) : FString();
}

INT KtCheckBox::OnPaint(KtGDevice* device) {
    guard(KtCheckBox::OnPaint);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    const FString title = GetTitle();
    UTexture* box = m_bDisabled ? (m_bChecked ? m_pDisabledCheckedTex : m_pDisabledTex)
                                : (m_bChecked ? m_pCheckedTex : m_pUncheckedTex);
    const DWORD colour = m_bDisabled ? 0xFF808080u : 0xFFDCDCDCu;
    // By default the box is at 0 and the title 4 units after it: a box 16 wide puts the title at
    // 20. Left-aligned, the title comes first and has to be measured to place the box: a title 60
    // wide puts the box at 64.
    INT boxX = 0, titleX = m_nBoxWidth + 4;
    if (m_bLeftAligned) {
        KtSize size;
        KtGDevice::GetTextSize(size, *title);
        boxX = size.width + 4;
        titleX = 0;
    }
    device->DrawTexture(boxX, 0, m_nBoxWidth, m_nBoxHeight, 0, 0, m_nBoxWidth, m_nBoxHeight, box, 255, 1);
    device->DrawTextW(titleX, 0, colour, *title, m_nMaxWidth);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtCheckBox::OnPostPaint(KtGDevice* device) {
    guard(KtCheckBox::OnPostPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    // Draws the tooltip record as it stands; unlike KtButton's post-paint, this neither fills the
    // record nor tests for the mouse being over the control.
    if (m_pTooltip) m_pTooltip->DrawSimpleTooltip(device, m_pTooltip->GetTooltipInfo(), 0, 0, m_rect);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
