// The skill, training and status list packets: the exact events of each with the skills' texts
// from the look-ups, the skill list's quick-slot refresh and chat command, the two forms of the
// training packets, the status lists (the main one kept as the buff list, and not while the
// olympiad is watched), and the training windows' item record from the game data.
#include "PacketFamilyTest.h"

#include "GameDataItemRecord.h"
#include "KtDataManager.h"
#include "KtShortCutItem.h"

namespace {

// Fixture that gives the look-ups two skills, one item and two system strings, so that the texts
// in the events can be traced back to known records.
class ConsolePacketsSkillsTest : public PacketFamilyTest {
protected:
    void SetUp() override {
        PacketFamilyTest::SetUp();
        Listen({940, 950, 960, 970, 1280, 1290, 2010, 2020, 2030, 2040, 2050, 2060, 2310});
        // Skill 56 exists at level 3 and skill 77 at level 1. String 3025 supplies the word in
        // "/useskill Gale Step", and string 311 the text for operate type 0.
        FGameDataBuilder(*GQxGameData)
            .Skill(56, 3, u"Gale Step", u"icon.gale")
            .Skill(77, 1, u"Ward", u"icon.ward")
            .SystemString(3025, u"useskill")
            .SystemString(311, u"Active")
            .Item(1864, u"Twine", u"icon.twine", u"Braided", u"A length of twine.");
        // The key joins id and level, so the values below belong to level 3 of the skill alone.
        // The record must have been added by the builder before it can be found.
        FQxMagicSkillData* gale = GQxGameData->Skills.Find(FQxGameData::MakeKey(56, 3));
        // The doubled backslash puts two characters, a backslash and an n, into the text.
        // ShowTrainInfoWnd turns them into a real line break (\r\n); the other events here pass
        // them on as they are.
        gale->Description = u"Moves fast.\\nCosts breath.";
        gale->OperateType = 0;
        gale->MpConsume = 12;
        gale->CastRange = 400;
        // These enchant values give the skill list its EnchantName key. Ward has none, and its
        // event goes without the key. Text2 appears as strEnchantDesc in the enchant form of
        // ShowTrainInfoWnd.
        gale->IsEnchant = 1;
        gale->EnchantName = u"Swift";
        gale->Text2 = u"Faster still.";
    }
};

TEST_F(ConsolePacketsSkillsTest, EachOperationRaisesItsEventWithItsKeysInOrder) {
    // The texts of a status list entry, with the index 0 in each key. There is no leading space,
    // so the cases add it themselves.
    const FString gale = u"Name_0=" + Wrap(u"Gale Step") + u" IconName_0=" + Wrap(u"icon.gale") + u" Description_0=" +
                         Wrap(u"Moves fast.\\nCosts breath.");
    // The texts of a skill list entry, without an index and with a leading space, as they follow
    // the level directly.
    const FString galeSkill = u" Name=" + Wrap(u"Gale Step") + u" IconName=" + Wrap(u"icon.gale") + u" Description=" +
                              Wrap(u"Moves fast.\\nCosts breath.") + u" EnchantName=" + Wrap(u"Swift");
    const FString operate = Wrap(u"Active");
    // Train list types 0 and 3 are accepted, 4 and -1 raise nothing. Untimed statuses carry no
    // time in the packet and get RemainTime -1. The unknown skill 99 keeps its id and level but
    // has no text keys. A skill list packet holds type, level, class and lock in that order, and a
    // lock of 5 becomes 1. In the enchant form the 64-bit experience -2 has the halves "-1/-2".
    // The unknown item 999 is written with iNumOfItem=0 although its packet says 3.
    RunCases({
        {PACKET(OnSkillListBegin), {Ev(1280)}},
        {PACKET_STACK(ShowTrainListWnd, 0), {Ev(2010, u"Type=0")}},
        {PACKET_STACK(ShowTrainListWnd, 3), {Ev(2010, u"Type=3")}},
        {PACKET_STACK(ShowTrainListWnd, 4), {}},
        {PACKET_STACK(ShowTrainListWnd, -1), {}},
        {PACKET(HideTrainWnd), {Ev(2050), Ev(2020)}},
        {PACKET_STACK(ReceiveTimedAbnormalStatusList, 1, 56, 3, 120),
         {Ev(970, u"Max=1 SkillID_0=56 SkillLevel_0=3 RemainTime_0=120 " + gale)}},
        {PACKET_STACK(ReceiveUntimedAbnormalStatusList, 2, 56, 3, 99, 1),
         {Ev(960, u"Max=2 SkillID_0=56 SkillLevel_0=3 RemainTime_0=-1 " + gale +
                      u" SkillID_1=99 SkillLevel_1=1 RemainTime_1=-1")}},
        {PACKET_STACK(ReceiveTimedAbnormalStatusList, 0), {Ev(970, u"Max=0")}},
        // Skill type 0 carries the command that uses it.
        {PACKET_STACK(SkillListPacket, 0, 3, 56, 5),
         {Ev(1290, u"Type=0 ClassID=56 Level=3" + galeSkill + u" Lock=1 Command=" + Wrap(u"/useskill Gale Step"))}},
        {PACKET_STACK(SkillListPacket, 1, 1, 77, 0),
         {Ev(1290, u"Type=1 ClassID=77 Level=1 Name=" + Wrap(u"Ward") + u" IconName=" + Wrap(u"icon.ward") + u" Lock=0")}},
        {PACKET_STACK(SkillListPacket, 0, 0, 56, 0), {}},
        {PACKET_STACK(GMViewSkillListPacket, 1, 3, 56, 0), {Ev(2310, u"Type=1 ClassID=56 Level=3" + galeSkill + u" Lock=0")}},
        {PACKET_STACK(GMViewSkillListPacket, 1, -2, 56, 0), {}},
        {PACKET_STACK(GMViewMagicListPacket, 56, 3), {}},
        // The plain form reads five values; the enchant form seven, with the record's enchant texts.
        {PACKET_STACK(ShowTrainInfoWnd, 0, 56, 3, 900, 2),
         {Ev(2040, u"Type=2 iID=56 iLevel=3 iSPConsume=900 iEXPConsume=" + Wrap(u"0/0") + u" strIconName=" +
                       Wrap(u"icon.gale") + u" strName=" + Wrap(u"Gale Step") + u" strDescription=" +
                       Wrap(u"Moves fast.\r\nCosts breath.") + u" strOperateType=" + operate +
                       u" iMPConsume=12 iCastRange=400 iPercent=0")}},
        {PACKET_STACK(ShowTrainInfoWnd, 1, 56, 3, 900, -2, 82, 2),
         {Ev(2040, u"Type=2 iID=56 iLevel=3 iSPConsume=900 iEXPConsume=" + Wrap(u"-1/-2") + u" strIconName=" +
                       Wrap(u"icon.gale") + u" strName=" + Wrap(u"Gale Step") + u" strDescription=" +
                       Wrap(u"Moves fast.\r\nCosts breath.") + u" strOperateType=" + operate +
                       u" iMPConsume=12 iCastRange=400 iPercent=82 strEnchantName=" + Wrap(u"Swift") +
                       u" strEnchantDesc=" + Wrap(u"Faster still."))}},
        {PACKET_STACK(AddAcquireSkillInfo, 0, 56, 3, 5, 900, 1, 0),
         {Ev(2030, u"iID=56 iLevel=3 iMaxLevel=5 iSPConsume=900 bItemConsume=1 iType=0 strName=" + Wrap(u"Gale Step") +
                       u" strDescription=" + Wrap(u"Moves fast.\\nCosts breath.") + u" strOperateType=" + operate +
                       u" strIconName=" + Wrap(u"icon.gale"))}},
        {PACKET_STACK(AddAcquireSkillInfo, 1, 56, 3, 900, 70000, 1),
         {Ev(2030, u"iID=56 iLevel=3 strEnchantName=" + Wrap(u"Swift") + u" iSPConsume=900 iEXPConsume=" +
                       Wrap(u"0/70000") + u" iType=1 strName=" + Wrap(u"Gale Step") + u" strDescription=" +
                       Wrap(u"Moves fast.\\nCosts breath.") + u" strOperateType=" + operate + u" strIconName=" +
                       Wrap(u"icon.gale"))}},
        {PACKET_STACK(AddAcquireSkillExtendedInfo, 2, 1864, 3, 0),
         {Ev(2060, u"strIconName=" + Wrap(u"icon.twine") + u" strName=" + Wrap(u"Twine") + u" iNumOfItem=3")}},
        {PACKET_STACK(AddAcquireSkillExtendedInfo, 2, 999, 3, 0), {Ev(2060, u"iNumOfItem=0")}},
        // The level is the popped value's low 16 bits, signed.
        {PACKET_STACK(OnOlympiadSpelledInfo, 5, 1, 56, 65535, 30),
         {Ev(940, u"PlayerID=5 Max=1 SkillID_0=56 SkillLevel_0=-1 RemainTime_0=30")}},
    });
}

TEST_F(ConsolePacketsSkillsTest, TheMainStatusListIsKeptAsTheBuffListButNotWhileWatchingTheOlympiad) {
    // A count of 2, then three values for each status: skill, level and remaining time.
    QxParamStack two = Stack({2, 56, 3, 120, 77, 1, 15});
    Console->ReceiveAbnormalStatusList(two);
    // Ward was added without a description, so the text ends at IconName_1 with no Description_1
    // key.
    EXPECT_EQ(TakeEvents(),
              std::vector<std::string>{Ev(950, u"Max=2 SkillID_0=56 SkillLevel_0=3 RemainTime_0=120 Name_0=" +
                                                   Wrap(u"Gale Step") + u" IconName_0=" + Wrap(u"icon.gale") +
                                                   u" Description_0=" + Wrap(u"Moves fast.\\nCosts breath.") +
                                                   u" SkillID_1=77 SkillLevel_1=1 RemainTime_1=15 Name_1=" +
                                                   Wrap(u"Ward") + u" IconName_1=" + Wrap(u"icon.ward"))});
    KtDataManager* data = Console->GetDataManager();
    // The count is asserted first because the next two lines read entries 0 and 1, which keep the
    // packet's order.
    ASSERT_EQ(data->BuffGetCount(), 2);
    EXPECT_EQ(data->BuffGetClassID(0), 56);
    EXPECT_EQ(data->BuffGetClassID(1), 77);

    Console->SetUIState(u"OlympiadObserverState");
    // One status of another skill: had the packet been taken, the buff count would drop from 2 to
    // 1.
    QxParamStack watched = Stack({1, 99, 1, 5});
    Console->ReceiveAbnormalStatusList(watched);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
    // Position 0 shows that the operation turned back before it read even the count.
    EXPECT_EQ(watched.GetReadPos(), 0);
    EXPECT_EQ(data->BuffGetCount(), 2);

    // Back in the game state the list is accepted again.
    Console->SetUIState(u"GamingState");
    // An empty list is not ignored: it raises Max=0 and clears the buffs kept from the first
    // packet. Otherwise the last buff to end would stay in the list.
    QxParamStack none = Stack({0});
    Console->ReceiveAbnormalStatusList(none);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{Ev(950, u"Max=0")});
    EXPECT_EQ(data->BuffGetCount(), 0);
}

