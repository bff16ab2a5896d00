#include "XmlFixture.h"

#include "XMLDocument.h"
#include "XMLNode.h"

#include "FConfigCache.h"
#include "XmlDom.h"

class XmlDocumentTest : public XmlTest {
protected:
    void SetUp() override {
        XmlTest::SetUp();
        Manager = XMLUIManager::GetInstance();
        Xml = Manager->GetXMLManager();
    }
    // Each call overwrites the same file but leaves documents loaded earlier with Xml, which also
    // keeps the new one; callers delete nothing. Null means either that the load failed or that
    // the document has no acceptable root, and the two are not told apart.
    XMLNode* LoadRoot(const std::string& body) {
        WriteGameFile("Interface/Test.xml", Doc(body));
        XMLDocument* document = nullptr;
        if (!Xml->LoadDocument(u"..\\Interface\\Test.xml", &document)) return nullptr;
        return document->GetRootNode();
    }
    // The one element "E" of a document made of it; null when the document or the element fails.
    XMLNode* LoadElement(const std::string& element) {
        XMLNode* root = LoadRoot(element);
        TArray<XMLNode*> list;
        // Exactly one match is required, so a body of two E elements gives a list of two and the
        // answer null. The checks run left to right: root is tested before it is used, and list(0)
        // is reached only with one entry.
        if (!root || !root->GetChildNodeList(u"E", &list) || list.Num() != 1) return nullptr;
        return list(0);
    }
    XMLUIManager* Manager = nullptr;
    XMLManager* Xml = nullptr;
};

TEST_F(XmlDocumentTest, DocumentBreakingTheSchemaFailsWithFileLineAndReason) {
    InstallSchema();
    ASSERT_TRUE(Xml->LoadSchema(u"..\\Interface\\Schema.xsd"));
    // Line 4 holds an attribute that no record reads.
    WriteGameFile("Interface/Broken.xml", Doc("<Window>\n<DefaultProperty name=\"A\" colour=\"red\"/>\n</Window>\n"));
    Log->ExpectLine(u"XMLDocument:failed to load document!!");
    XMLDocument* document = nullptr;
    EXPECT_FALSE(Xml->LoadDocument(u"..\\Interface\\Broken.xml", &document));
    EXPECT_EQ(document, nullptr);
    ASSERT_EQ(Log->Count(u"XMLDocument:failed to load document!! File="), 1);
    EXPECT_EQ(Log->Count(u" Line=4 Reason="), 1);
    // The two counts before this find the message and the line number separately; this one shows
    // that the number directly follows the name of the file it belongs to.
    EXPECT_EQ(Log->Count(u"Broken.xml Line=4"), 1);
    // The schema document itself stays among the documents; the broken one is dropped.
    EXPECT_EQ(Xml->GetDocumentCount(), 1);
}

// libxml2 goes on validating after the first error: each error is one line with its own line
// number, so that one conversion shows everything that is wrong with the document.
TEST_F(XmlDocumentTest, EverySchemaErrorOfADocumentIsReported) {
    InstallSchema();
    ASSERT_TRUE(Xml->LoadSchema(u"..\\Interface\\Schema.xsd"));
    WriteGameFile("Interface/Broken.xml",
                  Doc("<Window>\n<DefaultProperty name=\"A\" colour=\"red\"/>\n</Window>\n"
                      "<Window>\n<DefaultProperty name=\"B\" shade=\"1\"/>\n</Window>\n"
                      "<Window>\n<DefaultProperty name=\"C\" tint=\"2\"/>\n</Window>\n"));
    Log->ExpectLine(u"XMLDocument:failed to load document!!");
    XMLDocument* document = nullptr;
    EXPECT_FALSE(Xml->LoadDocument(u"..\\Interface\\Broken.xml", &document));
    EXPECT_EQ(Log->Count(u"XMLDocument:failed to load document!! File="), 3);
    for (const TCHAR* place : {u"Broken.xml Line=4 Reason=", u"Broken.xml Line=7 Reason=", u"Broken.xml Line=10 Reason="})
        EXPECT_EQ(Log->Count(place), 1) << FString(place).ToUtf8();
    // Each unknown attribute name occurs once in the log, so every error carries its own reason
    // and none is repeated under another line number.
    EXPECT_EQ(Log->Count(u"colour"), 1);
    EXPECT_EQ(Log->Count(u"shade"), 1);
    EXPECT_EQ(Log->Count(u"tint"), 1);
}

