// The name control (item names with their parts, shortening with "..") and the status icon
// control (layout, the once-a-second countdown, the blinking, the seconds drawn, debuffs).
#include "ControlsWorld.h"

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KModuleState.h"
#include "KtDrawItem.h"
#include "KtNameCtrl.h"
#include "KtParam.h"
#include "KtStatusIconCtrl.h"
#include "KtStatusIconItem.h"
#include "QxParamStack.h"
#include "ScriptStructs.h"
#include "UMaterial.h"

#include <regex>
#include <vector>

namespace {

// The texts drawn by a paint pass as "x:text", x relative to the host's left edge (100).
std::vector<std::string> DrawnTexts(const std::string& calls) {
    std::vector<std::string> out;
    // The x may be negative and is captured with the text, while the y is matched but dropped. A
    // call such as Text 132,50 color=FFDCDCDC "x5" comes out as "32:x5". The hex digits must be
    // upper case to match.
    static const std::regex text("Text (-?\\d+),-?\\d+ color=[0-9A-F]+ \"([^\"]*)\"");
    for (std::sregex_iterator it(calls.begin(), calls.end(), text), end; it != end; ++it)
        out.push_back(std::to_string(std::stoi((*it)[1]) - 100) + ":" + (*it)[2].str());
    return out;
}

// Expected positions below follow from the test canvas measuring 6 pixels per character and from
// the 2 pixel gap the control leaves between the parts of an item name.
class NameCtrlTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        KModule().Canvas = World->Canvas;  // text is measured on the module's canvas
    }
    KtNameCtrl* Make(FLOAT width) { return Place(ConstructObject<KtNameCtrl>(), "Name", 0, 0, width, 14); }
    static void SetItem(KtNameCtrl* name, const TCHAR* text, INT classID, INT type, INT enchant, INT grade, INT count) {
        // The values are positional: the name first, then class ID, type, enchant, grade and
        // count. Changing the push order would make the control read one value as another.
        QxParamStack stack;
        stack.PushBack(text);
        for (INT v : {classID, type, enchant, grade, count}) stack.PushBack(v);
        name->SetNameData(stack, KtNameCtrl::KIND_Item, 1);
    }
};

TEST_F(NameCtrlTest, AnItemNameShowsItsPartsWhenTheyApply) {
    // The last argument given for item 102 is the extra part that its name shows after the main
    // text; 101 has none, so the two cover both layouts.
    FGameDataBuilder(*GQxGameData).Item(101, u"Sword").Item(102, u"Sword", u"", u"Focus");
    KtNameCtrl* name = Make(300);
    // Type 4 suppresses the enchant prefix while types 0 and 3 keep it, and an enchant or count of
    // 0 draws nothing. For 102, "+2 Sword" is 8 characters or 48 wide, so "Focus" starts at 50,
    // ends at 80, and the count starts at 82.
    struct Case {
        INT ClassID, Type, Enchant, Count, ShowStack;
        std::vector<std::string> Expected;
    } cases[] = {
        {101, 0, 3, 0, 1, {"0:+3 Sword"}},
        {101, 3, 3, 0, 1, {"0:+3 Sword"}},
        {101, 4, 3, 0, 1, {"0:Sword"}},
        {101, 0, 0, 0, 1, {"0:Sword"}},
        {101, 0, 0, 5, 1, {"0:Sword", "32:x5"}},
        {101, 0, 0, 5, 0, {"0:Sword"}},
        {102, 0, 2, 7, 1, {"0:+2 Sword", "50:Focus", "82:x7"}},
    };
    for (const Case& c : cases) {
        // One control serves all the cases, so the flag is set again for each of them rather than
        // carried over from the case before.
        name->SetShowStackNumber(c.ShowStack);
        SetItem(name, u"Sword", c.ClassID, c.Type, c.Enchant, 0, c.Count);
        EXPECT_EQ(DrawnTexts(Paint(CANVAS_Text)), c.Expected) << c.ClassID << " " << c.Type << " " << c.Enchant;
    }
}

