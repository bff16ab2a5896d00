#include "KtTabControl.h"

#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtSize.h"
#include "KtTabButton.h"
#include "UScriptHandleClasses.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtTabControl)

namespace {
enum : DWORD { TabButtonStyle = 0x22, MovableTabButtonStyle = 0x400032 };

void PlayTabSound() {
    if (KConsoleServices* console = KConsoleServices::Get()) console->PlayInterfaceSound(5);
}

// The button size of a tab whose width or height is 0: its text plus 10 by 5 pixels.
void SizeFromText(const TCHAR* text, INT& width, INT& height) {
    KtSize size;
    KtGDevice::GetTextSize(size, text);
    width = size.width + 10;
    height = size.height + 5;
}
}  // namespace

KtTabControl::KtTabControl() {}

UClass* KtTabControl::GetScriptHandleClass() { return UTabHandle::StaticClass(); }

INT KtTabControl::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == 0x50E) return OnLoad() > 0 ? 1 : 0;
    return 0;
}

INT KtTabControl::OnCreate() {
    KControl::OnCreate();
    m_nGroupID = KModule().NextTabGroupID++;
    return 1;
}

INT KtTabControl::OnDestroy() {
    m_TabButtons.Empty();
    m_TargetWindows.Empty();
    m_pTopWindow = nullptr;
    KControl::OnDestroy();
    return 1;
}

INT KtTabControl::OnLoad() {
    guard(KtTabControl::OnLoad);
    KtWnd* owner = GetParentWnd();
    for (const PendingTab& tab : m_PendingTabs) {
        KtWnd* target = XMLUIManager::FindControl(tab.target, owner);
        if (!target) continue;
        AddTabControl(tab.buttonName, target, tab.width, tab.height, *tab.normalTex, *tab.pushedTex, tab.gap,
                      tab.tooltip, tab.movable, tab.noHighlight);
        target->AddWindowStyle(TabTargetStyle);
    }
    m_PendingTabs.Empty();
    SetTopOrder(0, true);
    return 1;
    unguard;
}

FString KtTabControl::GetTabName(INT index) const { return GetWindowName() + FString::Printf(u"%d", index); }

KtTabButton* KtTabControl::GetTabButton(INT index) const {
    return index >= 0 && index < m_TabButtons.Num() ? m_TabButtons(index) : nullptr;
}

KtWnd* KtTabControl::GetTarget(INT index) const {
    return index >= 0 && index < m_TargetWindows.Num() ? m_TargetWindows(index) : nullptr;
}

bool KtTabControl::IsValidTab(INT index, bool enabledOnly) const {
    if (index < 0 || index >= m_TabButtons.Num() || index >= m_TargetWindows.Num()) return false;
    return !enabledOnly || m_TabButtons(index)->IsEnable();
}

INT KtTabControl::AppendTab(KtTabButton* button, KtWnd* target, INT width, INT height, INT gap, DWORD style,
                            bool anchored) {
    const INT index = m_TabButtons.Num();
    button->SetControlID(m_nGroupID);
    // A position given before the registration is relative to the tab control.
    if (!anchored) button->SetPosition(m_nNextTabX, 0, width, height, 0, 0, 0);
    if (!AttachChild(button, style)) return -1;
    button->SetWindowSize((FLOAT)width, (FLOAT)height);
    if (anchored) {
        button->SetAnchor(1, 1, this, m_nNextTabX, 0);
        button->SetAnchor(0, 0, 0);
        button->SetDefaultAnchorOffset(m_nNextTabX, 0);
    }
    button->SetArrayNum(index);
    button->SetForeGround(index == 0 ? 0 : 1);
    m_nNextTabX += width + gap;
    m_TabButtons.AddItem(button);
    m_TargetWindows.AddItem(target);
    if (target) target->AddWindowStyle(TabTargetStyle);
    return index;
}

