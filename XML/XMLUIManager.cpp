/*
 * Takes the interface from its definitions to live windows and back. LoadXML either imports
 * Interface.xdat or parses the XML documents, writes that file and goes on with the records read
 * back from it; CreateWindows then fills m_WindowMap from the data manager's records.
 * ReloadUIScripts runs the cycle in its fixed order, destroy, compile, load, create, unload, and
 * Tick starts it when a reload was requested. Tick also passes the tick message to windows of the
 * map and drops entries whose window has died. UI events go another way: m_UIEventMap holds the
 * scripts by event number, and ExecuteUIEvent calls each of them.
 */
#include "XMLUIManager.h"
#include "XMLDataManager.h"
#include "XMLDocument.h"
#include "XMLManager.h"

#include "EditorCommandlet.h"
#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "FFileManager.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtConsole.h"
#include "KtWnd.h"
#include "KtXMLDebugWnd.h"
#include "ScriptEvents.h"
#include "UParamStack.h"
#include "UUIScript.h"
#include "XmlCom.h"

#include <cstdarg>

namespace {
const INT MAX_MESSAGE = 4096;

FString FormatMessage(const TCHAR* format, va_list args) {
    TCHAR buffer[MAX_MESSAGE];
    appVsnprintf(buffer, MAX_MESSAGE, format, args);
    // The last place is kept for the terminator, so at most 4095 characters of a message survive,
    // however the formatting call ends a text that fills the buffer.
    buffer[MAX_MESSAGE - 1] = 0;
    return FString(buffer);
}

// The console's release flag: a release start and every reload import Interface.xdat as it is
// unless a conversion forces the parse. Without a console the manager runs as a release too.
UBOOL IsFinalRelease() {
    KConsoleServices* console = KConsoleServices::Get();
    return console ? console->IsFinalRelease() : 1;
}

// The XML debug window of the console's native root window, when the console, that window and
// the debug window all exist.
KtXMLDebugWnd* DebugWindow() {
    KConsoleServices* console = KConsoleServices::Get();
    KtConsole* root = console ? console->GetConsoleWnd() : nullptr;
    return root ? Cast<KtXMLDebugWnd>(root->GetXMLDebugWnd()) : nullptr;
}
}  // namespace

XMLUIManager::XMLUIManager() { Init(); }

XMLUIManager::~XMLUIManager() {
    // The parser and data manager go first; the maps are then emptied of their pointers. Deleting
    // the windows themselves is the work of DestroyWindows.
    Destroy();
    m_UIEventMap.Empty();
    m_WindowMap.Empty();
}

void XMLUIManager::Init() {
    guard(XMLUIManager::Init);
    m_bForceCreateNewData = 0;
    // The UI namespace may be set in the engine's configuration; the schema must name the same.
    FString uri;
    // An absent or empty setting leaves the namespace that XMLManager already has. The call stands
    // before the XMLManager is made and before LoadXML loads a schema.
    if (GConfig && GConfig->GetString(u"KWindow.XMLUI", u"UINamespace", uri) && !uri.IsEmpty()) XMLManager::SetUINamespaceURI(uri);
    // Paired with the CoUninitialize of Destroy. COM has to be running on this thread before its
    // objects can be made.
    CoInitialize(nullptr);
    HMODULE hInst = XmlLoadLibraryA("msxml4.dll");
    check(hInst);
    // The parser library registers itself as a COM server through this export. It can be freed
    // right afterwards, because COM loads the library by its registration when an object is asked
    // for.
    XMLPARSER_ENTRY pFunc = XmlGetProcAddress(hInst, "DllRegisterServer");
    check(pFunc);
    pFunc();
    XmlFreeLibrary(hInst);
    m_pXMLManager = new XMLManager();
    m_pDataManager = new XMLDataManager();
    UClass* pParamStackClass = UObject::StaticLoadClass(UParamStack::StaticClass(), nullptr, u"Core.ParamStack", nullptr, 0x4000000);
    check(pParamStackClass);
    // A rooted class survives garbage collection even while nothing refers to it; CompileUIScripts
    // and RecompileUIScripts both collect.
    pParamStackClass->AddToRoot();
    m_bReloadUI = 0;
    unguard;
}

