// The packets of the player's world, one table per family: each packet operation is called by
// name through the console interface, as the engine calls it, and the exact events the scripts
// hear (ids and parameter texts in order), the store's contents, the dialogs shown and the
// requests sent are compared.
#include "ConsoleScriptedTest.h"

#include "FClanRecord.h"
#include "GameDataBuilder.h"
#include "ItemPacketData.h"
#include "ItemRecordMaker.h"
#include "KWndUtil.h"
#include "KtDataManager.h"
#include "KtEventMatchData.h"
#include "KtChatWnd.h"
#include "KtDialogBoxInfo.h"
#include "KtGaraDialogBox.h"
#include "KtInventoryManager.h"
#include "KtParam.h"
#include "KtPartyMemberInfo.h"
#include "NetworkInterface.h"

#include <cmath>
#include <functional>
#include <variant>

namespace {

// Marks both ends of a text value in an event's parameter string, where Str puts it. Texts from
// packets have this byte turned into a space: a room name sent as "x", 0x7F, " RoomNum_1=999" is
// expected inside its marks with two spaces, so a name cannot end its value early and add a key of
// its own.
const std::string W = "\x7F";

// A parameter stack of ints and texts, in push order; the texts stay alive with it.
class FPacket {
public:
    // Empty braces, as in FPacket p{}, select this constructor and not the list one, so both
    // spellings give a stack with no values.
    FPacket() = default;
    // Takes numbers and texts mixed, so a packet reads as one line in a test: FPacket{u"Orrik", 1}
    // is the text followed by the number. A text is passed as a pointer, so a string built at run
    // time has to be a named local that lives as long as the packet.
    FPacket(std::initializer_list<std::variant<INT, const char16_t*>> values) {
        for (const auto& v : values) {
            // The variant has to be opened with the type it holds, since std::get throws on the
            // other one. It also selects the PushBack overload, so a number is stored as a number
            // and a text as a text.
            if (std::holds_alternative<INT>(v))
                Stack.PushBack(std::get<INT>(v));
            else
                Stack.PushBack(std::get<const char16_t*>(v));
        }
    }
    // Lets a test hand the whole packet to an operation that takes a QxParamStack reference. The
    // operation then moves the read position of this very stack, which is why tests can ask
    // afterwards how many values were popped, and why a packet that has been read is not used for
    // a second call.
    operator QxParamStack&() { return Stack; }
    QxParamStack Stack;
};

// Builds the line the recording script is expected to hold for one event: Event(300,
// "LevelDiff=-3") gives OnEvent(300, "LevelDiff=-3"). Without a text the quotes stay and are
// empty, which is how an event without keys is expected.
std::string Event(INT id, const std::string& text = "") { return "OnEvent(" + std::to_string(id) + ", \"" + text + "\")"; }
std::string Str(const std::string& value) { return W + value + W; }

// Runs tables of console calls and compares what a listening script recorded. A test prepares game
// data, packets and the player, then hands RunCases a list of calls; each call goes to the one
// console of the fixture, and the recorded events are taken and compared before the next call.
// Console, store and global flags are not reset between the rows of a test, so the order of rows
// matters wherever an earlier row stores something. Checks on the store, the dialogs or the sent
// requests follow the table, outside RunCases.
class ConsolePacketsWorldTest : public ConsoleScriptedTest {
protected:
    struct Case {
        // Put into the failure trace, so a mismatch names its row. The pointer is only borrowed;
        // the rows pass string literals.
        const char* Name;
        // The call to make. PACKET captures by reference, so packets and records named in a row
        // must outlive the RunCases call, and the arguments are evaluated when the row runs, not
        // when the table is built.
        std::function<void(UQxConsoleWnd*)> Call;
        // The complete list in the order raised. An empty list is a claim of its own: none of the
        // ids listened to may be raised by the call.
        std::vector<std::string> Events;
    };
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        // The script hears just the ids registered here, so an id missing from the list would make
        // a row fail that expects it and let a row pass that expects nothing. Tests that need
        // further ids, such as 540, 1200 or 2900, register them with their own Listen call.
        Listen({70,   180,  190,  200,  210,  220,  230,  240,  250,  280,  290,  300,  320,  330,  340,  350,
                370,  380,  390,  400,  410,  420,  430,  440,  450,  460,  470,  480,  490,  500,  520,  550,
                580,  700,  710,  720,  740,  750,  760,  770,  950,  960,  970,  980,  1010, 1020, 1040, 1050,
                1060, 1070, 1080, 1090, 1100, 1110, 1120, 1130, 1140, 1150, 1160, 1170, 1180, 1450, 1460, 1470,
                1480, 1490, 1530, 1540, 1550, 1560, 1570, 1580, 1590, 1610, 1620, 1730, 1740, 1750, 1790, 1800,
                1810, 1840, 1850, 1860, 1940, 2140, 2150, 2160, 2170, 2180, 2190, 2210, 2220, 2230, 2240, 2250,
                2260, 2270, 2300, 2320, 2330, 2340, 2350, 2360, 2370, 2380, 2390, 2400, 2401, 2402, 2410, 2450,
                2460, 2470, 2480, 2700, 2710, 2720, 2730, 2740, 2750, 2840, 2850});
        // The items the game data knows. The tests rely on 78, 9999 and -4 being absent: items
        // with those ids bring no item event, and a cursed weapon without a record is listed
        // without its name.
        FGameDataBuilder(*GQxGameData).Item(301, u"Ember Kibble", u"icon.kibble").Item(77, u"Gloomfang");
        // Drops whatever was recorded while setting up, so that a test making a call of its own
        // starts with an empty list.
        UTestScript::Reset();
    }
    // Runs the rows in order on the same console. State left by one row is seen by the next; the
    // party test uses this to add the same member twice.
    void RunCases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            // Emptied before each call, so the comparison below sees the events of this row alone.
            UTestScript::Reset();
            c.Call(Console);
            // Compares number, order and full text at once: an extra event, a swapped pair or one
            // differing key fails the row. EXPECT is used, so the remaining rows still run.
            EXPECT_EQ(TakeEvents(), c.Events);
        }
    }
    // Gives the data manager of the console under test, so that what a packet stored can be
    // checked as well as what it announced.
    KtDataManager& Store() { return *Console->GetDataManager(); }
};

// Expands to two initialisers of a Case, the operation's name as text and a closure calling it, so
// the trace cannot differ from what is called. PACKET(OpenPetStatus, 1) becomes "OpenPetStatus"
// and a lambda calling c->OpenPetStatus(1).
#define PACKET(Name, ...) #Name, [&](UQxConsoleWnd* c) { c->Name(__VA_ARGS__); }

// Builds the expected item keys with KWndUtil's own conversion. The item rows therefore check that
// the right record reaches the event, with extra keys such as WorkType after it, and not how the
// item keys themselves are spelled.
FString ItemKeys(const ItemPacketData& item) {
    KtParam param;
    KWndUtil::ItemInfoToKtParam(item, param);
    return param.GetString();
}

// Covers single-value notices and the filters in front of some of them. Gauge updates pass on
// whatever id they are given, selected or not, while the target status is raised just for the
// selected object. A skill use without an attacker raises nothing. The two result codes differ: A
// is raised for 0 and not for -1, B for 0 and -1 but not for 1 or -2.
TEST_F(ConsolePacketsWorldTest, GaugesTargetStatusAndCombatNotices) {
    MakePlayer();
    // Object 40 becomes the target, so OnTargetStatusUpdate(40) raises event 980 while 41, 0 and
    // -40 raise nothing.
    Select(40, u"Wrenna", 0);
    User attacker, defender;
    attacker.ObjectId = 7;
    attacker.Name = u"Orrik";
    defender.ObjectId = 9;
    defender.Name = u"Pell";
    RunCases({
        {PACKET(ReceiveTargetLevelDiff, -3), {Event(300, "LevelDiff=-3")}},
        {PACKET(OnUpdateHPbarEachWindow, 12, 480), {Event(190, "ServerID=12 CurrentHP=480")}},
        {PACKET(OnUpdateMaxHPbarEachWindow, 12, 900), {Event(200, "ServerID=12 MaxHP=900")}},
        {PACKET(OnUpdateMPbarEachWindow, 5, 33), {Event(210, "ServerID=5 CurrentMP=33")}},
        {PACKET(OnUpdateMaxMPbarEachWindow, 5, 60), {Event(220, "ServerID=5 MaxMP=60")}},
        {PACKET(OnUpdateCPbarEachWindow, 99999, 1), {Event(230, "ServerID=99999 CurrentCP=1")}},
        {PACKET(OnUpdateMaxCPbarEachWindow, 99999, 2), {Event(240, "ServerID=99999 MaxCP=2")}},
        {PACKET(OnTargetStatusUpdate, 40), {Event(980)}},
        {PACKET(OnTargetStatusUpdate, 41), {}},
        {PACKET(OnTargetStatusUpdate, 0), {}},
        {PACKET(OnTargetStatusUpdate, -40), {}},
        {PACKET(ClearAbnormalStatusList), {Event(950, "Max=0")}},
        {PACKET(ClearTimedAbnormalStatusList), {Event(970, "Max=0")}},
        {PACKET(ClearUntimedAbnormalStatusList), {Event(960, "Max=0")}},
        {PACKET(OnReceiveMagicSkillUse, &attacker, &defender, 1204), {Event(290, "AttackerID=7 DefenderID=9 SkillID=1204")}},
        {PACKET(OnReceiveMagicSkillUse, nullptr, &defender, 1204), {}},
        {PACKET(OnAttack, &attacker, &defender, 1, 0, 1),
         {Event(280, "AttackerID=7 AttackerName=" + Str("Orrik") + " DefenderID=9 DefenderName=" + Str("Pell") +
                         " Miss=1 ShieldDefense=0 Critical=1")}},
        {PACKET(OnUserInfoUpdate, 3), {Event(180)}},
        {PACKET(OnPetInfoUpdate, 3), {Event(250)}},
        {PACKET(ReceiveResultCodeA, 0), {Event(2470)}},
        {PACKET(ReceiveResultCodeA, -1), {}},
        {PACKET(ReceiveResultCodeB, 0), {Event(2480)}},
        {PACKET(ReceiveResultCodeB, -1), {Event(2480)}},
        {PACKET(ReceiveResultCodeB, 1), {}},
        {PACKET(ReceiveResultCodeB, -2), {}},
    });
    // Nothing selected: the target's status concerns no one.
    World->Controller->Target = nullptr;
    // The call below does not go through RunCases, so the record has to be emptied by hand first.
    UTestScript::Reset();
    Console->OnTargetStatusUpdate(40);
    EXPECT_TRUE(TakeEvents().empty());
}

