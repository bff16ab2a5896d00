// The viewer's routing of its page's notifications, its actions, form values and scrolling.
#include "CodePage.h"
#include "KConsoleWnd.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtCreditWnd.h"
#include "KtDynamicLinker.h"
#include "KtHtmlButton.h"
#include "KtHtmlComboBox.h"
#include "KtHtmlEdit.h"
#include "KtHtmlLayoutState.h"
#include "KtHtmlLinkText.h"
#include "KtHtmlMultiEdit.h"
#include "KtHtmlViewer.h"
#include "KtWndDefs.h"
#include "UAudioSubsystem.h"
#include "UCanvas.h"
#include "UEngine.h"
#include "VirtualKeys.h"

namespace {

// The press notice of an edit or multi-line edit: (top × 65536) + 100.
constexpr INT PressCode = 100;

bool OnlyBlanks(const TCHAR* text) {
    for (; *text; ++text)
        if (*text != u' ') return false;
    return true;
}

}  // namespace

INT KtHtmlViewer::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtHtmlViewer::DispatchWndMsg);
    if (KtScrollWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message != KWM_NOTIFY) return 0;
    KControl* const* found = m_ControlMap.Find((INT)wParam);
    KControl* control = found ? *found : nullptr;
    if (!control) return 0;
    // Links and buttons report a text of their own; the edits, the multi-line edits and the
    // combo boxes report codes.
    if (Cast<KtHtmlLinker>(control)) return OnLink(reinterpret_cast<const TCHAR*>(lParam));
    if (Cast<KtHtmlAction>(control)) return OnAction(reinterpret_cast<const TCHAR*>(lParam));
    if (Cast<KtHtmlButton>(control)) return OnHtmlButton(reinterpret_cast<const TCHAR*>(lParam));
    if (Cast<KtHtmlEdit>(control)) return OnEditAction((INT)lParam, control);
    if (Cast<KtHtmlMultiEdit>(control)) return OnMultiEditAction(lParam, control);
    if (Cast<KtHtmlComboBox>(control)) return OnComboBoxAction(lParam);
    return 0;
    unguard;
}

INT KtHtmlViewer::OnLink(const TCHAR* text) {
    guard(KtHtmlViewer::OnLink);
    KtHtmlLayoutState::Get().SetLinkTarget(text);
    const FString target = KtHtmlLayoutState::Get().GetLinkTarget();
    if (target.IsEmpty()) return 1;
    FString path;
    if (!KtHtmlLinkText::MakeLinkPath(*target, path)) {
        GWarn->Logf(NAME_Warning, u"HTML link refused: \"%s\" is no page of the text folder", *target);
        return 1;
    }
    LoadHtml(*path);
    return 1;
    unguard;
}

INT KtHtmlViewer::RunAction(const TCHAR* text) {
    KConsoleWnd* console = KModule().Console;
    const INT answer = console ? console->ControllerExecution(text, this) : 0;
    if (answer == 2) ClosePage();
    return answer;
}

void KtHtmlViewer::ClosePage() {
    if (m_pParentHandle && m_pParentHandle->window)
        m_pParentHandle->window->DispatchWndMsg(MsgClosePage, 0, 0);
    else
        HideWindow();
}

INT KtHtmlViewer::OnAction(const TCHAR* text) {
    guard(KtHtmlViewer::OnAction);
    KtHtmlLayoutState::Get().SetLinkTarget(text);
    const FString action = KtHtmlLayoutState::Get().GetLinkTarget();
    if (!action.IsEmpty()) RunAction(*action);
    if (KConsoleWnd* console = KModule().Console) console->PlayInterfaceSound(0);
    return 1;
    unguard;
}

INT KtHtmlViewer::OnHtmlButton(const TCHAR* text) {
    guard(KtHtmlViewer::OnHtmlButton);
    KtHtmlLayoutState::Get().SetLinkTarget(text);
    const FString action = KtHtmlLayoutState::Get().GetLinkTarget();
    RunAction(*action);
    return 1;
    unguard;
}

// Enter in an edit runs the edit's own action (its "ACTION" text, whose "$" names read the
// page's values); what the player typed is a value, never an action.
INT KtHtmlViewer::OnEditAction(INT code, KControl* control) {
    guard(KtHtmlViewer::OnEditAction);
    KtHtmlEdit* edit = Cast<KtHtmlEdit>(control);
    if ((code & 0xFFFF) == PressCode) return OnMultiEditAction((LPARAM)code, control);
    if (code != KtEditBox::EV_COMPLETE || !edit) return 0;
    if (!edit->GetAction().IsEmpty()) OnHtmlButton(*edit->GetAction());
    return 1;
    unguard;
}

