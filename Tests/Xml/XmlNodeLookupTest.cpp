// The element wrapper answers most look-ups without asking the parser (a name whose name bit no
// attribute or child has is missing; a value of one piece of text is read where it stands). These
// tests hold its answers against the parser's own node objects, read the plain way: children by
// get_childNodes and get_nodeName compared as the engine compares texts, attributes by
// getNamedItem and get_text, numbers by appAtoi and appAtof, flags and keywords by FString's
// comparison.
#include "XmlFixture.h"

#include "XMLDocument.h"
#include "XMLNode.h"

#include "XmlDom.h"

#include <cstring>
#include <vector>

namespace {
struct FDomChild {
    IXMLDOMNode* Node;
    FString Name;
};

// The children of a parser node as get_childNodes lists them, each with one reference.
std::vector<FDomChild> DomChildren(IXMLDOMNode* node) {
    std::vector<FDomChild> children;
    IXMLDOMNodeList* list = nullptr;
    if (node->get_childNodes(&list) != S_OK || !list) return children;
    for (IXMLDOMNode* child = nullptr; list->nextNode(&child) == S_OK && child;) {
        FString name;
        child->get_nodeName(&name);
        children.push_back({child, name});
    }
    list->Release();
    return children;
}

// The attribute's text as the parser's attribute map gives it; false when there is none.
bool DomAttribute(IXMLDOMNode* node, const TCHAR* name, FString* text) {
    IXMLDOMNamedNodeMap* map = nullptr;
    if (node->get_attributes(&map) != S_OK || !map) return false;
    IXMLDOMNode* attribute = nullptr;
    const bool found = map->getNamedItem(name, &attribute) == S_OK && attribute;
    if (found) {
        attribute->get_text(text);
        attribute->Release();
    }
    map->Release();
    return found;
}

UBOOL SameFloat(FLOAT a, FLOAT b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

const XMLKeyword GAnchorKeywords[] = {{u"TopLeft", 1},    {u"TopCenter", 2},    {u"TopRight", 3},
                                      {u"CenterLeft", 4}, {u"CenterCenter", 5}, {u"CenterRight", 6},
                                      {u"BottomLeft", 7}, {u"BottomCenter", 8}, {u"BottomRight", 9}};
}  // namespace

class XmlNodeLookupTest : public XmlTest {
protected:
    void SetUp() override {
        XmlTest::SetUp();
        Xml = XMLUIManager::GetInstance()->GetXMLManager();
        Log->ExpectLine(u"XMLNode:GetUniqueChildNode found duplicated child nodes(");
    }

    // Loads the document both through the document layer and as a parser document of its own.
    void Load(const std::string& body) {
        WriteGameFile("Interface/Lookup.xml", Doc(body));
        XMLDocument* document = nullptr;
        ASSERT_TRUE(Xml->LoadDocument(u"..\\Interface\\Lookup.xml", &document));
        Root = document->GetRootNode();
        ASSERT_NE(Root, nullptr);
        ASSERT_EQ(CoCreateInstance(CLSID_DOMDocument40, nullptr, 7, IID_IXMLDOMDocument2, reinterpret_cast<void**>(&Dom)), S_OK);
        VARIANT_BOOL ok = VARIANT_FALSE;
        Dom->load(VARIANT(u"..\\Interface\\Lookup.xml"), &ok);
        ASSERT_EQ(ok, VARIANT_TRUE);
        ASSERT_EQ(Dom->get_documentElement(&DomRoot), S_OK);
    }
    void TearDown() override {
        if (DomRoot) DomRoot->Release();
        if (Dom) Dom->Release();
        XmlTest::TearDown();
    }

