// The multisell shop's lists: the item information's detail and list views, its slot count and
// limits, name controls that follow the scrolling; the needed items' parsing, rows, count texts
// and their limit of 50; both lists' natives by window name.
#include "ControlsWorld.h"

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "GameDataItemRecord.h"
#include "KModuleState.h"
#include "KtItem.h"
#include "KtNameCtrl.h"
#include "KtVIPShopItemInfoWnd.h"
#include "KtVIPShopNeededItemWnd.h"
#include "ScriptStructs.h"
#include "UUIAPI_MULTISELLITEMINFO.h"
#include "UUIAPI_MULTISELLNEEDEDITEM.h"

#include <string>
#include <vector>

namespace {

// Every test starts from the same two item records and four system strings. They live in the
// global GQxGameData, so SetUp empties it before filling it and TearDown empties it again;
// otherwise records would leak into other tests.
class VIPShopWndTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        KModule().Canvas = World->Canvas;  // text is measured on the module's canvas
        // The declared sizes come back in the painted tiles: a 34x34 box with a 32x32 icon inside
        // it leaves a border of one pixel on each side.
        UTexture::Declare(u"Qxui_tz3.etc.iconbox", 34, 34);
        UTexture::Declare(u"Icons.Lantern", 32, 32);
        GQxGameData->Empty();
        FGameDataBuilder(*GQxGameData)
            .Item(301, u"Brass Lantern", u"Icons.Lantern", u"", u"Burns all night.\\nSmells of oil.")
            .Item(302, u"Oak Buckler", u"Icons.Lantern")
            .SystemString(52, u"Weight")
            .SystemString(95, u"P. Def.")
            .SystemString(317, u"Evasion")
            .SystemString(97, u"Avoid");
        // Find's result is dereferenced unchecked, so the builder must already have added items
        // 301 and 302 when these lines run.
        GameDataItemRecord& lantern = *GQxGameData->ItemRecords.Find(301);
        lantern.Kind = GameDataItemRecord::KIND_Other;
        lantern.Weight = 120;
        lantern.SubType = 16;
        GameDataItemRecord& buckler = *GQxGameData->ItemRecords.Find(302);
        buckler.Kind = GameDataItemRecord::KIND_Armor;
        buckler.Weight = 900;
    }
    void TearDown() override {
        GQxGameData->Empty();
        ControlsTest::TearDown();
    }
    // The list sits at 0,0 in its parent, yet the tests expect screen positions. Their sums
    // therefore start with 100 for x and 50 for y, and the second number is the offset inside the
    // list.
    KtVIPShopItemInfoWnd* MakeInfo() {
        return Place(ConstructObject<KtVIPShopItemInfoWnd>(), "ItemInfo", 0, 0, 250, 100);
    }
    KtVIPShopNeededItemWnd* MakeNeeded() {
        return Place(ConstructObject<KtVIPShopNeededItemWnd>(), "Needed", 0, 0, 250, 100);
    }
    // The name given here differs on purpose from the one in the game data, so a test can tell
    // which of the two the list took.
    static FItemInfo Info(INT classID, INT itemType, INT slotBits = 0) {
        FItemInfo info;
        info.ClassID = classID;
        info.ItemType = itemType;
        info.SlotBitType = slotBits;
        info.ItemNum = 1;
        info.Name = u"from the script";
        info.IconName = u"Icons.Lantern";  // the script's icon is the one loaded
        return info;
    }
};