// A press of a page control reports where its top lies; one above the visible part scrolls
// into view. The notice is a code, never a text.
INT KtHtmlViewer::OnMultiEditAction(LPARAM value, KControl*) {
    guard(KtHtmlViewer::OnMultiEditAction);
    const INT code = (INT)value;
    if ((code & 0xFFFF) != PressCode) return 0;
    const INT top = (INT)(SWORD)((code >> 16) & 0xFFFF);
    if (top >= 0) return 1;
    OnScrollMove(top - m_nScrollOffset);
    return 1;
    unguard;
}

INT KtHtmlViewer::OnComboBoxAction(LPARAM value) { return OnMultiEditAction(value, nullptr); }

void KtHtmlViewer::ShowSystemMessage(INT id) {
    if (KConsoleWnd* console = KModule().Console) console->AddSystemMessage(id, 0xFFB09B79u);
}

KControl* KtHtmlViewer::FindControlByVar(const TCHAR* var) const {
    if (!var) return nullptr;
    for (const auto& pair : m_ControlMap) {
        const TCHAR* name = pair.Value ? pair.Value->GetVarName() : nullptr;
        if (name && appStrcmp(name, var) == 0) return pair.Value;
    }
    return nullptr;
}

const TCHAR* KtHtmlViewer::GetData(const TCHAR* var) {
    guard(KtHtmlViewer::GetData);
    KControl* control = FindControlByVar(var);
    if (!control) return nullptr;
    const TCHAR* text = control->GetFormValue();
    if (!text) return nullptr;
    const bool multiLine = Cast<KtHtmlMultiEdit>(control) != nullptr;
    if (!multiLine && (KConsoleWnd::HasInvalidCharacter(text) || appStrchr(text, u'&'))) {
        ShowSystemMessage(204);
        return nullptr;
    }
    const INT bytes = (INT)appToAnsi(text).size();
    if (multiLine ? (bytes < 2 || bytes > 3000) : (bytes < 1 || bytes > 16)) {
        ShowSystemMessage(multiLine ? 329 : 204);
        return nullptr;
    }
    if (OnlyBlanks(text)) {
        ShowSystemMessage(329);
        return nullptr;
    }
    return text;
    unguard;
}

// ---- Scrolling: the page's controls move with the page ----

void KtHtmlViewer::MoveControl(INT dx, INT dy) {
    for (const auto& pair : m_ControlMap)
        if (pair.Value) pair.Value->MoveWindow(dx, -dy, 0.f);
}

INT KtHtmlViewer::OnUpBtnClick() {
    const INT r = KtScrollWnd::OnUpBtnClick();
    MoveControl(0, m_nLastChange);
    return r;
}

INT KtHtmlViewer::OnDownBtnClick() {
    const INT r = KtScrollWnd::OnDownBtnClick();
    MoveControl(0, m_nLastChange);
    return r;
}

INT KtHtmlViewer::OnScrollMove(INT position) {
    const INT r = KtScrollWnd::OnScrollMove(position);
    MoveControl(0, m_nLastChange);
    return r;
}

INT KtHtmlViewer::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
    const INT r = KtScrollWnd::OnMouseWheel(wParam, lParam);
    MoveControl(0, m_nLastChange);
    return r;
}

KtWnd* KtHtmlViewer::GetHostWindow() const {
    const KtWndHandle* host = m_pParentHandle;
    return host && host->Registered && host->valid ? host->window : nullptr;
}

INT KtHtmlViewer::OnLButtonDown(WPARAM, LPARAM) {
    guard(KtHtmlViewer::OnLButtonDown);
    if (m_bTextAnim) {
        m_bTextAnim = 0;
        NotePaintChange();
        if (UCanvas* canvas = KModule().Canvas) canvas->SetTextAnim(0, 0.02f);
    }
    // The credits' panel keeps the clicks: a click on it turns the page.
    if (KtCreditWnd* credits = Cast<KtCreditWnd>(GetHostWindow())) credits->NextPage();
    return 1;
    unguard;
}

INT KtHtmlViewer::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    guard(KtHtmlViewer::OnKeyDown);
    // The credits' panel has the focus while they roll: Escape leaves them for the login screen,
    // the credit music stopped at once and the music volume the credits kept given back.
    if (wParam == VK_ESCAPE)
        if (KtCreditWnd* credits = Cast<KtCreditWnd>(GetHostWindow())) {
            KConsoleWnd* console = KModule().Console;
            if (console) console->SetUIState(u"LoginState");
            credits->StopCredit();
            UEngine* engine = KConsoleServices::ModuleEngine();
            if (UAudioSubsystem* audio = engine ? engine->Audio : nullptr) {
                audio->StopAllTunes(0.f, 0);
                if (console) console->RestoreLobbyMusic();
                audio->SetValue(credits->GetSavedAudioValue());
            }
        }
    KtWnd::OnKeyDown(wParam, lParam);
    return 1;
    unguard;
}
