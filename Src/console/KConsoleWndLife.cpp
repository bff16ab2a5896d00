// KConsoleWnd: start-up, the frame, shut-down and the XML UI hooks.
#include "KConsoleWnd.h"
#include "KtFishViewportWnd.h"

#include "KtCreditWnd.h"
#include "KtHtmlLineBreaks.h"
#include "QxWordWrapperWnd.h"

#include "KtCooltimeManager.h"
#include "KtFrameCtrl.h"

#include "KSystemMessageManager.h"

#include "EngineGlobals.h"
#include "KModuleState.h"
#include "KtConsole.h"
#include "KtConstantManager.h"
#include "KtFrameCtrl.h"
#include "KtOptionManager.h"
#include "KtPaintSource.h"
#include "KtParam.h"
#include "KtDataManager.h"
#include "KtMacro.h"
#include "KtShortcutItemManager.h"
#include "KtShortcutManager.h"
#include "KtTooltipManager.h"
#include "KtVirtualWndMain.h"
#include "MsnProcess.h"
#include "UCanvas.h"
#include "UEngine.h"
#include "UUIDataManager.h"
#include "UViewport.h"
#include "WinSock.h"
#include "XMLUIManager.h"

namespace {
// The release flag: this module always runs as a final release, so start-up and every reload
// import Interface.xdat unless XMLConvert forces the conversion.
const INT GIsFinalReleaseBuild = 1;

// The window style with which the native root window is registered (shown, lets the mouse
// through where no child is).
const DWORD RootWndStyle = 10;

// One step of the XML UI manager; a failed step is reported with its message.
INT RunXMLStep(XMLUIManager* manager, UBOOL (XMLUIManager::*step)(), const TCHAR* failure) {
    if ((manager->*step)()) return 1;
    XMLUIManager::PrintErrorMsg(failure);
    return 0;
}
}  // namespace

INT KConsoleWnd::Init(UEngine* Engine) {
    guard(KConsoleWnd::Init);
    if (!Engine) return 0;
    m_Engine = Engine;
    UViewport* viewport = GetFirstViewport();
    Initialize(viewport ? viewport->GetWindow() : nullptr);
    return 1;
    unguard;
}

INT KConsoleWnd::Initialize(HWND gameWindow) {
    guard(KConsoleWnd::Initialize);
    if (m_bInitialized) return 1;
    KModuleState& module = KModule();
    module.GameWindow = gameWindow;
    module.Console = this;
    module.Canvas = GetCanvasPointer();

    m_pVirtualWndMain = ConstructObject<KtVirtualWndMain>();
    check(m_pVirtualWndMain);
    m_pVirtualWndMain->LoadCursors();

    CreateNativeRootWnd();

    if (GQxThaiHtmlMode) {
        SetUIState(u"ThaiHtmlWordWrapState");
        // The line-breaking tool: a visible top-level window in the screen's middle, in no UI
        // state; the page layout hands it its runs of text while it exists.
        if (QxWordWrapperWnd* tool = ConstructObject<QxWordWrapperWnd>()) {
            tool->SetPosition(GJovScreenX / 2 - 150, GJovScreenY / 2 - 150, 300, 300, 0, 0, 0);
            // A tool the root refused (its table full, which it logs) is not kept.
            if (KtWndHandle* handle = m_pVirtualWndMain->RegisterKWindow(tool, KWS_VISIBLE, nullptr)) {
                tool->SetHandle(handle);
                m_pWordWrapperWnd = tool;
                KtHtmlLineBreaks::SetReceiver(
                    [](void* owner, const TCHAR* text, INT width) {
                        static_cast<QxWordWrapperWnd*>(owner)->InsertLineBreaks(text, width);
                    },
                    tool);
            } else {
                delete tool;
            }
        }
    }

    CreateManagers();

    if (!InitializeXMLUI() && GLog) GLog->Log(u"ERROR - Initializing XMLUI failed!!");

    if (!GIsOnlyQxConsole) {
        ReArrangeSavedWnd();
        UViewport* viewport = GetFirstViewport();
        if (viewport && viewport->WantsDefaultPositions() && !viewport->KeepsPositions()) DefaultPosition();
    }

    MoveCameraByState(0, 2);
    SetState(2);
    SetUIState(u"LoginState");
    if (GIsOnlyQxConsole) SetUIState(u"DebugState");
    UpdateJoypadStatus();
    m_bInitialized = 1;
    return 1;
    unguard;
}

