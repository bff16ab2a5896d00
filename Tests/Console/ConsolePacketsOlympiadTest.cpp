// The hero list, olympiad, command channel and coupon packets: the exact events of each, the
// lists written whole with numbered keys, the restarted stacks, the observer state's "IsPlayer",
// and the olympiad mode switch between the observer view and the game.
#include "PacketFamilyTest.h"

#include "KtProbeWnd.h"

namespace {

// Fixture for the tests below. The base set-up runs first, because Listen works on what the base
// class has prepared.
class ConsolePacketsOlympiadTest : public PacketFamilyTest {
protected:
    void SetUp() override {
        PacketFamilyTest::SetUp();
        // The numbers cover the events expected in this file, such as 880 for the hero list and
        // 1420 for the party members. A case that expects a new event needs its number here too.
        Listen({530, 880, 900, 910, 920, 1360, 1370, 1380, 1390, 1395, 1420});
    }
};

// A stack from which the engine has read already.
QxParamStack ReadFrom(QxParamStack stack, INT reads) {
    // Top is called for its side effect of moving the read position, so its result is dropped. The
    // moved position travels back with the returned stack.
    for (INT i = 0; i < reads; ++i) stack.Top();
    return stack;
}

TEST_F(ConsolePacketsOlympiadTest, EachOperationRaisesItsEventWithItsKeysInOrder) {
    // Three of the four values are already read here, yet the expected 1380 event still begins
    // with OwnerName=Tarn. An operation that went on from the current position would find just the
    // 4.
    const QxParamStack info = ReadFrom(Stack({u"Tarn", 2, 3, 4}), 3);
    const QxParamStack member = ReadFrom(Stack({u"Odile", 71, 2}), 2);
    // 0x102 is 258, whose low byte is 2, hence PlayerNum=2 in the expected text. Four reads leave
    // the position after the class 12.
    const QxParamStack user = ReadFrom(Stack({0x102, 5, u"Vesk", 12, 300, 400, 50, 60}), 4);
    // In the two-hero list Borin has 0 in place of both names: PledgeName_1 and AllianceName_1 are
    // left out, while the crest ids are still written as 0. Modes 1 and 2 give the opposite
    // PlayerNum, "2" and "1", and modes 4 and -1 raise nothing. The lambdas copy their captured
    // stack into a local, since a by-value capture is const inside the lambda.
    RunCases({
        {PACKET_STACK(OnHeroList, 0), {Ev(880, u"Max=0")}},
        {PACKET_STACK(OnHeroList, 2, u"Aldra", 88, u"Reedclan", 5, u"Tidepact", 6, 14, u"Borin", 90, 0, 0, 0, 0, 3),
         {Ev(880, u"Max=2 Name_0=" + Wrap(u"Aldra") + u" ClassId_0=88 PledgeName_0=" + Wrap(u"Reedclan") +
                      u" PledgeCrestId_0=5 AllianceName_0=" + Wrap(u"Tidepact") +
                      u" AllianceCrestId_0=6 WinCount_0=14 Name_1=" + Wrap(u"Borin") +
                      u" ClassId_1=90 PledgeCrestId_1=0 AllianceCrestId_1=0 WinCount_1=3")}},
        // Read from the first value, whatever the engine had read; the player number is a byte.
        {"OnOlympiadUserInfo", [=](UQxConsoleWnd* c) { QxParamStack s = user; c->OnOlympiadUserInfo(s); },
         {Ev(920, u"PlayerNum=2 ID=5 Name=" + Wrap(u"Vesk") +
                      u" ClassID=12 CurHP=300 MaxHP=400 CurCP=50 MaxCP=60 IsPlayer=0")}},
        {PACKET(OnOlympiadMode, (SBYTE)1), {Ev(900, u"PlayerNum=" + Wrap(u"2"))}},
        {PACKET(OnOlympiadMode, (SBYTE)2), {Ev(900, u"PlayerNum=" + Wrap(u"1"))}},
        {PACKET(OnOlympiadMode, (SBYTE)4), {}},
        {PACKET(OnOlympiadMode, (SBYTE)-1), {}},
        {PACKET(OnOlympiadMatchEnd), {Ev(910)}},
        {PACKET(OnExOpenMPCC, 7), {Ev(1360)}},
        {PACKET(OnExCloseMPCC, 7), {Ev(1370)}},
        {"OnExMultiPartyCommandChannelInfo",
         [=](UQxConsoleWnd* c) { QxParamStack s = info; c->OnExMultiPartyCommandChannelInfo(s); },
         {Ev(1380, u"OwnerName=" + Wrap(u"Tarn") + u" RoutingType=2 PartyNum=3 PartyMemberNum=4")}},
        {"OnExMultiPartyCommandChannelInfoAddMember",
         [=](UQxConsoleWnd* c) { QxParamStack s = member; c->OnExMultiPartyCommandChannelInfoAddMember(s); },
         {Ev(1390, u"MasterName=" + Wrap(u"Odile") + u" MasterID=71 PartyNum=2")}},
        {PACKET_STACK(OnExMultiPartyCommandChannelInfoAddPartyMember, 2, u"Pell", 31, 7, u"Quin", 32, 8),
         {Ev(1420, u"MemberCount=2 Name_0=" + Wrap(u"Pell") + u" ServerID_0=31 ClassID_0=7 Name_1=" + Wrap(u"Quin") +
                       u" ServerID_1=32 ClassID_1=8")}},
        {PACKET_STACK(OnExMPCCPartyInfoUpdate, u"Odile", 71, 6, 1),
         {Ev(1395, u"MasterName=" + Wrap(u"Odile") + u" MasterID=71 MemberCount=6 Type=1")}},
        {PACKET(OnShowPCCafeCouponShowUI), {Ev(530)}},
    });
}

TEST_F(ConsolePacketsOlympiadTest, ListsBeyondTheirPacketOrLimitAreCutAndNamesKeepTheirValue) {
    // Both lines are announced before the calls that log them. The hero list below holds seven
    // values after its count, which is one full entry, hence 1 of 5.
    Log->ExpectLine(u"OnHeroList: the packet ends after 1 of the 5 entries it announces");
    Log->ExpectLine(u"OnExMultiPartyCommandChannelInfoAddPartyMember: a list of 5000 entries is longer than its limit");
    QxParamStack large;
    large.PushBack(5000);
    // The stack gets 1 + 1024 * 3 = 3073 values, so the data fills the limit exactly and the cut
    // comes from the limit, not from the end of the packet.
    for (INT i = 0; i < 1024; ++i) {
        large.PushBack(u"M");
        large.PushBack(i);
        large.PushBack(1);
    }
    Console->OnExMultiPartyCommandChannelInfoAddPartyMember(large);
    const std::vector<std::string> events = TakeEvents();
    // An assertion, because events[0] is read next.
    ASSERT_EQ(events.size(), 1u);
    // rfind with position 0 matches only at the start of the text. MemberCount is the 1024 entries
    // written, not the 5000 announced.
    EXPECT_EQ(events[0].rfind("OnEvent(1420, \"MemberCount=1024 Name_0=", 0), 0u);
    // Entries count from 0, so the last is 1023. The closing quote and bracket in the pattern
    // prove that no entry follows it.
    EXPECT_NE(events[0].find(" ServerID_1023=1023 ClassID_1023=1\")"), std::string::npos);

    // A wrap character inside a name cannot end its value early.
    QxParamStack heroes = Stack({5, u"Al\x7F" u"dra Max=9", 1, u"", 2, u"", 3, 4});
    // The 0x7F in the name comes out as a space, so "Max=9" stays inside the wrapped value. Max is
    // 1, the entries written, and the empty pledge and alliance names have no keys.
    Console->OnHeroList(heroes);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{Ev(880, u"Max=1 Name_0=" + Wrap(u"Al dra Max=9") +
                                                                 u" ClassId_0=1 PledgeCrestId_0=2 AllianceCrestId_0=3 "
                                                                 u"WinCount_0=4")});
}

