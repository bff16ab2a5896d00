#include "XMLDataManager.h"
#include "XMLConstantData.h"
#include "XMLDefaultPositionData.h"
#include "XMLDefinitionCheck.h"
#include "XMLDocument.h"
#include "FArchiveFileWriter.h"
#include "XMLNode.h"
#include "XMLOptionData.h"
#include "XMLRecordList.h"
#include "XMLShortcutData.h"
#include "XMLUIDataFactory.h"
#include "XMLUIManager.h"
#include "XMLWindowData.h"

#include "EngineGlobals.h"
#include "FArchiveMemoryReader.h"
#include "FArchiveMemoryWriter.h"
#include "FFileManager.h"
#include "KConsoleServices.h"
#include "KtConstantManager.h"
#include "KtTextureAsker.h"
#include "KtWnd.h"

#include <memory>

namespace {
// Reads one section of plain records: each element makes a record that its Process reads. The
// first that fails is reported, deleted, and stops the document.
template <class Record>
UBOOL ProcessSection(XMLNode* root, const TCHAR* section, TArray<Record*>& list, const TCHAR* notMade,
                     const TCHAR* notProcessed) {
    TArray<XMLNode*> elements;
    if (!root->GetChildNodeList(section, &elements)) return 0;
    for (XMLNode* element : elements) {
        check(element);
        Record* record = new Record();
        if (!record) {
            XMLUIManager::PrintErrorMsg(u"%s", notMade);
            return 0;
        }
        if (!record->Process(element)) {
            XMLUIManager::PrintErrorMsg(u"%s", notProcessed);
            delete record;
            return 0;
        }
        list.AddItem(record);
    }
    return 1;
}

// The smallest entries of the sections of Interface.xdat: a key-binding set (two empty
// strings and a count), a default-position record and a constant record (their counts).
const INT MinShortcutBytes = 12;
const INT MinDefaultPositionBytes = 4;
const INT MinConstantBytes = 16;

// The first record of a window's tree (the window, then its children in order) with a count or
// size outside its limits, and why; null when every one is within.
XMLUIData* FirstOutOfBounds(XMLUIData* record, FString& reason) {
    if (!record) return nullptr;
    if (!record->CheckBounds(reason)) return record;
    if (XMLWindowData* window = record->AsWindow())
        if (TArray<XMLUIData*>* children = window->GetChildList())
            for (XMLUIData* child : *children)
                if (XMLUIData* found = FirstOutOfBounds(child, reason)) return found;
    return nullptr;
}
}  // namespace

XMLDataManager::XMLDataManager() { Init(); }

XMLDataManager::~XMLDataManager() { Destroy(); }

void XMLDataManager::Init() { m_ParentInfo.Empty(); }

XMLUIData* XMLDataManager::CreateUIData(const FString& elementName) { return XMLUIDataFactory::Create(elementName); }

void XMLDataManager::AddWindowData(XMLWindowData* record) {
    m_WindowData.AddItem(record);
    m_WindowDataMap.Set(record->GetName(), record);
}

INT XMLDataManager::CheckDefinitions() { return XMLDefinitionCheck(m_WindowData, m_RecordDocuments).Run(); }

UBOOL XMLDataManager::ProcessDocument(XMLDocument* document, const FString& path) {
    guard(XMLDataManager::ProcessDocument);
    XMLNode* root = document ? document->GetRootNode() : nullptr;
    if (!root) {
        XMLUIManager::PrintErrorMsg(u"XMLDataManager:Document does not contain root node!!");
        return 0;
    }
    TArray<XMLNode*> windows;
    if (!root->GetChildNodeList(u"Window", &windows)) return 0;
    for (XMLNode* windowNode : windows) {
        check(windowNode);
        XMLUIData* record = CreateUIData(u"Window");
        if (!record) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager:failed to create UIData(type=Window)!!");
            return 0;
        }
        record->SetSourceLine(windowNode->GetLine());
        if (!record->Process(windowNode, u"")) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager:failed to process WindowData(%s)", *record->GetName());
            delete record;
            return 0;
        }
        // A count or size beyond what its control can show is refused here, with the document
        // and the window, as a definition that does not process.
        FString reason;
        if (XMLUIData* outside = FirstOutOfBounds(record, reason)) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager(%s):window %s: %s; the window is refused!!",
                                        *XMLDefinitionCheck::Place(path, outside), *outside->GetName(), *reason);
            delete record;
            return 0;
        }
        AddWindowData(static_cast<XMLWindowData*>(record));
        if (!path.IsEmpty()) m_RecordDocuments.Set(static_cast<XMLWindowData*>(record), path);
    }
    return ProcessSection(root, u"Shortcut", m_ShortcutData, u"XMLDataManager:failed to create Shortcut Data!!",
                          u"XMLDataManager:failed to process ShortcutData!!") &&
           ProcessSection(root, u"Option", m_OptionData, u"XMLDataManager:failed to create Option Data!!",
                          u"XMLDataManager:failed to process OptionData!!") &&
           ProcessSection(root, u"DefaultPosition", m_DefaultPositionData,
                          u"XMLDataManager:failed to create DefaultPosition Data!!",
                          u"XMLDataManager:failed to process DefaultPositionData!!") &&
           ProcessSection(root, u"Constant", m_ConstantData, u"XMLDataManager:failed to create Constant Data!!",
                          u"XMLDataManager:failed to process ConstantData!!");
    unguard;
}