// The managers are deleted before COM is shut down, since a COM interface must be released while
// COM still runs. One Destroy belongs to one Init: a further call would find null pointers to
// delete, but would count CoUninitialize down once too often.
void XMLUIManager::Destroy() {
    delete m_pXMLManager;
    m_pXMLManager = nullptr;
    delete m_pDataManager;
    m_pDataManager = nullptr;
    CoUninitialize();
}

void XMLUIManager::PrintErrorMsg(const TCHAR* format, ...) {
    va_list args;
    va_start(args, format);
    FString text = FormatMessage(format, args);
    va_end(args);
    // The finished text goes in as an argument of %s, so a percent sign in a path or a compiler
    // message is not read as a format again.
    GWarn->Logf(NAME_Warning, u"XMLUI ERROR - %s", *text);
    if (GIsOnlyXMLUI) return;
    if (KtXMLDebugWnd* debug = DebugWindow()) debug->AddErrorMsg(FString::Printf(u"ERROR - %s", *text));
}

void XMLUIManager::PrintMsg(const TCHAR* format, ...) {
    va_list args;
    va_start(args, format);
    FString text = FormatMessage(format, args);
    va_end(args);
    GWarn->Logf(NAME_Log, u"XMLUI - %s", *text);
    // An FString argument picks the other overload, which only writes to the debug window; the
    // formatting one takes a TCHAR pointer, so this is no recursion.
    PrintMsg(text);
}

void XMLUIManager::PrintMsg(const FString& text) {
    if (KtXMLDebugWnd* debug = DebugWindow()) debug->AddMsg(text);
}

// Answers 1 when the compiled scripts can stay and 0 when they must be compiled. A forced rebuild
// deletes the package first, so that nothing of the old one is left to compare with. A file time
// of 0 stands for a missing file.
UBOOL XMLUIManager::CheckDependencyUC() {
    guard(XMLUIManager::CheckDependencyUC);
    if (m_bForceCreateNewData) {
        const TCHAR* package = u"..\\System\\Interface.u";
        if (GFileManager->GetFileTime(package) != 0) GFileManager->Delete(package, 0, 1);
        return 0;
    }
    return KWndUtil::CheckDependency(u"Interface");
    unguard;
}

// Answers 1 when Interface.xdat can be imported and 0 when the documents must be parsed. The file
// has to be newer than the schema, every document and the module; the first one that is not older
// ends the search.
UBOOL XMLUIManager::CheckDependencyXdat() {
    guard(XMLUIManager::CheckDependencyXdat);
    if (IsFinalRelease()) return 1;
    const TCHAR* xdat = XMLDataManager::XdatFileName();
    SQWORD xdatTime = GFileManager->GetFileTime(xdat);
    if (xdatTime == 0) return 0;
    FString dir = KWndUtil::GetInterfaceDir();
    SQWORD schemaTime = GFileManager->GetFileTime(*(dir + u"\\Schema.xsd"));
    // Without a schema LoadXML could not parse anything, so an existing Interface.xdat is taken
    // whatever its age.
    if (schemaTime == 0) return 1;
    // Equal times count as out of date: with the file at 100, a schema at 99 passes and one at 100
    // forces a parse.
    UBOOL current = xdatTime > schemaTime;
    TArray<FString> documents;
    if (current) KWndUtil::GetFileList(dir, &documents, 1, u"xml", 0);
    for (INT i = 0; current && i < documents.Num(); ++i) current = xdatTime > GFileManager->GetFileTime(*documents(i));
    // The module counts as a source like the documents, because a rebuilt one may read and write
    // the records in another layout.
    if (current) current = xdatTime > GFileManager->GetFileTime(*FString::Printf(u"%s\\KWindow.dll", *GFileManager->GetCurrentDirectory()));
    // With the outdated file gone, the next check outside a release stops at the missing file and
    // asks for a parse, even if the conversion that follows now fails.
    if (!current) GFileManager->Delete(xdat, 0, 1);
    return current;
    unguard;
}