TEST_F(ConsolePacketsOlympiadTest, TheModeSwitchesTheObserverViewAndHidesTheTargetWindow) {
    Console->SetUIState(u"GamingState");
    // Mode 3 from the game enters the observer state and raises no event.
    Console->OnOlympiadMode(3);
    EXPECT_TRUE(Console->GetUIState() == FString(u"OlympiadObserverState"));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
    // While observing, the fighters' status says so.
    QxParamStack user = Stack({1, 5, u"Vesk", 12, 300, 400, 50, 60});
    // The same kind of packet gave IsPlayer=0 in the first test; the state set by mode 3 makes the
    // difference.
    Console->OnOlympiadUserInfo(user);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{Ev(920, u"PlayerNum=1 ID=5 Name=" + Wrap(u"Vesk") +
                                                                 u" ClassID=12 CurHP=300 MaxHP=400 CurCP=50 MaxCP=60 "
                                                                 u"IsPlayer=1")});
    // A second mode 3 while already observing raises 910, the event that OnOlympiadMatchEnd raises
    // too.
    Console->OnOlympiadMode(3);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{Ev(910)});
    // Mode 0 while observing leads back to the game state. Its events are not taken here, so the
    // empty list at the end of the test covers this call as well.
    Console->OnOlympiadMode(0);
    EXPECT_TRUE(Console->GetUIState() == FString(u"GamingState"));

    // In the game, mode 0 hides the target window when there is one, and does nothing without it.
    Log->ExpectLine(u"mismatched window name");
    // No target window exists yet, so the look-up by name logs the expected line and the call ends
    // without harm.
    Console->OnOlympiadMode(0);
    KtProbeWnd* target = MakeWnd("OlympiadTargetWnd", 0, 0, 50, 50, 0);
    // Shown first, so that the hiding can be seen.
    target->ShowWindow();
    Console->OnOlympiadMode(0);
    EXPECT_FALSE(target->IsShowWindow(0));
    EXPECT_TRUE(Console->GetUIState() == FString(u"GamingState"));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
}

}  // namespace
