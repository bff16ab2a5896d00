/*
 * Collects script warnings and XML messages in a list box, each line stamped with the system time.
 * Creation registers the window as the log hook's target and destruction withdraws it; between the
 * two, log lines pass through the static LogHook to Serialize, which filters them, and on to
 * AddLine.
 */
#include "KtXMLDebugWnd.h"

#include "AppTime.h"
#include "KModuleState.h"
#include "KtListBox.h"

IMPLEMENT_CLASS(KtXMLDebugWnd)

KtXMLDebugWnd::KtXMLDebugWnd() { InitFrameWnd(u"Default.BlackTexture", FString()); }

INT KtXMLDebugWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // Folds the base result to 0 or 1, so a negative result counts as not handled.
    return KtFrameWnd::DispatchWndMsg(message, wParam, lParam) > 0 ? 1 : 0;
}

void KtXMLDebugWnd::LogHook(const TCHAR* text, EName event) {
    if (FOutputDevice* device = KModule().LogHookDevice) device->Serialize(text, event);
}

INT KtXMLDebugWnd::OnCreate() {
    guard(KtXMLDebugWnd::OnCreate);
    // The target is set before the hook is installed, so the first hooked line already finds its
    // window.
    KModule().LogHookDevice = this;
    GLogHook2 = &KtXMLDebugWnd::LogHook;
    // The plain window's creation: the frame window's own step is not wanted here.
    KtWnd::OnCreate();
    m_pDebugListBox = ConstructObjectWith<KtListBox>(100, -1);
    check(m_pDebugListBox);
    if (!AttachChild(m_pDebugListBox, KWS_VISIBLE | KWS_TOOLTIP)) return 1;
    m_pDebugListBox->SetAnchor(2, 2, this, 0, 30);
    m_pDebugListBox->SetWindowSizeRel(0.9f, 0.98f, 0, 0);
    m_pDebugListBox->SetShowLastLine(1);
    m_pDebugListBox->SetMaxRow(MaxLines);
    return 1;
    unguard;
}

INT KtXMLDebugWnd::OnDestroy() {
    guard(KtXMLDebugWnd::OnDestroy);
    // If another window has registered since, the hook belongs to it and stays in place.
    if (KModule().LogHookDevice == this) {
        GLogHook2 = nullptr;
        KModule().LogHookDevice = nullptr;
    }
    // The window tree destroys the list as a child.
    m_pDebugListBox = nullptr;
    return KtWnd::OnDestroy();
    unguard;
}

void KtXMLDebugWnd::Serialize(const TCHAR* text, EName event) {
    if (event != NAME_ScriptWarning || !text) return;
    AddMsg(FString::Printf(u"ScriptWarning: %s", text));
}

void KtXMLDebugWnd::AddLine(const FString& message) {
    // Messages can arrive before the list is created or after OnDestroy has dropped the pointer;
    // they are discarded.
    if (!m_pDebugListBox) return;
    INT year = 0, month = 0, dayOfWeek = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    appSystemTime(year, month, dayOfWeek, day, hour, minute, second, msec);
    const FString line = FString::Printf(u"(%02d:%02d:%02d) %s", hour, minute, second, *message);
    m_pDebugListBox->AddString(*line, (DWORD)LineColor, -1);
}

void KtXMLDebugWnd::AddErrorMsg(const FString& message) { AddLine(message); }

void KtXMLDebugWnd::AddMsg(const FString& message) { AddLine(message); }