void XMLDataManager::AddParentInfo(KtWnd* wnd, const FString& path) {
    if (wnd && !path.IsEmpty()) m_ParentInfo.Set(wnd, path);
}

XMLUIData* XMLDataManager::GetData(const FString& path, XMLUIData* owner) {
    guard(XMLDataManager::GetData);
    if (path.IsEmpty()) return nullptr;
    FString head, rest;
    XMLUIManager::SplitPath(path, head, rest);
    XMLUIData* found = nullptr;
    if (owner && owner->GetType() == u"Window") found = static_cast<XMLWindowData*>(owner)->GetChildData(head);
    if (!found) found = m_WindowDataMap.FindRef(head);
    if (!found) {
        XMLUIManager::PrintErrorMsg(u"mismatched window data : %s", *path);
        return nullptr;
    }
    if (rest.IsEmpty()) return found;
    if (!(found->GetType() == u"Window")) {
        XMLUIManager::PrintErrorMsg(u"mismatched window name : %s", *path);
        return nullptr;
    }
    return GetData(rest, found);
    unguard;
}

namespace {
// Runs one operation over every key-binding set, with the step's messages; stops at the first
// null or failing set.
UBOOL RunShortcutStep(const TArray<XMLShortcutData*>& sets, UBOOL (XMLShortcutData::*step)(), const TCHAR* start,
                      const TCHAR* each, const TCHAR* failure, const TCHAR* finish) {
    XMLUIManager::PrintMsg(u"%s", start);
    for (XMLShortcutData* record : sets) {
        if (!record) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager:contains undefined Shortcut!!");
            return 0;
        }
        XMLUIManager::PrintMsg(each, *record->GetName());
        if (!(record->*step)()) {
            XMLUIManager::PrintErrorMsg(failure, *record->GetName());
            return 0;
        }
    }
    XMLUIManager::PrintMsg(u"%s", finish);
    return 1;
}
}  // namespace

UBOOL XMLDataManager::CreateShortcuts() {
    return RunShortcutStep(m_ShortcutData, &XMLShortcutData::Create, u"Starting to create Shortcuts...", u"Creating %s...",
                           u"XMLDataManager:Shortcut(%s) creation failed!!", u"Finished creating Shortcuts with no error.");
}

UBOOL XMLDataManager::DestroyShortcuts() {
    return RunShortcutStep(m_ShortcutData, &XMLShortcutData::Uncreate, u"Starting to destroy Shortcuts...",
                           u"Destroying %s...", u"XMLDataManager:Shortcut(%s) destruction failed!!",
                           u"Finished destroying Shortcuts with no error.");
}

namespace {
// Creates every record of a list; stops at the first null or failing one.
template <class Record>
UBOOL CreateRecords(const TArray<Record*>& list, const TCHAR* kind) {
    XMLUIManager::PrintMsg(u"Starting to create %s...", kind);
    for (Record* record : list) {
        if (!record) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager:contains undefined %s!!", kind);
            return 0;
        }
        if (!record->Create()) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager:%s creation failed!!", kind);
            return 0;
        }
    }
    XMLUIManager::PrintMsg(u"Finished creating %s with no error.", kind);
    return 1;
}
}  // namespace

UBOOL XMLDataManager::CreateDefaultPosition() { return CreateRecords(m_DefaultPositionData, u"DefaultPosition"); }