TEST_F(XmlDocumentTest, DocumentThatIsNotWellFormedGivesItsLine) {
    WriteGameFile("Interface/Bad.xml", "<?xml version=\"1.0\"?>\n<QxUI>\n<Window>\n</QxUI>\n");
    Log->ExpectLine(u"XMLDocument:failed to load document!!");
    XMLDocument* document = nullptr;
    EXPECT_FALSE(Xml->LoadDocument(u"..\\Interface\\Bad.xml", &document));
    EXPECT_EQ(Log->Count(u" Line=4 Reason="), 1);
}

// Loading and accepting the root are separate steps: both foreign documents load successfully even
// with the schema present, and only GetRootNode turns them down. A caller therefore has to check
// the root for null after a successful load.
TEST_F(XmlDocumentTest, RootInAnotherNamespaceOrOfAnotherNameGivesNoRoot) {
    InstallSchema();
    ASSERT_TRUE(Xml->LoadSchema(u"..\\Interface\\Schema.xsd"));
    const char* documents[] = {"<?xml version=\"1.0\"?><QxUI xmlns=\"urn:other\"><Window/></QxUI>",
                               "<?xml version=\"1.0\"?><QxUI><Window/></QxUI>"};
    for (const char* text : documents) {
        WriteGameFile("Interface/Other.xml", text);
        XMLDocument* document = nullptr;
        ASSERT_TRUE(Xml->LoadDocument(u"..\\Interface\\Other.xml", &document)) << text;
        EXPECT_EQ(document->GetRootNode(), nullptr) << text;
    }
    // The counter-example: an empty body still has the right root name and namespace, so a root
    // without children is accepted.
    WriteGameFile("Interface/Mine.xml", Doc(""));
    XMLDocument* document = nullptr;
    ASSERT_TRUE(Xml->LoadDocument(u"..\\Interface\\Mine.xml", &document));
    XMLNode* root = document->GetRootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GetName().Equals(u"QxUI"));
}

// Each reader has its own answer for an absent attribute: the text "undefined", -9999 for numbers,
// -1 for booleans, frames and effect buttons, 0 for anchors, and an empty text for tooltips. Code
// that tests for absence must use the mark of the reader it called.
TEST_F(XmlDocumentTest, AttributeReadersGiveTheirValuesAndUndefinedMarks) {
    XMLNode* e = LoadElement(
        "<E s=\"text\" i=\"42\" n=\"abc\" t=\"TRUE\" f=\"false\" w=\"yes\" x=\"2.5\" tip=\"\" a=\"BottomRight\" font=\"Small\" "
        "frame=\"Small\" dir=\"Left\"/>");
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->GetAttributeString(u"s").Equals(u"text"));
    EXPECT_TRUE(e->GetAttributeString(u"missing").Equals(u"undefined"));
    EXPECT_EQ(e->GetAttributeInt(u"i"), 42);
    // Text that is present but not a number gives 0, unlike the -9999 of an absent attribute, so
    // "abc" cannot be told from "0".
    EXPECT_EQ(e->GetAttributeInt(u"n"), 0);
    EXPECT_EQ(e->GetAttributeInt(u"missing"), -9999);
    EXPECT_EQ(e->GetAttributeBool(u"t"), 1);
    EXPECT_EQ(e->GetAttributeBool(u"f"), 0);
    // Booleans ignore case, as "TRUE" gives 1, but accept no other words: "yes" gives the same -1
    // as a missing attribute.
    EXPECT_EQ(e->GetAttributeBool(u"w"), -1);
    EXPECT_EQ(e->GetAttributeBool(u"missing"), -1);
    EXPECT_FLOAT_EQ(e->GetAttributeFloat(u"x"), 2.5f);
    EXPECT_FLOAT_EQ(e->GetAttributeFloat(u"missing"), -9999.0f);
    EXPECT_TRUE(e->GetAttributeTooltipType(u"missing").IsEmpty());
    EXPECT_EQ(e->GetAttributeAnchorType(u"a"), 9);
    EXPECT_EQ(e->GetAttributeAnchorType(u"missing"), 0);
    // The same word has a different number in each list: "Small" is font 0 but frame 1, so the
    // readers are not interchangeable.
    EXPECT_EQ(e->GetAttributeFontType(u"font"), 0);
    EXPECT_EQ(e->GetFrameType(u"frame"), 1);
    EXPECT_EQ(e->GetFrameType(u"missing"), -1);
    EXPECT_EQ(e->GetAttributeDirection(u"dir"), 1);
    EXPECT_EQ(e->GetAttributeEffectButtonType(u"missing"), -1);
}