// Checks the requests an action number leads to. Action 4 asks for the next object and passes the
// selected id so that it can be skipped, or -1 when nothing is selected; action 5 asks for the
// nearest one. Both use a range of 200. Action 6 without a selection, and action 7, must ask for
// nothing.
TEST_F(ConsolePacketsWorldTest, TargetActionsAskForTargetsAndAssist) {
    MakePlayer();
    const struct {
        const char* Name;
        bool Selected;
        INT Action;
        std::vector<std::string> Sent;
    } cases[] = {
        {"next target, nothing selected", false, 4, {"GetNextObject(200.000000, -1)"}},
        {"next target other than the selected", true, 4, {"GetNextObject(200.000000, 40)"}},
        {"target in range", false, 5, {"GetNearestObject(200.000000, -1)"}},
        {"assist with nothing selected", false, 6, {}},
        {"another action", true, 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the target an earlier row selected, otherwise the rows marked as having no
        // selection would start with object 40.
        World->Controller->Target = nullptr;
        if (c.Selected) Select(40, u"Wrenna", 0);
        // Cleared after the selection and right before the call, so that requests made while
        // selecting are not counted.
        Network->Net.Recorder.ClearCalls();
        Console->DoTargetAction(c.Action);
        std::vector<std::string> sent;
        // Keeps just the three kinds of request this test is about; rfind with position 0 is a
        // starts-with test. Other recorded calls are ignored, so this test says nothing about
        // them.
        for (const std::string& s : Sent())
            if (s.rfind("GetNextObject", 0) == 0 || s.rfind("GetNearestObject", 0) == 0 || s.rfind("RequestAction", 0) == 0)
                sent.push_back(s);
        EXPECT_EQ(sent, c.Sent);
    }
}

// Checks the layouts of the clan packets: which value ends up under which key, how many values are
// popped, and what happens when a list is shorter than announced or a text is empty. The order of
// keys in an event often differs from the order in the packet, so each layout has to be read from
// the packet and its event together.
TEST_F(ConsolePacketsWorldTest, ClanPackets) {
    // The values differ where possible, so a swapped pair shows up: 77 is the crest, 3 the skill
    // level, 2 the castle, 4 the rank and 900 the name value. The empty text after 12 is the
    // alliance name; an empty text gets no key, so the event goes from AllianceID straight to
    // AllianceCrestID.
    FPacket info{5, 0, u"Ashen Vow", u"Tamsin", 77, 3, 2, 0, 4, 900, 1, 0, 12, u"", 0, 1};
    // A count followed by pairs of skill and level: 2, then 101 at level 3 and 102 at level 1.
    FPacket skills{2, 101, 3, 102, 1};
    FPacket noSkills{0};
    // Announces three skills but holds one. The event must carry Count=1, the number really read,
    // and the log must say that 1 of 3 entries was there.
    FPacket shortSkills{3, 101, 3};
    FPacket skill{240, 2};
    FPacket grades{1, 6, 14};
    FPacket member{u"Wrenna", 40, 12, 1, 3, 8802, 100};
    // Nearly the same values as the single member packet, but with the clan type in front and a
    // HaveMaster flag at the end, so the two layouts cannot share one reader.
    FPacket multiple{100, u"Wrenna", 40, 12, 1, 3, 8802, 1};
    FPacket update{u"Wrenna", 41, 12, 1, 3, 8802, 100, 0};
    // A grade and a name, then the 32 power values pushed by the loop below, alternating 0 and 1
    // so that a shift by one place would change every key.
    FPacket power{4, u"Sentries"};
    for (INT i = 0; i < 32; ++i) power.Stack.PushBack(i % 2);
    // One value too many. It has to stay on the stack, which the read position of 34 (grade, name
    // and 32 powers) confirms further down.
    power.Stack.PushBack(1234);
    FPacket memberInfo{0, u"Wrenna", u"Quill", 6, u"Watch", u"Tamsin"};
    // The first value tells the two war packets apart: -1 marks the head of the list, which raises
    // 470 with the condition 2, while the entry below starts with 0 and raises 460. The trailing
    // 99 in both must not be read.
    FPacket warHead{-1, 2, 99};
    FPacket warEntry{0, 1, u"Salt Court", 2, 30, 99};
    FPacket sub{5, 100, u"Ashen Guard", u"Orrik"};
    // Has every one of the seven low bits set, so rights would certainly be visible if the packet
    // were applied. It is used while no player exists yet.
    FPacket early{0x7F};
    FPacket setPower{3, 1};
    // Just the last power is set, and to 8 instead of 1: this shows that the values are passed on
    // as numbers, not reduced to flags, and that the 32nd one is reached.
    for (INT i = 0; i < 32; ++i) setPower.Stack.PushBack(i == 31 ? 8 : 0);
    // Fields left unset are expected as 0 in the event. The clan name is set too, yet the update
    // event 330 has no key for it; it does carry the large crest, which the full clan info does
    // not.
    FClanRecord clan;
    clan.ClanId = 5;
    clan.ClanName = u"Ashen Vow";
    clan.CrestId = 77;
    clan.AllianceName = u"Lantern Pact";
    clan.LargeCrestId = 9;
    std::string powers;
    for (INT i = 0; i < 32; ++i) powers += " PowerValue" + std::to_string(i) + "=" + std::to_string(i % 2);
    std::string setPowers;
    for (INT i = 0; i < 32; ++i) setPowers += " PowerValue" + std::to_string(i) + "=" + (i == 31 ? "8" : "0");
    // The expected log line is announced before the table runs, since the short skill packet
    // writes it during its row.
    Log->ExpectLine(u"ReceivePledgeSkillList: the packet ends after 1 of the 3 entries it announces");
    RunCases({
        {PACKET(ReceivePledgeInfo, info),
         {Event(320, "ClanID=5 ClanType=0 ClanName=" + Str("Ashen Vow") + " ClanMasterName=" + Str("Tamsin") +
                         " CrestID=77 SkillLevel=3 CastleID=2 AgitID=0 ClanRank=4 ClanNameValue=900 Status=1 Guilty=0 "
                         "AllianceID=12 AllianceCrestID=0 InWar=1")}},
        {PACKET(ReceivePledgeSkillList, skills), {Event(490, "Count=2 SkillID0=101 SkillLevel0=3 SkillID1=102 SkillLevel1=1")}},
        {PACKET(ReceivePledgeSkillList, noSkills), {Event(490, "Count=0")}},
        {PACKET(ReceivePledgeSkillList, shortSkills), {Event(490, "Count=1 SkillID0=101 SkillLevel0=3")}},
        {PACKET(ReceivePledgeSkillAdd, skill), {Event(500, "SkillID=240 SkillLevel=2")}},
        {PACKET(ReceiveSetAcademyMaster, 8), {Event(390)}},
        {PACKET(ReceivePledgePowerGradeList, grades), {Event(350, "Count=1 GradeID0=6 GradeMemberCount0=14")}},
        {PACKET(ReceivePledgeInfoUpdate, clan),
         {Event(330, "ClanID=5 CrestID=77 SkillLevel=0 CastleID=0 AgitID=0 ClanRank=0 ClanNameValue=0 Status=0 Guilty=0 "
                     "AllianceID=0 AllianceName=" + Str("Lantern Pact") + " AllianceCrestID=0 InWar=0 LargeCrestID=9")}},
        {PACKET(ReceivePledgeMemberList), {Event(420)}},
        {PACKET(DeleteAllPledgeMember), {Event(420)}},
        {PACKET(AddPledgeMember, member),
         {Event(400, "Name=" + Str("Wrenna") + " Level=40 Class=12 Gender=1 Race=3 ID=8802 ClanType=100")}},
        {PACKET(AddPledgeMemberMultiple, multiple),
         {Event(410, "ClanType=100 Name=" + Str("Wrenna") + " Level=40 Class=12 Gender=1 Race=3 ID=8802 HaveMaster=1")}},
        {PACKET(UpdatePledgeMember, update),
         {Event(440, "Name=" + Str("Wrenna") + " Level=41 Class=12 Gender=1 Race=3 ID=8802 PledgeType=100 HaveMaster=0")}},
        {PACKET(DeletePledgeMember, u"Wrenna"), {Event(450, "Name=" + Str("Wrenna"))}},
        {PACKET(DeletePledgeMember, nullptr), {Event(450)}},
        {PACKET(ReceivePledgePower, power), {Event(380, "Grade=4 Name=" + Str("Sentries") + powers)}},
        {PACKET(ReceivePledgeMemberInfo, memberInfo),
         {Event(430, "ClanType=0 Name=" + Str("Wrenna") + " NickName=" + Str("Quill") + " GradeID=6 OrderName=" +
                         Str("Watch") + " MasterName=" + Str("Tamsin"))}},
        {PACKET(ReceivePledgeWarList, warHead), {Event(470, "Condition=2")}},
        {PACKET(ReceivePledgeWarList, warEntry), {Event(460, "Page=1 ClanName=" + Str("Salt Court") + " Type=2 Period=30")}},
        {PACKET(ReceiveSubPledgeCreated, sub),
         {Event(480, "ClanID=5 ClanType=100 ClanName=" + Str("Ashen Guard") + " MasterName=" + Str("Orrik"))}},
        {PACKET(SetPledgePower, setPower), {Event(370, "GradeID=3 Command=1" + setPowers)}},
        // Before the player's record exists the rights go nowhere.
        {PACKET(ReceivePledgeMyAuth, early), {}},
    });
    // The power packet pops exactly 34 values, whatever follows; the war head pops two.
    EXPECT_EQ(power.Stack.GetReadPos(), 34);
    EXPECT_EQ(warHead.Stack.GetReadPos(), 2);
    // Five values make an entry: the leading 0, page, clan name, type and period. The 99 stays
    // unread.
    EXPECT_EQ(warEntry.Stack.GetReadPos(), 5);

    // Created only now, because the last row of the table needs a console without a player record.
    User& player = MakePlayer();
    player.IsPledgeMasterFlag = 1;
    // 0x4B is binary 1001011, so bits 0, 1, 3 and 6 are set. Read from the lowest bit up that
    // gives 1 1 0 1 0 0 1, the values expected for Join, NickName, ClanCrest, War, Grade,
    // ManageMaster and OustMember.
    FPacket auth{0x4B};
    UTestScript::Reset();
    Console->ReceivePledgeMyAuth(auth);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{Event(
                                340, "ClanMaster=1 Join=1 NickName=1 ClanCrest=0 War=1 Grade=0 ManageMaster=0 OustMember=1")});
    // The mask is also stored whole on the player, not just taken apart for the event.
    EXPECT_EQ(player.PledgePower, 0x4Bu);
}

