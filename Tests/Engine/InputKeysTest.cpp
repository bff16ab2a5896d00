// The engine's input-key enumeration of its interaction class.
#include "EInputKey.h"

#include <gtest/gtest.h>

TEST(InputKeysTest, InteractionClassDeclaresTheInputKeysByCode) {
    const FEngineEnum* keys = appFindEngineEnum(u"Interactions", u"EInputKey");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->ValueNames.Num(), 255);
    const struct {
        INT Code;
        const char* Name;
    } cases[] = {{0, "IK_None"},       {IK_F1, "IK_F1"},         {0x70, "IK_F1"},     {0x41, "IK_A"},
                 {0x39, "IK_9"},       {VK_SHIFT, "IK_Shift"},   {0x1B, "IK_Escape"}, {0xDE, "IK_Quote"},
                 {0x07, "IK_Unknown07"}, {0xFE, "IK_UnknownFE"}};
    for (const auto& c : cases) EXPECT_EQ(keys->ValueNames(c.Code).ToUtf8(), c.Name) << c.Code;
    // Every name is given once.
    for (INT i = 0; i < keys->ValueNames.Num(); ++i)
        for (INT j = i + 1; j < keys->ValueNames.Num(); ++j) EXPECT_FALSE(keys->ValueNames(i) == keys->ValueNames(j)) << i << " " << j;
}

TEST(InputKeysTest, OtherClassesAndNamesHaveNoEnumeration) {
    EXPECT_EQ(appFindEngineEnum(u"Interactions", u"EInputAction"), nullptr);
    EXPECT_EQ(appFindEngineEnum(u"Console", u"EInputKey"), nullptr);
    EXPECT_EQ(appFindEngineEnum(nullptr, u"EInputKey"), nullptr);
}