INT KtTabControl::AddTabControl(INT buttonName, KtWnd* target, INT width, INT height, const TCHAR* normalTex,
                                const TCHAR* pushedTex, INT gap, INT tooltip, INT movable, INT noHighlight) {
    guard(KtTabControl::AddTabControl);
    const TCHAR* text = GQxGameData && buttonName >= 0 ? GQxGameData->GetSystemString(buttonName) : nullptr;
    if (!text) return -1;
    if (m_TabButtons.Num() == 0) m_pTopWindow = target;
    if (width == 0 || height == 0) SizeFromText(text, width, height);
    const bool named = normalTex && *normalTex && pushedTex && *pushedTex;
    KtTabButton* button = KtTabButton::Make(named ? normalTex : u"Default.Darkyellow",
                                            named ? pushedTex : u"Default.BlackTexture", noHighlight ? 3 : 1);
    if (!button) return -1;
    if (movable) m_nFlags |= 1;
    const INT index = AppendTab(button, target, width, height, gap, movable ? MovableTabButtonStyle : TabButtonStyle, true);
    if (index < 0) return -1;
    button->SetButtonName(buttonName);
    button->SetTextOffset(2, 1);
    button->SetToolTip(tooltip, 1);
    return index;
    unguard;
}

void KtTabControl::AddTabControl(INT buttonName, FString target, INT width, INT height, FString normalTex,
                                 FString pushedTex, INT gap, INT tooltip, INT movable, INT noHighlight) {
    PendingTab tab;
    tab.buttonName = buttonName;
    tab.target = target;
    tab.normalTex = normalTex;
    tab.pushedTex = pushedTex;
    tab.width = width;
    tab.height = height;
    tab.gap = gap;
    tab.tooltip = tooltip;
    tab.movable = movable;
    tab.noHighlight = noHighlight;
    m_PendingTabs.AddItem(tab);
}

INT KtTabControl::AddTabControl(const TCHAR* text, KtWnd* target, INT width, INT height, const TCHAR* normalTex,
                                const TCHAR* pushedTex, INT gap, INT tooltip) {
    guard(KtTabControl::AddTabControl);
    if (!text) return -1;
    if (m_TabButtons.Num() == 0) m_pTopWindow = target;
    SizeFromText(text, width, height);
    const bool named = normalTex && *normalTex && pushedTex && *pushedTex;
    KtTabButton* button =
        KtTabButton::Make(named ? normalTex : u"Default.Darkyellow", named ? pushedTex : u"Default.BlackTexture", 0);
    if (!button) return -1;
    const INT index = AppendTab(button, target, width, height, gap, TabButtonStyle, false);
    if (index < 0) return -1;
    button->SetButtonName(FString(text));
    button->SetTextOffset(2, 1);
    button->SetToolTip(tooltip, 1);
    return index;
    unguard;
}

void KtTabControl::HideDockedTabs() {
    for (INT i = 0; i < m_TabButtons.Num(); ++i) {
        if (m_TabButtons(i)->IsSplit()) continue;
        if (m_TargetWindows(i)) m_TargetWindows(i)->HideWindow();
        m_TabButtons(i)->SetForeGround(1);
    }
}

INT KtTabControl::OnTabClick(INT index, INT notify) {
    guard(KtTabControl::OnTabClick);
    if (!IsValidTab(index, true)) return 0;
    KtTabButton* button = m_TabButtons(index);
    KtWnd* target = m_TargetWindows(index);
    if (target != m_pTopWindow) PlayTabSound();
    if (!button->IsSplit()) {
        HideDockedTabs();
        m_pTopWindow = target;
    }
    m_nTopIndex = index;
    if (target) target->ShowWindow();
    if (UUIScript* script = GetUIScript()) script->eventOnClickButton(GetTabName(index));
    button->SetForeGround(0);
    if (target) target->SetFocus();
    if (m_nFlags & 1) {
        button->SetFocus();
        KtWnd* owner = target ? target->GetParentWnd() : nullptr;
        if (owner && target->GetHandle()) owner->SetHeadWindow(target->GetHandle());
    }
    if (notify) SendEventMessage(index);
    PlayTabSound();
    return 1;
    unguard;
}