void KConsoleWnd::CreateNativeRootWnd() {
    guard(KConsoleWnd::CreateNativeRootWnd);
    m_pConsole = ConstructObject<KtConsole>();
    check(m_pConsole);
    m_pRootWnd = m_pConsole;
    m_pConsole->SetPosition(0, 0, (DWORD)GJovScreenX, (DWORD)GJovScreenY, 0, 0, 0);
    KtWndHandle* handle = m_pVirtualWndMain->RegisterKWindow(m_pConsole, RootWndStyle, nullptr);
    check(handle);
    // Setting the handle sends the create message: the native windows are made now.
    m_pConsole->SetHandle(handle);
    m_pConsole->EnterState();
    unguard;
}

void KConsoleWnd::CreateManagers() {
    guard(KConsoleWnd::CreateManagers);
    if (m_pShortcutManager) return;
    // In this order: key bindings, options, the quick-slot manager, constants, the client game
    // data store (with its inventory manager), the tooltip manager and the system messages.
    m_pShortcutManager = new KtShortcutManager();
    check(m_pShortcutManager);
    m_pOptionManager = new KtOptionManager();
    check(m_pOptionManager);
    m_pShortcutItemManager = ConstructObject<KtShortcutItemManager>();
    check(m_pShortcutItemManager);
    m_pConstantManager = new KtConstantManager();
    check(m_pConstantManager);
    CreateDataStore();
    m_pTooltipManager = new KtTooltipManager;
    KSystemMessageManager::GetInstance();
    unguard;
}

KtShortcutManager* KConsoleWnd::ModuleShortcutManager() {
    KConsoleWnd* console = KModule().Console;
    return console ? console->m_pShortcutManager : nullptr;
}

KtOptionManager* KConsoleWnd::ModuleOptionManager() {
    KConsoleWnd* console = KModule().Console;
    return console ? console->m_pOptionManager : nullptr;
}

KtConstantManager* KConsoleWnd::ModuleConstantManager() {
    KConsoleWnd* console = KModule().Console;
    return console ? console->m_pConstantManager : nullptr;
}

UEngine* KConsoleWnd::ModuleEngine() {
    KConsoleWnd* console = KModule().Console;
    return console ? console->m_Engine : nullptr;
}

void KConsoleWnd::ReleaseManagers() {
    // The counterpart of CreateManagers; the cool-time icon caches go last.
    delete m_pShortcutManager;
    m_pShortcutManager = nullptr;
    delete m_pOptionManager;
    m_pOptionManager = nullptr;
    delete m_pShortcutItemManager;
    m_pShortcutItemManager = nullptr;
    delete m_pConstantManager;
    m_pConstantManager = nullptr;
    delete m_pTooltipManager;
    m_pTooltipManager = nullptr;
    KSystemMessageManager::DestroyInstance();
    ReleaseDataStore();
    KtCoolTimeIcon::StaticExit();
}

void KConsoleWnd::ReleaseNativeRootWnd() {
    guard(KConsoleWnd::ReleaseNativeRootWnd);
    if (m_pConsole) {
        if (m_pVirtualWndMain && m_pConsole->GetHandle()) m_pVirtualWndMain->UnRegisterKWindow(m_pConsole->GetHandle());
        KtConsole* console = m_pConsole;
        m_pConsole = nullptr;
        delete console;
        if (m_pRootWnd == console) m_pRootWnd = nullptr;
    }
    unguard;
}