// Checks which message number each answer leads to. The operations do not agree on what counts as
// success: 309, 193InRed and 525 take a negative flag as nonzero and show the first message, 311
// and 313 show nothing for -1, and 307, 308 and 314 speak up for 0 alone. The second message is
// not always the next number either: 197 pairs with 1120, 313 with 228, 200 with 316 and 203 with
// 318. Check the row before merging two of them.
TEST_F(ConsolePacketsWorldTest, ResultMessagesShowTheirFixedSystemMessages) {
    // Gives every number the table expects a record in the game data. A new row with another
    // number needs it added here as well.
    for (INT n : {189, 190, 193, 194, 197, 199, 200, 202, 203, 228, 305, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316,
                  317, 318, 517, 518, 519, 520, 521, 522, 523, 524, 525, 526, 1120})
        FGameDataBuilder(*GQxGameData).SystemMsg(n, u"Notice.");
    // A fixed system message is heard as event 580 with its number, whatever its text is.
    auto shown = [](INT n) { return Event(580, "Index=" + std::to_string(n)); };
    RunCases({
        {PACKET(ReceiveResultMessage307, 0), {shown(307)}},
        {PACKET(ReceiveResultMessage307, 1), {}},
        {PACKET(ReceiveCreatePledge, 1), {shown(189)}},
        {PACKET(ReceiveCreatePledge, 0), {shown(190)}},
        {PACKET(ReceiveResultMessage309, -4), {shown(309)}},
        {PACKET(ReceiveResultMessage309, 0), {shown(310)}},
        {PACKET(ReceiveResultMessage193, 2), {shown(193)}},
        {PACKET(ReceiveResultMessage193, 0), {shown(194)}},
        {PACKET(ReceiveResultMessage193InRed, -1), {shown(193)}},
        {PACKET(ReceiveResultMessage193InRed, 0), {shown(194)}},
        {PACKET(ReceiveResultMessage308, 0), {shown(308)}},
        {PACKET(ReceiveResultMessage308, 3), {}},
        {PACKET(ReceiveResultMessage197, 1), {shown(197)}},
        {PACKET(ReceiveResultMessage197, 0), {shown(1120)}},
        {PACKET(ReceiveFixedMessage199), {shown(199)}},
        {PACKET(ReceiveResultMessage311, 2), {shown(311)}},
        {PACKET(ReceiveResultMessage311, 0), {shown(312)}},
        {PACKET(ReceiveResultMessage311, -1), {}},
        {PACKET(ReceiveResultMessage313, 1), {shown(313)}},
        {PACKET(ReceiveResultMessage313, 0), {shown(228)}},
        {PACKET(ReceiveResultMessage313, -1), {}},
        {PACKET(ReceiveResultMessage314, 0), {shown(314)}},
        {PACKET(ReceiveResultMessage314, 1), {}},
        {PACKET(ReceiveResultMessage315, 0), {shown(315)}},
        {PACKET(ReceiveResultMessage305, 0), {shown(305)}},
        {PACKET(ReceiveResultMessage305, -1), {}},
        {PACKET(ReceiveResultMessage317, 0), {shown(317)}},
        {PACKET(ReceiveFixedMessage202), {shown(202)}},
        {PACKET(ReceiveFixedMessage203), {shown(203)}},
        {PACKET(ReceiveResultMessage517, 5), {shown(517)}},
        {PACKET(ReceiveResultMessage517, 0), {shown(518)}},
        {PACKET(ReceiveResultMessage525, -9), {shown(525)}},
        {PACKET(ReceiveResultMessage525, 0), {shown(526)}},
        // The answers with a stack: its first value is the flag; the values after it are not read.
        {"ReceiveResultMessage200", [](UQxConsoleWnd* c) { FPacket p{1, 0}; c->ReceiveResultMessage200(p); }, {shown(200)}},
        {"ReceiveResultMessage200", [](UQxConsoleWnd* c) { FPacket p{0, 1}; c->ReceiveResultMessage200(p); }, {shown(316)}},
        {"ReceiveResultMessage203", [](UQxConsoleWnd* c) { FPacket p{-2}; c->ReceiveResultMessage203(p); }, {shown(203)}},
        {"ReceiveResultMessage203", [](UQxConsoleWnd* c) { FPacket p{0}; c->ReceiveResultMessage203(p); }, {shown(318)}},
        {"ReceiveResultMessage523", [](UQxConsoleWnd* c) { FPacket p{7}; c->ReceiveResultMessage523(p); }, {shown(523)}},
        {"ReceiveResultMessage523", [](UQxConsoleWnd* c) { FPacket p{0}; c->ReceiveResultMessage523(p); }, {shown(524)}},
        {"ReceiveResultMessage521", [](UQxConsoleWnd* c) { FPacket p{1}; c->ReceiveResultMessage521(p); }, {shown(521)}},
        {"ReceiveResultMessage521", [](UQxConsoleWnd* c) { FPacket p{0, 5}; c->ReceiveResultMessage521(p); }, {shown(522)}},
        {"ReceiveResultMessage519", [](UQxConsoleWnd* c) { FPacket p{1}; c->ReceiveResultMessage519(p); }, {shown(519)}},
        {"ReceiveResultMessage519", [](UQxConsoleWnd* c) { FPacket p{0}; c->ReceiveResultMessage519(p); }, {shown(520)}},
        // An empty stack reads 0 for the flag.
        {"ReceiveResultMessage519", [](UQxConsoleWnd* c) { FPacket p{}; c->ReceiveResultMessage519(p); }, {shown(520)}},
    });
}

// The tutorial's page, question mark and close notice, and the community board: each a numbered
// event with its keys; the board's texts only when it is shown, an empty one left out.
TEST_F(ConsolePacketsWorldTest, TutorialPagesAndTheBoardRaiseTheirEventsWithTheirKeys) {
    // These four ids are not in the fixture's common list and are needed for this test alone.
    Listen({2430, 1510, 2440, 1200});
    // With its tags the page is 3026 characters long (12 + 3000 + 14). A length limit such as the
    // 255 characters applied to siege names must not touch it.
    const std::string page(3000, 'x');
    const FString longPage = FString::FromUtf8(("<html><body>" + page + "</body></html>").c_str());
    RunCases({
        {PACKET(ReceiveTutorialShowHtml, u"<html><body>Welcome, traveller.</body></html>"),
         {Event(2430, "HtmlString=" + Str("<html><body>Welcome, traveller.</body></html>"))}},
        // A long page is one value, whole.
        {PACKET(ReceiveTutorialShowHtml, *longPage), {Event(2430, "HtmlString=" + Str(longPage.ToUtf8()))}},
        {PACKET(ReceiveTutorialShowQuestionMark, 17), {Event(1510, "QuestionID=17")}},
        {PACKET(ReceiveTutorialCloseHtml), {Event(2440)}},
        // Hidden: "OK" 0 alone; the stack is not read.
        {"ShowBoardPacket",
         [](UQxConsoleWnd* c) {
             FPacket p{u"bypass _bbshome", u"", u"", u"", u"", u"", u"", u"", u"board.example"};
             c->ShowBoardPacket(0, p);
         },
         {Event(1200, "OK=0")}},
        // Shown: the eight commands and the address in their order; an empty command is left out.
        {"ShowBoardPacket",
         [](UQxConsoleWnd* c) {
             // The third command is empty. It loses its key but keeps its place: the fourth text
             // is still Command4 and does not move up to Command3.
             FPacket p{u"bypass _bbshome", u"bypass _bbsgetfav", u"", u"bypass _bbsclan", u"bypass _bbsmemo",
                       u"bypass _bbsmail", u"bypass _bbsfriends", u"bypass _bbsaddfav", u"board.example"};
             p.Stack.TopString();  // read once already: the operation starts the stack again
             c->ShowBoardPacket(1, p);
         },
         {Event(1200, "OK=1 Command1=" + Str("bypass _bbshome") + " Command2=" + Str("bypass _bbsgetfav") +
                          " Command4=" + Str("bypass _bbsclan") + " Command5=" + Str("bypass _bbsmemo") +
                          " Command6=" + Str("bypass _bbsmail") + " Command7=" + Str("bypass _bbsfriends") +
                          " Command8=" + Str("bypass _bbsaddfav") + " Address=" + Str("board.example"))}},
    });
}

// Checks the duel packets, whose events spell the same idea differently: 2740 has ID while 2750
// has id. Scripts look keys up by name, so the comparison is on the exact spelling.
TEST_F(ConsolePacketsWorldTest, DuelPackets) {
    FPacket ask{u"Orrik", 1};
    // An opponent without a name still raises the event; the userName key is left out and type=0
    // is kept, since just empty texts are dropped and not zero numbers.
    FPacket unnamed{u"", 0};
    FPacket step{2};
    FPacket step2{3};
    FPacket step3{4};
    // Name, id, class and level, then the current and maximum value of HP, MP and CP in that
    // order. Six different numbers make a swapped pair visible.
    FPacket status{u"Orrik", 7, 12, 40, 100, 200, 30, 60, 10, 20};
    FPacket side{u"Pell", 9, 1};
    RunCases({
        {PACKET(ReceiveDuelAskStart, ask), {Event(2700, "userName=" + Str("Orrik") + " type=1")}},
        {PACKET(ReceiveDuelAskStart, unnamed), {Event(2700, "type=0")}},
        {PACKET(ReceiveDuelStep1, step), {Event(2710, "type=2")}},
        {PACKET(ReceiveDuelStep2, step2), {Event(2720, "type=3")}},
        {PACKET(ReceiveDuelStep3, step3), {Event(2730, "type=4")}},
        {PACKET(ReceiveDuelUserInfo, status),
         {Event(2740, "userName=" + Str("Orrik") +
                          " ID=7 class=12 level=40 currentHP=100 maxHP=200 currentMP=30 maxMP=60 currentCP=10 maxCP=20")}},
        {PACKET(ReceiveDuelMember, side), {Event(2750, "userName=" + Str("Pell") + " id=9 bEnemy=1")}},
    });
}