TEST_F(VIPShopWndTest, OneItemShowsInDetailAndMoreAsRows) {
    KtVIPShopItemInfoWnd* list = MakeInfo();
    list->SetItemInfo(0, Info(301, 5));
    EXPECT_EQ(list->GetCount(), 1);
    KtItem* slot = list->GetSlot(0);
    EXPECT_EQ(FString(slot->Name), FString(u"Brass Lantern"));  // the game data's name wins
    EXPECT_EQ(slot->Weight, 120);
    EXPECT_EQ(slot->Arrow, 1);
    ASSERT_NE(list->GetNameCtrl(0), nullptr);
    EXPECT_EQ(list->GetNameCtrl(0)->GetName(), FString(u"Brass Lantern"));
    // The name starts 46 pixels into the list. In the row view the icon box covers 10 to 44, which
    // leaves a gap of two pixels before the name.
    EXPECT_EQ(list->GetNameCtrl(0)->GetRect().X(), 100 + 46);
    EXPECT_EQ(list->GetNameCtrl(0)->GetRect().Y(), 50 + 10);
    std::string texts = Paint(CANVAS_Text);
    EXPECT_NE(texts.find("\"Weight\""), std::string::npos) << texts;
    EXPECT_NE(texts.find("\"120\""), std::string::npos) << texts;
    // The description's "\n" escape becomes a line break.
    EXPECT_EQ(texts.find("\\n"), std::string::npos) << texts;
    // The quotes in the searched texts belong to the paint record. They pin "Burns" to the start
    // of a drawn text and "oil." to the end of one.
    const size_t first = texts.find("\"Burns all night.");
    ASSERT_NE(first, std::string::npos) << texts;
    EXPECT_NE(texts.find("Smells of oil.\"", first), std::string::npos) << texts;
    // The opening quote and "Burns all night." take 17 characters, so a cut of 20 leaves three in
    // which the line break has to appear.
    EXPECT_NE(texts.substr(first, 20).find_first_of("\r\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("color=FFB2BECF"), std::string::npos) << texts;

    // The second item moves the list from the detail view to rows, so the tiles painted from here
    // on follow the row layout.
    list->SetItemInfo(1, Info(302, 1, 0x80));  // a shield: the shield lines
    EXPECT_EQ(list->GetCount(), 2);
    std::string tiles = Paint(CANVAS_Tile);
    // Two rows of icon boxes and icons, 36 pixels apart.
    for (const char* at : {"Tile 110,55 34x34", "Tile 111,56 32x32", "Tile 110,91 34x34", "Tile 111,92 32x32"})
        EXPECT_NE(tiles.find(at), std::string::npos) << at << " in " << tiles;
    // Names keep the same step as the icons: 10 for the first row plus 36 gives 46 for the second.
    EXPECT_EQ(list->GetNameCtrl(1)->GetRect().Y(), 50 + 46);
}

TEST_F(VIPShopWndTest, TheItemInformationCountsEachSlotOnceAndRefusesIndicesOutside) {
    KtVIPShopItemInfoWnd* list = MakeInfo();
    // The cases run in order on one list, so each Count builds on the rows before it. Index 0 set
    // twice still counts once, 49 is the last slot accepted, and 50 and -1 leave the count at 2.
    // Moving a row changes the counts expected after it.
    struct Case {
        INT Index, Count;
        bool NameCtrl;
    } cases[] = {{0, 1, true}, {0, 1, true}, {49, 2, true}, {50, 2, false}, {-1, 2, false}, {3, 3, true}};
    for (const Case& c : cases) {
        list->SetItemInfo(c.Index, Info(301, 5));
        EXPECT_EQ(list->GetCount(), c.Count) << c.Index;
        EXPECT_EQ(list->GetNameCtrl(c.Index) != nullptr, c.NameCtrl) << c.Index;
    }
    // A class the item table lacks is counted but gets no name control.
    list->SetItemInfo(7, Info(999, 5));
    EXPECT_EQ(list->GetCount(), 4);
    EXPECT_EQ(list->GetNameCtrl(7), nullptr);
    // 51 calls over every slot and one more never count past 50.
    for (INT i = 0; i <= 50; ++i) list->SetItemInfo(i % 50, Info(301, 5));
    EXPECT_EQ(list->GetCount(), 50);
    list->Clear();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->GetNameCtrl(0), nullptr);
    EXPECT_EQ(list->GetScrollOffset(), 0);
}

TEST_F(VIPShopWndTest, NameControlsFollowTheScrollingAndHideOutsideTheWindow) {
    KtVIPShopItemInfoWnd* list = MakeInfo();  // 100 pixels high
    for (INT i = 0; i < 6; ++i) list->SetItemInfo(i, Info(301, 5));
    // The painted height is 221 in a window of 100, which leaves 121 pixels to scroll. Two steps
    // of 36 fit into that, so the offsets below are whole steps.
    Paint();  // sets the scroll height: 36 x 6 + 5
    list->SetLineStep(36);
    list->OnDownBtnClick();
    list->OnDownBtnClick();
    EXPECT_EQ(list->GetScrollOffset(), -72);
    // The third row's name lies at 10 + 2 x 36 = 82 unscrolled. The offset is negative when
    // scrolled down, so adding -72 brings it to 10, where the first row's name was.
    EXPECT_EQ(list->GetNameCtrl(2)->GetRect().Y(), 50 + 82 - 72);
    EXPECT_FALSE(list->GetNameCtrl(0)->IsShowWindow(0));  // its bottom above the window
    EXPECT_TRUE(list->GetNameCtrl(2)->IsShowWindow(0));
    // One step back makes the offset -36. The second row's name then lies at 46 - 36 = 10 and must
    // be shown again.
    list->OnUpBtnClick();
    EXPECT_EQ(list->GetNameCtrl(2)->GetRect().Y(), 50 + 82 - 36);
    EXPECT_TRUE(list->GetNameCtrl(1)->IsShowWindow(0));
}

TEST_F(VIPShopWndTest, NeededItemsParseTheirTextAndShowTheirCounts) {
    UTexture::Declare(u"Icons.Ore", 32, 32);
    struct Case {
        // The character 7F encloses values that may hold spaces or be empty. In a literal, a hex
        // escape swallows every hex digit after it: a name starting with B would turn \x7F into
        // \x7FB. Such a name needs the literal split after the escape.
        const char16_t* Param;
        INT ID, Count, Enchant;
        const char* Name;
        const char* Icon;
    } cases[] = {
        {u"Name=\x7FIron Ore\x7F ID=57 Num=3 Icon=\x7FIcons.Ore\x7F Enchant=2 CrystalType=1 ItemType=5", 57, 3, 2, "Iron Ore", "Icons.Ore"},
        // Without "Num" the count is 0, not the id; an empty icon name shows the black texture.
        {u"Name=\x7FSpare Ore\x7F ID=58 Icon=\x7F\x7F", 58, 0, 0, "Spare Ore", "Default.BlackTexture"},
    };
    KtVIPShopNeededItemWnd* list = MakeNeeded();
    UUIAPI_MULTISELLNEEDEDITEM* api = ByName<UUIAPI_MULTISELLNEEDEDITEM>();
    // The entries go in through the script native, which finds the list by its window name. That
    // name must match the one MakeNeeded gives.
    for (const Case& c : cases) Call(api, u"AddData", {FScriptValue::String(u"Needed"), FScriptValue::String(c.Param)});
    ASSERT_EQ(list->GetEntryCount(), 2);
    for (INT i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        const MultiSellNeededItemRecord* e = list->GetEntry(i);
        EXPECT_EQ(e->ID, c.ID);
        EXPECT_EQ(e->Count, c.Count);
        EXPECT_EQ(e->Enchant, c.Enchant);
        EXPECT_EQ(FString(e->Name).ToUtf8(), c.Name);
        // An entry whose icon name is empty must still hold a texture, since the next line reads
        // its path.
        ASSERT_NE(e->Icon, nullptr);
        EXPECT_EQ(e->Icon->GetPathName().ToUtf8(), c.Icon);
        ASSERT_NE(list->GetNameCtrl(i), nullptr);
        EXPECT_EQ(list->GetNameCtrl(i)->GetRect().Y(), 50 + 36 * i + 10);
    }
    const std::string texts = Paint(CANVAS_Text);
    EXPECT_NE(texts.find("\"x 3\""), std::string::npos) << texts;
    // A count of 0 is drawn like any other; the row does not leave its count text out.
    EXPECT_NE(texts.find("\"x 0\""), std::string::npos) << texts;
    Call(api, u"Clear", {FScriptValue::String(u"Needed")});
    EXPECT_EQ(list->GetEntryCount(), 0);
    EXPECT_EQ(list->GetNameCtrl(0), nullptr);
}

TEST_F(VIPShopWndTest, NeededItemsStopAtFiftyAndNamesStayInTheirField) {
    KtVIPShopNeededItemWnd* list = MakeNeeded();
    MultiSellNeededItemRecord record;
    // AppendEntry answers 1 for an entry it took and 0 once the list is full, so the 51st call
    // changes nothing.
    for (INT i = 0; i < 50; ++i) EXPECT_EQ(list->AppendEntry(record), 1);
    EXPECT_EQ(list->AppendEntry(record), 0);
    EXPECT_EQ(list->GetEntryCount(), 50);
    EXPECT_NE(list->GetNameCtrl(49), nullptr);

    FString icon;
    // The name has to be longer than the record's field, or the cut is never reached. What remains
    // is one less than NameSize, the last place being kept for the terminating zero.
    const std::u16string longName(400, u'n');
    MultiSellNeededItemRecord parsed =
        KtVIPShopNeededItemWnd::ParseRecord(FString(u"Name=\x7F") + longName.c_str() + u"\x7F ID=1", icon);
    EXPECT_EQ(FString(parsed.Name).Len(), MultiSellNeededItemRecord::NameSize - 1);
}

TEST_F(VIPShopWndTest, TheItemInformationNativesActOnTheirListOnly) {
    KtVIPShopItemInfoWnd* list = MakeInfo();
    UUIAPI_MULTISELLITEMINFO* api = ByName<UUIAPI_MULTISELLITEMINFO>();
    Call(api, u"SetItemInfo", {FScriptValue::String(u"ItemInfo"), FScriptValue::Int(2), FScriptValue::Struct(Info(301, 5))});
    // Filling slot 2 of an empty list gives a count of 1, not 3: the count is of filled slots, not
    // the highest index.
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetSlot(2)->ClassID, 301);
    Call(api, u"Clear", {FScriptValue::String(u"ItemInfo")});
    EXPECT_EQ(list->GetCount(), 0);
}

}  // namespace