// Key names are the engine's input-key value names less "IK_"; the answer is the key's code.
TEST_F(XmlDocumentTest, InputKeyNamesGiveTheirKeyCodes) {
    XMLNode* e = LoadElement(
        "<E f1=\"F1\" lower=\"f12\" a=\"A\" digit=\"7\" esc=\"Escape\" shift=\"Shift\" ctrl=\"Ctrl\" alt=\"Alt\" "
        "none=\"None\" prefixed=\"IK_F1\" unknown=\"F99\" empty=\"\" semi=\"Semicolon\"/>");
    ASSERT_NE(e, nullptr);
    // Letter case is ignored ("f12" gives 123), and a name that still carries the IK_ prefix is
    // not recognised. Zero stands for "None", an unknown name, an empty value and a missing
    // attribute alike, so callers cannot tell these apart.
    const struct {
        const TCHAR* Attribute;
        INT Code;
    } cases[] = {{u"f1", 112},    {u"lower", 123},  {u"a", 65},        {u"digit", 55},     {u"esc", 27},
                 {u"shift", 16},  {u"ctrl", 17},    {u"alt", 18},      {u"none", 0},       {u"prefixed", 0},
                 {u"unknown", 0}, {u"empty", 0},    {u"semi", 186},    {u"missing", 0}};
    for (const auto& c : cases) EXPECT_EQ(e->GetAttributeInputKey(c.Attribute), c.Code) << appToUtf8(c.Attribute);
}

// The body holds A, a comment, B and A. The line breaks between them do not become children, which
// is why the full list has four entries and the comment is at index 1.
TEST_F(XmlDocumentTest, ChildListsIncludeCommentsAndStartFromTheFirstChild) {
    XMLNode* root = LoadRoot("<A/>\n<!-- note -->\n<B/>\n<A/>\n");
    ASSERT_NE(root, nullptr);
    TArray<XMLNode*> all;
    // An empty name selects every child instead of matching none.
    ASSERT_TRUE(root->GetChildNodeList(u"", &all));
    ASSERT_EQ(all.Num(), 4);
    EXPECT_TRUE(all(1)->GetName().Equals(u"#comment"));
    // The second pass repeats the same look-up on the same root; a walk that continued from where
    // the last one stopped would find fewer than two.
    for (int pass = 0; pass < 2; ++pass) {
        TArray<XMLNode*> as;
        ASSERT_TRUE(root->GetChildNodeList(u"A", &as));
        EXPECT_EQ(as.Num(), 2) << pass;
    }
    XMLNode* unique = nullptr;
    EXPECT_TRUE(root->GetUniqueChildNode(u"B", &unique));
    EXPECT_NE(unique, nullptr);
    // The pointer still holds B from the look-up before, so the null afterwards shows that a
    // failed search clears it.
    EXPECT_FALSE(root->GetUniqueChildNode(u"C", &unique));
    EXPECT_EQ(unique, nullptr);
    // Two matches fail like no match does, but only the duplicate is logged, with the searched
    // name in the message.
    Log->ExpectLine(u"XMLNode:GetUniqueChildNode found duplicated child nodes(A)!!");
    EXPECT_FALSE(root->GetUniqueChildNode(u"A", &unique));
    EXPECT_EQ(Log->Count(u"XMLNode:GetUniqueChildNode found duplicated child nodes(A)!!"), 1);
}