    // Every look-up of every name of probes on the wrapper and on the parser node, then the
    // same for each element child, depth first. The wrapper's look-ups come before its child
    // list, so that the unique look-up also makes wrappers of its own.
    void Compare(XMLNode* node, IXMLDOMNode* dom, const std::vector<FString>& probes, const std::string& where) {
        std::vector<FDomChild> children = DomChildren(dom);
        std::vector<XMLNode*> uniques;
        for (const FString& probe : probes) {
            const std::string at = where + " [" + probe.ToUtf8() + "]";
            INT matches = 0, first = -1;
            for (size_t i = 0; i < children.size(); ++i)
                if (children[i].Name == probe) {
                    if (!matches++) first = (INT)i;
                }
            XMLNode* unique = reinterpret_cast<XMLNode*>(1);
            const INT duplicatesBefore = Log->Count(u"found duplicated child nodes(");
            EXPECT_EQ(node->GetUniqueChildNode(*probe, &unique), matches == 1) << at;
            EXPECT_EQ(Log->Count(u"found duplicated child nodes("), duplicatesBefore + (matches > 1)) << at;
            EXPECT_EQ(unique != nullptr, matches == 1) << at;
            uniques.push_back(matches == 1 ? unique : nullptr);
            if (matches == 1) {
                EXPECT_TRUE(unique->GetName().Equals(children[(size_t)first].Name)) << at;
            }
            if (!probe.IsEmpty()) {
                TArray<XMLNode*> named;
                EXPECT_TRUE(node->GetChildNodeList(*probe, &named)) << at;
                EXPECT_EQ(named.Num(), matches) << at;
            }

            FString text;
            const bool has = DomAttribute(dom, *probe, &text);
            EXPECT_EQ(node->HasAttribute(*probe), has) << at;
            EXPECT_TRUE(node->GetAttributeString(*probe).Equals(has ? text : FString(u"undefined"))) << at;
            EXPECT_TRUE(node->GetAttributeTooltipType(*probe).Equals(has ? text : FString())) << at;
            EXPECT_EQ(node->GetAttributeInt(*probe), has ? appAtoi(*text) : -9999) << at;
            EXPECT_TRUE(SameFloat(node->GetAttributeFloat(*probe), has ? appAtof(*text) : -9999.0f)) << at;
            EXPECT_EQ(node->GetAttributeBool(*probe), !has ? -1 : text == u"true" ? 1 : text == u"false" ? 0 : -1) << at;
            INT anchor = 0;
            for (const XMLKeyword& k : GAnchorKeywords)
                if (has && !anchor && text == k.Keyword) anchor = k.Value;
            EXPECT_EQ(node->GetAttributeAnchorType(*probe), anchor) << at;
        }

        TArray<XMLNode*> all;
        ASSERT_TRUE(node->GetChildNodeList(u"", &all)) << where;
        ASSERT_EQ((size_t)all.Num(), children.size()) << where;
        for (size_t p = 0; p < probes.size(); ++p)
            if (uniques[p]) {
                EXPECT_NE(all.FindItemIndex(uniques[p]), INDEX_NONE) << where << " [" << probes[p].ToUtf8() << "]";
            }
        for (size_t i = 0; i < children.size(); ++i) {
            XMLNode* child = all((INT)i);
            const std::string at = where + "/" + children[i].Name.ToUtf8();
            EXPECT_TRUE(child->GetName().Equals(children[i].Name)) << at;
            for (const FString& probe : probes) EXPECT_EQ(child->NameIs(*probe), children[i].Name == probe) << at << " [" << probe.ToUtf8() << "]";
            // Any of a list: each probe beside its neighbour, so that a match stands first, last
            // or nowhere in the list.
            for (size_t p = 0; p + 1 < probes.size(); ++p) {
                const TCHAR* pair[] = {*probes[p], *probes[p + 1]};
                EXPECT_EQ(child->NameIsOneOf(pair, 2), children[i].Name == probes[p] || children[i].Name == probes[p + 1])
                    << at << " [" << probes[p].ToUtf8() << ", " << probes[p + 1].ToUtf8() << "]";
            }
            EXPECT_FALSE(child->NameIsOneOf(nullptr, 0)) << at;
            DOMNodeType type = NODE_INVALID;
            children[i].Node->get_nodeType(&type);
            if (type == NODE_ELEMENT) Compare(child, children[i].Node, probes, at);
            children[i].Node->Release();
        }
    }

