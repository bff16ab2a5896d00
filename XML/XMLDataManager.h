// Holds the definition records between loading and creation: builds them from a parsed
// document or from Interface.xdat, makes the live windows from them, moves windows under the
// windows their definitions name, sends the load notifications and resolves record paths.
#pragma once

#include "KWindowApi.h"
#include "Core.h"

#include "XMLWindowMap.h"

#include <memory>

class KtWnd;
class XMLDocument;
class XMLConstantData;
class XMLDefaultPositionData;
class XMLOptionData;
class XMLShortcutData;
class XMLUIData;
class XMLWindowData;

class KWINDOW_API XMLDataManager {
public:
    XMLDataManager();
    virtual ~XMLDataManager();

    void Init();
    // Reads the sections of the document's root: "Window", "Shortcut", "Option",
    // "DefaultPosition", "Constant", in that order.
    // path names the document in the error lines of CheckDefinitions.
    UBOOL ProcessDocument(XMLDocument* document, const FString& path = FString());
    // Reports what the schema cannot catch in the parsed window records (XMLDefinitionCheck);
    // answers the number of error lines.
    INT CheckDefinitions();
    // A new record of the element's kind, its type set; null for an unknown name.
    static XMLUIData* CreateUIData(const FString& elementName);
    void AddParentInfo(KtWnd* wnd, const FString& path);
    // The record that a dotted path of record names names, searched under owner first.
    XMLUIData* GetData(const FString& path, XMLUIData* owner);
    UBOOL CreateWindows(XMLWindowMap* nameMap);
    UBOOL CreateShortcuts();
    UBOOL DestroyShortcuts();
    UBOOL CreateDefaultPosition();
    UBOOL CreateConstant();
    UBOOL DestroyConstant();
    // Deletes every record: windows, key-binding sets, default positions, and also the
    // constants (which pass through Interface.xdat) and the options (which nothing reads after
    // parsing), so that a reload does not pile up records.
    void DestroyUIData();
    // The same; the destructor and a failed import run it.
    void Destroy();

    // Interface.xdat in the working directory. Writing goes to "Interface.xdat.new", which
    // trades places with the old file only once every byte was written and this reader read it
    // back whole (the old file then stays there, and the next save writes over it); otherwise
    // the old file stays as it was and GetSaveError tells why. Reading builds nothing
    // unless the whole file reads.
    // With readBack, the records that this reader read back from the file written are moved there
    // once it is in place: they are what an import of the new Interface.xdat gives.
    UBOOL SaveXdat(XMLDataManager* readBack = nullptr);
    // SaveXdat in two steps, so that other work runs while the disk takes the file: the first
    // makes the entries, hands them to the new file and starts its sync; the second reads them
    // back, waits for the sync, puts the file in place and answers (and reports) as SaveXdat.
    // The records must not change in between.
    void BeginSaveXdat();
    UBOOL FinishSaveXdat(XMLDataManager* readBack = nullptr);
    UBOOL LoadXdat();
    // Moves every record of from to the end of this manager's lists (and the windows into its
    // record map), as reading them here would have appended them; from is left empty.
    void TakeRecords(XMLDataManager& from);
    const FString& GetSaveError() const { return m_SaveError; }
    // Where Interface.xdat is on disk.
    static FString XdatRealPath();
    virtual void Serialize(FArchive& ar);

    const TArray<XMLWindowData*>& GetWindowDataList() const { return m_WindowData; }
    XMLWindowData* FindWindowData(const FString& name) const { return m_WindowDataMap.FindRef(name); }
    const TArray<XMLShortcutData*>& GetShortcutDataList() const { return m_ShortcutData; }
    const TArray<XMLOptionData*>& GetOptionDataList() const { return m_OptionData; }
    const TArray<XMLDefaultPositionData*>& GetDefaultPositionDataList() const { return m_DefaultPositionData; }
    const TArray<XMLConstantData*>& GetConstantDataList() const { return m_ConstantData; }
    // Appends a top-level window record and enters it in the record map.
    void AddWindowData(XMLWindowData* record);

    static const TCHAR* XdatFileName() { return u"Interface.xdat"; }

private:
    // Reads a definition file into this manager; false with the reason (and nothing kept) when
    // any of it does not read or, with whole, when bytes follow the last entry.
    UBOOL ReadXdat(const TCHAR* filename, FString& reason, UBOOL whole);
    // Reads the entries of a file's bytes already in memory, under the file's name.
    UBOOL ReadXdatBytes(const BYTE* bytes, INT size, const TCHAR* filename, FString& reason, UBOOL whole);

    // A save between BeginSaveXdat and FinishSaveXdat.
    struct FPendingSave;
    std::unique_ptr<FPendingSave> m_PendingSave;

    TMap<FString, XMLWindowData*> m_WindowDataMap;
    TArray<XMLWindowData*> m_WindowData;
    TArray<XMLShortcutData*> m_ShortcutData;
    TArray<XMLOptionData*> m_OptionData;
    TArray<XMLDefaultPositionData*> m_DefaultPositionData;
    TArray<XMLConstantData*> m_ConstantData;
    TMap<KtWnd*, FString> m_ParentInfo;
    FString m_SaveError;
    TMap<XMLWindowData*, FString> m_RecordDocuments;  // the document of each parsed top-level record
};