UBOOL XMLDataManager::CreateConstant() { return CreateRecords(m_ConstantData, u"Constant"); }

UBOOL XMLDataManager::DestroyConstant() {
    guard(XMLDataManager::DestroyConstant);
    XMLUIManager::PrintMsg(u"Starting to destroy Constant...");
    for (XMLConstantData* record : m_ConstantData)
        if (!record) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager:contains undefined Constant!!");
            return 0;
        }
    DeleteRecordList(m_ConstantData);
    if (KtConstantManager* constants = KConsoleServices::ModuleConstantManager()) constants->Clear();
    XMLUIManager::PrintMsg(u"Finished destroying Constant with no error.");
    return 1;
    unguard;
}

void XMLDataManager::DestroyUIData() { Destroy(); }

void XMLDataManager::Destroy() {
    for (INT i = 0; i < m_WindowData.Num(); ++i) {
        if (i + 1 < m_WindowData.Num()) XMLUIData::Prefetch(m_WindowData(i + 1));
        delete m_WindowData(i);
        m_WindowData(i) = nullptr;
    }
    m_WindowData.Empty();
    m_WindowDataMap.Empty();
    m_RecordDocuments.Empty();
    DeleteRecordList(m_ShortcutData);
    DeleteRecordList(m_DefaultPositionData);
    DeleteRecordList(m_ConstantData);
    DeleteRecordList(m_OptionData);
}

struct XMLDataManager::FPendingSave {
    FString Temp;
    FString Reason;
    std::unique_ptr<FArchive> Writer;
    FArchiveMemoryWriter Buffer;
    explicit FPendingSave(const FString& temp) : Temp(temp), Buffer(temp) {}
};

UBOOL XMLDataManager::SaveXdat(XMLDataManager* readBack) {
    BeginSaveXdat();
    return FinishSaveXdat(readBack);
}

void XMLDataManager::BeginSaveXdat() {
    guard(XMLDataManager::BeginSaveXdat);
    // The new file is written beside the old one, its bytes are read back whole by this reader,
    // and only then is it put in the old one's place: a file the next start could not import
    // never replaces a good one. The two files trade places, and the next conversion writes over
    // the old one where it stands: its disk space is reused instead of being freed and taken
    // anew each time.
    m_PendingSave = std::make_unique<FPendingSave>(FString(XdatFileName()) + u".new");
    FPendingSave& save = *m_PendingSave;
    save.Writer.reset(GFileManager->CreateFileWriter(*save.Temp, FILEWRITE_EvenIfReadOnly | FILEWRITE_Reuse, GNull));
    if (!save.Writer) {
        save.Reason = FString::Printf(u"%s cannot be created (%s)", *save.Temp, *GFileManager->GetLastError());
        return;
    }
    // The entries go into memory first and reach the file in one write. The buffer is sized
    // once, for the file that this conversion replaces (usually about as large), so that it is
    // not grown and copied step by step; a larger file still grows it.
    const INT previous = GFileManager->FileSize(XdatFileName());
    if (previous > 0 && previous < 0x40000000) save.Buffer.Reserve(previous + previous / 8 + 4096);
    Serialize(save.Buffer);
    if (save.Buffer.IsError()) save.Writer->SetError(save.Buffer.GetErrorText());
    save.Writer->Serialize(save.Buffer.GetData(), save.Buffer.Num());
    // The disk takes the file while the caller goes on and the bytes are read back.
    if (!save.Writer->IsError())
        if (FArchiveFileWriter* file = dynamic_cast<FArchiveFileWriter*>(save.Writer.get())) file->BeginClose();
    unguard;
}