// Checks siege information, the attacker and defender lists and the travel list. Both siege lists
// use the same event ids for begin, entry and end (1460, 1470 and 1480) and are told apart by
// Type, 0 for attackers and 1 for defenders.
TEST_F(ConsolePacketsWorldTest, SiegeAndDestinationPackets) {
    // In the packet the clan's name comes before its master's, while the event gives OwnerName
    // first and the clan after it.
    FPacket info{3, 1, 5, u"Ashen Vow", u"Tamsin", 12, u"Lantern Pact", 1000, 2000};
    info.Stack.TopInt();  // the operation starts from the first value whatever was read
    FPacket attacker{5, u"Ashen Vow", u"Tamsin", 77, 1500, 12, u"Lantern Pact", u"Orrik"};
    // A defender has one value more than an attacker, the status 2 after the time 1600, and it
    // appears as the last key. The alliance is absent: its id is sent as 0 and both empty names
    // lose their keys.
    FPacket defender{6, u"Salt Court", u"Pell", 78, 1600, 2, 0, u"", u""};
    // Longer than the 255 characters a siege text may have. The event must carry the first 255 and
    // the log must give the real length of 300. Being a named local, it keeps the pointer put into
    // longInfo valid.
    const std::u16string longName(300, u'n');
    FPacket longInfo{3, 0, 5, longName.c_str(), u"", 0, u"", 0, 0};
    // The leading value is the place in the list. 0 starts a new list, so event 2140 comes before
    // the entry; with 1, as in the next packet, the entry comes alone.
    FPacket firstDestination{0, 14, u"Harbor of Seven Lamps"};
    FPacket nextDestination{1, 15, u"Quay"};
    const ItemPacketData item = MakeItemRecord(0, 70, 301, 2);
    // Class 9999 has no record in the game data. As the first item of a destination it still
    // raises 2160 with the price, but the item event 2170 does not follow.
    const ItemPacketData unknown = MakeItemRecord(0, 71, 9999, 1);
    Log->ExpectLine(u"ReceiveCastleSiegeInfo: a text of 300 characters is cut to 255");
    RunCases({
        {PACKET(ReceiveCastleSiegeInfo, info),
         {Event(1450, "CastleID=3 IsOwner=1 OwnerName=" + Str("Tamsin") + " ClanID=5 ClanName=" + Str("Ashen Vow") +
                          " AllianceID=12 AllianceName=" + Str("Lantern Pact") + " NowTime=1000 SiegeTime=2000")}},
        {PACKET(ReceiveCastleSiegeInfo, longInfo),
         {Event(1450, "CastleID=3 IsOwner=0 ClanID=5 ClanName=" + Str(std::string(255, 'n')) +
                          " AllianceID=0 NowTime=0 SiegeTime=0")}},
        {PACKET(AddSiegeAttackerClan, attacker),
         {Event(1470, "Type=0 ClanID=5 ClanName=" + Str("Ashen Vow") + " ClanMasterName=" + Str("Tamsin") +
                          " ClanCrestID=77 AllianceID=12 AllianceName=" + Str("Lantern Pact") +
                          " AllianceMasterName=" + Str("Orrik") + " ProposeTime=1500")}},
        {PACKET(AddSiegeDefenderClan, defender),
         {Event(1470, "Type=1 ClanID=6 ClanName=" + Str("Salt Court") + " ClanMasterName=" + Str("Pell") +
                          " ClanCrestID=78 AllianceID=0 ProposeTime=1600 Status=2")}},
        {PACKET(ReceiveSiegeTimeID, 4), {Event(1490, "TimeID=4")}},
        {PACKET(BeginSiegeAttackerList), {Event(1460, "Type=0")}},
        {PACKET(BeginSiegeDefenderList), {Event(1460, "Type=1")}},
        {PACKET(EndSiegeAttackerList), {Event(1480, "Type=0")}},
        {PACKET(EndSiegeDefenderList), {Event(1480, "Type=1")}},
        {PACKET(AddDestination, firstDestination), {Event(2140), Event(2150, "id=14 name=" + Str("Harbor of Seven Lamps"))}},
        {PACKET(AddDestination, nextDestination), {Event(2150, "id=15 name=" + Str("Quay"))}},
        {PACKET(AddDestinationItem, 0, 14, 5000, item),
         {Event(2160, "adena=5000 destinationID=14"), Event(2170, ItemKeys(item).ToUtf8())}},
        {PACKET(AddDestinationItem, 1, 14, 5000, item), {Event(2170, ItemKeys(item).ToUtf8())}},
        {PACKET(AddDestinationItem, 0, 14, 5000, unknown), {Event(2160, "adena=5000 destinationID=14")}},
    });
}

// Follows one party through the store: add, add again, update, remove, add once more, clear. The
// rows depend on each other, since the member count in event 520 comes from what the earlier rows
// left behind.
TEST_F(ConsolePacketsWorldTest, PartyPacketsKeepTheStoredParty) {
    // Master 1, member 20, routing type 0 and the name, then current and maximum CP, HP and MP,
    // then level 33 and class 12. The event names the class before the level, so the last two are
    // easily mixed up.
    FPacket add{1, 20, 0, u"Wrenna", 10, 20, 300, 400, 50, 60, 33, 12, 0, 0};
    // The same member 20 with other numbers throughout, so it can be told which packet's values
    // were stored and which were sent to the scripts.
    FPacket again{1, 20, 0, u"Wrenna", 1, 2, 3, 4, 5, 6, 7, 8, 0, 0};
    FPacket update{20, u"Wrenna", 11, 21, 301, 401, 51, 61, 34, 12};
    // Nobody in the party has the id 99. The event is raised all the same, but no member may be
    // added; the count is checked to be 1 afterwards.
    FPacket stranger{99, u"Nobody", 1, 1, 1, 1, 1, 1, 1, 1};
    FPacket remove{20, 0};
    // A fresh packet with the values of the first one, because that one has already been read to
    // the end of what the operation needs.
    FPacket readd{1, 20, 0, u"Wrenna", 10, 20, 300, 400, 50, 60, 33, 12, 0, 0};
    FPacket all{0};
    RunCases({
        {PACKET(PartyAddMemberPacket, add),
         {Event(550),
          Event(1140, "MasterID=1 RoutingType=0 Name=" + Str("Wrenna") +
                          " ID=20 CurCP=10 MaxCP=20 CurHP=300 MaxHP=400 CurMP=50 MaxMP=60 ClassID=12 Level=33"),
          Event(520, "PartyMemberCount=1")}},
        // A member added twice keeps the first values; the event carries the new ones.
        {PACKET(PartyAddMemberPacket, again),
         {Event(550),
          Event(1140, "MasterID=1 RoutingType=0 Name=" + Str("Wrenna") +
                          " ID=20 CurCP=1 MaxCP=2 CurHP=3 MaxHP=4 CurMP=5 MaxMP=6 ClassID=8 Level=7"),
          Event(520, "PartyMemberCount=1")}},
    });
    // Looked up once and kept across the update below, so the later checks also show that the
    // update changes the stored record in place. It is not used any more once the member has been
    // removed.
    const KtPartyMemberInfo* held = Store().GetPartyMemberInfoWithCreatureID(20);
    ASSERT_NE(held, nullptr);
    // 50, 20 and 33 come from the first packet. The second one would have left 5, 2 and 7.
    EXPECT_EQ(held->GetCurMP(), 50);
    EXPECT_EQ(held->GetMaxCP(), 20);
    EXPECT_EQ(held->GetLevel(), 33);
    RunCases({
        {PACKET(PartyUpdateMemberPacket, update),
         {Event(1150, "Name=" + Str("Wrenna") + " ID=20 CurCP=11 MaxCP=21 CurHP=301 MaxHP=401 CurMP=51 MaxMP=61 ClassID=12 Level=34")}},
        {PACKET(PartyUpdateMemberPacket, stranger),
         {Event(1150, "Name=" + Str("Nobody") + " ID=99 CurCP=1 MaxCP=1 CurHP=1 MaxHP=1 CurMP=1 MaxMP=1 ClassID=1 Level=1")}},
    });
    EXPECT_EQ(held->GetCurCP(), 11);
    EXPECT_EQ(held->GetMaxMP(), 61);
    EXPECT_EQ(Store().GetPartyMemberCount(), 1);
    // The member is removed and added again so that the final clear has somebody to remove; the
    // count must then drop from 1 to 0.
    RunCases({
        {PACKET(PartyDeleteMemberPacket, remove), {Event(1160, "ID=20"), Event(520, "PartyMemberCount=0")}},
        {PACKET(PartyAddMemberPacket, readd), {Event(550), Event(1140, "MasterID=1 RoutingType=0 Name=" + Str("Wrenna") +
                                                                        " ID=20 CurCP=10 MaxCP=20 CurHP=300 MaxHP=400 CurMP=50 MaxMP=60 ClassID=12 Level=33"),
                                             Event(520, "PartyMemberCount=1")}},
        {PACKET(PartyDeleteAllPacket, all), {Event(550), Event(1170), Event(520, "PartyMemberCount=0")}},
    });
    EXPECT_EQ(Store().GetPartyMemberCount(), 0);
}

// Checks the status list of a creature. The first value chooses the event: 0 gives 1180, 1 gives
// 1050 and 2 gives 1110, while 3 gives none.
TEST_F(ConsolePacketsWorldTest, AbnormalStatusesOfACreature) {
    // Kind 0, creature 20 and a count of 2, followed by skill, level and seconds for each entry.
    // The -1 seconds of the second entry are passed on as they are.
    FPacket buffs{0, 20, 2, 1040, 3, 1200, 1068, 1, -1};
    FPacket kind1{1, 21, 0};
    FPacket kind2{2, 22, 1, 5, 1, 30};
    FPacket kind3{3, 23, 1, 5, 1, 30};
    // Announces five entries and holds one, so the event must say Max=1 and list index 0 alone.
    FPacket shortList{0, 24, 5, 7, 1, 10};
    Log->ExpectLine(u"ReceiveAbnormalStatusOfMember: the packet ends after 1 of the 5 entries it announces");
    RunCases({
        {PACKET(ReceiveAbnormalStatusOfMember, buffs),
         {Event(1180, "Max=2 ID=20 SkillID_0=1040 Level_0=3 Sec_0=1200 SkillID_1=1068 Level_1=1 Sec_1=-1")}},
        {PACKET(ReceiveAbnormalStatusOfMember, kind1), {Event(1050, "Max=0 ID=21")}},
        {PACKET(ReceiveAbnormalStatusOfMember, kind2), {Event(1110, "Max=1 ID=22 SkillID_0=5 Level_0=1 Sec_0=30")}},
        {PACKET(ReceiveAbnormalStatusOfMember, kind3), {}},
        {PACKET(ReceiveAbnormalStatusOfMember, shortList), {Event(1180, "Max=1 ID=24 SkillID_0=7 Level_0=1 Sec_0=10")}},
    });
    // A kind without an event is still read through: three leading values and one entry of three
    // make 6.
    EXPECT_EQ(kind3.Stack.GetReadPos(), 6);
}