TEST_F(NameCtrlTest, ALongItemNameIsCutAndTheOtherPartsKeepTheirSpacing) {
    FGameDataBuilder(*GQxGameData).Item(102, u"Ironbark Greatsword", u"", u"Focus");
    KtNameCtrl* name = Make(120);
    SetItem(name, u"Ironbark Greatsword", 102, 0, 3, 0, 5);
    // "+3 Ironbark Greatsword" is 132 wide, the whole name 178: 58 too wide, so the main part
    // keeps 10 characters and saves 60.
    const std::vector<std::string> expected = {"0:+3 Ironbar..", "74:Focus", "106:x5"};
    EXPECT_EQ(DrawnTexts(Paint(CANVAS_Text)), expected);
    EXPECT_EQ(name->GetSaved(), 60);
}

TEST_F(NameCtrlTest, APlainNameIsShortenedOnlyWhenItDoesNotFit) {
    KtNameCtrl* name = Make(60);
    // "Harbour" is 42 wide in a control of 60, so alignment 2 centres it at (60 - 42) / 2 = 9. The
    // long text is 120 wide: alignment 1 shortens it to 54, while alignment 3 draws nothing at
    // all.
    struct Case {
        const TCHAR* Text;
        INT Alignment;
        std::vector<std::string> Expected;
    } cases[] = {
        {u"Harbour", 1, {"0:Harbour"}},
        {u"Harbour", 2, {"9:Harbour"}},
        {u"Moonlit Harbour Road", 1, {"0:Moonlit.."}},
        {u"Moonlit Harbour Road", 3, {}},
    };
    for (const Case& c : cases) {
        name->SetNameData(c.Text, KtNameCtrl::KIND_Plain, c.Alignment, 0xFFDCDCDC);
        EXPECT_EQ(DrawnTexts(Paint(CANVAS_Text)), c.Expected) << FString(c.Text).ToUtf8() << " " << c.Alignment;
    }
    // Nothing of the text fits: ".." alone.
    KtNameCtrl* narrow = Make(10);
    // The dots are 12 wide and are drawn although the control has just 10. The last case above
    // left the first control without text, so the dots are all that is expected.
    narrow->SetNameData(u"Harbour", KtNameCtrl::KIND_Plain, 1, 0xFFDCDCDC);
    const std::vector<std::string> dots = {"0:.."};
    EXPECT_EQ(DrawnTexts(Paint(CANVAS_Text)), dots);
}

// ---------------------------------------------------------------------------------------------

class StatusIconTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        for (const TCHAR* t : {u"Icons.Buff", u"Icons.Frame", u"QxUI_Tz3.PlayerStatusWnd.debuff"}) UTexture::Declare(t, 32, 32);
    }
    // The remaining seconds travel in Reserved, from which the control's item takes its countdown.
    // With the default empty frame an icon's cell is 24 by 24, its Size.
    static FStatusIconInfo Icon(INT seconds, const TCHAR* frame = u"", INT id = 1) {
        FStatusIconInfo info;
        info.IconName = u"Icons.Buff";
        info.Size = 24;
        info.BackTexture = frame;
        info.Reserved = seconds;
        info.ID = id;
        info.Level = 1;
        info.ShowTooltip = 1;
        return info;
    }
    // The control starts at 10 by 10, a size unlike any the rows produce, so a layout that did not
    // run would show in the size checks.
    KtStatusIconCtrl* Make(INT noClip = 0) {
        return Place(ConstructObjectWith<KtStatusIconCtrl>(noClip, 0), "Buffs", 0, 0, 10, 10);
    }
    static std::string Size(KtWnd* w) {
        return std::to_string((INT)w->GetRect().width) + "x" + std::to_string((INT)w->GetRect().height);
    }
};