void KConsoleWnd::Finalize() {
    guard(KConsoleWnd::Finalize);
    if (!m_bInitialized) return;
    m_UITimers.Empty();
    m_FiredTimers.Empty();
    KModule().GameWindow = nullptr;
    if (m_pUIDataManager) {
        // The script data object frees the shared result stack and leaves the root set; the
        // shared result object stays rooted with no stack behind it.
        if (UObject::IsValidObject(m_pUIDataManager)) {
            m_pUIDataManager->UIDataManagerDestroy();
            m_pUIDataManager->RemoveFromRoot();
        }
        m_pUIDataManager = nullptr;
    }
    // The Thai line-breaking tool window is a top-level window of the root: it goes before the
    // root does, so that no pointer to it outlives the interface.
    if (m_pWordWrapperWnd) {
        KtHtmlLineBreaks::SetReceiver(nullptr, nullptr);
        if (UObject::IsValidObject(m_pWordWrapperWnd)) {
            if (m_pVirtualWndMain && m_pWordWrapperWnd->GetHandle())
                m_pVirtualWndMain->UnRegisterKWindow(m_pWordWrapperWnd->GetHandle());
            delete m_pWordWrapperWnd;
        }
        m_pWordWrapperWnd = nullptr;
    }
    ReleaseNativeRootWnd();
    if (m_pVirtualWndMain) {
        m_pVirtualWndMain->DestroyCursors();
        m_pVirtualWndMain->DestroyGDevice();
        delete m_pVirtualWndMain;
        m_pVirtualWndMain = nullptr;
    }
    TSingleton<XMLUIManager>::DestroyInstance();
    // The managers go with the system-message manager singleton.
    ReleaseManagers();
    m_pCurrentDraggingWnd = nullptr;
    m_pDraggingFrame = nullptr;
    m_pDragItem = nullptr;
    m_pDragSourceWnd = nullptr;
    m_pDropTargetWnd = nullptr;
    m_DragDropState = DDS_None;
    KtPaintSource::DragState().NoteChange();
    m_bInitialized = 0;
    unguard;
}

void KConsoleWnd::Destroy() {
    guard(KConsoleWnd::Destroy);
    Finalize();
    Super::Destroy();
    unguard;
}

// ---------------------------------------------------------------------------------------------
// The frame

void KConsoleWnd::Tick(FLOAT DeltaTime) {
    guard(KConsoleWnd::Tick);
    Super::Tick(DeltaTime);
    // The messenger's sockets: what changed since the last frame is posted to the game window
    // as their notices, as the system's asynchronous select would.
    Win32PumpSocketNotices();
    // A sign-in whose server stopped answering ends with an error instead of waiting on.
    Process::CheckTimeouts(appSeconds());
    m_fDeltaTime = DeltaTime;
    // The frame control being dragged lets its grab point catch up with the mouse.
    if (UObject::IsValidObject(m_pDraggingFrame))
        if (KtFrameCtrl* frame = Cast<KtFrameCtrl>(m_pDraggingFrame)) frame->ProcessDragMove();
    TickUITimers(DeltaTime);
    if (m_pShortcutItemManager) m_pShortcutItemManager->Tick(DeltaTime);
    if (m_pDataManager)
        for (INT i = 0; i < m_pDataManager->MacroGetCount(); ++i)
            if (KtMacro* macro = m_pDataManager->MacroGetNth(i))
                if (macro->IsUsed()) macro->Tick(DeltaTime);
    if (KtCreditWnd* credits = m_pConsole ? Cast<KtCreditWnd>(m_pConsole->GetCreditWnd()) : nullptr)
        if (credits->IsShowWindow(0)) credits->Tick(DeltaTime);
    // The fishing view's timers run whether or not it is shown.
    if (KtFishViewportWnd* fishing = GetFishViewportWnd()) fishing->Tick(DeltaTime);
    TickGMChangeServer();
    if (GQxFFEffectUse)
        if (UViewport* viewport = GetFirstViewport()) viewport->SetFrameTime(DeltaTime);
    if (TSingleton<XMLUIManager>::HasInstance()) XMLUIManager::GetInstance()->Tick(DeltaTime);
    if (m_bReloadXMLUINextTick) {
        ReloadXMLUI();
        m_bReloadXMLUINextTick = 0;
    }
    if (m_bGotoLoginNextTick) {
        GotoLogin();
        m_bGotoLoginNextTick = 0;
    }
    unguard;
}

