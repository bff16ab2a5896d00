/*
 * Adds the steps that particular UI states take on entering and leaving, on top of what the base
 * state does. An OnEnter here runs the base version first and then touches the console, the chat
 * window, the canvas, the player controller or a viewer window. Those objects are looked up afresh
 * on each transition through the console services, and a missing one just drops its step. The
 * gaming state differs on leaving: it handles its member windows itself, without calling the base
 * OnExit, and picks its way by the name of the next state held by the manager.
 */
#include "UIGameStates.h"

#include "KtConsole.h"
#include "KtMessageWnd.h"
#include "KtMSViewerWnd.h"
#include "KtNpcViewerWnd.h"
#include "KtPawnViewerWnd.h"

#include "AActor.h"
#include "EngineGlobals.h"
#include "FQxReplayManager.h"
#include "Imm.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtWnd.h"
#include "UCanvas.h"
#include "UEngine.h"
#include "UIGameStateManager.h"
#include "UViewport.h"
#include "XMLUIManager.h"

namespace {
KConsoleServices* Console() { return KConsoleServices::Get(); }

FQxReplayManager* ReplayManager() {
    // The console services must exist before the module's engine is asked for, and the answer is
    // null if either is absent, so callers test a single pointer.
    KConsoleServices* console = Console();
    return console && KConsoleServices::ModuleEngine() ? KConsoleServices::ModuleEngine()->ReplayManager : nullptr;
}

// The replay shows its chat when it is a private replay that carries chat lines.
UBOOL ReplayShowsChat() {
    FQxReplayManager* replay = ReplayManager();
    return replay && !replay->IsPublicMode() && replay->UseChatData();
}

KtWnd* FindChatWnd() {
    KConsoleServices* console = Console();
    return console ? console->FindXMLControl(u"ChatWnd") : nullptr;
}

APlayerController* FirstPlayerController() {
    // Viewport and actor may both be missing, for instance before a level is entered; a null at
    // any link comes back as a null controller.
    KConsoleServices* console = Console();
    UViewport* viewport = console ? console->GetFirstViewport() : nullptr;
    return viewport ? viewport->Actor : nullptr;
}

UCanvas* FirstCanvas() {
    KConsoleServices* console = Console();
    UViewport* viewport = console ? console->GetFirstViewport() : nullptr;
    return viewport ? viewport->Canvas : nullptr;
}
}  // namespace

void UILoginState::OnEnter() {
    UIGameState::OnEnter();
    KConsoleServices* console = Console();
    if (!console) return;
    // The message bar of the login screen shows its greeting again.
    if (KtConsole* root = console->GetConsoleWnd())
        if (KtMessageWnd* message = root->GetMessageWnd()) message->SetMessage(94);
    // Needs only the console services, so it also runs when the console window or its message bar
    // does not exist.
    console->SetState(2);
}

void UIReplayState::OnEnter() {
    UIGameState::OnEnter();
    // The base entry has already run here, so a replay without chat is still entered in full and
    // only the chat window is left alone.
    if (!ReplayShowsChat()) return;
    if (KtWnd* chat = FindChatWnd()) chat->ShowWindow();
}

void UIReplayState::OnExit() {
    UIGameState::OnExit();
    if (!ReplayShowsChat()) return;
    if (KtWnd* chat = FindChatWnd()) {
        // Emptied before it is hidden, so lines of this replay are not there when the chat window
        // is next shown.
        chat->Clear();
        chat->HideWindow();
    }
}

void UIGamingState::OnEnter() {
    UIGameState::OnEnter();
    XMLUIManager::RaiseUIEvent(150);
    // Other languages stop here: they get event 150 but not event 1500. For language 0, event 1500
    // follows even when there is no input context.
    if (GLanguageType != 0) return;
    // Korean: the game window's input method starts in native (Hangul) conversion.
    if (HIMC context = KtObject::GetIMEContext()) {
        DWORD conversion = 0, sentence = 0;
        ImmGetConversionStatus(context, &conversion, &sentence);
        // The current status is read first because the call sets both values at once. Or-ing in
        // bit 0 keeps the other conversion flags, so 0x8 becomes 0x9, and the sentence mode goes
        // back unchanged.
        ImmSetConversionStatus(context, conversion | 0x1, sentence);
        // Pairs with GetIMEContext; a context obtained above has to be given back.
        KtObject::ReleaseIMEContext(context);
    }
    XMLUIManager::RaiseUIEvent(1500);
}