    XMLManager* Xml = nullptr;
    XMLNode* Root = nullptr;
    IXMLDOMDocument2* Dom = nullptr;
    IXMLDOMNode* DomRoot = nullptr;
};

// Names beyond ASCII (two, three and four bytes of UTF-8), prefixed names, names that differ
// only in letter case, missing, repeated and one-of-a-kind children, names that share their
// first two characters, comments, CDATA, instructions and text among the children, and an
// element with many children.
TEST_F(XmlNodeLookupTest, ChildAndAttributeLookUpsAnswerAsTheParserNodesDo) {
    // More children than the wrapper takes in its first walk.
    std::string Many;
    for (int i = 0; i < 70; ++i) Many += "<Many/>\n";
    Load("<Window frame=\"true\" draggable=\"TRUE\" Frame=\"false\" k:frame=\"1\" xmlns:k=\"urn:k\">"
         "<DefaultProperty name=\"W1\"><Size><AbsoluteSize width=\"200\" height=\"100\"/></Size>"
         "<Position relativePoint=\"TopLeft\" relativeTo=\"W0\" offsetX=\"-4\" offsetY=\" 7\"/></DefaultProperty>"
         "<!-- a note --><Window><DefaultProperty name=\"W1_0\"/></Window><window/><WINDOW/>"
         "<Drawer/><Drawer/><DrawerX/><k:Item/><k:Item/><j:Item xmlns:j=\"urn:j\"/><Item/>"
         "<\xC3\xA9t\xC3\xA9 \xC3\xA9=\"3\" \xC3\x89=\"4\"/><\xC3\x89T\xC3\x89/><\xED\x95\x9C\xEA\xB8\x80 v=\"\xED\x95\x9C\"/>"
         "<\xF0\x9D\x92\x9C n=\"1\"/><?target data?><![CDATA[raw]]>loose text</Window>"
         "<Window/>" + Many + "<Last/>");
    std::vector<FString> probes = {u"",        u"Window",     u"WINDOW",   u"window",     u"Windows",    u"Windo",
                                   u"Wi",      u"DefaultProperty", u"defaultproperty", u"Drawer", u"DRAWER", u"DrawerX",
                                   u"Size",    u"size",       u"AbsoluteSize", u"RelativeSize", u"Position", u"Tooltip",
                                   u"k:Item",  u"K:ITEM",     u"j:Item",   u"Item",       u"k:",         u":Item",
                                   u"\u00E9t\u00E9", u"\u00C9T\u00C9", u"\u00E9T\u00E9", u"\uD55C\uAE00", u"\U0001D49C",
                                   u"#comment", u"#COMMENT",  u"#text",    u"#cdata-section", u"target", u"TARGET",
                                   u"frame",   u"Frame",      u"FRAME",    u"draggable",  u"k:frame",    u"K:frame",
                                   u"name",    u"NAME",       u"width",    u"height",     u"relativePoint", u"relativeTo",
                                   u"relative", u"offsetX",   u"offsetY",  u"\u00E9",     u"\u00C9",     u"v", u"n", u"missing", u"Many", u"Last",
                                   // The UTF-8 bytes of a name read as characters of their own.
                                   u"\u00C3\u00A9t\u00C3\u00A9", u"\u00C3\u00A9", u"\u00C3\u0089"};
    Compare(Root, DomRoot, probes, "QxUI");
}

// Values are read where they stand (references decoded by the parser), and a value whose leading
// ASCII run is too long for the wrapper's buffer is read from its text; both give what the
// decoded text gives.
TEST_F(XmlNodeLookupTest, AttributeValuesReadInPlaceGiveWhatTheirDecodedTextGives) {
    const std::string spaces(100, ' ');
    Load("<E i1=\"42\" i2=\" \t-17\" i3=\"+5\" i4=\"12abc\" i5=\"abc\" i6=\"\" i7=\"99999999999\" i8=\"-2147483649\" "
         "i9=\"  \" i10=\"\xEF\xBC\x94\xEF\xBC\x92\" i11=\"12\xC3\xA9" "3\" i12=\"" + spaces + "7\" i13=\"&#x34;2\" i14=\"4&amp;2\" "
         "f1=\"1.5e3\" f2=\" -0.25\" f3=\"2.5x\" f4=\"inf\" f5=\"nan\" f6=\"1e999\" f7=\"." + std::string(70, '5') + "\" "
         "b1=\"true\" b2=\"TRUE\" b3=\"True\" b4=\"false\" b5=\"FALSE\" b6=\"true \" b7=\"tru\" b8=\"truee\" "
         "b9=\"\xEF\xBD\x94rue\" b10=\"&#x74;rue\" b11=\"fal&amp;se\" b12=\"tr&#xE9;\" "
         "a1=\"BottomRight\" a2=\"bottomright\" a3=\"TopLeft\xC3\xA9\" a4=\"Top&#x4C;eft\" a5=\" TopLeft\"/>");
    std::vector<FString> probes = {u"E", u"missing"};
    for (const char* prefix : {"i", "f", "b", "a"})
        for (int n = 1; n <= 14; ++n) probes.push_back(FString::Printf(u"%s%d", *FString::FromUtf8(prefix), n));
    Compare(Root, DomRoot, probes, "QxUI");
}

// The reader hands out a value of one piece of text in place (UTF-8, as it stands; a value of
// several pieces, which only a document made outside a read can hold, is left to GetAttribute);
// the name bits of a node, its attributes and its children
// hold the bit of every name they have.
TEST_F(XmlNodeLookupTest, ReaderGivesValuesInPlaceAndTheBitsOfEveryName) {
    Load("<E one=\"caf\xC3\xA9\" pieces=\"a&amp;b\" ref=\"&#x41;\" lt=\"&lt;x&gt;\" amp=\"&amp;\" empty=\"\" k:p=\"x\" xmlns:k=\"urn:k\"><Child/><child/><Other/>"
         "<!--c--><\xC3\xA9/></E>");
    IXMLDOMNodeReader* reader = nullptr;
    ASSERT_EQ(Dom->QueryInterface(IID_IXMLDOMNodeReader, reinterpret_cast<void**>(&reader)), S_OK);
    XMLDOMHANDLE e = reader->FirstChild(reader->HandleOf(DomRoot));
    ASSERT_NE(e, nullptr);
    const char* text = reinterpret_cast<const char*>(1);
    ASSERT_TRUE(reader->FindAttributeText(e, u"one", &text));
    EXPECT_STREQ(text, "caf\xC3\xA9");
    // The parser decodes character and entity references of a value into its one piece of text.
    const struct {
        const TCHAR* Name;
        const char* Text;
    } values[] = {{u"pieces", "a&b"}, {u"ref", "A"}, {u"lt", "<x>"}, {u"amp", "&"}, {u"empty", ""}};
    for (const auto& v : values) {
        text = nullptr;
        ASSERT_TRUE(reader->FindAttributeText(e, v.Name, &text)) << appToUtf8(v.Name);
        ASSERT_NE(text, nullptr) << appToUtf8(v.Name);
        EXPECT_STREQ(text, v.Text) << appToUtf8(v.Name);
        FString gathered;
        ASSERT_TRUE(reader->GetAttribute(e, v.Name, &gathered));
        EXPECT_TRUE(gathered.Equals(FString::FromUtf8(v.Text))) << appToUtf8(v.Name);
    }
    EXPECT_TRUE(reader->FindAttributeText(e, u"empty", nullptr));
    EXPECT_FALSE(reader->FindAttributeText(e, u"One", &text));
    EXPECT_FALSE(reader->FindAttributeText(e, u"p", &text));
    ASSERT_TRUE(reader->FindAttributeText(e, u"k:p", &text));
    EXPECT_STREQ(text, "x");

    const QWORD attributes = reader->AttributeNameBits(e);
    for (const TCHAR* name : {u"one", u"pieces", u"empty", u"k:p"}) EXPECT_NE(attributes & XmlDomNameBit(name), 0u) << appToUtf8(name);
    XMLDOMHANDLE handles[8] = {};
    QWORD bits[8] = {};
    const char* inPlace[8] = {};
    ASSERT_EQ(reader->ListChildren(e, handles, bits, inPlace, 8), 5);
    XMLDOMHANDLE walked = reader->FirstChild(e);
    const TCHAR* names[] = {u"CHILD", u"child", u"other", u"#comment"};
    // Elements without a prefix give their names where they stand; the comment gives none.
    const char* standing[] = {"Child", "child", "Other", nullptr, "\xC3\xA9"};
    for (int i = 0; i < 5; ++i, walked = reader->NextSibling(walked)) {
        EXPECT_EQ(handles[i], walked) << i;
        if (i < 4) {
            EXPECT_NE(bits[i] & XmlDomNameBit(names[i]), 0u) << i;
        }
        if (standing[i]) {
            EXPECT_STREQ(inPlace[i], standing[i]) << i;
        } else {
            EXPECT_EQ(inPlace[i], nullptr) << i;
        }
    }
    EXPECT_EQ(bits[4], XMLDOM_ALL_NAME_BITS);  // the name beyond ASCII counts as every bit
    XMLDOMHANDLE two[3] = {};
    EXPECT_EQ(reader->ListChildren(e, two, nullptr, nullptr, 2), 5);
    EXPECT_EQ(two[0], handles[0]);
    EXPECT_EQ(two[1], handles[1]);
    EXPECT_EQ(two[2], nullptr);
    EXPECT_NE(reader->NameBits(e) & XmlDomNameBit(u"e"), 0u);
    // The attributes in document order: names where they stand (none for the prefixed one) and
    // the values that FindAttributeText gives.
    XMLDOMATTRIBUTE listed[8] = {};
    ASSERT_EQ(reader->ListAttributes(e, listed, 8), 7);
    const char* attributeNames[] = {"one", "pieces", "ref", "lt", "amp", "empty", nullptr};
    const TCHAR* lookUps[] = {u"one", u"pieces", u"ref", u"lt", u"amp", u"empty", u"k:p"};
    for (int i = 0; i < 7; ++i) {
        if (attributeNames[i]) {
            EXPECT_STREQ(listed[i].Name, attributeNames[i]) << i;
        } else {
            EXPECT_EQ(listed[i].Name, nullptr) << i;
        }
        const char* found = nullptr;
        ASSERT_TRUE(reader->FindAttributeText(e, lookUps[i], &found)) << i;
        EXPECT_EQ(listed[i].Value, found) << i;
    }
    XMLDOMATTRIBUTE first[2] = {};
    EXPECT_EQ(reader->ListAttributes(e, first, 1), 7);
    EXPECT_STREQ(first[0].Name, "one");
    EXPECT_EQ(first[1].Name, nullptr);
    EXPECT_EQ(reader->ListAttributes(handles[0], listed, 8), 0);
    // Names that the engine's comparison finds equal share their bit.
    EXPECT_EQ(XmlDomNameBit(u"DefaultProperty"), XmlDomNameBit(u"dEFAULTpROPERTY"));
    EXPECT_EQ(XmlDomNameBit(u"#comment"), XmlDomNameBit(u"#COMMENT"));
    reader->Release();
}

// The root look-up "/prefix:name" is answered without running XPath; it selects what XPath
// selects for the same path with a predicate that keeps the first match (which XPath runs).
TEST_F(XmlNodeLookupTest, RootElementSelectionAnswersAsXPathDoes) {
    const std::string ui = XMLManager::GetUINamespaceURI().ToUtf8();
    const struct {
        const char* Document;
        const char* Namespaces;
        const TCHAR* Expression;
    } cases[] = {
        {"<QxUI xmlns=\"%s\"/>", "xmlns:a='%s'", u"/a:QxUI"},
        {"<QxUI xmlns=\"%s\"/>", "xmlns:a='%s'", u"/a:qxui"},
        {"<QxUI xmlns=\"%s\"/>", "xmlns:a='%s'", u"/a:QxU"},
        {"<QxUI xmlns=\"urn:other\"/>", "xmlns:a='%s'", u"/a:QxUI"},
        {"<QxUI/>", "xmlns:a='%s'", u"/a:QxUI"},
        {"<ui:QxUI xmlns:ui=\"%s\"/>", "xmlns:a='%s'", u"/a:QxUI"},
        {"<!-- c --><?pi x?><QxUI xmlns=\"%s\"><QxUI/></QxUI>", "xmlns:a='%s'", u"/a:QxUI"},
        {"<QxUI xmlns=\"%s\"/>", "xmlns:a='urn:other' xmlns:a='%s'", u"/a:QxUI"},
        {"<QxUI xmlns=\"%s\"/>", "xmlns:a='%s' xmlns:a='urn:other'", u"/a:QxUI"},
        {"<QxUI xmlns=\"%s\"/>", "xmlns:a='%s' xmlns:b='%s'", u"/b:QxUI"},
        {"<QxUI xmlns=\"%s\"/>", "xmlns:a='%s'", u"/A:QxUI"},
        {"<QxUI xmlns=\"%s\"/>", "xmlns:a='%s'", u"/a:QxUI/a:Window"},
        {"<QxUI xmlns=\"%s\"/>", "xmlns:a='%s'", u"//a:QxUI"},
    };
    auto fill = [&](const char* format) {
        std::string out;
        for (const char* p = format; *p; ++p)
            if (p[0] == '%' && p[1] == 's') out += ui, ++p;
            else out += *p;
        return out;
    };
    for (const auto& c : cases) {
        const std::string where = fill(c.Document) + " " + fill(c.Namespaces) + " " + appToUtf8(c.Expression);
        WriteGameFile("Interface/Root.xml", "<?xml version=\"1.0\"?>" + fill(c.Document));
        IXMLDOMDocument2* dom = nullptr;
        ASSERT_EQ(CoCreateInstance(CLSID_DOMDocument40, nullptr, 7, IID_IXMLDOMDocument2, reinterpret_cast<void**>(&dom)), S_OK);
        VARIANT_BOOL ok = VARIANT_FALSE;
        dom->load(VARIANT(u"..\\Interface\\Root.xml"), &ok);
        ASSERT_EQ(ok, VARIANT_TRUE) << where;
        ASSERT_EQ(dom->setProperty(u"SelectionNamespaces", VARIANT(FString::FromUtf8(fill(c.Namespaces).c_str()))), S_OK) << where;
        IXMLDOMNodeReader* reader = nullptr;
        ASSERT_EQ(dom->QueryInterface(IID_IXMLDOMNodeReader, reinterpret_cast<void**>(&reader)), S_OK);
        IXMLDOMNodeList* quick = nullptr;
        IXMLDOMNodeList* full = nullptr;
        const HRESULT quickResult = dom->selectNodes(c.Expression, &quick);
        const HRESULT fullResult = dom->selectNodes(*(FString(c.Expression) + u"[1]"), &full);
        EXPECT_EQ(quickResult, fullResult) << where;
        LONG quickCount = -1, fullCount = -2;
        if (quick) quick->get_length(&quickCount);
        if (full) full->get_length(&fullCount);
        EXPECT_EQ(quick != nullptr, full != nullptr) << where;
        if (quick && full) {
            EXPECT_EQ(quickCount, fullCount) << where;
            for (LONG i = 0; i < quickCount && i < fullCount; ++i) {
                IXMLDOMNode* a = nullptr;
                IXMLDOMNode* b = nullptr;
                quick->get_item(i, &a);
                full->get_item(i, &b);
                EXPECT_EQ(reader->HandleOf(a), reader->HandleOf(b)) << where;
                if (a) a->Release();
                if (b) b->Release();
            }
        }
        if (quick) quick->Release();
        if (full) full->Release();
        reader->Release();
        dom->Release();
    }
}
