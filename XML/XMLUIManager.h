// The one object that turns the interface definitions into live windows and keeps track of
// them: script compilation, loading (import of Interface.xdat, or parse of the definition
// documents and conversion), window creation, reload, the tick, the log lines of the XML
// layer, the name-to-window map and the registry of numbered UI events.
#pragma once

#include "KWindowApi.h"
#include "Core.h"
#include "TSingleton.h"

#include "XMLWindowMap.h"

class KtWnd;
class UUIScript;
class XMLDataManager;
class XMLManager;

class KWINDOW_API XMLUIManager : public TSingleton<XMLUIManager> {
public:
    XMLUIManager();
    ~XMLUIManager() override;

    void Init();
    void Destroy();

    void CompileUIScripts();
    void RecompileUIScripts();
    UBOOL CheckDependencyUC();
    UBOOL CheckDependencyXdat();
    UBOOL LoadXML();
    UBOOL CreateWindows();
    UBOOL UnloadXML();
    UBOOL DestroyWindows();
    UBOOL ReloadUIScripts();
    void RegReloadUI() { m_bReloadUI = 1; }
    UBOOL IsReloadRequested() const { return m_bReloadUI; }
    void Tick(FLOAT deltaTime);
    void SetForceCreateNewData(INT force) { m_bForceCreateNewData = force; }
    INT GetForceCreateNewData() const { return m_bForceCreateNewData; }

    // "XMLUI ERROR - <text>" to the warning device, and "ERROR - <text>" to the XML debug
    // window when it exists and the XML-only mode is off. Longer text than 4096 characters is cut.
    static void PrintErrorMsg(const TCHAR* format, ...);
    // "XMLUI - <text>" to the warning device, and the text to the XML debug window.
    static void PrintMsg(const TCHAR* format, ...);
    // The text to the XML debug window only.
    static void PrintMsg(const FString& text);

    // The UI event registry.
    void RegisterUIEvent(INT eventId, UUIScript* script);
    void UnregisterUIEvent(UUIScript* script);
    UBOOL ExecuteUIEvent(INT eventId, const FString& param);
    // The one way native code raises a UI event: ExecuteUIEvent on the manager when it exists.
    // Before start-up and after shut-down there is none, and the raise does nothing (a debug
    // build logs it): a raise never makes a fresh manager. Answers what ExecuteUIEvent answered,
    // 0 when nothing was raised.
    static UBOOL RaiseUIEvent(INT eventId, const FString& param = FString());

    // The name-to-window map.
    KtWnd* GetWindow(const FString& name);
    // The window that the dotted path names, each part searched among the owner's children (the
    // window found for the part before), then in the name map, then among the root window's
    // descendants; logs "mismatched window name : %s" for a path that finds nothing. Every look-up
    // by name goes through it: it never creates the manager (without one, the name map is empty).
    static KtWnd* FindControl(const FString& path, KtWnd* owner = nullptr);
    void RemoveWindow(const FString& name);
    // Splits a dotted path at its first dot when the dot stands at position 1 or later; else
    // the whole path is the head and the rest is empty.
    static void SplitPath(const FString& path, FString& head, FString& rest);
    XMLWindowMap& GetWindowMap() { return m_WindowMap; }

    // The console's native root window, the parent of every top-level definition window; null
    // before the console has made it.
    static KtWnd* GetRootWnd();

    XMLManager* GetXMLManager() { return m_pXMLManager; }
    XMLDataManager* GetDataManager() { return m_pDataManager; }

private:
    XMLManager* m_pXMLManager = nullptr;
    XMLDataManager* m_pDataManager = nullptr;
    XMLWindowMap m_WindowMap;
    TMultiMap<INT, UUIScript*> m_UIEventMap;
    INT m_bReloadUI = 0;
    INT m_bForceCreateNewData = 0;
};