void UIGamingState::ShowUI() { UIGameState::ShowUI(); }

void UIGamingState::HideUI() {
    // Walks a copy, since hiding a window can run code that registers or unregisters members while
    // the loop is going.
    const TArray<KtWnd*> members = m_Windows;
    for (INT i = 0; i < members.Num(); ++i) {
        KtWnd* w = members[i];
        if (!UIGameStateManager::IsLiveWindow(w)) continue;
        w->SendPacketWhenHiding();
        // Tested again because sending the packet may have destroyed the window.
        if (UIGameStateManager::IsLiveWindow(w)) w->HideWindow();
    }
}

void UIGamingState::OnExit() {
    guard(UIGamingState::OnExit);
    // The manager must have set the next state's name before it calls OnExit, as the choice below
    // rests on it. Without a manager the name is empty and the full cleanup runs.
    const FString next = m_pManager ? m_pManager->GetNextStateName() : FString();
    // These states show the game world without the game's windows: hide them, keep their content.
    static const TCHAR* const KeepContent[] = {u"GamingHideWindowState", u"OlympiadObserverState", u"BroadcastObserverState",
                                               u"SpecialCameraState"};
    for (const TCHAR* keep : KeepContent) {
        if (next == keep) {
            // Returning here also skips the radar and arrow reset and event 160, so a keep-content
            // state leaves those as they were.
            HideUI();
            return;
        }
    }
    // A copy again, for the same reason as in HideUI. Here the windows lose their content as well,
    // and no hiding packet is sent from this loop.
    const TArray<KtWnd*> members = m_Windows;
    for (INT i = 0; i < members.Num(); ++i) {
        KtWnd* w = members[i];
        if (!UIGameStateManager::IsLiveWindow(w)) continue;
        w->HideWindow();
        w->Clear();
    }
    // The quest display goes off here (UI event 1830) once the console carries it.
    if (KConsoleServices* console = Console()) {
        console->SetShowTargetInRadar(0);
        console->SetShowArrow(0);
    }
    // Raised after the windows are hidden and emptied, and even without a console.
    XMLUIManager::RaiseUIEvent(160);
    unguard;
}

void UICharacterSelectState::OnEnter() { UIGameState::OnEnter(); }

// The console saves and clears the engine's mark setting on entering, and restores it on
// leaving, once it carries that setting.
void UIEventMatchObserverState::OnEnter() {
    UIGameState::OnEnter();
    // Begin here and End in OnExit form a pair on the first viewport's canvas; a new way out of
    // this state has to keep them matched.
    if (UCanvas* canvas = FirstCanvas()) canvas->BeginEventMatchObserver();
}

void UIEventMatchObserverState::OnExit() {
    UIGameState::OnExit();
    if (UCanvas* canvas = FirstCanvas()) canvas->EndEventMatchObserver();
}

void UIOlympiadObserverState::OnEnter() {
    UIGameState::OnEnter();
    // Observer mode is switched on after the base entry and off again in OnExit.
    if (APlayerController* controller = FirstPlayerController()) controller->SetObserverMode(1);
}

void UIOlympiadObserverState::OnExit() {
    UIGameState::OnExit();
    if (APlayerController* controller = FirstPlayerController()) controller->SetObserverMode(0);
}

void UIPawnViewerState::OnEnter() {
    UIGameState::OnEnter();
    // Without a viewer window the state is entered with the base steps alone.
    if (KtPawnViewerWnd* viewer = KtPawnViewerWnd::Get()) viewer->EnterViewerState();
}

void UINpcViewerState::OnEnter() {
    UIGameState::OnEnter();
    if (KtNpcViewerWnd* viewer = KtNpcViewerWnd::Get()) viewer->EnterViewerState();
}

void UIMSViewerState::OnEnter() {
    UIGameState::OnEnter();
    if (KtMSViewerWnd* viewer = KtMSViewerWnd::Get()) viewer->EnterViewerState();
}