UBOOL XMLDataManager::FinishSaveXdat(XMLDataManager* readBack) {
    guard(XMLDataManager::FinishSaveXdat);
    m_SaveError = FString();
    if (!m_PendingSave) BeginSaveXdat();
    std::unique_ptr<FPendingSave> pending = std::move(m_PendingSave);
    FPendingSave& save = *pending;
    FString& reason = save.Reason;
    if (FArchive* writer = save.Writer.get()) {
        // The bytes handed to the disk are read back: they are the file's bytes, and the file
        // counts only once both the write and the read succeeded.
        const UBOOL writing = !writer->IsError();
        XMLDataManager check;
        FString readReason;
        const UBOOL readOk = writing && check.ReadXdatBytes(save.Buffer.GetData(), save.Buffer.Num(), *save.Temp, readReason, 1);
        UBOOL written = writer->Close();
        if (!written) reason = FString::Printf(u"%s cannot be written (%s)", *save.Temp, *writer->GetErrorText());
        save.Writer.reset();
        if (written) {
            if (!readOk) reason = FString::Printf(u"the file written does not read back: %s", *readReason);
            else if (check.GetWindowDataList().Num() != m_WindowData.Num())
                reason = FString::Printf(u"the file written reads back %d windows instead of %d", check.GetWindowDataList().Num(),
                                         m_WindowData.Num());
            else if (!GFileManager->SwapIntoPlace(XdatFileName(), *save.Temp, 1))
                reason = FString::Printf(u"%s cannot replace it (%s)", *save.Temp, *GFileManager->GetLastError());
            else if (readBack)
                readBack->TakeRecords(check);
        }
    }
    if (reason.IsEmpty()) return 1;
    GFileManager->Delete(*save.Temp, 0, 1);
    m_SaveError = reason;
    XMLUIManager::PrintErrorMsg(u"XMLDataManager:failed to write %s!! %s", XdatFileName(), *reason);
    return 0;
    unguard;
}

namespace {
template <class Record>
void AppendRecords(TArray<Record*>& to, TArray<Record*>& from) {
    for (Record* record : from) to.AddItem(record);
    from.Empty();
}
}  // namespace

void XMLDataManager::TakeRecords(XMLDataManager& from) {
    // Appended and entered in the record map as reading the file appends them.
    for (XMLWindowData* record : from.m_WindowData) AddWindowData(record);
    from.m_WindowData.Empty();
    from.m_WindowDataMap.Empty();
    AppendRecords(m_ShortcutData, from.m_ShortcutData);
    AppendRecords(m_DefaultPositionData, from.m_DefaultPositionData);
    AppendRecords(m_ConstantData, from.m_ConstantData);
    AppendRecords(m_OptionData, from.m_OptionData);
}

FString XMLDataManager::XdatRealPath() {
    FString real;
    return GFileManager->GetRealPath(XdatFileName(), real) ? real : FString(XdatFileName());
}

UBOOL XMLDataManager::ReadXdat(const TCHAR* filename, FString& reason, UBOOL whole) {
    // The file is read into memory in one read and its entries are read from there, under the
    // file's name, with the same checks of every count against the bytes left.
    FArchive* file = GFileManager->CreateFileReader(filename, 0, GNull);
    if (!file) {
        reason = FString::Printf(u"%s cannot be opened (%s)", filename, *GFileManager->GetLastError());
        return 0;
    }
    const INT size = file->TotalSize();
    if (size <= 0) {
        delete file;
        reason = FString::Printf(u"%s is empty", filename);
        return 0;
    }
    std::unique_ptr<BYTE[]> bytes(new BYTE[(size_t)size]);
    file->Serialize(bytes.get(), size);
    UBOOL failed = !file->Close();
    if (failed) reason = file->GetErrorText();
    delete file;
    if (failed) return 0;
    return ReadXdatBytes(bytes.get(), size, filename, reason, whole);
}

UBOOL XMLDataManager::ReadXdatBytes(const BYTE* bytes, INT size, const TCHAR* filename, FString& reason, UBOOL whole) {
    if (size <= 0) {
        reason = FString::Printf(u"%s is empty", filename);
        return 0;
    }
    FArchiveMemoryReader reader(bytes, size, FString(filename));
    Serialize(reader);
    if (whole && !reader.IsError() && reader.Tell() != reader.TotalSize())
        reader.SetError(FString::Printf(u"%d bytes after the last entry", reader.TotalSize() - reader.Tell()));
    if (reader.IsError()) {
        reason = reader.GetErrorText();
        Destroy();
        return 0;
    }
    return 1;
}

UBOOL XMLDataManager::LoadXdat() {
    guard(XMLDataManager::LoadXdat);
    if (GFileManager->FileSize(XdatFileName()) <= 0) return 0;
    FString reason;
    if (ReadXdat(XdatFileName(), reason, 0)) return 1;
    // A file that does not read whole leaves no definitions behind.
    XMLUIManager::PrintErrorMsg(u"XMLDataManager:%s is damaged, nothing imported!! (%s)", XdatFileName(), *reason);
    return 0;
    unguard;
}