// Child names are compared as the engine compares texts (ASCII letters fold, nothing else
// does), also for names beyond ASCII and prefixed names; attribute names are exact.
TEST_F(XmlDocumentTest, ChildNamesFoldAsciiCaseOnlyAndAttributeNamesAreExact) {
    // The accented name is given as UTF-8 bytes. Each hex escape ends by itself, because the
    // characters after them, such as t and the blank, are not hex digits.
    XMLNode* root = LoadRoot("<Window/><k:Item xmlns:k=\"urn:k\"/><\xC3\xA9t\xC3\xA9 Size=\"1\"/><!--c--><![CDATA[x]]>");
    ASSERT_NE(root, nullptr);
    // The name is compared whole and with its prefix: "Windo", "Windows", "Item" and "k:" find
    // nothing. In the accented name only the t folds, so a capital T matches while capital
    // accented letters do not. Nodes without a tag are found by their fixed names, and CDATA does
    // not count as "#text".
    const struct {
        const TCHAR* Name;
        INT Found;
    } cases[] = {{u"Window", 1},      {u"WINDOW", 1},    {u"window", 1},  {u"Windo", 0},    {u"Windows", 0},
                 {u"k:Item", 1},      {u"K:ITEM", 1},    {u"Item", 0},    {u"k:", 0},       {u"\u00E9t\u00E9", 1},
                 {u"\u00C9T\u00C9", 0}, {u"\u00E9T\u00E9", 1}, {u"#comment", 1}, {u"#COMMENT", 1}, {u"#cdata-section", 1},
                 {u"#text", 0}};
    for (const auto& c : cases) {
        TArray<XMLNode*> found;
        ASSERT_TRUE(root->GetChildNodeList(c.Name, &found));
        EXPECT_EQ(found.Num(), c.Found) << appToUtf8(c.Name);
        // NameIs must agree with the list look-up for every node found, so the two comparisons
        // cannot drift apart.
        for (XMLNode* node : found) EXPECT_TRUE(node->NameIs(c.Name)) << appToUtf8(c.Name);
    }
    XMLNode* accented = nullptr;
    ASSERT_TRUE(root->GetUniqueChildNode(u"\u00E9T\u00E9", &accented));
    EXPECT_TRUE(accented->GetName().Equals(u"\u00E9t\u00E9"));
    EXPECT_EQ(accented->GetAttributeInt(u"Size"), 1);
    EXPECT_EQ(accented->GetAttributeInt(u"size"), -9999);
    // Every look-up answers the one wrapper of a child.
    TArray<XMLNode*> all;
    ASSERT_TRUE(root->GetChildNodeList(u"", &all));
    ASSERT_EQ(all.Num(), 5);
    // Pointers are compared, not names: callers may keep a node and recognise it by address when
    // another look-up returns it.
    EXPECT_EQ(all(2), accented);
    XMLNode* window = nullptr;
    ASSERT_TRUE(root->GetUniqueChildNode(u"window", &window));
    EXPECT_EQ(all(0), window);
}

TEST_F(XmlDocumentTest, UnloadingReleasesEveryParserObject) {
    InstallSchema();
    ASSERT_TRUE(Xml->LoadSchema(u"..\\Interface\\Schema.xsd"));
    ASSERT_NE(LoadRoot("<Window><DefaultProperty name=\"A\"/></Window>"), nullptr);
    // The count has to be above zero while the document is loaded; otherwise the zero at the end
    // would prove nothing.
    EXPECT_GT(XmlComLiveObjects(), 0);
    // Schema, documents and node wrappers are let go by three separate calls, and the zero is
    // expected only after all of them.
    Xml->UnloadSchema();
    Xml->UnloadDocuments();
    Xml->DestroyNodes();
    EXPECT_EQ(XmlComLiveObjects(), 0);
}

// A parsed document, and a schema with its document, is freed in one piece with its memory;
// that needs every block of its read to belong to it. Walking instead, the parser stand-in counts
// each document or schema that left a block of its read live elsewhere: the schema, and documents
// with ids, warnings, long and entity-filled attributes, comments, CDATA and instructions, with
// and without validation, leave none.
TEST_F(XmlDocumentTest, EveryBlockOfAReadDocumentBelongsToIt) {
    InstallSchema();
    const std::string longText(5000, 'x');
    // The second body makes the parser build values instead of copying them: the entities in
    // attribute a shrink to the three characters &A<, and b is 5000 characters long.
    const std::string bodies[] = {
        "<Window frame=\"true\"><DefaultProperty name=\"A\"><Size><AbsoluteSize width=\"1\" height=\"2\"/></Size></DefaultProperty></Window>",
        "<!-- c --><?pi data?><E xml:id=\"e1\" a=\"&amp;&#x41;&lt;\"><![CDATA[x]]>text</E><E xml:id=\"e2\" b=\"" + longText + "\"/>",
        "<E xmlns=\"relative\" xml:lang=\"ko\"/><k:F xmlns:k=\"urn:k\"/>",
    };
    // Checking is switched on before the first load and off again at the end, so that it covers
    // every document here and does not carry over to other tests.
    XmlComCheckDocumentRelease(1);
    // The first pass loads all three bodies without a schema. The second loads the schema and
    // keeps only the body with a Window, the others being skipped. Everything is unloaded after
    // each pass, so documents of one pass are not alive in the next.
    for (int validated = 0; validated < 2; ++validated) {
        if (validated) {
            ASSERT_TRUE(Xml->LoadSchema(u"..\\Interface\\Schema.xsd"));
        }
        for (const std::string& body : bodies) {
            WriteGameFile("Interface/Test.xml", Doc(body));
            XMLDocument* document = nullptr;
            if (validated && body.find("<Window") == std::string::npos) continue;  // only the schema's elements validate
            ASSERT_TRUE(Xml->LoadDocument(u"..\\Interface\\Test.xml", &document)) << body;
            ASSERT_NE(document->GetRootNode(), nullptr);
        }
        Xml->UnloadSchema();
        Xml->UnloadDocuments();
        Xml->DestroyNodes();
    }
    EXPECT_EQ(XmlComLiveObjects(), 0);
    EXPECT_EQ(XmlComDocumentReleaseMismatches(), 0);
    XmlComCheckDocumentRelease(0);
}