// Checks the room list, the room itself, its members and the waiting list. Repeated entries put
// their index behind each key, as in RoomNum_0 and RoomNum_1.
TEST_F(ConsolePacketsWorldTest, PartyMatchingPackets) {
    // Page 1 with two rooms of eight values each: number, leader, zone, lowest and highest level,
    // current and maximum members, name. The second name contains the marking byte followed by
    // something that looks like a key; it must arrive as plain text within RoomName_1.
    FPacket page{1, 2, 7, u"Orrik", 14, 20, 40, 3, 9, u"Deep Mines", 8, u"Pell", 15, 1, 80, 1, 5, u"x\x7F RoomNum_1=999"};
    FPacket emptyPage{3, 0};
    FPacket room{7, 9, 20, 40, 2, 14, u"Deep Mines"};
    // Membership type 1 and a count of 2, then six values for each member. The second has an empty
    // name, so MemberName_1 is missing while the other keys with that index stay.
    FPacket members{1, 2, 20, u"Wrenna", 12, 33, 14, 1, 21, u"", 13, 34, 14, 0};
    FPacket update{1, 21, u"Pell", 13, 35, 15, 0};
    FPacket waitStart{40, 2};
    FPacket waiting{u"Orrik", 12, 40};
    RunCases({
        {PACKET(OnListPartyWating, page),
         {Event(1570, "PageNum=1 RoomCount=2 RoomNum_0=7 Leader_0=" + Str("Orrik") +
                          " ZoneID_0=14 MinLevel_0=20 MaxLevel_0=40 CurMember_0=3 MaxMember_0=9 RoomName_0=" + Str("Deep Mines") +
                          " RoomNum_1=8 Leader_1=" + Str("Pell") +
                          " ZoneID_1=15 MinLevel_1=1 MaxLevel_1=80 CurMember_1=1 MaxMember_1=5 RoomName_1=" +
                          Str("x  RoomNum_1=999"))}},
        {PACKET(OnListPartyWating, emptyPage), {Event(1570, "PageNum=3 RoomCount=0")}},
        {PACKET(OnStartPartyMatch), {Event(1540)}},
        {PACKET(OnPartyRoomInfo, room),
         {Event(1550, "RoomNum=7 MaxMember=9 MinLevel=20 MaxLevel=40 LootingMethodID=2 ZoneID=14 RoomName=" + Str("Deep Mines"))}},
        {PACKET(OnExPartyRoomMember, members),
         {Event(1580, "MyMembershipType=1 MemberCount=2 MemberID_0=20 MemberName_0=" + Str("Wrenna") +
                          " ClassID_0=12 Level_0=33 ZoneID_0=14 MembershipType_0=1 MemberID_1=21 ClassID_1=13 Level_1=34 "
                          "ZoneID_1=14 MembershipType_1=0")}},
        {PACKET(OnExClosePartyRoom, 7), {Event(1560)}},
        {PACKET(OnExUpdatePartyRoomMember, update),
         {Event(1590, "UpdateType=1 MemberID=21 MemberName=" + Str("Pell") + " ClassID=13 Level=35 ZoneID=15 MembershipType=0")}},
        {PACKET(OnExListPartyMatchingWaitingRoomStart, waitStart), {Event(1610, "AllCount=40 Count=2")}},
        {PACKET(OnExListPartyMatchingWaitingRoom, waiting), {Event(1620, "Name=" + Str("Orrik") + " ClassID=12 Level=40")}},
    });
}

// Checks the invitation to a party room, which is asked in a dialog and not raised as an event.
// Without a name no dialog opens and no request goes out, unlike the clan invitation, which is
// refused on the player's behalf when it cannot be shown.
TEST_F(ConsolePacketsWorldTest, JoinRoomQuestionOpensTheSecondDialogBox) {
    // The question is built from this message with $s1 replaced by the inviter's name, so the
    // expected text depends on the wording given here.
    FGameDataBuilder(*GQxGameData).SystemMsg(1727, u"$s1 invites you to a party room.");
    FPacket nameless;
    Console->OnExAskJoinPartyRoom(nameless);
    KtGaraDialogBox* box = Console->GetSystemDialogBox(0);
    ASSERT_NE(box, nullptr);
    // -1 is the kind of a box that shows no dialog.
    EXPECT_EQ(box->GetKind(), -1);
    EXPECT_TRUE(TakeSent().empty());
    FPacket ask{u"Orrik"};
    Console->OnExAskJoinPartyRoom(ask);
    EXPECT_EQ(box->GetKind(), 89);
    EXPECT_EQ(box->GetMessage().ToUtf8(), "Orrik invites you to a party room.");
    EXPECT_TRUE(box->IsTimeBarShown());
    EXPECT_EQ(box->GetTimeBarLength(), 10000);
}

// Checks the pet's windows and its inventory in the store. OpenPetStatus treats 1 as one case and
// both 0 and 2 as the other, and ShowPetWindow turns any nonzero number into Show=1, as the row
// with 5 shows.
TEST_F(ConsolePacketsWorldTest, PetPacketsKeepThePetInventory) {
    const ItemPacketData item = MakeItemRecord(0, 70, 301, 2);
    const ItemPacketData unknown = MakeItemRecord(0, 71, 9999, 1);
    RunCases({
        {PACKET(OpenPetStatus, 1), {Event(1090)}},
        {PACKET(OpenPetStatus, 0), {Event(1010)}},
        {PACKET(OpenPetStatus, 2), {Event(1010)}},
        {PACKET(ClosePetStatus, 1), {Event(1100)}},
        {PACKET(ClosePetStatus, 0), {Event(1040)}},
        {PACKET(ShowPetWindow, 5), {Event(1020, "Show=1")}},
        {PACKET(ShowPetWindow, 0), {Event(1020, "Show=0")}},
        {PACKET(OnPetStatusUpdate, 1, 2), {Event(250)}},
        {PACKET(ReceiveRemainTime, 30, 600), {Event(1120, "RemainTime=30 MaxTime=600")}},
        {PACKET(ReceivePetInventoryItemList), {Event(1060)}},
        {PACKET(AddPetInventoryItem, item), {Event(1070, ItemKeys(item).ToUtf8())}},
        // An item the table lacks is kept but not announced.
        {PACKET(AddPetInventoryItem, unknown), {}},
        {PACKET(UpdatePetInventoryItem, 2, item), {Event(1080, ItemKeys(item).ToUtf8() + " WorkType=2")}},
    });
    // Both added items are held, the known one and the one without a record. The update with work
    // type 2 in the last row did not change the count.
    EXPECT_EQ(Store().PetInventoryGetCount(), 2);
    // The two calls below are also checked for their sounds, so earlier engine lines are dropped
    // first; the event record is emptied by hand because RunCases is not used.
    World->Engine->Log.Clear();
    UTestScript::Reset();
    Console->ClosePetWindow();
    Console->ClosePetWindowAgain();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{Event(1130), Event(1130)}));
    EXPECT_EQ(TakeEngineLines(), SoundLine(6) + "|" + SoundLine(6));
    RunCases({
        {PACKET(UpdatePetInventoryItem, 3, item), {Event(1080, ItemKeys(item).ToUtf8() + " WorkType=3")}},
        {PACKET(ReceivePetInventoryItemList), {Event(1060)}},
    });
    // The list packet came last. It starts a new list, so nothing from the old one may remain.
    EXPECT_EQ(Store().PetInventoryGetCount(), 0);
}

// Checks the views of another player's clan, quests, items and warehouse. They resemble the
// player's own packets but raise ids of their own, and none of it may end up in the player's
// inventory or the pet's, which the last two checks confirm.
TEST_F(ConsolePacketsWorldTest, GMViewPacketsChangeNoGameData) {
    FClanRecord clan;
    clan.ClanId = 5;
    clan.ClanName = u"Ashen Vow";
    clan.MasterName = u"Tamsin";
    // Set to show a difference between the packets: the event of this view has no key for the
    // large crest.
    clan.LargeCrestId = 9;
    // One value shorter than the player's own member packet: the clan type is missing, and
    // ClanType=0 is expected for it.
    FPacket member{u"Wrenna", 40, 12, 1, 3, 8802};
    // Moves the read position before the call. The event must still begin with the name, so the
    // operation has to start the stack again.
    member.Stack.TopInt();
    const ItemPacketData item = MakeItemRecord(0, 70, 301, 2);
    const ItemPacketData questItem = MakeItemRecord(3, 72, 77, 6);
    // A negative class id has no record either; neither the inventory view nor the warehouse view
    // may announce it.
    const ItemPacketData unknown = MakeItemRecord(0, 71, -4, 1);
    RunCases({
        {PACKET(GMViewReceivePledgeInfo, clan),
         {Event(2380, "ClanID=5 ClanType=0 ClanName=" + Str("Ashen Vow") + " ClanMasterName=" + Str("Tamsin") +
                          " CrestID=0 SkillLevel=0 CastleID=0 AgitID=0 ClanRank=0 ClanNameValue=0 Status=0 Guilty=0 "
                          "AllianceID=0 AllianceCrestID=0 InWar=0")}},
        {PACKET(GMViewReceivePledgeMemberList), {Event(2390)}},
        {PACKET(GMViewAddPledgeMember, member),
         {Event(2400, "Name=" + Str("Wrenna") + " Level=40 Class=12 Gender=1 Race=3 ID=8802 ClanType=0")}},
        {PACKET(GMViewShowSkillWnd), {Event(2300)}},
        {PACKET(GMViewReceiveQuestList), {Event(2320)}},
        {PACKET(GMViewReceiveQuestListEnd), {Event(2340)}},
        {PACKET(GMViewAddQuestItem, questItem), {Event(2350, "ClassID=77 ItemCount=6")}},
        {PACKET(GMViewReceiveItemList, 1, 80), {Event(2402, "InvenLimit=80")}},
        {PACKET(GMViewAddInventoryItem, item), {Event(2401, ItemKeys(item).ToUtf8())}},
        {PACKET(GMViewAddInventoryItem, unknown), {}},
        {PACKET(GMViewReceiveWithdrawPacket, 12345), {Event(2360, "category=0 type=" + Str("withdraw") + " adena=12345")}},
        {PACKET(GMViewAddWithdrawItem, item), {Event(2370, ItemKeys(item).ToUtf8())}},
        {PACKET(GMViewAddWithdrawItem, unknown), {}},
    });
    EXPECT_EQ(Console->GetInventoryManager()->GetItemList(0)->Num(), 0);
    EXPECT_EQ(Store().PetInventoryGetCount(), 0);
}