void XMLUIManager::CompileUIScripts() {
    guard(XMLUIManager::CompileUIScripts);
    PrintMsg(u"Starting to compile UI Script...");
    if (CheckDependencyUC()) {
        PrintMsg(u"Skipped compiling. No script change detected");
        return;
    }
    // Stays set through the compile and the garbage collection after it. A new way out of the code
    // below must pass the reset at the end.
    GIsDynamicRecompile = 1;
    // Starts as failed, so a missing commandlet, a result of -1 and a thrown error all end in the
    // failure message without setting anything.
    enum { OUTCOME_SKIPPED, OUTCOME_FAILED, OUTCOME_SUCCEEDED } outcome = OUTCOME_FAILED;
    UClass* commandletClass = UObject::StaticLoadClass(UCommandlet::StaticClass(), nullptr, u"Editor.MakeCommandlet", nullptr, 0x2042);
    UCommandlet* commandlet = commandletClass ? Cast<UCommandlet>(UObject::StaticConstructObject(commandletClass)) : nullptr;
    if (!commandlet) {
        PrintErrorMsg(u"XMLUIManager:cannot run the script compiler (Editor.MakeCommandlet)!!");
    } else {
        commandlet->InitExecution();
        TCHAR parms[1024];
        // The buffer works in both directions: it carries the command line in, and after a result
        // of -1 it is printed as the error text.
        appStrncpy(parms, u"-UIScriptCompile", 1024);
        try {
            INT result = commandlet->Main(parms, 1024);
            parms[1023] = 0;
            // Three results are told apart: 0 means nothing had to be compiled, -1 means failure,
            // and any other value counts as success.
            if (result == 0) {
                outcome = OUTCOME_SKIPPED;
            } else if (result == -1) {
                PrintErrorMsg(u"%s", parms);
            } else {
                outcome = OUTCOME_SUCCEEDED;
            }
        } catch (UTextBuffer* text) {
            // The text is printed before its object is destroyed. A null pointer can be thrown too
            // and gives an empty message.
            PrintErrorMsg(u"%s", text ? *text->Text : u"");
            if (text) text->ConditionalDestroy();
        }
        commandlet->ConditionalDestroy();
    }
    if (outcome == OUTCOME_SUCCEEDED) PrintMsg(u"Succeeded compiling with no error");
    else if (outcome == OUTCOME_SKIPPED) PrintMsg(u"Skipped compiling. No script change detected");
    else PrintErrorMsg(u"Failed to compile!!");
    // Collects what the compile left behind, after the commandlet has been destroyed and while the
    // recompile flag is still set.
    UObject::CollectGarbage(0x4000000);
    GIsDynamicRecompile = 0;
    unguard;
}

void XMLUIManager::RecompileUIScripts() {
    guard(XMLUIManager::RecompileUIScripts);
    // CompileUIScripts asks the same question again; asking here first saves the garbage
    // collection when nothing changed. In a forced rebuild this call deletes the package, and the
    // second one finds no file, answers 0 as well and lets the compile run.
    if (CheckDependencyUC()) {
        PrintMsg(u"Skipped compiling. No script change detected");
        return;
    }
    UObject::CollectGarbage(0x4000000);
    CompileUIScripts();
    unguard;
}