TEST_F(XmlDocumentTest, SchemaOfAnotherNamespaceIsRefusedByTheCache) {
    InstallSchema();
    // The namespace is changed after the schema file is installed and before it is loaded, so the
    // file and the namespace it is registered under no longer agree.
    XMLManager::SetUINamespaceURI(u"urn:somewhere:else");
    Log->ExpectLine(u"XMLManager:failed to load schema(..\\Interface\\Schema.xsd)!!");
    EXPECT_FALSE(Xml->LoadSchema(u"..\\Interface\\Schema.xsd"));
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLManager:failed to load schema(..\\Interface\\Schema.xsd)!!"), 1);
}

TEST_F(XmlDocumentTest, MissingFileAndNullOutAreReported) {
    Log->ExpectLine(u"XMLDocument:failed to load document!!");
    Log->ExpectLine(u"XMLManager:tried to load NULL document!!");
    XMLDocument* document = nullptr;
    EXPECT_FALSE(Xml->LoadDocument(u"..\\Interface\\Nothing.xml", &document));
    EXPECT_EQ(Log->Count(u"XMLDocument:failed to load document!! File="), 1);
    // The file is missing here too, but what is checked for this call is the report about the null
    // out pointer, which comes from the manager and not from the document.
    EXPECT_FALSE(Xml->LoadDocument(u"..\\Interface\\Nothing.xml", nullptr));
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - XMLManager:tried to load NULL document!!"), 1);
}

TEST(XmlParserStandIn, ObjectsNeedComAndTheRegisteredLibrary) {
    XmlComResetState();
    IUnknown* object = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument40, nullptr, 7, IID_IXMLDOMDocument2, reinterpret_cast<void**>(&object)),
              CO_E_NOTINITIALIZED);
    CoInitialize(nullptr);
    EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument40, nullptr, 7, IID_IXMLDOMDocument2, reinterpret_cast<void**>(&object)),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(XmlLoadLibraryA("other.dll"), nullptr);
    // The library is found by its name in capitals, while any unknown name gives null, as does an
    // export other than the one registration needs.
    HMODULE library = XmlLoadLibraryA("MSXML4.DLL");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(XmlGetProcAddress(library, "DllUnregisterServer"), nullptr);
    ASSERT_NE(XmlGetProcAddress(library, "DllRegisterServer"), nullptr);
    XmlGetProcAddress(library, "DllRegisterServer")();
    EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument40, nullptr, 7, IID_IXMLDOMDocument2, reinterpret_cast<void**>(&object)), S_OK);
    ASSERT_NE(object, nullptr);
    object->Release();
    EXPECT_EQ(XmlComLiveObjects(), 0);
    XmlComResetState();
}

// The base fixture is needed: XmlDocumentTest would already have started the manager in SetUp,
// before the library could be made missing.
TEST_F(XmlTest, MissingParserLibraryStopsTheStartWithItsCheck) {
    XmlComSetLibraryMissing(1);
    Log->ExpectLine(u"hInst");
    EXPECT_THROW(XMLUIManager::GetInstance(), FAssertionFailed);
    // EXPECT_THROW does not end the test when it fails, so the switch is set back in either case.
    XmlComSetLibraryMissing(0);
}