// Checks the radar marks, the cursed weapon lists and the arrow. In ReceiveShowRadar the first
// number is the action, 0 add, 1 delete and 2 clear, and the second chooses the kind of mark: 0
// for the events 1730 to 1750, 1 for 1790 to 1810, 2 for both. Action 3 and kind 5 are out of
// range and raise nothing.
TEST_F(ConsolePacketsWorldTest, RadarMarksMapChangeAndCursedWeapons) {
    TArray<INT> none;
    TArray<INT> ids;
    ids.AddItem(77);
    // 77 has a name in the game data and 78 has none, so the second weapon is listed with its ID1
    // but without NAME1.
    ids.AddItem(78);
    TArray<INT> owned;
    owned.AddItem(1);
    owned.AddItem(0);
    TArray<FVector> places;
    // Coordinates lose their fraction towards zero: -0.7 gives 0, 1234.9 gives 1234 and -55.5
    // gives -55. Rounding down would give -1 and -56 instead. There is one place for two ids, so
    // just one weapon can be listed.
    places.AddItem(FVector(-0.7f, 1234.9f, -55.5f));
    RunCases({
        {PACKET(ReceiveShowRadar, 0, 2, 10, 20, 30), {Event(1730, "X=10 Y=20 Z=30"), Event(1790, "X=10 Y=20 Z=30")}},
        {PACKET(ReceiveShowRadar, 1, 0, 10, 20, 30), {Event(1740, "X=10 Y=20 Z=30")}},
        {PACKET(ReceiveShowRadar, 1, 1, 10, 20, 30), {Event(1800, "X=10 Y=20 Z=30")}},
        {PACKET(ReceiveShowRadar, 2, 2, 10, 20, 30), {Event(1750), Event(1810)}},
        {PACKET(ReceiveShowRadar, 3, 2, 10, 20, 30), {}},
        {PACKET(ReceiveShowRadar, 0, 5, 10, 20, 30), {}},
        {PACKET(ReceiveDeleteRadar, 4, 5, 6), {Event(1800, "X=4 Y=5 Z=6")}},
        {PACKET(ChangeMap), {Event(1840)}},
        {PACKET(ReceiveCursedWeaponList, none), {Event(1850, "NUM=0")}},
        {PACKET(ReceiveCursedWeaponList, ids), {Event(1850, "NUM=2 ID0=77 NAME0=" + Str("Gloomfang") + " ID1=78")}},
    });
    // The three arrays belong together by index, so the shortest one, with 1 entry, sets how many
    // are listed; going by the two ids would read past the places.
    Log->ExpectLine(u"ReceiveCursedWeaponLocation: arrays of 2, 2 and 1 entries; 1 are listed");
    RunCases({{PACKET(ReceiveCursedWeaponLocation, ids, owned, places),
               {Event(1860, "NUM=1 ID0=77 NAME0=" + Str("Gloomfang") + " ISOWNED0=1 X0=0 Y0=1234 Z0=-55")}}});
    // Coordinates beyond the int range give its nearest end; a NaN gives 0.
    TArray<INT> oneId, oneOwned;
    oneId.AddItem(77);
    oneOwned.AddItem(0);
    TArray<FVector> far;
    // In C++ the conversion of a float to an int is undefined when the value does not fit or is a
    // NaN, so the operation has to handle these values before converting.
    far.AddItem(FVector(1e30f, -1e30f, std::nanf("")));
    RunCases({{PACKET(ReceiveCursedWeaponLocation, oneId, oneOwned, far),
               {Event(1860, "NUM=1 ID0=77 NAME0=" + Str("Gloomfang") + " ISOWNED0=0 X0=2147483647 Y0=-2147483648 Z0=0")}}});
    // The arrow points at a mark added, and hides when the marks are cleared.
    Console->ReceiveShowRadar(0, 1, 7, 8, 9);
    FLOAT at[3] = {};
    // Asked for after one mark has been added at 7, 8, 9; the array is filled with that position.
    Console->Get3DArrowTargetPos(at);
    EXPECT_EQ(Console->IsShowArrow(), 1);
    EXPECT_EQ(at[0], 7.f);
    EXPECT_EQ(at[2], 9.f);
    // Deleting a single mark leaves the arrow on. It takes the clearing action 2 below to hide it.
    Console->ReceiveShowRadar(1, 1, 1, 1, 1);
    EXPECT_EQ(Console->IsShowArrow(), 1);
    Console->ReceiveShowRadar(2, 0, 0, 0, 0);
    EXPECT_EQ(Console->IsShowArrow(), 0);
}