// Leaves the data manager filled with records for CreateWindows. The short way reads
// Interface.xdat; the long way parses every document, saves the file and takes over the records
// read back from it, so both ways end with records that came out of the file.
UBOOL XMLUIManager::LoadXML() {
    guard(XMLUIManager::LoadXML);
    // The import of Interface.xdat; written, when given, holds the records that the conversion
    // read back from the file it has just put in place, which are what reading it again gives.
    auto import = [this](XMLDataManager* written) -> UBOOL {
        PrintMsg(u"Importing MetaData from interface.xdat...");
        if (written) {
            m_pDataManager->TakeRecords(*written);
        } else if (!m_pDataManager->LoadXdat()) {
            PrintErrorMsg(u"Failed to import MetaData!!");
            return 0;
        }
        PrintMsg(u"Finished importing MetaData from interface.xdat with no error");
        return 1;
    };
    // The force flag is tested first, so a forced conversion never consults or deletes the
    // existing file by its date.
    if (!m_bForceCreateNewData && CheckDependencyXdat()) return import(nullptr);

    FString dir = KWndUtil::GetInterfaceDir();
    FString schema = FString::Printf(u"%s\\Schema.xsd", *dir);
    if (!m_pXMLManager->LoadSchema(schema)) {
        PrintErrorMsg(u"XMLUIManager:failed to load schema!!(%s)", *schema);
        return 0;
    }
    PrintMsg(u"Loading XML documents...");
    TArray<FString> documents;
    KWndUtil::GetFileList(dir, &documents, 1, u"xml", 0);
    // A bad document does not stop the loop, so one run reports the errors of all of them. The
    // flag then ends the load before anything is saved, and a partial set of records never reaches
    // Interface.xdat.
    UBOOL failed = 0;
    for (const FString& path : documents) {
        XMLDocument* document = nullptr;
        if (!m_pXMLManager->LoadDocument(path, &document)) {
            failed = 1;
            continue;
        }
        PrintMsg(u"loading %s...", *path);
        if (!m_pDataManager->ProcessDocument(document, path)) {
            failed = 1;
            PrintErrorMsg(u"XMLUIManager:failed to load document!!(%s)", *path);
        }
        // The records keep nothing of the document: it and its node wrappers go now, while their
        // memory is still in the cache, and the next document's parse reuses that memory.
        m_pXMLManager->DestroyNodes();
        // The node wrappers were destroyed just before, ahead of the document they belong to.
        m_pXMLManager->UnloadDocument(document);
    }
    if (failed) return 0;
    PrintMsg(u"Finished loading XML documents with no error.");
    // The definition checks only read the records: they run while the disk takes the new file.
    m_pDataManager->BeginSaveXdat();
    // No step between BeginSaveXdat and FinishSaveXdat may change the records, because they are
    // being written out meanwhile.
    m_pDataManager->CheckDefinitions();
    PrintMsg(u"Exporting MetaData to interface.xdat...");
    XMLDataManager written;
    if (!m_pDataManager->FinishSaveXdat(&written)) {
        PrintErrorMsg(u"Failed to export MetaData!! File=%s Reason=%s", *XMLDataManager::XdatRealPath(), *m_pDataManager->GetSaveError());
        return 0;
    }
    PrintMsg(u"Finished exporting MetaData to interface.xdat with no error");
    // Must stand before the import: UnloadXML also destroys the data manager's records, so in the
    // other order it would drop the ones just taken over.
    UnloadXML();
    return import(&written);
    unguard;
}

UBOOL XMLUIManager::CreateWindows() {
    guard(XMLUIManager::CreateWindows);
    // The chain stops at the first step that fails and leaves the results of the earlier ones in
    // place. Default positions come last, when the windows they apply to exist.
    return m_pDataManager->CreateConstant() && m_pDataManager->CreateWindows(&m_WindowMap) && m_pDataManager->CreateShortcuts() &&
           m_pDataManager->CreateDefaultPosition();
    unguard;
}

UBOOL XMLUIManager::UnloadXML() {
    guard(XMLUIManager::UnloadXML);
    if (!m_pXMLManager->UnloadSchema()) {
        PrintErrorMsg(u"XMLUIManager:failed to unload schema!!");
        return 0;
    }
    if (!m_pXMLManager->UnloadDocuments()) {
        PrintErrorMsg(u"XMLUIManager:failed to unload documents!!");
        return 0;
    }
    if (!m_pXMLManager->DestroyNodes()) {
        PrintErrorMsg(u"XMLUIManager:failed to destroy nodes!!");
        return 0;
    }
    // The records go with the parser's data, so CreateWindows needs a new LoadXML after this. An
    // early return above leaves them in place.
    m_pDataManager->DestroyUIData();
    return 1;
    unguard;
}