TEST_F(XmlTest, UINamespaceComesFromTheConfigurationWhenSet) {
    EXPECT_TRUE(XMLManager::GetUINamespaceURI().Equals(u"urn:kwindow:interface"));
    // The setting is read when the manager starts, so it has to be in place before GetInstance;
    // until then the built-in namespace applies.
    GConfig->SetString(u"KWindow.XMLUI", u"UINamespace", u"urn:example:ui");
    XMLUIManager::GetInstance();
    EXPECT_TRUE(XMLManager::GetUINamespaceURI().Equals(u"urn:example:ui"));
}

// The selection namespaces are a list of declarations xmlns:prefix='uri' or "uri" with blanks
// around and between them; anything else refuses the whole list and keeps the earlier one.
TEST_F(XmlDocumentTest, SelectionNamespacesAreReadAsAListOfDeclarations) {
    WriteGameFile("Interface/Root.xml", "<?xml version=\"1.0\"?><QxUI xmlns=\"urn:x\"/>");
    IXMLDOMDocument2* dom = nullptr;
    // The document is created directly, without the manager's wrappers. This works because SetUp
    // has already started the manager, and with it COM and the registered library.
    ASSERT_EQ(CoCreateInstance(CLSID_DOMDocument40, nullptr, 7, IID_IXMLDOMDocument2, reinterpret_cast<void**>(&dom)), S_OK);
    VARIANT_BOOL ok = VARIANT_FALSE;
    dom->load(VARIANT(u"..\\Interface\\Root.xml"), &ok);
    ASSERT_EQ(ok, VARIANT_TRUE);
    // Some rules only the table shows: a prefix may contain dots, dashes and digits but not start
    // with a digit; the other kind of quote is plain text inside a value; declarations may touch
    // without a blank. A vertical tab is skipped before the first declaration but refuses the list
    // after the last one. An empty list is valid and leaves no prefix to select with.
    const struct {
        const char* List;
        bool Accepted;
        const TCHAR* Selection;  // the root is selected through this prefix when the list is taken
    } cases[] = {
        {"xmlns:a='urn:x'", true, u"/a:QxUI"},
        {"  xmlns:b = \"urn:x\"\n\txmlns:c='urn:y'  ", true, u"/b:QxUI"},
        {"xmlns:y='urn:y' xmlns:a.b-c_9='urn:x'", true, u"/a.b-c_9:QxUI"},
        {"\v\fxmlns:_='urn:x'", true, u"/_:QxUI"},
        {"xmlns:q='it\"s' xmlns:d='urn:x'", true, u"/d:QxUI"},
        {"", true, nullptr},
        {"xmlns:1a='urn:x'", false, nullptr},
        {"xmlns:a='urn:x", false, nullptr},
        {"xmlns:a=urn:x", false, nullptr},
        {"xmlns:a='urn:x' junk", false, nullptr},
        {"xmlns:a='urn:x'\v", false, nullptr},
        {"xmlnsa='urn:x'", false, nullptr},
        {"xmlns:='urn:x'", false, nullptr},
        {"xmlns:a='urn:x'xmlns:b='urn:x'", true, u"/b:QxUI"},
    };
    for (const auto& c : cases) {
        // A list known to be good first, so that a refused one is seen to keep it.
        ASSERT_EQ(dom->setProperty(u"SelectionNamespaces", VARIANT(FString(u"xmlns:keep='urn:x'"))), S_OK);
        const FString list = FString::FromUtf8(c.List);
        EXPECT_EQ(dom->setProperty(u"SelectionNamespaces", VARIANT(list)), c.Accepted ? S_OK : E_INVALIDARG) << c.List;
        VARIANT now;
        ASSERT_EQ(dom->getProperty(u"SelectionNamespaces", &now), S_OK);
        EXPECT_EQ(now.bstrVal, c.Accepted ? list : FString(u"xmlns:keep='urn:x'")) << c.List;
        // A refused list must leave the earlier one working, not just readable: the root is still
        // selected through "keep". The accepted empty list has no selection and stops at the next
        // line.
        const TCHAR* selection = c.Accepted ? c.Selection : u"/keep:QxUI";
        if (!selection) continue;
        IXMLDOMNode* root = nullptr;
        EXPECT_EQ(dom->selectSingleNode(selection, &root), S_OK) << c.List;
        EXPECT_NE(root, nullptr) << c.List;
        // selectSingleNode hands out a reference of its own, which is released in each round,
        // before the document itself goes.
        if (root) root->Release();
    }
    dom->Release();
}