// Checks text, colour and kind of a chat line for each type. Type 11 is shown exactly as type 1,
// and the unknown types 42 and -1 fall back to type 0. Type 18 is shown without a speaker.
TEST_F(ConsolePacketsWorldTest, ReceivedChatLinesReachTheChatWindowInTheColourOfTheirType) {
    Listen({540});
    // Type 10 is not shown under the name in its packet: the speaker becomes this system string,
    // so the line begins with "Herald" although Orrik is sent.
    FGameDataBuilder(*GQxGameData).SystemString(328, u"Herald");
    const struct {
        INT ChatType;
        // The expected line as text, colour in hexadecimal with alpha first, the type it is shown
        // as, and a last number that is 0 in every row.
        std::string Line;
    } cases[] = {
        {0, "Orrik: hello|FFDCDCDC|0|0"},   {1, "Orrik: hello|FFFF7200|1|0"},  {2, "Orrik: hello|FFFF00FF|2|0"},
        {3, "Orrik: hello|FF00FF00|3|0"},   {4, "Orrik: hello|FF7D77FF|4|0"},  {8, "Orrik: hello|FFEAA5F5|8|0"},
        {9, "Orrik: hello|FF77FF99|9|0"},   {10, "Herald: hello|FF80FFFF|10|0"}, {11, "Orrik: hello|FFFF7200|1|0"},
        {15, "Orrik: hello|FFFF9695|15|0"}, {16, "Orrik: hello|FFFFF8B2|16|0"}, {17, "Orrik: hello|FF408CFF|17|0"},
        {18, "hello|FF00FFFF|18|0"},        {42, "Orrik: hello|FFDCDCDC|0|0"},  {-1, "Orrik: hello|FFDCDCDC|0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ChatType);
        UTestScript::Reset();
        FPacket line{5, c.ChatType, u"Orrik", u"hello"};
        Console->ReceiveChatMessage(line);
        EXPECT_EQ(ChatWindowLines(), std::vector<std::string>{c.Line});
    }
    // A line without its text shows nothing.
    UTestScript::Reset();
    // The type and the speaker are there but the text is missing; a line with just "Orrik: " must
    // not appear.
    FPacket missing{5, 1, u"Orrik"};
    Console->ReceiveChatMessage(missing);
    EXPECT_TRUE(ChatWindowLines().empty());
}

// Chat type 2 is the whisper. A line of type 1 from another speaker leaves the history as it was.
TEST_F(ConsolePacketsWorldTest, OnlyAWhisperAddsItsSpeakerToTheWhisperHistory) {
    KtChatWnd* chat = Console->GetChatWnd();
    ASSERT_NE(chat, nullptr);
    // The history is compared with its size at the start and not with 0, so the test does not
    // depend on it being empty.
    const INT before = chat->GetWhisperInfo().Num();
    FPacket shout{5, 1, u"Orrik", u"hi"};
    Console->ReceiveChatMessage(shout);
    EXPECT_EQ(chat->GetWhisperInfo().Num(), before);
    FPacket whisper{5, 2, u"Pell", u"psst"};
    Console->ReceiveChatMessage(whisper);
    // Has to stop the test on failure: the next check reads the entry at index before, which
    // exists only if the whisper was added.
    ASSERT_EQ(chat->GetWhisperInfo().Num(), before + 1);
    EXPECT_EQ(FString(chat->GetWhisperInfo().Name(before)).ToUtf8(), "Pell");
}

// Checks the lines a game master overhears and the notice of new mail. A snooped line is announced
// whole or not at all.
TEST_F(ConsolePacketsWorldTest, SnoopLinesAndMailNotice) {
    FPacket snoop{3, u"Tamsin", 7, 1, u"Orrik", u"meet at the quay"};
    // The message holds the marking byte followed by SnoopID=9. The byte becomes a space, so the
    // event still has one SnoopID, the 3 from the packet.
    FPacket spoof{3, u"Tamsin", 7, 1, u"Orrik", u"x\x7F SnoopID=9"};
    // Ends before the sixth value, the message, so no event is raised.
    FPacket silent{3, u"Tamsin", 7, 1, u"Orrik"};
    RunCases({
        {PACKET(GMSnoop, snoop),
         {Event(2410, "SnoopID=3 SnoopName=" + Str("Tamsin") + " CreatureID=7 Type=1 CharacterName=" + Str("Orrik") +
                          " ChatMessage=" + Str("meet at the quay"))}},
        {PACKET(GMSnoop, spoof),
         {Event(2410, "SnoopID=3 SnoopName=" + Str("Tamsin") + " CreatureID=7 Type=1 CharacterName=" + Str("Orrik") +
                          " ChatMessage=" + Str("x  SnoopID=9"))}},
        {PACKET(GMSnoop, silent), {}},
        {PACKET(OnExMailArrivedPacket), {Event(1530, "IdxMail=0")}},
    });
    // All six values were asked for: the sixth is missing.
    EXPECT_EQ(silent.Stack.GetUnderflowCount(), 1);
}

// Checks the nested status packets, then two operations that depend on global flags: the
// regeneration status and the observer mode.
TEST_F(ConsolePacketsWorldTest, SSQObserverModeAndStatusPackets) {
    // The first value, 9, does not appear in the event, which starts with Winner=1 from the
    // second. The last six form two groups of seal, winner and message.
    FPacket pre{9, 1, 2, 3, 4, 5, 6, 7, 8};
    // Lists within lists, with one index per level in the keys: event 0, room 0 within it, and
    // members 0 and 1 of its second team. That team has two names; the first team has a count of
    // 0, so no name follows its score of 200.
    FPacket main{1, 1, 4, 1, 11, 50, 300, 2, u"Orrik", u"Pell", 200, 0};
    FPacket seals{2, 100, 200, 1, 1, 2, 30, 40};
    // Announces three seals but holds just two of the four values of the first. A started entry
    // does not count, so SealNum=0 is expected and the log says 0 of 3.
    FPacket shortSeals{2, 100, 200, 3, 1, 2};
    RunCases({
        {PACKET(SetSSQPreStatus, pre),
         {Event(770, "Winner=1 RoomNum=2 SealNum_0=3 Winner_0=4 Msg_0=5 SealNum_1=6 Winner_1=7 Msg_1=8")}},
        {PACKET(SetSSQMainEvent, main),
         {Event(750, "SSQStatus=1 EventNum=1 EventType_0=4 RoomNum_0=1 EventNo_0_0=11 WinPoint_0_0=50 Team2Score_0_0=300 "
                     "Team2Num_0_0=2 Team2MemberName_0_0_0=" + Str("Orrik") + " Team2MemberName_0_0_1=" + Str("Pell") +
                         " Team1Score_0_0=200 Team1Num_0_0=0")}},
        {PACKET(SetSSQSealStatus, seals),
         {Event(760, "SSQStatus=2 NeedPoint1=100 NeedPoint2=200 SealNum=1 SealID_0=1 OwnerTeamID_0=2 Team2Mark_0=30 Team1Mark_0=40")}},
        {PACKET(SetPetitionFeedBackEnable), {Event(1940, "Enable=1")}},
    });
    Log->ExpectLine(u"SetSSQSealStatus: the packet ends after 0 of the 3 entries it announces");
    RunCases({{PACKET(SetSSQSealStatus, shortSeals), {Event(760, "SSQStatus=2 NeedPoint1=100 NeedPoint2=200 SealNum=0")}}});

    // The regeneration status only in the XML UI mode.
    GIsUseXMLUI = 0;
    RunCases({{PACKET(RegenStatus, 1, 10, 5, 2.5), {}}});
    // The same call as above with the flag turned on, so the flag alone makes the difference. The
    // amount is written with six decimals.
    GIsUseXMLUI = 1;
    RunCases({{PACKET(RegenStatus, 1, 10, 5, 2.5), {Event(70, "Type=1 Duration=10 Ticks=5 Amount=2.500000")}}});

    // The observer mode keeps and clears the mark flag only when a script heard of it.
    GIsQxMark = 1;
    // With the script no longer registered nobody hears the event, and the mark flag has to keep
    // its value of 1.
    XMLUIManager::GetInstance()->UnregisterUIEvent(Script);
    Console->ReceiveObserverModeOnPacket();
    EXPECT_EQ(GIsQxMark, 1);
    Listen({2450, 2460});
    Console->ReceiveObserverModeOnPacket();
    EXPECT_EQ(GIsQxMark, 0);
    // Switching the mode off brings back the 1 the flag had before it was switched on.
    Console->ReceiveObserverModeOffPacket();
    EXPECT_EQ(GIsQxMark, 1);
}

// Checks how the match data in the store, the interface state and the events work together. Many
// events carry no values, such as 2240 for the score; the numbers are in the match data, which is
// why they are checked there.
TEST_F(ConsolePacketsWorldTest, EventMatchPacketsKeepTheMatch) {
    KtEventMatchData* match = Store().GetEventMatchData();
    ASSERT_NE(match, nullptr);
    // No buff list is open.
    match->UpdateBuffInfoEnd();
    // The states are taken as signed bytes: 200 becomes 200 - 256 = -56 and 255 becomes -1, while
    // 2 stays 2.
    FPacket manage{8, 200, 1, u"Reds", 255, u"Blues", 2};
    RunCases({
        {PACKET(OnEventMatchCreate, 8), {Event(2190, "MatchID=8")}},
        {PACKET(OnEventMatchObserver, 8, 2, 0, FString(u"Reds"), FString(u"Blues")), {}},
        {PACKET(OnEventMatchObserver, 8, 1, 0, FString(u"Reds"), FString(u"Blues")), {Event(2220), Event(2230)}},
        {PACKET(OnEventMatchMessage, -3, FString(u"Round two")), {Event(2270, "Type=-3 Message=" + Str("Round two"))}},
        {PACKET(OnEventMatchScore, 0, 3, 5), {Event(2240)}},
        {PACKET(OnEventMatchGMTest), {Event(2180)}},
        {PACKET(OnExEventMatchManage, manage),
         {Event(2210, "MatchID=8 MatchStat=-56 FenceStat=1 Team1Name=" + Str("Reds") + " Team2Name=" + Str("Blues") +
                          " Team1Stat=-1 Team2Stat=2")}},
        // A user neither team holds.
        {PACKET(OnEventMatchUserInfo, 404, FString(u"Nobody"), 1, 2, 3, 4, 5, 6, 7, 8), {}},
        // No buff list open: nothing raised, the list still closed.
        {PACKET(OnEventMatchSpellInfoEnd), {}},
    });
    // Set by the observer row with mode 1. The row before it, with mode 2, raised nothing.
    EXPECT_EQ(Console->GetUIState().ToUtf8(), "EVENTMATCHOBSERVERSTATE");
    EXPECT_EQ(match->GetMatchID(), 8);
    EXPECT_EQ(match->GetTeamName(1).ToUtf8(), "Blues");
    EXPECT_EQ(match->GetScore(0), 3);
    EXPECT_EQ(match->GetScore(1), 5);

    // A team's member list: one member in slot 0 of team 1 (index 1).
    Console->OnEventMatchTeamInfoStart(8, 2, 1);
    // Slot 0 receives the user with the id 31. From here on events about this user name the slot,
    // UserID=0, and not the 31.
    Console->OnEventMatchTeamInfo(0, 31, FString(u"Wrenna"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    RunCases({
        {PACKET(OnEventMatchTeamInfoEnd), {Event(2250, "TeamID=1")}},
        {PACKET(OnEventMatchUserInfo, 31, FString(u"Wrenna"), 1, 2, 3, 4, 5, 6, 7, 8), {Event(2260, "TeamID=1 UserID=0")}},
    });
    // Opens the buff list of user 31. The end packet then raises 2260 for that slot and closes the
    // list, so the updating team is -1 again; without an open list the same packet raised nothing.
    Console->OnEventMatchSpellInfoStart(8, 31, 1);
    RunCases({{PACKET(OnEventMatchSpellInfoEnd), {Event(2260, "TeamID=1 UserID=0")}}});
    EXPECT_EQ(match->GetUpdatingBuffTeamID(), -1);
    // Mode 0 leaves the observer state without an event; just the interface state shows it.
    RunCases({{PACKET(OnEventMatchObserver, 8, 0, 0, FString(), FString()), {}}});
    EXPECT_EQ(Console->GetUIState().ToUtf8(), "GAMINGSTATE");
}

// Checks how the progress number of a quest becomes one event per step. A plain number n gives the
// steps 1 to n, with the last one open and those before it completed. With the top bit set, the
// lower bits name the steps one by one.
TEST_F(ConsolePacketsWorldTest, QuestListExpandsStepSets) {
    FGameDataBuilder(*GQxGameData).Quest(5, 1).Quest(5, 2).Quest(8, 1).Quest(9, 1);
    // The record stays in the table but is marked invalid, so quest 9 has to be treated like the
    // unknown quest 404.
    GQxGameData->Quests.Find(FQxGameData::MakeKey(9, 1))->Valid = 0;
    auto step = [](INT event, INT quest, INT level, INT completed) {
        return Event(event, "QuestID=" + std::to_string(quest) + " Level=" + std::to_string(level) +
                                " Completed=" + std::to_string(completed));
    };
    // What a progress of 40 has to give: it is cut to 30 steps, 29 completed and the last open.
    // Steps beyond 2 are announced although quest 5 has records for just two.
    std::vector<std::string> thirty;
    for (INT s = 1; s <= 30; ++s) thirty.push_back(step(710, 5, s, s == 30 ? 0 : 1));
    // 0x80000011 has bits 0 and 4 below the top bit, which are steps 1 and 5; 1 is completed and 5
    // open. 0xC0000000 has bit 30 as well, which lies beyond the 30 steps, so nothing is raised.
    RunCases({
        {PACKET(AddQuestID, 5, 3), {step(710, 5, 1, 1), step(710, 5, 2, 1), step(710, 5, 3, 0)}},
        {PACKET(AddQuestID, 5, (INT)0x80000011u), {step(710, 5, 1, 1), step(710, 5, 5, 0)}},
        {PACKET(AddQuestID, 5, 0), {}},
        {PACKET(AddQuestID, 5, 40), thirty},
        {PACKET(AddQuestID, 5, (INT)0xC0000000u), {}},
        {PACKET(AddQuestID, 9, 1), {}},
        {PACKET(AddQuestID, 404, 1), {}},
        {PACKET(GMViewAddQuestID, 8, 1), {step(2330, 8, 1, 0)}},
    });
    EXPECT_EQ(FString(KConsoleWnd::GetQuestName(404)).ToUtf8(), "");
    // A record marked invalid gives a null name and not an empty one, so a caller has to check
    // before using it.
    EXPECT_EQ(KConsoleWnd::GetQuestName(9), nullptr);
}

// Checks that the end of the quest list clears the stored target position once its quest is no
// longer in the list.
TEST_F(ConsolePacketsWorldTest, EndQuestListDropsAStaleQuestTarget) {
    Store().SetQuestID(5);
    Store().SetQuestTargetPos(1.f, 2.f, 3.f);
    FQuestListEntry entry;
    entry.QuestID = 5;
    // Quest 5 is in the player's list for the first call, so the position has to survive it.
    Network->Net.QuestList.AddItem(entry);
    RunCases({{PACKET(EndQuestList), {Event(700), Event(720)}}});
    EXPECT_EQ(Store().GetQuestTargetPos().X, 1.f);
    // The list is fetched first and the end reported after it, in this order.
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"GetQuestList()", "NotifyQuestListEnd()"}));
    // The quest is gone now. The next call sets the position to zero but keeps the quest id 5, so
    // the id alone does not tell whether a target exists.
    Network->Net.QuestList.Empty();
    RunCases({{PACKET(EndQuestList), {Event(700), Event(720)}}});
    EXPECT_EQ(Store().GetQuestTargetPos().X, 0.f);
    EXPECT_EQ(Store().GetQuestTargetPos().Z, 0.f);
    EXPECT_EQ(Store().GetQuestID(), 5);
    // With this flag on, the operation raises nothing. The flag is global and outlives the test,
    // so it is set back right after the row.
    GIsOnlyQxConsole = 1;
    RunCases({{PACKET(EndQuestList), {}}});
    GIsOnlyQxConsole = 0;
}