TEST_F(StatusIconTest, TheControlTakesTheSizeOfItsRows) {
    KtStatusIconCtrl* icons = Make();
    for (INT r = 0; r < 2; ++r) {
        // Row -1 appends, so the new row has index r when the icons are added to it.
        icons->AddRow(-1);
        for (INT c = 0; c < 3; ++c) icons->AddCol(r, Icon(100));
    }
    EXPECT_EQ(Size(icons), "72x48");
    // A framed icon needs 2 more pixels both ways, and the widest row and tallest cell decide: 24
    // + 26 + 24 = 74 by 26 + 24 = 50.
    icons->SetItem(0, 1, Icon(100, u"Icons.Frame"));
    EXPECT_EQ(Size(icons), "72x48");  // SetItem waits for the next layout
    icons->CalculateSize();
    EXPECT_EQ(Size(icons), "74x50");

    FStatusIconInfo hidden = Icon(100);
    hidden.ShowTooltip = 0;
    icons->SetItem(1, 0, hidden);
    icons->CalculateSize();
    FStatusIconInfo out;
    icons->GetItem(1, 0, out);
    EXPECT_FALSE(out.ShowTooltip);
    EXPECT_EQ(Size(icons), "74x50");  // a hidden icon keeps its cell

    // Deleting column 0 shifts the others left, so the same index empties the row. The framed icon
    // goes with it, and the size falls to 72 by 24 without a call to CalculateSize.
    icons->DelItem(0, 0);
    icons->DelItem(0, 0);
    icons->DelItem(0, 0);  // the row goes with its last icon
    EXPECT_EQ(icons->GetRowCount(), 1);
    EXPECT_EQ(Size(icons), "72x24");
    // A missing row gives -1, which keeps it distinct from an existing row with no icons, whose
    // count is 0.
    EXPECT_EQ(icons->GetColCount(5), -1);
    icons->AddCol(4, Icon(1));  // no such row: nothing
    // Column 9 lies beyond the three icons of the row, so the insertion is ignored instead of
    // being moved to the end.
    icons->AddCol(0, 9, Icon(1));
    EXPECT_EQ(icons->GetColCount(0), 3);
    icons->Clear();
    EXPECT_EQ(icons->GetRowCount(), 0);
    EXPECT_EQ(Size(icons), "72x24");  // kept until a new icon comes
    icons->AddRow(-1);
    icons->AddCol(0, Icon(5));
    EXPECT_EQ(Size(icons), "24x24");
}

TEST_F(StatusIconTest, TheControlsDelItemRemovesOnlyTheRowItEmpties) {
    // Row 0 holds one icon, row 1 none. Deleting the icon removes row 0; the empty row that
    // moves to index 0 stays, and a deletion in an empty row removes nothing.
    KtStatusIconCtrl* icons = Make();
    icons->AddRow(-1);
    icons->AddRow(-1);
    icons->AddCol(0, Icon(5));
    icons->DelItem(0, 0);
    EXPECT_EQ(icons->GetRowCount(), 1);
    EXPECT_EQ(icons->GetColCount(0), 0);
    icons->DelItem(0, 7);
    EXPECT_EQ(icons->GetRowCount(), 1);
}

TEST_F(StatusIconTest, RemainingTimesCountDownOnceASecondAndTheTooltipFollows) {
    KtStatusIconCtrl* icons = Make();
    icons->AddRow(-1);
    icons->AddCol(0, Icon(15));
    // This pointer and the draw item's below are read again after the countdown, so the icon must
    // stay in the table throughout.
    KtStatusIconItem* item = icons->GetTable().GetItem(0, 0);
    KtDrawItem* line = new KtDrawItem;
    KtParam param;
    param.AddParam(u"Type", u"RemainTime");
    param.AddParam(u"Value", 15);
    line->m_strParam = param.GetString();
    item->GetTooltipInfo().AddDrawItem(line);
    std::vector<INT> seen;
    // Each round lasts 1.05 s, so the whole seconds pass in its second frame: the clock reads 0.6,
    // 1.05, 1.65, 2.1, 2.7 and 3.15, giving 15, 14, 14, 13, 13, 12.
    for (INT i = 0; i < 3; ++i) {
        Frame(0.6f);
        seen.push_back(item->RemainTime);
        Frame(0.45f);
        seen.push_back(item->RemainTime);
    }
    EXPECT_EQ(seen, (std::vector<INT>{15, 14, 14, 13, 13, 12}));
    EXPECT_EQ(item->Reserved, 12);
    // The countdown rewrites the parameter string of the tooltip line itself. Value must follow
    // the icon, and Type must survive the rewrite, or the line would no longer be recognised as a
    // remaining time.
    KtParam shown(line->m_strParam);
    INT value = 0;
    EXPECT_TRUE(shown.GetValue(u"Value", value));
    EXPECT_EQ(value, 12);
    FString type;
    EXPECT_TRUE(shown.GetValue(u"Type", type));
    EXPECT_EQ(type, FString(u"RemainTime"));

    // Calling the timer handler directly skips the clock. Twenty ticks are more than the 12
    // seconds left, so the last eight test the stop at 0.
    for (INT i = 0; i < 20; ++i) icons->OnTimer(KtStatusIconCtrl::TIMER_Countdown);
    EXPECT_EQ(item->RemainTime, 0);  // and stays there
}

