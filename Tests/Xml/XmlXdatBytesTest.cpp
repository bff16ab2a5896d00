// The bytes of Interface.xdat: a conversion writes exactly what the records' entries are, one
// field after the other, and an import reads every field back, so that writing the imported
// records again gives the same file. The generated interface of the benchmarks also has its
// file pinned by a digest, which holds the layout itself still.
#include "XmlFixture.h"

#include "FArchiveMemoryReader.h"
#include "FArchiveMemoryWriter.h"
#include "GeneratedInterface.h"
#include "XMLDataManager.h"
#include "XMLDocument.h"
#include "XMLManager.h"
#include "XMLRecordString.h"

#include <cstdint>
#include <filesystem>

namespace {
// A saving archive that appends every field to a string as it comes: the file's bytes as the
// records' entries lay them out, with no buffering of its own.
class FFieldByFieldWriter : public FArchive {
public:
    FFieldByFieldWriter() : FArchive(0) {}
    void Serialize(void* data, INT length) override {
        if (length > 0) Bytes.append(static_cast<const char*>(data), (size_t)length);
    }
    INT Tell() override { return (INT)Bytes.size(); }
    std::string Bytes;
};

std::string Entries(XMLDataManager& manager) {
    FFieldByFieldWriter writer;
    manager.Serialize(writer);
    return writer.Bytes;
}

// 64-bit FNV-1a.
uint64_t Digest(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct FDocumentSet {
    const char* What;
    std::vector<std::pair<std::string, std::string>> Files;  // name in Interface/, text
    uint64_t Digest;                                         // 0: not pinned
    size_t Size;
};
}  // namespace

class XmlXdatBytesTest : public XmlTest {
protected:
    // The sample's definition documents, as the host reads them.
    static FDocumentSet Sample() {
        FDocumentSet set{"sample documents", {}, 0, 0};
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(std::string(KWINDOW_SOURCE_DIR) + "/Data/Sample/Interface"))
            if (e.path().extension() == ".xml") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const std::string& n : names) set.Files.push_back({n, SampleFile("Interface/" + n)});
        return set;
    }
    static FDocumentSet Generated() {
        FDocumentSet set{"generated documents", {}, 0x72c23b893882b0f8ull, 1260972};
        for (int d = 0; d < FGeneratedInterface::Documents; ++d)
            set.Files.push_back({FGeneratedInterface::FileName(d),
                                 FGeneratedInterface::Document(d, XMLManager::GetUINamespaceURI().ToUtf8())});
        return set;
    }
    // The records of the documents as parsed, with no conversion: their entries field by field.
    std::string ParsedEntries(const FDocumentSet& set) {
        XMLManager* xml = XMLUIManager::GetInstance()->GetXMLManager();
        EXPECT_TRUE(xml->LoadSchema(u"..\\Interface\\Schema.xsd"));
        XMLDataManager parsed;
        for (const auto& file : set.Files) {
            const FString path = FString(u"..\\Interface\\") + FString::FromUtf8(file.first.c_str());
            XMLDocument* document = nullptr;
            EXPECT_TRUE(xml->LoadDocument(path, &document)) << file.first;
            EXPECT_TRUE(parsed.ProcessDocument(document, path)) << file.first;
        }
        std::string bytes = Entries(parsed);
        parsed.Destroy();
        xml->UnloadSchema();
        xml->UnloadDocuments();
        xml->DestroyNodes();
        return bytes;
    }
};