TEST_F(ConsolePacketsSkillsTest, TheSkillListRefreshesTheQuickSlotsHoldingTheSkill) {
    KtShortCutItem* slot = Console->GetShortcutItem(4);
    ASSERT_NE(slot, nullptr);
    // The slot holds skill 56 with a level and lock that differ from the coming packet, so both
    // updates can be seen.
    slot->ItemSubType = KtShortCutItem::TYPE_Skill;
    slot->ClassID = 56;
    slot->Level = 1;
    slot->Lock = 0;
    slot->SetUsed(1);
    // Type 0, level 3, class 56, lock 1. The level stands before the class, unlike the order in
    // the event.
    QxParamStack entry = Stack({0, 3, 56, 1});
    Console->SkillListPacket(entry);
    EXPECT_EQ(slot->Level, 3);
    EXPECT_EQ(slot->Lock, 1);
    // The GM's view and a level of 0 leave the slots alone.
    QxParamStack gm = Stack({0, 7, 56, 0});
    // Level 7 and lock 0 both differ from the slot's values, so a refresh from the GM's packet
    // would show in the checks below.
    Console->GMViewSkillListPacket(gm);
    QxParamStack zero = Stack({0, 0, 56, 0});
    Console->SkillListPacket(zero);
    // One pair of checks after both calls serves for the GM's packet and for the level of 0.
    EXPECT_EQ(slot->Level, 3);
    EXPECT_EQ(slot->Lock, 1);
}

