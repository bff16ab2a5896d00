// The structures scripts and native code exchange: defaults, flag words, deep copies and their
// registration with the interpreter.
#include "BridgeWorld.h"
#include "ScriptEvents.h"
#include "ScriptStructs.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the structures from the native side and once through the interpreter. A table compares
// fresh instances with their expected defaults, a raw read of memory checks how flags are packed,
// and nested values are copied, changed and compared with their source. The last test looks
// structures up by script name and sends one through an event, whose arguments it reads back from
// the calls UTestScript records. The fixture adds nothing to BridgeTest, so the tests share no
// state of their own.
class ScriptStructsTest : public BridgeTest {};

// Both values are widened to long long so that integers, flags, string lengths, array counts and
// colours fit one table and one loop.
struct FDefault {
    const char* Field;
    long long Actual;
    long long Expected;
};
// Builds a new T for each row, so no row can affect another. F is pasted as written, so it may be
// a path or a call, such as EXP.high or DrawList.Num(). The literal 0xFFFFFFFF is unsigned and
// widens to 4294967295, not to -1, so a colour must come back unsigned to match.
#define KW_D(T, F, V) {#T "." #F, (long long)T().F, (long long)(V)}
// A string has no numeric value to store in the row, so its length is compared with 0 instead.
#define KW_S(T, F) {#T "." #F " is empty", (long long)T().F.Len(), 0}