UBOOL XMLUIManager::DestroyWindows() {
    guard(XMLUIManager::DestroyWindows);
    PrintMsg(u"Destroying windows...");
    if (GLog) {
        GLog->Log(u"- Destroying Window List");
        for (XMLWindowMap::TIterator it(m_WindowMap); it; ++it) GLog->Logf(u"\t%s", *it.Key());
        GLog->Log(u"- Start destroying");
    }
    // Deleting one window can take others with it, so no iterator is kept: each round takes the
    // first entry anew. With A, its child B, and C in the map, round one deletes A, round two
    // finds B dead and only removes its name, and round three deletes C. The count taken here
    // bounds the loop.
    INT count = m_WindowMap.Num();
    KtWnd* root = GetRootWnd();
    for (INT i = 0; i < count && m_WindowMap.Num() > 0; ++i) {
        XMLWindowMap::TIterator first(m_WindowMap);
        // A copy, because the key lives in the map entry that RemoveWindow is about to free.
        FString name = first.Key();
        KtWnd* pWnd = first.Value();
        check(pWnd);
        // A window that went with its parent (one moved under another definition window) has
        // nothing left to destroy.
        if (!UObject::IsValidObject(pWnd)) {
            RemoveWindow(name);
            continue;
        }
        GLog->Logf(u"\tDestroying %s", *pWnd->GetWindowName());
        // The root forgets the handle while the window still exists to supply it.
        if (root && pWnd->GetHandle()) root->UnRegisterChildWindow(pWnd->GetHandle());
        delete pWnd;
        RemoveWindow(name);
    }
    PrintMsg(u"Finished destroying windows.");
    m_WindowMap.Empty();
    // The constants were made first in CreateWindows and go last here, after windows and
    // shortcuts.
    if (!m_pDataManager->DestroyShortcuts()) return 0;
    return m_pDataManager->DestroyConstant();
    unguard;
}

// The order is fixed: windows go before their scripts are recompiled, and records are dropped only
// after the new windows were made from them. A step that fails ends the reload where it stands;
// nothing is rolled back.
UBOOL XMLUIManager::ReloadUIScripts() {
    guard(XMLUIManager::ReloadUIScripts);
    if (!DestroyWindows()) {
        PrintErrorMsg(u"KConsoleWnd:Failed to destroy windows");
        return 0;
    }
    RecompileUIScripts();
    if (!LoadXML()) {
        PrintErrorMsg(u"KConsoleWnd:Failed to load XML");
        return 0;
    }
    if (!CreateWindows()) {
        PrintErrorMsg(u"KConsoleWnd:Failed to create windows");
        return 0;
    }
    if (!UnloadXML()) {
        PrintErrorMsg(u"KConsoleWnd:Failed to unload XML");
        return 0;
    }
    if (KConsoleServices* console = KConsoleServices::Get()) console->UpdateJoypadStatus();
    return 1;
    unguard;
}

namespace {
// The object life generation at which every window of a name map was last seen alive: while no
// object has died since, no entry can be a destroyed window (a new entry is a live one).
QWORD GMapCheckedLife = 0;
}

void XMLUIManager::Tick(FLOAT deltaTime) {
    guard(XMLUIManager::Tick);
    if (m_bReloadUI) {
        // Runs before the walk over the map, so a reload never replaces the map under it. The flag
        // is cleared afterwards, so a request made during the reload is covered by it, and a
        // failed reload is not tried again on the next tick.
        ReloadUIScripts();
        m_bReloadUI = 0;
    }
    // Only the windows on the tick list and those above them take the tick (KtWnd's tick list);
    // the walk keeps the map's order, and still drops the windows that were destroyed.
    const INT running = KtWnd::BeginTickFrame();
    const INT every = KtWnd::TickReachesEveryWindow();
    // Taken before any handler runs, to be compared with the generation during and after the walk.
    const QWORD life = UObject::GetLifeGeneration();
    if (!running && !every && life == GMapCheckedLife) return;
    for (INT i = 0; i < m_WindowMap.Num(); ++i) {
        KtWnd* pWnd = m_WindowMap.begin()[i].Value;
        check(pWnd);
        // A handler may destroy windows of the map; a destroyed one leaves the map.
        const UBOOL mayBeGone = life != GMapCheckedLife || UObject::GetLifeGeneration() != life;
        // The validity test is skipped while no object has died. If the generation is 7 now and at
        // the last full check, entries are trusted until a handler destroys something and it
        // becomes 8; from then on each remaining entry is tested.
        if (mayBeGone && !UObject::IsValidObject(pWnd)) {
            // The key is copied, since Remove frees the entry it stands in. The next entry moves
            // into the free place, so the index steps back to visit it.
            m_WindowMap.Remove(FString(m_WindowMap.begin()[i].Key));
            --i;
            continue;
        }
        if (every || pWnd->IsTickMarked()) pWnd->DispatchWndMsg(0x510, 0, 0);
    }
    // Recorded only when nothing died during the walk. Otherwise a window visited earlier may be
    // gone by now, and the next tick has to test the entries again.
    if (UObject::GetLifeGeneration() == life) GMapCheckedLife = life;
    unguard;
}