INT KtTabControl::OnTabMove(INT index, INT dx, INT dy) {
    guard(KtTabControl::OnTabMove);
    if (!IsValidTab(index, true)) return 0;
    if (!(m_nFlags & 1)) return 1;
    KtTabButton* button = m_TabButtons(index);
    if (!button->IsSplit()) {
        button->SetSplit(1);
        if (UUIScript* script = GetUIScript()) script->eventOnTabSplit(GetTabName(index));
        for (INT i = 0; i < m_TabButtons.Num(); ++i) {
            if (m_TabButtons(i)->IsSplit()) continue;
            OnTabClick(i, 1);
            break;
        }
        OnTabClick(index, 1);
    }
    if (KtWnd* target = m_TargetWindows(index)) target->MoveWindow(dx, dy, 0.0f);
    return 1;
    unguard;
}

INT KtTabControl::OnTabRelease(INT index) {
    guard(KtTabControl::OnTabRelease);
    if (!IsValidTab(index, true)) return 0;
    KtTabButton* button = m_TabButtons(index);
    KtRect original;
    if (button->IsSplit() && button->GetOriginalRect(&original) &&
        button->GetRect().Intersects(original.X(), original.Y(), original.width, original.height))
        MergeTab(index);
    return 1;
    unguard;
}

void KtTabControl::MergeTab(INT index) {
    guard(KtTabControl::MergeTab);
    if (!IsValidTab(index, true) || !m_TabButtons(index)->IsSplit()) return;
    KtTabButton* button = m_TabButtons(index);
    button->SetSplit(0);
    INT dx = 0, dy = 0;
    button->MoveToOrgPosition(&dx, &dy);
    if (KtWnd* target = m_TargetWindows(index)) target->MoveWindow(dx, dy, 0.0f);
    SendEventMessage(m_TabButtons.Num() + index);
    OnTabClick(index, 1);
    if (UUIScript* script = GetUIScript()) script->eventOnTabMerge(GetTabName(index));
    unguard;
}

void KtTabControl::SetTopOrder(INT index, bool notify) {
    guard(KtTabControl::SetTopOrder);
    if (!IsValidTab(index, true)) return;
    KtTabButton* button = m_TabButtons(index);
    KtWnd* target = m_TargetWindows(index);
    if (!button->IsSplit()) HideDockedTabs();
    m_pTopWindow = target;
    if (target) target->ShowWindow();
    button->SetForeGround(0);
    if (notify) SendEventMessage(index);
    m_nTopIndex = index;
    unguard;
}

// An index outside the tabs does nothing.
void KtTabControl::SetDisable(INT index, INT disable) {
    if (!IsValidTab(index, false)) return;
    KtTabButton* button = m_TabButtons(index);
    if (disable == 0) {
        button->SetEnable(1);
        if (m_nFlags & 1) button->AddWindowStyle(KWS_DRAGGABLE);
    } else {
        button->SetEnable(0);
        button->RemoveWindowStyle(KWS_DRAGGABLE);
    }
}

bool KtTabControl::IsSplit(INT index) { return IsValidTab(index, false) && m_TabButtons(index)->IsSplit(); }

bool KtTabControl::IsSplit(KtWnd* window) {
    for (INT i = 0; i < m_TargetWindows.Num(); ++i)
        if (m_TargetWindows(i) == window) return IsSplit(i);
    return false;
}

void KtTabControl::RefreshTabWindows() {
    for (INT i = 0; i < m_TargetWindows.Num() && i < m_TabButtons.Num(); ++i) {
        KtWnd* target = m_TargetWindows(i);
        if (!target) continue;
        if (m_TabButtons(i)->IsSplit())
            target->ShowWindow();
        else
            target->HideWindow();
    }
    if (m_pTopWindow) m_pTopWindow->ShowWindow();
}
