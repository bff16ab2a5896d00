// The scroll area's live window: a scroll window in scroll-area mode whose range comes from the
// definition's area height, holding the definition's children, and marking its frame window.
#include "XmlFixture.h"

#include "KtFrameWnd.h"
#include "KtScrollWnd.h"
#include "KtSliderBar.h"
#include "XMLWindowData.h"

namespace {

class XmlScrollAreaRecordTest : public XmlTest {};

TEST_F(XmlScrollAreaRecordTest, TheAreaIsAScrollWindowRangedByItsAreaHeight) {
    XMLWindowData::SetLiveWindowClass(nullptr);
    WriteGameFile("Interface/S.xml",
                  Doc("<Window><DefaultProperty name=\"Form\"><Size><AbsoluteSize width=\"200\" height=\"200\"/></Size>"
                      "<Position/></DefaultProperty>"
                      "<ScrollArea AreaHeight=\"300\"><DefaultProperty name=\"Tall\"><Size><AbsoluteSize width=\"80\" "
                      "height=\"100\"/></Size><Position/></DefaultProperty>"
                      "<Window><DefaultProperty name=\"Cell\"><Size><AbsoluteSize width=\"5\" height=\"5\"/></Size>"
                      "<Position/></DefaultProperty></Window></ScrollArea>"
                      "<ScrollArea><DefaultProperty name=\"Flat\"><Size><AbsoluteSize width=\"80\" height=\"100\"/></Size>"
                      "<Position/></DefaultProperty></ScrollArea></Window>\n"));
    InstallSchema();
    CreateWindowsAfresh();
    XMLUIManager* m = XMLUIManager::GetInstance();
    KtScrollWnd* tall = Cast<KtScrollWnd>(m->FindControl(u"Form.Tall", nullptr));
    ASSERT_NE(tall, nullptr);
    EXPECT_TRUE(tall->IsScrollArea());
    EXPECT_EQ(tall->GetMinOffset(), -200);
    EXPECT_EQ(tall->GetSlider()->GetTotal(), 300);
    EXPECT_EQ(tall->GetSlider()->GetVisible(), 100);
    KtWnd* cell = m->FindControl(u"Form.Cell", nullptr);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetParentWnd(), tall);
    // Without an area height the range is left as the window was made.
    KtScrollWnd* flat = Cast<KtScrollWnd>(m->FindControl(u"Form.Flat", nullptr));
    ASSERT_NE(flat, nullptr);
    EXPECT_TRUE(flat->IsScrollArea());
    EXPECT_EQ(flat->GetMinOffset(), 0);
    EXPECT_EQ(flat->GetSlider()->GetTotal(), 0);
    // The frame window that holds them is marked.
    KtFrameWnd* form = Cast<KtFrameWnd>(m->GetWindow(u"Form"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->GetWindowStyle() & KWS_HASSCROLLWND);
}

}  // namespace