void XMLUIManager::RegisterUIEvent(INT eventId, UUIScript* script) {
    if (!script) return;
    TArray<UUIScript*> registered;
    m_UIEventMap.MultiFind(eventId, registered);
    // The multimap would accept the same pair twice and the script would then get the event twice.
    // One script may still stand under several event numbers.
    if (registered.ContainsItem(script)) return;
    m_UIEventMap.Add(eventId, script);
}

void XMLUIManager::UnregisterUIEvent(UUIScript* script) {
    // The map is keyed by event, so finding every entry of one script takes a walk over all of it.
    for (TMultiMap<INT, UUIScript*>::TIterator it(m_UIEventMap); it; ++it)
        if (it.Value() == script) it.RemoveCurrent();
}

UBOOL XMLUIManager::ExecuteUIEvent(INT eventId, const FString& param) {
    guard(XMLUIManager::ExecuteUIEvent);
    // Delivery works on a copy: scripts that register or unregister while they handle the event
    // change the registry for the next raise only.
    TArray<UUIScript*> scripts;
    m_UIEventMap.MultiFind(eventId, scripts);
    if (scripts.Num() == 0) {
        PrintErrorMsg(u"script not found ,event id : %d", eventId);
        return 0;
    }
    for (UUIScript* script : scripts) {
        if (!script) continue;
        // ProcessEvent hands this block to the script function as its parameters, so the fields
        // must match those of OnEvent in order and type. It is built anew for each script, which
        // keeps a handler's changes from reaching the next one.
        struct {
            INT EventID;
            FString Param;
        } parms{eventId, param};
        ProcessEvent(script, FindFunctionChecked(script, FName(u"OnEvent")), &parms);
    }
    return 1;
    unguard;
}

UBOOL XMLUIManager::RaiseUIEvent(INT eventId, const FString& param) {
    // Asked first because GetInstance would make a manager where none exists.
    if (!HasInstance()) {
#ifndef NDEBUG
        debugf(u"XMLUI - UI event %d raised without an XML UI manager, not delivered", eventId);
#endif
        return 0;
    }
    return GetInstance()->ExecuteUIEvent(eventId, param);
}

KtWnd* XMLUIManager::GetRootWnd() {
    KConsoleServices* console = KConsoleServices::Get();
    return console ? console->GetRootWnd() : nullptr;
}

KtWnd* XMLUIManager::GetWindow(const FString& name) { return m_WindowMap.FindRef(name); }

void XMLUIManager::RemoveWindow(const FString& name) { m_WindowMap.Remove(name); }

void XMLUIManager::SplitPath(const FString& path, FString& head, FString& rest) {
    INT dot = path.InStr(u".");
    // "A.B.C" gives "A" and "B.C", and "A." gives "A" and an empty rest. ".A" has its dot at 0 and
    // stays whole as the head.
    if (dot >= 1) {
        head = path.Left(dot);
        rest = path.Mid(dot + 1);
    } else {
        head = path;
        rest = FString();
    }
}

KtWnd* XMLUIManager::FindControl(const FString& path, KtWnd* owner) {
    guard(XMLUIManager::FindControl);
    if (path.IsEmpty()) return nullptr;
    FString head, rest;
    SplitPath(path, head, rest);
    // For "Inv.Tab.Ok" the first call finds Inv and calls itself with "Tab.Ok" and Inv as the
    // owner, and so on until the rest is empty. The fallbacks below apply to each part, not just
    // to the first.
    KtWnd* found = owner ? owner->FindChildWnd(head, 1) : nullptr;
    if (!found && HasInstance()) found = GetInstance()->GetWindow(head);
    if (!found) {
        KtWnd* root = GetRootWnd();
        if (root) found = root->FindChildWnd(head, 1);
    }
    if (!found) {
        // In a nested call this is the part of the path still to be found, such as "Tab.Ok", not
        // the path first asked for.
        PrintErrorMsg(u"mismatched window name : %s", *path);
        return nullptr;
    }
    return rest.IsEmpty() ? found : FindControl(rest, found);
    unguard;
}
