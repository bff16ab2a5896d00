/*
 * Turns mouse, drag and key input into a button state, and paints from that state. A press pushes
 * the button and takes the capture; the release decides whether it was a click and then settles
 * the state by what lies under the mouse. A click goes to the script first, then to the parent,
 * and last starts the disable timer, whose end in OnTimer enables the button again. Painting has
 * two passes: OnPaint draws the texture and name, OnPostPaint the tooltip, which depends on the
 * hover flag kept by the mouse and drag handlers.
 */
#include "KtButton.h"

#include "KtFrameCtrl.h"
#include "KtFrameWnd.h"

#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtSize.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "UMaterial.h"
#include "UScriptHandleClasses.h"
#include "UUIScript.h"

IMPLEMENT_CLASS(KtButton)

namespace {
INT MouseX(LPARAM l) { return GET_X_LPARAM(l); }
INT MouseY(LPARAM l) { return GET_Y_LPARAM(l); }
INT LeftHeld(WPARAM w) { return (w & MK_LBUTTON) != 0; }
// Null for a negative id or while there is no game data, so callers use it both to fetch a string
// and to test that an id is usable.
const TCHAR* SystemString(INT id) { return GQxGameData && id >= 0 ? GQxGameData->GetSystemString(id) : nullptr; }
// An empty name gives null here and never reaches the loader, whose fallback would otherwise stand
// in for a texture that was left out on purpose.
UTexture* LoadNamed(const FString& name) { return name.Len() ? KtObject::LoadTexture(name, 1) : nullptr; }
INT DragInProgress() {
    KConsoleServices* console = KConsoleServices::Get();
    return console && console->GetDragDropState(nullptr, nullptr) != KConsoleServices::DDS_None;
}
}  // namespace

// Make constructs through this constructor and then calls Initialize again with the real names, so
// Initialize has to work on an object that is already set up.
KtButton::KtButton() { Initialize(FString(), FString(), FString(), FString(), 0); }

KtButton* KtButton::Make(const FString& normal, const FString& pushed, INT flags) {
    return Make(normal, pushed, FString(), FString(), flags);
}

KtButton* KtButton::Make(const FString& normal, const FString& pushed, const FString& highlight, INT flags) {
    return Make(normal, pushed, highlight, FString(), flags);
}

KtButton* KtButton::Make(const FString& normal, const FString& pushed, const FString& highlight, const FString& drop,
                         INT flags) {
    KtButton* button = ConstructObject<KtButton>();
    if (button) button->Initialize(normal, pushed, highlight, drop, flags);
    return button;
}

void KtButton::Initialize(const FString& normal, const FString& pushed, const FString& highlight, const FString& drop,
                          INT flags) {
    m_dwButtonFlags = flags;
    m_bHover = 0;
    m_nTooltipType = 1;
    m_nNameID = -1;
    m_nTextOffsetX = m_nTextOffsetY = 0;
    m_bSoundOn = 1;
    m_nTooltipParam = 0;
    m_pNormalTex = m_pPushedTex = m_pHighlightTex = nullptr;
    SetState(BS_Normal);
    m_pNormalTex = LoadNamed(normal);
    m_pPushedTex = LoadNamed(pushed);
    if (!(flags & BF_NoHighlight)) {
        m_pHighlightTex = LoadNamed(highlight);
        // The derived hover texture is used only when it exists: no black fallback.
        if (normal.Len() && !m_pHighlightTex)
            m_pHighlightTex = KtObject::LoadOptionalTexture(FString::Printf(u"%s_over", *normal));
    }
    m_pDropTex = LoadNamed(drop);
    NotePaintChange();
}

UClass* KtButton::GetScriptHandleClass() { return UButtonHandle::StaticClass(); }

// ---------------------------------------------------------------------------------------------
// Settings

void KtButton::SetButtonName(INT id) {
    if (SystemString(id)) m_nNameID = id;
    NotePaintChange();
}

void KtButton::SetButtonName(const FString& name) {
    if (name.IsEmpty()) return;
    m_strName = name;
    // GetDrawnName prefers an id to the text, so the id must be dropped or the new text would not
    // be drawn.
    m_nNameID = -1;
    NotePaintChange();
}

FString KtButton::GetDrawnName() const {
    if (m_nNameID >= 0) {
        // The id is looked up at each call, not cached as text; if the string cannot be found the
        // name is empty and the stored text is not used instead.
        const TCHAR* text = SystemString(m_nNameID);
        return text ? FString(text) : FString();
    }
    return m_strName;
}

INT KtButton::SetForeground(const FString& name) {
    m_pNormalTex = LoadNamed(name);
    NotePaintChange();
    return 1;
}

INT KtButton::SetBackground(const FString& name) {
    m_pPushedTex = LoadNamed(name);
    NotePaintChange();
    return 1;
}

INT KtButton::SetHighlight(const FString& name) {
    m_pHighlightTex = LoadNamed(name);
    NotePaintChange();
    return 1;
}

void KtButton::ClearTooltipRecord() {
    if (m_pTooltip) m_pTooltip->GetTooltipInfo().Clear();
}

