// The HTML control definition record: the view type read, stored in Interface.xdat and turned
// into a bulletin-board viewer, a tutorial viewer or a plain viewer.
#include "XmlFixture.h"

#include "KtBBSHtmlViewer.h"
#include "KtHtmlViewer.h"
#include "XMLDataManager.h"
#include "XMLHtmlCtrlData.h"
#include "XMLWindowData.h"

namespace {
// Supplies the XML for a sized control and the byte form of a stored string, so that the test can
// search the written file directly.
class XmlHtmlCtrlRecordTest : public XmlTest {
protected:
    static std::string Common(const std::string& name) {
        return "<DefaultProperty name=\"" + name +
               "\"><Size><AbsoluteSize width=\"200\" height=\"150\"/></Size><Position/></DefaultProperty>";
    }
    // Builds a string as Interface.xdat stores it: a four-byte count that includes the closing
    // zero, then the text and the zero. "Scroll" gives a count of 7 and seven more bytes; an empty
    // string is the zero count alone.
    static std::string Text(const std::string& text) {
        INT count = text.empty() ? 0 : (INT)text.size() + 1;
        std::string s((const char*)&count, 4);
        return text.empty() ? s : s + text + std::string(1, '\0');
    }
};
}  // namespace

TEST_F(XmlHtmlCtrlRecordTest, TheViewTypePicksTheViewer) {
    InstallSchema();
    WriteGameFile("Interface/Pages.xml",
                  Doc("  <Window>" + Common("Host") + "<HtmlCtrl ViewType=\"BBS\">" + Common("Board") + "</HtmlCtrl>" +
                      "<HtmlCtrl ViewType=\"Tutorial\">" + Common("Guide") + "</HtmlCtrl>" + "<HtmlCtrl>" +
                      Common("Plain") + "</HtmlCtrl>" + "<HtmlCtrl ViewType=\"Scroll\">" + Common("Other") +
                      "</HtmlCtrl></Window>\n"));
    XMLWindowData::SetLiveWindowClass(nullptr);
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->SetForceCreateNewData(1);
    ASSERT_TRUE(m->LoadXML());
    TArray<XMLUIData*>* children = m->GetDataManager()->GetWindowDataList()(0)->GetChildList();
    ASSERT_EQ(children->Num(), 4);
    // The record keeps the text as written: an absent ViewType is empty, and the unknown "Scroll"
    // is neither refused nor replaced. The choice of viewer comes only at creation.
    const char* types[] = {"BBS", "Tutorial", "", "Scroll"};
    for (INT i = 0; i < 4; ++i) {
        auto* record = dynamic_cast<XMLHtmlCtrlData*>((*children)(i));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->GetViewType().ToUtf8(), types[i]);
    }
    const std::string xdat = ReadGameFile("System/Interface.xdat");
    EXPECT_NE(xdat.find(Text("Tutorial")), std::string::npos);
    EXPECT_NE(xdat.find(Text("Scroll")), std::string::npos);

    ASSERT_TRUE(m->CreateWindows());
    // Both the absent type and "Scroll" end as a plain viewer, which is neither a board nor a
    // tutorial.
    const struct {
        const TCHAR* Name;
        bool Board;
        INT Tutorial;
    } viewers[] = {{u"Host.Board", true, 0}, {u"Host.Guide", false, 1}, {u"Host.Plain", false, 0}, {u"Host.Other", false, 0}};
    for (const auto& v : viewers) {
        KtHtmlViewer* viewer = Cast<KtHtmlViewer>(m->FindControl(v.Name, nullptr));
        ASSERT_TRUE(viewer) << FString(v.Name).ToUtf8();
        // The first cast accepts all three kinds, so this second one is needed to tell the board
        // viewer from the others.
        EXPECT_EQ(Cast<KtBBSHtmlViewer>(viewer) != nullptr, v.Board);
        EXPECT_EQ(viewer->m_bTutorial, v.Tutorial);
    }
}
