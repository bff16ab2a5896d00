// Hostile definition documents and schemas: document type declarations, entities, oversized
// files and attributes, and schemas that reach for the network or for files outside the game
// folder are refused with a line naming the file.
#include "XmlFixture.h"

#include "XMLDocument.h"
#include "XMLSchemaCollection.h"

#include "KWndUtil.h"

#include "FConfigCache.h"

#include <filesystem>
#include <limits>

namespace {
const char* SchemaHead =
    "<?xml version=\"1.0\"?>\n"
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:kwindow:interface\" "
    "xmlns=\"urn:kwindow:interface\" elementFormDefault=\"qualified\">\n";
const char* SchemaRoot = "<xs:element name=\"QxUI\"/>\n</xs:schema>\n";
}  // namespace

class XmlSafeInputTest : public XmlTest {
protected:
    void SetUp() override {
        XmlTest::SetUp();
        Xml = XMLUIManager::GetInstance()->GetXMLManager();
    }
    UBOOL Load(const std::string& name, const std::string& text) {
        WriteGameFile("Interface/" + name, text);
        XMLDocument* document = nullptr;
        return Xml->LoadDocument(*FString::FromUtf8(("..\\Interface\\" + name).c_str()), &document);
    }
    UBOOL AddSchema(const std::string& text) {
        WriteGameFile("Interface/Schema.xsd", text);
        XMLSchemaCollection schemas;
        return schemas.Load(u"..\\Interface\\Schema.xsd");
    }
    XMLManager* Xml = nullptr;
};

TEST_F(XmlSafeInputTest, DocumentTypeDeclarationIsRefusedBeforeAnyEntityIsExpanded) {
    // One attribute that names an entity of 10 entities of 10 entities of a 10-character text
    // would grow without the refusal; so would an external entity of a file outside.
    std::string entities = "<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                           "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n<!ENTITY x SYSTEM \"file:///etc/passwd\">\n";
    const char* cases[][2] = {
        {"Laughs.xml", "<Window><DefaultProperty name=\"&c;&c;&c;\"/></Window>"},
        {"Outside.xml", "<Window><DefaultProperty name=\"&x;\"/></Window>"},
    };
    for (auto& c : cases) {
        std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE QxUI [\n" + entities + "]>\n<QxUI xmlns=\"urn:kwindow:interface\">" +
                           c[1] + "</QxUI>\n";
        Log->ExpectLine(u"has a document type declaration (<!DOCTYPE QxUI>), which is not allowed; refused");
        Log->ExpectLine(u"XMLDocument:failed to load document!!");
        Log->Clear();
        EXPECT_FALSE(Load(c[0], text)) << c[0];
        FString name = FString::FromUtf8(c[0]);
        EXPECT_EQ(Log->Count(FString(u"XML parser: \"") + FString::FromUtf8((GameDir() + "/Interface/").c_str()) + name +
                             u"\" line 2 has a document type declaration"),
                  1)
            << c[0];
        EXPECT_EQ(Log->Count(FString(u"XMLDocument:failed to load document!! File=") + FString::FromUtf8((GameDir() + "/Interface/").c_str()) +
                             name + u" Line=2 Reason="),
                  1)
            << c[0];
    }
    // An external document type is refused the same way, even without an internal subset.
    Log->Clear();
    EXPECT_FALSE(Load("External.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE QxUI SYSTEM \"http://example.invalid/ui.dtd\">\n<QxUI/>\n"));
    EXPECT_EQ(Log->Count(u"External.xml\" line 2 has a document type declaration (<!DOCTYPE QxUI>)"), 1);
    EXPECT_EQ(Xml->GetDocumentCount(), 0);
}