// Checks the list of all quests: one opening event, then one event per valid quest with the data
// of its first step. Quest 5 has two steps but is listed once, and the invalid quest 7 is left
// out.
TEST_F(ConsolePacketsWorldTest, TheWholeQuestList) {
    FGameDataBuilder(*GQxGameData)
        .SystemString(866, u"any level")
        .SystemString(859, u"and above")
        .Npc(300, u"Old Maren")
        .Quest(5, 1, u"Find the lamp.")
        .Quest(5, 2)
        .Quest(6, 1)
        .Quest(7, 1);
    // Points into the game data itself, so the fields are set after the builder has added the
    // quests and before the list is asked for.
    FQxQuestData* q5 = GQxGameData->Quests.Find(FQxGameData::MakeKey(5, 1));
    q5->Name = u"The Lamp";
    q5->MinLevel = 20;
    q5->MaxLevel = 25;
    q5->StartNpcID = 300;
    q5->QuestType = 1;
    q5->Requirement = u"Level 20";
    // Has a lowest level but no highest one set, which gives "20 and above" with system string
    // 859. Quest 5 has both and gives "20~25".
    GQxGameData->Quests.Find(FQxGameData::MakeKey(6, 1))->MinLevel = 20;
    GQxGameData->Quests.Find(FQxGameData::MakeKey(7, 1))->Valid = 0;
    RunCases({{PACKET(ReceiveAllQuestList, 0),
               {Event(2840),
                Event(2850, "QuestID=5 QuestName=" + Str("The Lamp") + " QuestRequirement=" + Str("Level 20") +
                                " QuestLevel=" + Str("20~25") + " QuestType=1 QuestNpcName=" + Str("Old Maren") +
                                " QuestDecription=" + Str("Find the lamp.")),
                Event(2850, "QuestID=6 QuestLevel=" + Str("20 and above") + " QuestType=0")}}});
    // Without any limit the level text is system string 866 alone, "any level".
    GQxGameData->Quests.Find(FQxGameData::MakeKey(6, 1))->MinLevel = 0;
    RunCases({{PACKET(ReceiveAllQuestList, 0),
               {Event(2840),
                Event(2850, "QuestID=5 QuestName=" + Str("The Lamp") + " QuestRequirement=" + Str("Level 20") +
                                " QuestLevel=" + Str("20~25") + " QuestType=1 QuestNpcName=" + Str("Old Maren") +
                                " QuestDecription=" + Str("Find the lamp.")),
                Event(2850, "QuestID=6 QuestLevel=" + Str("any level") + " QuestType=0")}}});
}

// Checks the questions other players ask: the dialog shown, its text, what it keeps for the
// answer, and the refusal sent when the question cannot be put. Not each failed question is
// refused: a party invitation with an unknown looting type and a channel invitation without a name
// send nothing.
TEST_F(ConsolePacketsWorldTest, QuestionsFromOtherPlayers) {
    FGameDataBuilder(*GQxGameData)
        .SystemMsg(67, u"$s1 invites you to $s2.")
        .SystemMsg(1837, u"$s1 invites you to $s2, unit $s3.")
        .SystemMsg(207, u"$s1 declares war on $s2.")
        .SystemMsg(255, u"$s1 withdraws from $s2.")
        .SystemMsg(573, u"$s1 invites you; items by turn.")
        .SystemMsg(527, u"$s1 asks about $s2.")
        .SystemMsg(516, u"Accept $s1?")
        .SystemMsg(1529, u"$s1 invites you to a channel.")
        .SystemMsg(665, u"$s1 and $s2?")
        .SystemMsg(666, u"$s1 or $s2?");
    User inviter;
    inviter.ObjectId = 30;
    inviter.Name = u"Tamsin";
    // Makes 30 an id the network interface can resolve. The rows for strangers use 31, which
    // nobody has; there the question is refused at once.
    Network->Net.AddUser(30, u"Tamsin", &inviter);
    KtGaraDialogBox* box = Console->GetSystemDialogBox(0);
    ASSERT_NE(box, nullptr);
    const struct {
        const char* Name;
        std::function<void()> Call;
        INT Kind;  // the dialog shown, -1 none
        std::string Message;
        // A text kept in the box beside the message. For the war questions it is the second name
        // of the packet, "Ashen Vow", and for 52 and 53 it is the second text.
        std::string Reserved;
        // Whether the box shows its time bar. Of the questions that are shown, 53 alone has none.
        bool Timer;
        // The requests sent by the call itself. They are empty when a dialog opens, since nothing
        // has been answered yet.
        std::vector<std::string> Sent;
    } cases[] = {
        {"clan invitation", [&] { FPacket p{30, u"Ashen Vow", 0, 99}; Console->ReceiveAskJoinPledge(p); }, 14,
         "Tamsin invites you to Ashen Vow.", "", true, {}},
        {"sub-unit invitation", [&] { FPacket p{30, u"Ashen Vow", 100, u"Guard"}; Console->ReceiveAskJoinPledge(p); }, 14,
         "Tamsin invites you to Ashen Vow, unit Guard.", "", true, {}},
        {"invitation from a stranger", [&] { FPacket p{31, u"Ashen Vow", 0}; Console->ReceiveAskJoinPledge(p); }, -1, "", "",
         false, {"RequestAnswerJoinPledge((0))"}},
        {"war declared", [&] { FPacket p{u"Salt Court", u"Ashen Vow"}; Console->ReceiveAskClanDeclareWar(p); }, 19,
         "Salt Court declares war on Ashen Vow.", "Ashen Vow", true, {}},
        {"war declared without a name", [&] { FPacket p{u"Salt Court"}; Console->ReceiveAskClanDeclareWar(p); }, -1, "", "",
         false, {"RequestAnswerClanDeclareWar((\"\", 0))"}},
        {"war withdrawn", [&] { FPacket p{u"Salt Court", u"Ashen Vow"}; Console->ReceiveAskClanWithdrawWar(p); }, 21,
         "Salt Court withdraws from Ashen Vow.", "Ashen Vow", true, {}},
        {"war withdrawn without names", [&] { FPacket p; Console->ReceiveAskClanWithdrawWar(p); }, -1, "", "", false,
         {"RequestAnswerClanWithdrawWar((\"\", 0))"}},
        {"party invitation", [&] { FPacket p{u"Orrik", 1}; Console->ReceiveAskJoinParty(p); }, 10,
         "Orrik invites you; items by turn.", "", true, {}},
        {"party invitation of an unknown looting type", [&] { FPacket p{u"Orrik", 9}; Console->ReceiveAskJoinParty(p); }, -1,
         "", "", false, {}},
        {"party invitation without a name", [&] { FPacket p; Console->ReceiveAskJoinParty(p); }, -1, "", "", false,
         {"RequestAnswerJoinParty((0))"}},
        {"question 51", [&] { FPacket p{30, u"Orrik", 5, u"the lamp"}; Console->ReceiveQuestion51(p); }, 51,
         "Orrik asks about the lamp.", "", true, {}},
        {"question 51 of a stranger", [&] { FPacket p{31, u"Orrik", 5, u"the lamp"}; Console->ReceiveQuestion51(p); }, -1, "",
         "", false, {"RequestFromDialog51((0))"}},
        {"question 59", [&] { FPacket p{u"Orrik"}; Console->ReceiveQuestion59(p); }, 59, "Accept Orrik?", "", true, {}},
        {"channel invitation", [&] { FPacket p{u"Orrik", 4}; Console->OnExAskJoinMPCC(p); }, 82,
         "Orrik invites you to a channel.", "", true, {}},
        {"channel invitation without a name", [&] { FPacket p; Console->OnExAskJoinMPCC(p); }, -1, "", "", false, {}},
        {"question 52", [&] { Console->ReceiveQuestion52(u"Orrik", u"Pell"); }, 52, "Orrik and Pell?", "Pell", true, {}},
        {"question 52 without its first text", [&] { Console->ReceiveQuestion52(nullptr, u"Pell"); }, -1, "", "", false,
         {"RequestFromDialog52((\"Pell\", -1))"}},
        {"question 53", [&] { Console->ReceiveQuestion53(u"Orrik", u"Pell"); }, 53, "Orrik or Pell?", "Pell", false, {}},
        {"question 53 without its second text", [&] { Console->ReceiveQuestion53(u"Orrik", nullptr); }, -1, "", "", false,
         {"RequestFromDialog53((\"\", -1))"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // All rows use the same box. It is hidden and given an empty dialog first, or a row
        // expecting -1 would find the kind left by the row before.
        box->HideWindow();
        KtDialogBoxInfo none;
        box->SetDialogBox(none);
        // Cleared after the box has been reset, so just the requests of the question itself are
        // compared.
        Network->Net.Recorder.ClearCalls();
        c.Call();
        EXPECT_EQ(Sent(), c.Sent);
        EXPECT_EQ(box->GetKind(), c.Kind);
        // Without a dialog there is no message, kept text or time bar to compare.
        if (c.Kind == -1) continue;
        EXPECT_TRUE(box->IsShowWindow(0));
        EXPECT_EQ(box->GetMessage().ToUtf8(), c.Message);
        EXPECT_EQ(box->GetReservedText().ToUtf8(), c.Reserved);
        EXPECT_EQ(box->IsTimeBarShown() != 0, c.Timer);
    }
    // The channel invitation keeps its number with the answer.
    FPacket channel{u"Orrik", 4};
    Console->OnExAskJoinMPCC(channel);
    // The 4 from the packet sits in the first reserved number; the second is unused and stays -1.
    EXPECT_EQ(box->GetReserved(0), 4);
    EXPECT_EQ(box->GetReserved(1), -1);
}

// Checks notices raised by the console's own switches. Turning the quest display on and off gives
// two different events, 1820 and 1830, and not one event with a flag.
TEST_F(ConsolePacketsWorldTest, ResolutionQuestDisplayAndPartyBuffNotices) {
    Listen({1000, 1820, 1830, 2900});
    // Starts from a known state, since the toggle rows depend on it: the first toggle goes from 0
    // to 1 and the second back to 0, which the last check confirms.
    Store().SetShowPartyBuff(0);
    RunCases({
        {PACKET(NotifyResolutionChanged, 1280, 720), {Event(2900, "NewWidth=1280 NewHeight=720")}},
        {"SetQuestOn", [&](UQxConsoleWnd*) { Console->SetQuestOn(1); }, {Event(1820)}},
        {"SetQuestOn", [&](UQxConsoleWnd*) { Console->SetQuestOn(0); }, {Event(1830)}},
        // The event carries the flag from before the switch.
        {"ToggleShowPartyBuff", [&](UQxConsoleWnd*) { Console->ToggleShowPartyBuff(); }, {Event(1000, "Show=" + Str("0"))}},
        {"ToggleShowPartyBuff", [&](UQxConsoleWnd*) { Console->ToggleShowPartyBuff(); }, {Event(1000, "Show=" + Str("1"))}},
    });
    EXPECT_EQ(Store().IsShowPartyBuff(), 0);
}

}  // namespace