void XMLDataManager::Serialize(FArchive& ar) {
    guard(XMLDataManager::Serialize);
    if (ar.IsSaving()) {
        INT count = m_WindowData.Num();
        ar << count;
        for (XMLWindowData* record : m_WindowData) record->Serialize(ar);
        SerializeRecordList(ar, m_ShortcutData, MinShortcutBytes, u"key-binding sets");
        SerializeRecordList(ar, m_DefaultPositionData, MinDefaultPositionBytes, u"default-position records");
        // The constants follow only when there are any, so that a file without them keeps the
        // three sections of older files.
        if (m_ConstantData.Num() > 0) SerializeRecordList(ar, m_ConstantData, MinConstantBytes, u"constant records");
        return;
    }
    INT count = 0;
    ar << count;
    // Each window entry takes far more than 8 bytes; a count that cannot fit is a damaged file.
    if (ar.IsError() || !ar.CheckCount(count, 8, u"window records")) return;
    for (INT i = 0; i < count && !ar.IsError(); ++i) {
        XMLWindowData* record = new XMLWindowData();
        check(record);
        record->Serialize(ar);
        record->SetType(u"Window");
        // The same limits as the documents: a damaged file is refused, not obeyed.
        FString reason;
        if (!ar.IsError())
            if (XMLUIData* outside = FirstOutOfBounds(record, reason))
                ar.SetError(FString::Printf(u"window %s: %s", *outside->GetName(), *reason));
        AddWindowData(record);
    }
    SerializeRecordList(ar, m_ShortcutData, MinShortcutBytes, u"key-binding sets");
    SerializeRecordList(ar, m_DefaultPositionData, MinDefaultPositionBytes, u"default-position records");
    // A file that ends after the default positions has no constants.
    if (!ar.IsError() && ar.BytesLeft() > 0)
        SerializeRecordList(ar, m_ConstantData, MinConstantBytes, u"constant records");
    unguard;
}

UBOOL XMLDataManager::CreateWindows(XMLWindowMap* nameMap) {
    guard(XMLDataManager::CreateWindows);
    m_ParentInfo.Empty();
    XMLUIManager::PrintMsg(u"Starting to create windows...");
    INT errors = 0;
    for (XMLWindowData* record : m_WindowData) {
        if (!record) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager:contains undefined window!!");
            ++errors;
            continue;
        }
        if (GIsQxNetLogin && record->GetWorkingConfiguration() == u"PawnViewer") continue;
        XMLUIManager::PrintMsg(u"Creating %s...", *record->GetName());
        // The textures the window loads are reported as asked for by that window.
        KtTextureAsker asking(record->GetName());
        if (!record->PreCreate()) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager:Window(%s) pre-creation failed!!", *record->GetName());
            ++errors;
        } else if (!record->Create(nameMap, nullptr)) {
            XMLUIManager::PrintErrorMsg(u"XMLDataManager:Window(%s) creation failed!!", *record->GetName());
            ++errors;
        }
    }
    for (TMap<KtWnd*, FString>::TIterator it(m_ParentInfo); it; ++it) {
        KtWnd* wnd = it.Key();
        if (!wnd || !wnd->GetParentWnd()) continue;
        KtWnd* target = XMLUIManager::FindControl(it.Value(), nullptr);
        if (!target) continue;
        wnd->GetParentWnd()->DeleteChild(wnd->GetHandle());
        target->AddChild(wnd->GetHandle());
        wnd->MoveChildWindow(0, 0, 0.0f);
    }
    m_ParentInfo.Empty();
    // Load notifications reach the windows that stand directly under the native root window.
    KtWnd* root = XMLUIManager::GetRootWnd();
    TArray<KtWnd*> loaded;
    if (nameMap)
        for (XMLWindowMap::TIterator it(*nameMap); it; ++it)
            if (it.Value() && root && it.Value()->GetParentWnd() == root) loaded.AddItem(it.Value());
    for (KtWnd* wnd : loaded) wnd->DispatchWndMsg(0x50E, 0, 0);
    for (KtWnd* wnd : loaded) wnd->DispatchWndMsg(0x50F, 0, 0);
    if (errors == 0) XMLUIManager::PrintMsg(u"Finished creating windows with no error.");
    else XMLUIManager::PrintMsg(u"Finished creating windows with %d errors", errors);
    return 1;
    unguard;
}
