#include "XmlFixture.h"

TEST_F(XmlTest, ManagerStartsEmpty) {
    XMLUIManager* m = XMLUIManager::GetInstance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetForceCreateNewData(), 0);
    EXPECT_EQ(m->GetWindowMap().Num(), 0);
}