TEST_F(ScriptStructsTest, DefaultsOfEveryStructure) {
    // Rows on fixed arrays pick far elements, such as CommandList[11] and UserList[8], to show
    // that construction reaches the end of the array. An embedded structure may differ from a free
    // one: FCustomTooltip alone starts with Value2 at 1, but the Tooltip inside FXMLTreeNodeInfo
    // starts with 0.
    const std::vector<FDefault> defaults = {
        KW_D(FItemInfo, ItemType, -1), KW_D(FItemInfo, ItemSubType, -1), KW_D(FItemInfo, Level, -1),
        KW_D(FItemInfo, MaterialType, -1), KW_D(FItemInfo, WeaponType, -1), KW_D(FItemInfo, ArmorType, -1),
        KW_D(FItemInfo, BodyPart, -1), KW_D(FItemInfo, CurrentDurability, -1), KW_D(FItemInfo, Reserved, -1),
        KW_D(FItemInfo, DragSrcReserved, 0), KW_D(FItemInfo, RefineryOp1, 0), KW_D(FItemInfo, RefineryOp2, 0),
        KW_D(FItemInfo, AllItemCount, 0), KW_D(FItemInfo, IconIndex, 0), KW_D(FItemInfo, Lock, 0),
        KW_S(FItemInfo, Name), KW_S(FItemInfo, IconNameEx4), KW_S(FItemInfo, MacroCommand),
        KW_D(FUserInfo, ID, 0), KW_D(FUserInfo, EXP.high, 0), KW_D(FUserInfo, EXP.low, 0), KW_D(FUserInfo, Value21, 0),
        KW_D(FUserInfo, IsHero, 0), KW_D(FUserInfo, CanBeAttacked, 0), KW_S(FUserInfo, Value1),
        KW_D(FSkillInfo, SkillID, 0), KW_D(FSkillInfo, Value3, 0), KW_D(FSkillInfo, IsDebuff, 0),
        KW_S(FSkillInfo, EnchantName),
        KW_D(FPetInfo, MaxEXP.high, 0), KW_D(FPetInfo, MinEXP.low, 0), KW_D(FPetInfo, IsPetOrSummoned, 0),
        KW_D(FMacroInfo, MacroID, 0), KW_S(FMacroInfo, CommandList[11]),
        KW_D(FSystemMsgData, Value2, -1), KW_D(FSystemMsgData, Value3, -1), KW_D(FSystemMsgData, Value4, -1),
        KW_D(FSystemMsgData, Value5, -1), KW_D(FSystemMsgData, Value6, -1), KW_S(FSystemMsgData, Message),
        KW_D(FGameTipData, Value1, 0), KW_D(FGameTipData, Value4, 0), KW_S(FGameTipData, Value5),
        KW_D(FStatusIconInfo, Size, 0), KW_D(FStatusIconInfo, ShowTooltip, 0), KW_D(FStatusIconInfo, IsDebuff, 0),
        KW_D(FDrawItemInfo, eType, 0), KW_D(FDrawItemInfo, TextColor.DWColor(), 0xFFFFFFFF),
        KW_D(FDrawItemInfo, bLineBreak, 0), KW_D(FDrawItemInfo, bOneLine, 0), KW_S(FDrawItemInfo, Param),
        KW_D(FXMLTreeNodeItemInfo, TextColor.DWColor(), 0xFFFFFFFF), KW_D(FXMLTreeNodeItemInfo, Value1, 0),
        KW_S(FXMLTreeNodeItemInfo, Texture3),
        KW_D(FCustomTooltip, Value1, 0), KW_D(FCustomTooltip, Value2, 1), KW_D(FCustomTooltip, DrawList.Num(), 0),
        KW_D(FXMLTreeNodeInfo, BackValue1, 0), KW_D(FXMLTreeNodeInfo, BackValue2, 18),
        KW_D(FXMLTreeNodeInfo, Tooltip.Value1, 0), KW_D(FXMLTreeNodeInfo, Tooltip.Value2, 0),
        KW_D(FXMLTreeNodeInfo, Tooltip.DrawList.Num(), 0), KW_D(FXMLTreeNodeInfo, HasButton, 0),
        KW_D(FXMLTreeNodeInfo, Value1, 0), KW_S(FXMLTreeNodeInfo, ButtonTexture4),
        KW_D(FLVTexture, objTex, 0), KW_D(FLVTexture, VL, 0),
        KW_S(FLVData, szData), KW_D(FLVData, arrTexture.Num(), 0),
        KW_D(FLVDataRecord, LVDataList.Num(), 0), KW_S(FLVDataRecord, szReserved),
        KW_S(FClanMemberInfo, Value2), KW_D(FClanInfo, MemberList.Num(), 0),
        KW_D(FEventMatchUserData, UserID, -1), KW_D(FEventMatchUserData, Value10, 0),
        KW_D(FEventMatchUserData, BuffList2.Num(), 0),
        KW_D(FEventMatchTeamData, Score, 0), KW_D(FEventMatchTeamData, UserList[8].UserID, -1),
        KW_D(FEventMatchData, TeamData[1].UserList[0].UserID, -1),
        KW_D(FHennaInfo, Value1, 0), KW_D(FHennaInfo, Value17, 0),
        KW_D(FRect, Height, 0), KW_D(FResolutionInfo, Value3, 0), KW_D(FINT64, high, 0),
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports each wrong default by its
    // field name.
    for (const FDefault& d : defaults) EXPECT_EQ(d.Actual, d.Expected) << d.Field;
}

// Consecutive bool fields share one 32-bit word, the first in its lowest bit.
TEST_F(ScriptStructsTest, ConsecutiveBoolsShareOneWord) {
    FItemInfo item;
    // Finds the flag word right behind IconIndex, so it relies on the flags following that field
    // without a gap; a field put between them would make this read the wrong bytes. The memcpy
    // avoids reading the object through a pointer of another type.
    auto word = [](const FItemInfo& i) {
        DWORD w;
        std::memcpy(&w, reinterpret_cast<const BYTE*>(&i) + offsetof(FItemInfo, IconIndex) + sizeof(INT), sizeof(w));
        return w & 0x3Fu; // the six flags; the word's other bits carry nothing
    };
    EXPECT_EQ(word(item), 0u);
    item.Equipped = 1;
    EXPECT_EQ(word(item), 0x1u);
    item.Equipped = 0;
    // Equipped is cleared first so that Lock stands alone: 0x20 is bit 5, the last of the six
    // flags under the mask.
    item.Lock = 1;
    EXPECT_EQ(word(item), 0x20u);
    // Lock is still set, so the word is 0x20 + 0x04 = 0x24; setting one flag must leave its
    // neighbours as they were.
    item.Arrow = 1;
    EXPECT_EQ(word(item), 0x24u);
}

// Each part fills a source, copies it, changes the copy and reads the source again, so storage
// shared at any tested level would show up as a changed source.
TEST_F(ScriptStructsTest, CopiesAreDeepAndLeaveTheSourceAlone) {
    FLVData cell;
    cell.szData = u"cell";
    cell.arrTexture.AddItem(FLVTexture());
    cell.arrTexture(0).objTex = 7;
    FLVDataRecord source;
    source.LVDataList.AddItem(cell);
    source.szReserved = u"row";

    // The target already holds two elements, so the assignment has to drop the old content: a
    // count of 2 or 3 would mean that it kept or appended.
    FLVDataRecord assigned;
    assigned.LVDataList.AddItem(FLVData());
    assigned.LVDataList.AddItem(FLVData());
    assigned = source;
    ASSERT_EQ(assigned.LVDataList.Num(), 1);
    // The three edits reach different depths: a string in a cell, an element of the cell's inner
    // array, and the length of that array.
    assigned.LVDataList(0).szData = u"changed";
    assigned.LVDataList(0).arrTexture(0).objTex = 9;
    assigned.LVDataList(0).arrTexture.AddItem(FLVTexture());
    EXPECT_EQ(source.LVDataList(0).szData, FString(u"cell"));
    EXPECT_EQ(source.LVDataList(0).arrTexture.Num(), 1);
    EXPECT_EQ(source.LVDataList(0).arrTexture(0).objTex, 7);

    // Values sit at both ends of the fixed arrays, team 0 with user 0 and team 1 with user 8, so a
    // copy that stops early would miss one.
    FEventMatchData match;
    match.TeamData[1].TeamName = u"Blue";
    match.TeamData[1].UserList[8].Name = u"Last";
    match.TeamData[1].UserList[8].BuffList1.AddItem(11);
    match.TeamData[0].UserList[0].BuffList2.AddItem(22);
    // This goes through the copy constructor, while the record above used assignment.
    FEventMatchData copy(match);
    EXPECT_EQ(copy.TeamData[1].UserList[8].Name, FString(u"Last"));
    ASSERT_EQ(copy.TeamData[1].UserList[8].BuffList1.Num(), 1);
    EXPECT_EQ(copy.TeamData[0].UserList[0].BuffList2(0), 22);
    copy.TeamData[1].UserList[8].BuffList1(0) = 99;
    copy.TeamData[1].TeamName = u"Red";
    EXPECT_EQ(match.TeamData[1].UserList[8].BuffList1(0), 11);
    EXPECT_EQ(match.TeamData[1].TeamName, FString(u"Blue"));

    FCustomTooltip tip;
    tip.DrawList.AddItem(FDrawItemInfo());
    tip.DrawList(0).Text = u"line";
    FXMLTreeNodeInfo node;
    // The tooltip is copied twice, first into the node and then along with the node, and its item
    // list must be separate after the second copy.
    node.Tooltip = tip;
    FXMLTreeNodeInfo nodeCopy = node;
    nodeCopy.Tooltip.DrawList(0).Text = u"other";
    EXPECT_EQ(node.Tooltip.DrawList(0).Text, FString(u"line"));

    FMacroInfo macro;
    macro.CommandList[11] = u"/sit";
    FMacroInfo macroCopy;
    macroCopy = macro;
    macroCopy.CommandList[11] = u"/stand";
    EXPECT_EQ(macro.CommandList[11], FString(u"/sit"));
}

// Events carry structures decoded by the interpreter, which knows them by their script names.
TEST_F(ScriptStructsTest, StructuresAreKnownByNameAndTravelInEvents) {
    // Script names leave out the leading F of the C++ type, so FItemInfo is looked up as ItemInfo.
    for (const TCHAR* name : {u"ItemInfo", u"UserInfo", u"DrawItemInfo", u"LVDataRecord", u"EventMatchData", u"Rect"})
        EXPECT_NE(appFindScriptStruct(name), nullptr) << FString(name).ToUtf8();
    // The interpreter and the native code must agree on the size, since both work on the same
    // structure when it travels in a call.
    EXPECT_EQ(appFindScriptStruct(u"ItemInfo")->Size, sizeof(FItemInfo));

    UUIScript* script = MakeScript();
    FItemInfo item;
    item.Name = u"Arrow";
    item.ClassID = 17;
    script->eventOnDropItem(u"InventoryWnd", item, 3, 4);
    ASSERT_EQ(UTestScript::Calls().Num(), 1);
    const FScriptEventRecord& call = UTestScript::Calls()(0);
    EXPECT_EQ(call.Event, FString(u"OnDropItem"));
    ASSERT_EQ(call.Args.Num(), 4);
    EXPECT_EQ(call.Args(0).StrValue, FString(u"InventoryWnd"));
    // The pointer is asserted before use because the lines below read through it.
    const FItemInfo* got = call.Args(1).StructAs<FItemInfo>();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Name, FString(u"Arrow"));
    EXPECT_EQ(got->ClassID, 17);
    // ItemType was not set here, so -1 shows that untouched defaults travel along with the
    // assigned fields.
    EXPECT_EQ(got->ItemType, -1);
    EXPECT_EQ(call.Args(3).IntValue, 4);
}

} // namespace