void KtButton::SetToolTip(INT id, INT type) {
    ClearTooltipRecord();
    if (id >= 0 && SystemString(id)) {
        m_nTooltipTextID = id;
        m_nTooltipType = type;
    }
}

void KtButton::SetToolTip(const FString& text, INT type, INT parameter) {
    ClearTooltipRecord();
    if (text.IsEmpty()) return;
    m_strButtonTooltip = text;
    m_nTooltipType = type;
    m_nTooltipParam = parameter;
}

// Only stores the setting. The timer itself starts in OnClickButton, at the next click made while
// none is running.
void KtButton::SetDisableTimer(INT milliseconds) {
    m_bDisableTimer = 1;
    m_nDisableTime = milliseconds;
}

void KtButton::PlayClickSound() {
    if (!m_bSoundOn) return;
    if (KConsoleServices* console = KConsoleServices::Get()) console->PlayInterfaceSound(IsEnable() ? 0 : 2);
}

// ---------------------------------------------------------------------------------------------
// Input

void KtButton::SettleAt(INT x, INT y) {
    if (IsTopWindowAt(x, y)) {
        SetState(BS_Highlight);
        SetCapture();
    } else {
        SetState(BS_Normal);
        ReleaseCapture();
    }
}

INT KtButton::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtButton::OnLButtonDown);
    KControl::OnLButtonDown(wParam, lParam);
    if (!HitTest(MouseX(lParam), MouseY(lParam))) return 1;
    SetState(BS_Pushed);
    SetCapture();
    PlayClickSound();
    return 1;
    unguard;
}

INT KtButton::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtButton::OnLButtonUp);
    KControl::OnLButtonUp(wParam, lParam);
    const INT x = MouseX(lParam), y = MouseY(lParam);
    // The click depends on the release point and on the button being enabled; the pushed state is
    // not consulted. Settling comes afterwards, so it sees the window order as the click's
    // handlers left it.
    if (HitTest(x, y) && IsEnable())
        OnClickButton();
    else
        OnDragButton(x, y);
    SettleAt(x, y);
    return 1;
    unguard;
}

INT KtButton::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    const INT x = MouseX(lParam), y = MouseY(lParam);
    if (IsTopWindowAt(x, y)) {
        SetState(LeftHeld(wParam) ? BS_Pushed : BS_Highlight);
        m_bHover = 1;
        SetCapture();
        return 1;
    }
    // During an item drag another window can be on top at this point while the mouse is still
    // inside the rectangle; the state, hover flag and capture are then left as they are.
    if (DragInProgress() && m_rect.PtInRect(x, y)) return 1;
    SetState(BS_Normal);
    m_bHover = 0;
    // While the left button is held the capture is kept, although the button already looks normal,
    // so that the release can still be delivered here.
    if (!LeftHeld(wParam)) ReleaseCapture();
    return 1;
}

INT KtButton::OnDragItem(WPARAM wParam, LPARAM lParam) {
    // Repeated drag messages do nothing once the drop state is set. Nothing here ends that state:
    // a mouse message changes it, or DrawButton does once the drag is over.
    if (m_nState != BS_Drop) {
        SetState(BS_Drop);
        m_bHover = 0;
        SetCapture();
    }
    return 1;
}

INT KtButton::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    // The flags are compared as a whole, not bit by bit: 1 lets the keys through, 3 does not. A
    // key press sends event 0 to the parent and does not pass through OnClickButton, so it raises
    // no script event and starts no disable timer.
    if ((wParam != VK_RETURN && wParam != VK_SPACE) || m_dwButtonFlags != BF_Keyboard) return 1;
    PlayClickSound();
    SendEventMessage(0);
    return 1;
}

INT KtButton::OnClickButton() {
    guard(KtButton::OnClickButton);
    if (UUIScript* script = GetUIScript()) {
        script->eventOnClickButton(GetWindowName());
        script->eventOnClickButtonWithHandle(Cast<UButtonHandle>(m_pScriptHandle));
    }
    // An event code of -1 means none is set, and the control's id is sent in its place. With id 7,
    // code -1 sends 7 and code 20 sends 20.
    SendEventMessage(m_nEventCode == -1 ? m_nControlID : m_nEventCode);
    if (m_bDisableTimer && !m_bTimerRunning) {
        // The id returned by SetTimer is kept because OnTimer compares against it and kills the
        // timer by it.
        m_nButtonTimerID = SetTimer(DisableTimerID, m_nDisableTime);
        m_bTimerRunning = 1;
        SendMessageToParent(KWM_BUTTONTIMER, (WPARAM)m_nControlID, 0);
        if (UUIScript* script = GetUIScript()) script->eventOnButtonTimer(0);
    }
    // Tests the running flag, not the setting, so the button is disabled only when a timer exists
    // that will enable it again.
    if (m_bTimerRunning) SetEnable(0);
    return 1;
    unguard;
}