TEST_F(StatusIconTest, IconsNearlyUpBlinkByTwentyFiveATick) {
    KtStatusIconCtrl* icons = Make();
    icons->AddRow(-1);
    icons->AddCol(0, Icon(20));
    icons->AddCol(0, Icon(45));
    FStatusIconInfo centred = Icon(20);
    centred.Value1 = 1;
    icons->AddCol(0, centred);
    std::vector<INT> alphas, late, centredAlphas;
    // The blink timer leaves the remaining time alone, so the 20 s icons stay in the blinking
    // range for the whole loop. 22 ticks make one full cycle, 11 down and 11 up.
    for (INT i = 0; i < 22; ++i) {
        icons->OnTimer(KtStatusIconCtrl::TIMER_Blink);
        alphas.push_back(icons->GetTable().GetItem(0, 0)->Alpha);
        late.push_back(icons->GetTable().GetItem(0, 1)->Alpha);
        centredAlphas.push_back(icons->GetTable().GetItem(0, 2)->Alpha);
    }
    // Both ends are clamped: 5 - 25 becomes 0 and 250 + 25 becomes 255. The way up therefore runs
    // through multiples of 25, not back through the values of the way down.
    const std::vector<INT> cycle = {230, 205, 180, 155, 130, 105, 80, 55, 30, 5, 0,
                                    25,  50,  75,  100, 125, 150, 175, 200, 225, 250, 255};
    EXPECT_EQ(alphas, cycle);
    EXPECT_EQ(centredAlphas, cycle);
    EXPECT_EQ(late, std::vector<INT>(22, 255));  // 45 s left: no blinking yet

    KtStatusIconCtrl* calm = Make(1);
    calm->AddRow(-1);
    calm->AddCol(0, Icon(20));
    calm->OnTimer(KtStatusIconCtrl::TIMER_Blink);
    EXPECT_EQ(calm->GetTable().GetItem(0, 0)->Alpha, 255);  // NoClip: no blinking
}

TEST_F(StatusIconTest, SecondsAreDrawnUnderAMinuteAndNeverForDebuffs) {
    FGameDataBuilder(*GQxGameData).Skill(7, 1, u"Thorn Curse");
    // Find returns a pointer to the stored record, so the flag is set in the game data itself. The
    // key joins skill ID and level, and both must match those of the icon added below.
    GQxGameData->Skills.Find(FQxGameData::MakeKey(7, 1))->IsDebuff = 1;
    KtStatusIconCtrl* icons = Make();
    icons->AddRow(-1);
    icons->AddCol(0, Icon(9));
    icons->AddCol(0, Icon(42));
    icons->AddCol(0, Icon(75));
    icons->AddCol(0, Icon(30, u"", 7));
    const std::string digits = Paint(CANVAS_Digit);
    // The host's corner is (100, 50), so the first icon's digit sits 7 right and 10 down. The
    // second icon starts at 24, and its two digits need a smaller inset of 2.
    EXPECT_NE(digits.find("Digit 107,60"), std::string::npos) << digits;   // below 10: x + 7
    EXPECT_NE(digits.find("\"42\""), std::string::npos) << digits;
    EXPECT_NE(digits.find("Digit 126,60"), std::string::npos) << digits;   // 24 + 2
    EXPECT_EQ(digits.find("\"75\""), std::string::npos) << digits;
    EXPECT_EQ(digits.find("\"30\""), std::string::npos) << digits;
    // The icon was passed in without a name or debuff flag; both come from the skill record found
    // by its ID and level.
    FStatusIconInfo out;
    icons->GetItem(0, 3, out);
    EXPECT_TRUE(out.IsDebuff);
    EXPECT_EQ(FString(out.Name), FString(u"Thorn Curse"));
    // A debuff does not count down from its 30 seconds: one tick sets its Reserved to -1.
    icons->OnTimer(KtStatusIconCtrl::TIMER_Countdown);
    EXPECT_EQ(icons->GetTable().GetItem(0, 3)->Reserved, -1);
}

}  // namespace