TEST_F(ConsolePacketsSkillsTest, TheItemRecordTakesTheValuesOfTheItemsKind) {
    // The coin is given no kind below and stands for the items that are neither weapon nor armour.
    FGameDataBuilder(*GQxGameData).Item(201, u"Blade", u"icon.blade").Item(402, u"Cuirass").Item(57, u"Coin");
    GameDataItemRecord* blade = GQxGameData->ItemRecords.Find(201);
    blade->Kind = GameDataItemRecord::KIND_Weapon;
    // The three crystal types differ (2 here, 3 for the armour, 1 for the coin), so a value taken
    // from the wrong field would be noticed.
    blade->Weight = 1500, blade->WeaponType = 1, blade->PhysicalDamage = 8, blade->WeaponCrystalType = 2;
    // ArmorType 9 and PhysicalDefense 77 do not belong to a weapon. They are set to prove that the
    // look-up leaves them out.
    blade->AttackSpeed = 379, blade->WeaponAvoidModify = -3, blade->ArmorType = 9, blade->PhysicalDefense = 77;
    GameDataItemRecord* cuirass = GQxGameData->ItemRecords.Find(402);
    cuirass->Kind = GameDataItemRecord::KIND_Armor;
    cuirass->Weight = 900, cuirass->ArmorType = 1, cuirass->ArmorCrystalType = 3, cuirass->PhysicalDefense = 40;
    // The damage of 55 plays the same part for the armour: the result must show 0.
    cuirass->PhysicalDamage = 55, cuirass->ArmorAvoidModify = 2;
    GameDataItemRecord* coin = GQxGameData->ItemRecords.Find(57);
    coin->ConsumeType = 3, coin->SubType = 4, coin->OtherCrystalType = 1;

    // The arguments are the item type, the class, the number and the slot bits. They return
    // unchanged in the result, while the other values come from the record.
    const KtItemInfo w = KConsoleWnd::GetKtItemInfo(0, 201, 1, 128);
    EXPECT_EQ(FString(w.Name).ToUtf8(), "Blade");
    EXPECT_EQ(FString(w.IconName).ToUtf8(), "icon.blade");
    EXPECT_EQ(w.ItemType, 0);
    EXPECT_EQ(w.ClassID, 201);
    EXPECT_EQ(w.ItemNum, 1);
    EXPECT_EQ(w.SlotBitType, 128);
    EXPECT_EQ(w.Weight, 1500);
    EXPECT_EQ(w.WeaponType, 1);
    EXPECT_EQ(w.PhysicalDamage, 8);
    EXPECT_EQ(w.CrystalType, 2);
    EXPECT_EQ(w.AttackSpeed, 379);
    // AvoidModify is one field with two sources: WeaponAvoidModify here, ArmorAvoidModify for the
    // cuirass.
    EXPECT_EQ(w.AvoidModify, -3);
    EXPECT_EQ(w.ArmorType, -1);  // the armour's values keep their starting values
    EXPECT_EQ(w.PhysicalDefense, 0);

    const KtItemInfo a = KConsoleWnd::GetKtItemInfo(1, 402, 2, 1024);
    EXPECT_EQ(a.ArmorType, 1);
    EXPECT_EQ(a.CrystalType, 3);
    EXPECT_EQ(a.PhysicalDefense, 40);
    EXPECT_EQ(a.AvoidModify, 2);
    EXPECT_EQ(a.PhysicalDamage, 0);  // the weapon's values keep their starting values
    EXPECT_EQ(a.WeaponType, -1);

    const KtItemInfo o = KConsoleWnd::GetKtItemInfo(2, 57, 900, 0);
    EXPECT_EQ(o.ConsumeType, 3);
    // The record's SubType arrives under the name ItemSubType.
    EXPECT_EQ(o.ItemSubType, 4);
    EXPECT_EQ(o.CrystalType, 1);
    EXPECT_EQ(o.ItemNum, 900);

    // A class without a record and a negative one give the same blank result. Not even the
    // caller's own values are copied: the number 5 comes back as 0 and the type 2 as -1.
    for (INT unknown : {999, -1}) {
        const KtItemInfo e = KConsoleWnd::GetKtItemInfo(2, unknown, 5, 0);
        EXPECT_EQ(FString(e.Name).ToUtf8(), "");
        EXPECT_EQ(e.ClassID, 0);
        EXPECT_EQ(e.ItemType, -1);
        EXPECT_EQ(e.ItemNum, 0);
    }
}

}  // namespace
