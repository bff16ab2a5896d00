#include "XmlFixture.h"

#include "FArchiveMemoryReader.h"
#include "FileSizeLimit.h"
#include "FArchiveMemoryWriter.h"
#include "XMLDataManager.h"
#include "XMLWindowData.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

class XmlXdatTest : public XmlTest {
protected:
    void SetUp() override {
        XmlTest::SetUp();
        InstallSchema();
        WriteGameFile("Interface/SampleWindows.xml", SampleFile("Interface/SampleWindows.xml"));
        XMLUIManager* m = XMLUIManager::GetInstance();
        m->SetForceCreateNewData(1);
        ASSERT_TRUE(m->LoadXML());
        Good = ReadGameFile("System/Interface.xdat");
        Data = m->GetDataManager();
        Data->Destroy();
    }
    UBOOL Import(const std::string& bytes) {
        WriteGameFile("System/Interface.xdat", bytes);
        return Data->LoadXdat();
    }
    // Names in the game's System folder, sorted.
    std::vector<std::string> SystemEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(GameDir() + "/System"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Int(INT v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
    std::string Good;
    XMLDataManager* Data = nullptr;
};

TEST_F(XmlXdatTest, EmptyDefinitionsAreThreeZeroWords) {
    EXPECT_TRUE(Import(Int(0) + Int(0) + Int(0)));
    EXPECT_EQ(Data->GetWindowDataList().Num(), 0);
    ASSERT_TRUE(Data->SaveXdat());
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), Int(0) + Int(0) + Int(0));
}

TEST_F(XmlXdatTest, ReadBackKeepsRecordsOrderAndChildren) {
    ASSERT_TRUE(Import(Good));
    const TArray<XMLWindowData*>& windows = Data->GetWindowDataList();
    ASSERT_EQ(windows.Num(), 3);
    EXPECT_TRUE(windows(0)->GetName().Equals(u"Outer"));
    EXPECT_TRUE(windows(2)->GetName().Equals(u"Status"));
    EXPECT_EQ(Data->FindWindowData(u"STATUS"), windows(2));
    TArray<XMLUIData*>* children = windows(0)->GetChildList();
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->Num(), 2);
    EXPECT_TRUE((*children)(0)->GetName().Equals(u"Inner"));
    EXPECT_TRUE((*children)(1)->GetType().Equals(u"ScrollArea"));
    EXPECT_EQ((*children)(1)->GetParentData(), windows(0));
    EXPECT_EQ(windows(0)->GetChildData(u"inner"), (*children)(0));
    EXPECT_EQ(windows(0)->GetChildData(u"Row"), nullptr);  // scroll areas are not searched through
    EXPECT_TRUE(windows(2)->GetExtends().Equals(u"Template"));
    EXPECT_EQ(windows(2)->GetSize(), nullptr);  // only inherited: not written
    EXPECT_TRUE(windows(0)->GetWorkingConfiguration().Equals(u"Game"));
}

TEST_F(XmlXdatTest, EveryTruncationFailsWholeAndLeavesNothing) {
    Log->ExpectLine(u"is damaged, nothing imported");
    Log->ExpectLine(u"Archive");
    Log->ExpectLine(u"archive");
    for (size_t n = 1; n < Good.size(); ++n) {
        ASSERT_FALSE(Import(Good.substr(0, n))) << n;
        ASSERT_EQ(Data->GetWindowDataList().Num(), 0) << n;
    }
    // After the default positions only a whole constant section may follow.
    EXPECT_FALSE(Import(Good + "trailing bytes"));
    EXPECT_EQ(Data->GetWindowDataList().Num(), 0);
    EXPECT_TRUE(Import(Good + Int(1) + Int(0) + Int(0) + Int(0) + Int(0)));
    EXPECT_EQ(Data->GetConstantDataList().Num(), 1);
}