INT KtButton::OnTimer(INT timerId) {
    guard(KtButton::OnTimer);
    // Answers 0 for a timer that is not this button's, or one that arrives when no disable time is
    // running.
    if (!m_bTimerRunning || timerId != m_nButtonTimerID) return 0;
    // The flag is cleared and the timer killed before anyone is told, which makes the timer fire
    // once per click and lets the parent and script find the button enabled and ready for a new
    // disable time.
    m_bTimerRunning = 0;
    KillTimer(m_nButtonTimerID);
    SetEnable(1);
    SendMessageToParent(KWM_BUTTONTIMER, (WPARAM)m_nControlID, 1);
    if (UUIScript* script = GetUIScript()) script->eventOnButtonTimer(1);
    return 1;
    unguard;
}

INT KtButton::OnDestroy() {
    KControl::OnDestroy();
    m_strName = FString();
    NotePaintChange();
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Painting

void KtButton::DrawButton(KtGDevice* device) {
    guard(KtButton::DrawButton);
    UTexture* texture = nullptr;
    switch (m_nState) {
    case BS_Normal: texture = m_pNormalTex; break;
    case BS_Pushed: texture = m_pPushedTex; break;
    case BS_Highlight: texture = m_pHighlightTex ? m_pHighlightTex : m_pNormalTex; break;
    case BS_Drop:
        texture = m_pDropTex ? m_pDropTex : m_pNormalTex;
        // The drop state ends at the first paint after the drag does. The texture was chosen
        // above, so this paint still shows the drop picture; the state change notes another paint
        // for the normal one.
        if (!DragInProgress()) SetState(BS_Normal);
        break;
    default: break;
    }
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    // Source and target have the same size, so the texture is drawn unscaled, starting at the clip
    // offset within it.
    if (texture) device->DrawTexture(0, 0, w, h, m_nClipOffsetX, m_nClipOffsetY, w, h, texture, 255, 1);
    const FString name = GetDrawnName();
    if (name.IsEmpty()) return;
    KtSize size;
    KtGDevice::GetTextSize(size, *name);
    // Half the button less half the text, moved by the offset: a button 100 wide with a text 40
    // wide and offset 3 gives 50 + 3 - 20 = 33.
    const INT x = appTrunc(m_rect.width * 0.5f + (FLOAT)m_nTextOffsetX - (FLOAT)(size.width / 2));
    const INT y = appTrunc(m_rect.height * 0.5f + (FLOAT)m_nTextOffsetY - (FLOAT)(size.height / 2));
    const DWORD color = IsEnable() ? 0xFFE6DCBEu : 0xFFA0A0A0u;
    // Measured on the module's canvas: drawn on that canvas, the name is not measured again.
    if (device->GetCanvas() && device->GetCanvas() == KModule().Canvas)
        device->DrawMeasuredText(x, y, color, *name, size);
    else
        device->DrawTextW(x, y, color, *name);
    unguard;
}

INT KtButton::OnPaint(KtGDevice* device) {
    guard(KtButton::OnPaint);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    // A button on the title bar of a drawer window is cut by the drawer's clip rectangle.
    KtFrameCtrl* bar = Cast<KtFrameCtrl>(GetParentWnd());
    // Either cast may give null, for a button whose parent is no title bar or a bar outside a
    // frame window; the button is then clipped to its own rectangle.
    KtFrameWnd* drawer = bar ? Cast<KtFrameWnd>(bar->GetParentWnd()) : nullptr;
    if (drawer && drawer->IsDrawerClipped()) {
        const KtRect& clip = drawer->GetDrawerClipRect();
        const INT left = Max(m_rect.position.x, clip.position.x), top = Max(m_rect.position.y, clip.position.y);
        const FLOAT right = Min((FLOAT)m_rect.position.x + m_rect.width, (FLOAT)clip.position.x + clip.width);
        const FLOAT bottom = Min((FLOAT)m_rect.position.y + m_rect.height, (FLOAT)clip.position.y + clip.height);
        device->SetClip(left, top, right - (FLOAT)m_rect.position.x, bottom - (FLOAT)m_rect.position.y);
    } else {
        device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    }
    DrawButton(device);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtButton::OnPostPaint(KtGDevice* device) {
    guard(KtButton::OnPostPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    KConsoleServices* console = KConsoleServices::Get();
    KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr;
    // The tooltip shows only while the mouse is over the button.
    if (m_bHover && m_pTooltip) {
        // An id takes precedence over the text; only the text form passes the tooltip parameter
        // on.
        if (manager && m_nTooltipTextID >= 0) manager->MakeTooltipInfo(m_nTooltipTextID, &m_pTooltip->GetTooltipInfo());
        else if (manager && !m_strButtonTooltip.IsEmpty())
            manager->MakeTooltipInfo(m_strButtonTooltip, &m_pTooltip->GetTooltipInfo(), m_nTooltipParam);
        if (m_nTooltipParam == 0 && m_strTooltipType.IsEmpty())
            m_pTooltip->DrawSimpleTooltip(device, m_pTooltip->GetTooltipInfo(), 0, 0, m_rect);
        else
            m_pTooltip->DrawTooltip(device, m_pTooltip->GetTooltipInfo(), 0, 0, m_rect);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