TEST_F(XmlSafeInputTest, DocumentAndAttributeLimitsComeFromTheSettingsWithGenerousDefaults) {
    XMLManager defaults;
    EXPECT_EQ(defaults.GetMaxDocumentSize(), 16 * 1024 * 1024);
    EXPECT_EQ(defaults.GetMaxAttributeLength(), 65536);
    // A long attribute well within the default loads.
    std::string longName(4000, 'n');
    EXPECT_TRUE(Load("Long.xml", Doc("<Window><DefaultProperty name=\"" + longName + "\"/></Window>\n")));

    GConfig->SetInt(u"KWindow.XMLUI", u"MaxAttributeLength", 16);
    GConfig->SetInt(u"KWindow.XMLUI", u"MaxDocumentSize", 400);
    XMLManager limited;
    ASSERT_EQ(limited.GetMaxAttributeLength(), 16);
    ASSERT_EQ(limited.GetMaxDocumentSize(), 400);
    Xml = &limited;
    // 16 characters (two of them outside ASCII) pass; 17 do not, and the line names the
    // attribute's line.
    EXPECT_TRUE(Load("Edge.xml", Doc("<Window>\n<DefaultProperty name=\"abcdefghijklmn\xC3\xA9\xE2\x82\xAC\"/></Window>\n")));
    Log->ExpectLine(u"more than the 16 an attribute may have; refused");
    Log->ExpectLine(u"XMLDocument:failed to load document!!");
    EXPECT_FALSE(Load("Over.xml", Doc("<Window>\n<DefaultProperty name=\"abcdefghijklmnopq\"/></Window>\n")));
    EXPECT_EQ(Log->Count(u"Over.xml\" line 4 has an attribute name of 17 characters, more than the 16 an attribute may have; refused"), 1);
    EXPECT_EQ(Log->Count(u"Over.xml Line=4 Reason="), 1);

    Log->ExpectLine(u"bytes a document may have; refused");
    std::string big = Doc("<!--" + std::string(400, '-').replace(0, 400, 400, 'c') + "-->");
    EXPECT_FALSE(Load("Big.xml", big));
    EXPECT_EQ(Log->Count(FString::Printf(u"Big.xml\" is %d bytes, more than the 400 bytes a document may have; refused", (INT)big.size())), 1);
    Xml = nullptr;
}

TEST_F(XmlSafeInputTest, SchemaLoaderReadsOnlyFilesOfTheGameFolder) {
    // A schema that includes a file of the game folder loads.
    WriteGameFile("Interface/Part.xsd", std::string(SchemaHead) + "<xs:simpleType name=\"T\"><xs:restriction base=\"xs:string\"/>"
                                                                  "</xs:simpleType>\n</xs:schema>\n");
    EXPECT_TRUE(AddSchema(std::string(SchemaHead) + "<xs:include schemaLocation=\"Part.xsd\"/>\n" + SchemaRoot));

    // An include outside the game folder, also through a link, and one over the network are
    // refused and fail the schema; the file outside is never read.
    std::string outsideDir = GameDir() + "-outside";
    std::filesystem::create_directories(outsideDir);
    {
        std::ofstream(outsideDir + "/Evil.xsd") << SchemaHead << "<xs:element name=\"QxUI\"/>\n</xs:schema>\n";
    }
    std::filesystem::create_symlink(outsideDir + "/Evil.xsd", GameDir() + "/Interface/Linked.xsd");
    struct Case {
        std::string Location;
        std::string Line;
    } cases[] = {
        {outsideDir + "/Evil.xsd", "XML parser: \"" + outsideDir + "/Evil.xsd\" is outside the game folder; refused"},
        {"file://" + outsideDir + "/Evil.xsd", "XML parser: \"file://" + outsideDir + "/Evil.xsd\" is outside the game folder; refused"},
        {"Linked.xsd", "XML parser: \"" + GameDir() + "/Interface/Linked.xsd\" is outside the game folder; refused"},
        {"http://127.0.0.1:9/remote.xsd",
         "XML parser: \"http://127.0.0.1:9/remote.xsd\" is not a file of the game folder (the network is not used); refused"},
    };
    for (const Case& c : cases) {
        Log->ExpectLine(u"; refused");
        Log->Clear();
        EXPECT_FALSE(AddSchema(std::string(SchemaHead) + "<xs:include schemaLocation=\"" + c.Location + "\"/>\n" + SchemaRoot))
            << c.Location;
        EXPECT_EQ(Log->Count(FString::FromUtf8(c.Line.c_str())), 1) << c.Location;
    }
    // An import over the network is skipped with the refusal; nothing is fetched.
    Log->Clear();
    AddSchema(std::string(SchemaHead) + "<xs:import namespace=\"urn:remote\" schemaLocation=\"http://127.0.0.1:9/r.xsd\"/>\n" +
              SchemaRoot);
    EXPECT_EQ(Log->Count(u"XML parser: \"http://127.0.0.1:9/r.xsd\" is not a file of the game folder (the network is not used); refused"), 1);
    // A schema with a document type declaration (and so any entity) is refused.
    Log->Clear();
    EXPECT_FALSE(AddSchema("<?xml version=\"1.0\"?>\n<!DOCTYPE xs:schema [<!ENTITY e SYSTEM \"/etc/hostname\">]>\n" +
                           std::string(SchemaHead).substr(22) + SchemaRoot));
    EXPECT_EQ(Log->Count(u"Schema.xsd\" line 2 has a document type declaration (<!DOCTYPE xs:schema>)"), 1);
    std::filesystem::remove_all(outsideDir);
}