TEST_F(XmlXdatTest, DamagedCountsAndTypesFailTheImport) {
    Log->ExpectLine(u"is damaged, nothing imported");
    Log->ExpectLine(u"Archive");
    Log->ExpectLine(u"archive");
    Log->ExpectLine(u"unknown type");
    Log->ExpectLine(u"not supported");
    Log->ExpectLine(u"key-binding");
    // The child type of the first child ("Window", 7 characters with the zero) sits after the
    // common part and the window fields of "Outer"; find it by its bytes.
    std::string windowType = Int(7) + std::string("Window\0", 7);
    size_t childType = Good.find(windowType, 4 + 6);
    ASSERT_NE(childType, std::string::npos);
    struct Case {
        const char* What;
        std::string Bytes;
    } cases[] = {
        {"zero-byte file", ""},
        {"huge window count", Int(0x7FFFFFFF) + Good.substr(4)},
        {"negative window count", Int(-1) + Good.substr(4)},
        {"child type unknown", Good.substr(0, childType) + Int(7) + std::string("Widget\0", 7) + Good.substr(childType + 11)},
        {"child kind not built", Good.substr(0, childType) + Int(7) + std::string("Button\0", 7) + Good.substr(childType + 11)},
        {"huge child count", Good.substr(0, childType - 4) + Int(100000) + Good.substr(childType)},
        {"key-binding sets", Good.substr(0, Good.size() - 8) + Int(1) + Int(0)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Import(c.Bytes)) << c.What;
        EXPECT_EQ(Data->GetWindowDataList().Num(), 0) << c.What;
    }
}

TEST_F(XmlXdatTest, WriteThatCannotReplaceTheFileFailsTheConversion) {
    // A folder in the place of the file: nothing can be written there.
    std::filesystem::remove(GameDir() + "/System/Interface.xdat");
    std::filesystem::create_directories(GameDir() + "/System/Interface.xdat");
    Log->ExpectLine(u"Failed to export MetaData!!");
    Log->ExpectLine(u"XMLDataManager:failed to write Interface.xdat!!");
    Log->Clear();
    XMLUIManager* m = XMLUIManager::GetInstance();
    EXPECT_FALSE(m->LoadXML());
    // The line names the file and the system's reason.
    FString expected = FString(u"XMLUI ERROR - Failed to export MetaData!! File=") + FString::FromUtf8(GameDir().c_str()) +
                       u"/System/Interface.xdat Reason=Interface.xdat.new cannot replace it (Is a directory)";
    EXPECT_EQ(Log->Count(expected), 1) << expected.ToUtf8();
    EXPECT_FALSE(std::filesystem::exists(GameDir() + "/System/Interface.xdat.new"));
    EXPECT_EQ(Log->Count(u"Finished exporting"), 0);
    // The parsed records stay until the next unload; each definition document went once its
    // records were read, with its node wrappers (the schema's document stays with the schema).
    EXPECT_EQ(Data->GetWindowDataList().Num(), 3);
    EXPECT_EQ(m->GetXMLManager()->GetDocumentCount(), 1);
    EXPECT_EQ(m->GetXMLManager()->GetNodeCount(), 0);
}

TEST_F(XmlXdatTest, FailedWriteKeepsTheGoodFile) {
    ASSERT_TRUE(Import(Good));
    const std::vector<std::string> before = SystemEntries();
    Log->ExpectLine(u"failed to write Interface.xdat");
    Log->ExpectLine(u"the file could not be written");
    Log->ExpectLine(u"not written; any earlier file is kept");
    {
        // A full disk: the new file cannot grow, for any user.
        FFileSizeLimit full(0);
        EXPECT_FALSE(Data->SaveXdat());
    }
    EXPECT_EQ(Log->Count(u"failed to write Interface.xdat"), 1);
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), Good);
    // Nothing half-written is left beside it.
    EXPECT_EQ(SystemEntries(), before);
}

namespace {
// A definition document of windows nested levels deep (the top-level window counts as one).
std::string NestedWindows(INT levels) {
    std::string open, close;
    for (INT i = 0; i < levels; ++i) {
        open += "<Window><DefaultProperty name=\"N" + std::to_string(i) +
                "\"><Size><AbsoluteSize width=\"10\" height=\"10\"/></Size><Position/></DefaultProperty>\n";
        close += "</Window>\n";
    }
    return open + close;
}

// Writes a damaged Interface.xdat: a window count with no windows after it.
class XmlDamagingDataManager : public XMLDataManager {
public:
    void Serialize(FArchive& ar) override {
        if (!ar.IsSaving()) return XMLDataManager::Serialize(ar);
        INT count = 3;
        ar << count;
    }
};
}  // namespace