TEST_F(XmlXdatBytesTest, ConversionWritesTheEntriesFieldByFieldAndImportReadsThemAllBack) {
    // Captions by number whose entries these tables do not hold.
    Log->ExpectLine(u"which the game data does not have");
    // The sample's textures are not in this game folder; the definition check says so.
    Log->ExpectLine(u"which does not exist!!");
    for (const FDocumentSet& set : {Sample(), Generated()}) {
        SCOPED_TRACE(set.What);
        ASSERT_FALSE(set.Files.empty());
        std::filesystem::remove_all(GameDir() + "/Interface");
        InstallSchema();
        for (const auto& file : set.Files) WriteGameFile("Interface/" + file.first, file.second);
        const std::string expected = ParsedEntries(set);

        XMLUIManager* m = XMLUIManager::GetInstance();
        m->SetForceCreateNewData(1);
        ASSERT_TRUE(m->LoadXML());
        const std::string written = ReadGameFile("System/Interface.xdat");
        ASSERT_GT(expected.size(), 12u);
        EXPECT_EQ(written.size(), expected.size());
        EXPECT_TRUE(written == expected);
        // The conversion ends with an import of the file it wrote: those records write the
        // same bytes again.
        EXPECT_TRUE(Entries(*m->GetDataManager()) == written);
        if (set.Digest) {
            EXPECT_EQ(written.size(), set.Size);
            EXPECT_EQ(Digest(written), set.Digest) << std::hex << Digest(written);
        }
        m->UnloadXML();
    }
}

// A text setting of a record reads and writes exactly as a plain string: the undefined marker
// only in its exact spelling, in either of the archive's string forms, and a damaged entry
// fails as a string's would.
TEST_F(XmlXdatBytesTest, RecordTextSettingReadsAndWritesAsAPlainString) {
    const FString values[] = {u"undefined", u"UNDEFINED", u"Undefined", u"", u"undefine", u"undefinedX", u"W1", u"\u4E00undefined"};
    for (const FString& value : values) {
        SCOPED_TRACE(value.ToUtf8());
        FString plain = value;
        XMLRecordString text = value;
        EXPECT_TRUE(text.Get().Equals(value));
        EXPECT_EQ(text.Len(), value.Len());
        EXPECT_EQ(!!text.IsEmpty(), !!value.IsEmpty());
        TArray<BYTE> written, writtenText;
        FArchiveMemoryWriter plainWriter(written), textWriter(writtenText);
        plainWriter << plain;
        textWriter << text;
        EXPECT_TRUE(written.Std() == writtenText.Std());
        XMLRecordString back = u"an earlier value";
        FArchiveMemoryReader reader(written);
        reader << back;
        EXPECT_TRUE(back.Get().Equals(value));
        EXPECT_EQ(reader.Tell(), written.Num());
    }

    Log->ExpectLine(u"does not fit");
    Log->ExpectLine(u"passes the end");
    const std::vector<BYTE> entries[] = {
        {10, 0, 0, 0, 'u', 'n', 'd', 'e', 'f', 'i', 'n', 'e', 'd', 0},
        {0xF6, 0xFF, 0xFF, 0xFF, 'u', 0, 'n', 0, 'd', 0, 'e', 0, 'f', 0, 'i', 0, 'n', 0, 'e', 0, 'd', 0, 0, 0},
        {10, 0, 0, 0, 'u', 'n', 'd', 0, 'f', 'i', 'n', 'e', 'd', 0},
        {10, 0, 0, 0, 'u', 'n', 'd', 'e', 'f', 'i', 'n', 'e', 'd', 'X'},
        {10, 0, 0, 0, 'u', 'n', 'd'},
        {10, 0, 0},
    };
    for (const std::vector<BYTE>& entry : entries) {
        SCOPED_TRACE(entry.size());
        FString plain = u"an earlier value";
        XMLRecordString text = u"an earlier value";
        FArchiveMemoryReader plainReader(entry.data(), (INT)entry.size());
        FArchiveMemoryReader textReader(entry.data(), (INT)entry.size());
        plainReader << plain;
        textReader << text;
        EXPECT_TRUE(text.Get().Equals(plain));
        EXPECT_EQ(!!textReader.IsError(), !!plainReader.IsError());
        EXPECT_EQ(textReader.Tell(), plainReader.Tell());
    }
}