TEST_F(XmlSafeInputTest, ListingDefinitionDocumentsDoesNotFollowLinksToFolders) {
    WriteGameFile("Interface/A.xml", Doc(""));
    WriteGameFile("Interface/Sub/B.xml", Doc(""));
    std::filesystem::create_directory_symlink(GameDir() + "/Interface", GameDir() + "/Interface/Loop");
    std::filesystem::create_directory_symlink("..", GameDir() + "/Interface/Sub/Up");
    // A link to a file is still a file.
    std::filesystem::create_symlink(GameDir() + "/Interface/A.xml", GameDir() + "/Interface/Sub/C.xml");
    Log->ExpectLine(u"is a link to a folder; not listed");
    TArray<FString> documents;
    KWndUtil::GetFileList(KWndUtil::GetInterfaceDir(), &documents, 1, u"xml", 0);
    ASSERT_EQ(documents.Num(), 3);
    EXPECT_TRUE(documents(0).EndsWith(u"\\A.xml"));
    EXPECT_TRUE(documents(1).EndsWith(u"\\Sub\\B.xml"));
    EXPECT_TRUE(documents(2).EndsWith(u"\\Sub\\C.xml"));
    EXPECT_EQ(Log->Count(u"File manager: \""), 2);
    EXPECT_EQ(Log->Count(u"/Interface/Loop\" is a link to a folder; not listed"), 1);
    EXPECT_EQ(Log->Count(u"/Interface/Sub/Up\" is a link to a folder; not listed"), 1);
}

TEST_F(XmlSafeInputTest, ExtremeNumbersOfADefinitionAreClampedToTheCoordinateRange) {
    InstallSchema();
    WriteGameFile("Interface/Extreme.xml",
                  Doc("<Window><DefaultProperty name=\"Extreme\"><Size><AbsoluteSize width=\"2147483647\" height=\"-2147483648\"/>"
                      "</Size><Position offsetX=\"2147483647\" offsetY=\"-2147483648\"/></DefaultProperty>\n"
                      "<Window><DefaultProperty name=\"Rated\"><Size><RelativeSize widthRate=\"NaN\" heightRate=\"INF\" "
                      "offsetWidth=\"2147483647\" offsetHeight=\"-2147483648\"/></Size><Position relativePoint=\"BottomRight\" "
                      "anchorPoint=\"TopLeft\" offsetX=\"-2147483648\" offsetY=\"2147483647\"/></DefaultProperty></Window>\n"
                      "</Window>\n"));
    CreateWindowsAfresh();
    KtWnd* extreme = XMLUIManager::GetInstance()->FindControl(u"Extreme", nullptr);
    KtWnd* rated = XMLUIManager::GetInstance()->FindControl(u"Extreme.Rated", nullptr);
    ASSERT_NE(extreme, nullptr);
    ASSERT_NE(rated, nullptr);
    // Sizes run from 0 to 2^24, positions from -2^24 to 2^24; a NaN rate counts as 0 (the width
    // is its offset), an infinite one as 2^24 (of a parent 0 high, with an offset of -2^24).
    EXPECT_TRUE(extreme->GetRect() == KtRect(COORD_LIMIT, -COORD_LIMIT, (FLOAT)COORD_LIMIT, 0.f));
    EXPECT_EQ(rated->GetRect().width, (FLOAT)COORD_LIMIT);
    EXPECT_EQ(rated->GetRect().height, 0.f);
    EXPECT_LE(Abs(rated->GetRect().position.x), COORD_LIMIT);
    EXPECT_LE(Abs(rated->GetRect().position.y), COORD_LIMIT);
    // Moving, resizing and re-anchoring at the limits stays in the range.
    extreme->MoveWindow(2147483647, -2147483647, 0.f);
    extreme->SetWindowSize(3e38f, std::numeric_limits<FLOAT>::quiet_NaN());
    EXPECT_TRUE(extreme->GetRect() == KtRect(COORD_LIMIT, -COORD_LIMIT, (FLOAT)COORD_LIMIT, 0.f));
    EXPECT_LE(Abs(rated->GetRect().position.x), COORD_LIMIT);
}