TEST_F(XmlXdatTest, ConversionRefusesTheNestingTheReaderRefusesAndKeepsTheOldFile) {
    ASSERT_FALSE(Good.empty());
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->UnloadXML();
    // 64 levels of windows convert and import again.
    WriteGameFile("Interface/SampleWindows.xml", Doc(NestedWindows(64)));
    ASSERT_TRUE(m->LoadXML());
    ASSERT_EQ(Data->GetWindowDataList().Num(), 1);
    std::string deepest = ReadGameFile("System/Interface.xdat");
    m->UnloadXML();
    // 65 are refused while the document is read, naming the record and the document; the
    // file of the last good conversion stays byte for byte.
    WriteGameFile("Interface/SampleWindows.xml", Doc(NestedWindows(65)));
    Log->ExpectLine(u"XMLUIData(N64):windows nest deeper than 64 levels!!");
    Log->ExpectLine(u"failed to process");
    Log->ExpectLine(u"XMLUIManager:failed to load document!!(");
    Log->Clear();
    EXPECT_FALSE(m->LoadXML());
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLUIData(N64):windows nest deeper than 64 levels!!"), 1);
    EXPECT_EQ(Log->Count(u"Interface\\SampleWindows.xml)"), 1);
    EXPECT_EQ(Log->Count(u"Exporting MetaData"), 0);
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), deepest);
}

TEST_F(XmlXdatTest, FileThatDoesNotReadBackNeverReplacesTheGoodOne) {
    XmlDamagingDataManager damaging;
    Log->ExpectLine(u"Archive Interface.xdat.new:");
    Log->ExpectLine(u"XMLDataManager:failed to write Interface.xdat!! the file written does not read back:");
    EXPECT_FALSE(damaging.SaveXdat());
    EXPECT_EQ(damaging.GetSaveError().InStr(u"the file written does not read back: "), 0) << damaging.GetSaveError().ToUtf8();
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), Good);
    EXPECT_FALSE(std::filesystem::exists(GameDir() + "/System/Interface.xdat.new"));
    // The good file still imports.
    EXPECT_TRUE(Data->LoadXdat());
}

// A file that cannot be written is named with the system's reason, and the old file stays: in a
// read-only folder, or (for a user whom no folder's permissions stop, such as the superuser) where
// a folder stands in the place of the file the export writes first.
TEST_F(XmlXdatTest, ExportFailureNamesTheFileAndTheSystemsReason) {
    std::error_code ec;
    const std::string system = GameDir() + "/System";
    std::filesystem::permissions(system, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove, ec);
    const bool readOnly = access(system.c_str(), W_OK) != 0;
    if (!readOnly) {
        std::filesystem::permissions(system, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
        std::filesystem::remove(system + "/Interface.xdat.new", ec);
        ASSERT_TRUE(std::filesystem::create_directory(system + "/Interface.xdat.new"));
    }
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->UnloadXML();
    Log->ExpectLine(u"Failed to export MetaData!!");
    Log->ExpectLine(u"XMLDataManager:failed to write Interface.xdat!!");
    Log->Clear();
    EXPECT_FALSE(m->LoadXML());
    std::filesystem::permissions(system, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
    FString expected = FString(u"XMLUI ERROR - Failed to export MetaData!! File=") + FString::FromUtf8(GameDir().c_str()) +
                       u"/System/Interface.xdat Reason=Interface.xdat.new cannot be created (" +
                       (readOnly ? u"Permission denied" : u"a folder or device is in its place") + u")";
    EXPECT_EQ(Log->Count(expected), 1) << expected.ToUtf8();
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), Good);
}

TEST_F(XmlXdatTest, EachConversionWritesOverTheFileBeforeLast) {
    // The file that a conversion replaces is kept beside it as "Interface.xdat.new", and the
    // next conversion writes its file there, over the same disk space, before the two trade
    // places again.
    auto inode = [&](const char* name) {
        struct stat st;
        return lstat((GameDir() + "/System/" + name).c_str(), &st) == 0 ? st.st_ino : 0;
    };
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->UnloadXML();
    ASSERT_TRUE(m->LoadXML());
    const ino_t first = inode("Interface.xdat"), second = inode("Interface.xdat.new");
    ASSERT_NE(second, 0u);
    EXPECT_EQ(ReadGameFile("System/Interface.xdat.new"), Good);
    m->UnloadXML();
    WriteGameFile("Interface/SampleWindows.xml", Doc(NestedWindows(2)));
    ASSERT_TRUE(m->LoadXML());
    EXPECT_EQ(inode("Interface.xdat"), second);
    EXPECT_EQ(inode("Interface.xdat.new"), first);
    EXPECT_EQ(ReadGameFile("System/Interface.xdat.new"), Good);
    EXPECT_NE(ReadGameFile("System/Interface.xdat"), Good);
    EXPECT_EQ(Data->GetWindowDataList().Num(), 1);
}