PTRINT KConsoleWnd::ConsolePostRender(UCanvas* Canvas) {
    guard(KConsoleWnd::ConsolePostRender);
    if (m_pConsole) UpdateHoverCursor();
    if (!m_pVirtualWndMain || !m_bInitialized) return (PTRINT)Canvas;
    m_pVirtualWndMain->SetGDevice(Canvas);
    const INT result = m_pVirtualWndMain->DispatchWndMsg(WM_PAINT, 0, 0);
    m_pVirtualWndMain->ReleaseGDevice();
    return (PTRINT)result;
    unguard;
}

UCanvas* KConsoleWnd::GetCanvasPointer() const {
    UViewport* viewport = GetFirstViewport();
    return viewport ? viewport->Canvas : nullptr;
}

// ---------------------------------------------------------------------------------------------
// XML UI hooks

INT KConsoleWnd::IsFinalRelease() { return GIsFinalReleaseBuild; }

INT KConsoleWnd::InitializeXMLUI() {
    guard(KConsoleWnd::InitializeXMLUI);
    XMLUIManager* manager = XMLUIManager::GetInstance();
    manager->CompileUIScripts();
    if (!RunXMLStep(manager, &XMLUIManager::LoadXML, u"KConsoleWnd:Failed to load XML")) return 0;
    if (!RunXMLStep(manager, &XMLUIManager::CreateWindows, u"KConsoleWnd:Failed to create windows")) return 0;
    if (!RunXMLStep(manager, &XMLUIManager::UnloadXML, u"KConsoleWnd:Failed to unload XML")) return 0;
    // The script data object, once: a reload does not make another.
    if (!m_pUIDataManager) {
        UClass* cls = UObject::StaticLoadClass(UUIDataManager::StaticClass(), nullptr, u"KWindow.UIDataManager");
        m_pUIDataManager = cls ? Cast<UUIDataManager>(UObject::StaticConstructObject(cls, GetTransientPackage())) : nullptr;
        if (m_pUIDataManager) {
            m_pUIDataManager->Initialize();
            m_pUIDataManager->AddToRoot();
        }
    }
    return 1;
    unguard;
}

INT KConsoleWnd::XMLConvert() {
    guard(KConsoleWnd::XMLConvert);
    XMLUIManager* manager = XMLUIManager::GetInstance();
    manager->SetForceCreateNewData(1);
    manager->CompileUIScripts();
    return RunXMLStep(manager, &XMLUIManager::LoadXML, u"KConsoleWnd:Failed to load XML");
    unguard;
}

INT KConsoleWnd::InitForXMLConvert() {
    KModule().Console = this;
    AddToRoot();
    return 1;
}

INT KConsoleWnd::DestroyForXMLConvert() {
    TSingleton<XMLUIManager>::DestroyInstance();
    return 1;
}

INT KConsoleWnd::ReloadXMLUI() {
    guard(KConsoleWnd::ReloadXMLUI);
    XMLUIManager::PrintMsg(u"Reloading XMLUI...");
    SaveWndInfo();
    if (!XMLUIManager::GetInstance()->ReloadUIScripts()) {
        XMLUIManager::PrintErrorMsg(u"Failed to reload XMLUI!!");
        return 0;
    }
    const FString state = GetUIState();
    SetUIState(u"None");
    if (!state.IsEmpty()) SetUIState(state);
    XMLUIManager::PrintMsg(u"Finished reloading XMLUI.");
    ReArrangeSavedWnd();
    return 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// UI states

void KConsoleWnd::RegisterUIState(KtWnd* Window, const FString& StateName) {
    if (!StateName.IsEmpty()) m_UIGameStateManager.RegisterUIState(Window, StateName);
}

void KConsoleWnd::SetUIState(const FString& StateName) { m_UIGameStateManager.SetState(StateName); }

FString KConsoleWnd::GetUIState() { return m_UIGameStateManager.GetCurrentStateName(); }

KtWnd* KConsoleWnd::FindXMLControl(const FString& Name) { return XMLUIManager::FindControl(Name, nullptr); }

void KConsoleWnd::UpdateJoypadStatus() {
    guard(KConsoleWnd::UpdateJoypadStatus);
    KtParam param;
    param.AddParam(u"OnOff", (GQxCanUseJoystick && GQxUsingJoystick) ? 1 : 0);
    XMLUIManager::RaiseUIEvent(660, param.GetString());
    unguard;
}
