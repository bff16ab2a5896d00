// The henna packets: the draw and removal lists with the dye's or the tattoo's texts, the detail
// of one dye, the character's own dyes kept in the client game data (the GM's view keeps none),
// and the entries that raise nothing without their game data.
#include "PacketFamilyTest.h"

#include "KtDataManager.h"
#include "KtHennaData.h"

namespace {

// The tests add one dye, item class 4445, and one tattoo, id 7, so that a record can miss either
// lookup on its own.
class ConsolePacketsHennaTest : public PacketFamilyTest {
protected:
    void SetUp() override {
        PacketFamilyTest::SetUp();
        Listen({260, 1640, 1650, 1660, 1670, 1680, 1690, 2403, 2404, 2630, 2631});
        FGameDataBuilder(*GQxGameData).Item(4445, u"Dye of Ash", u"icon.dye_ash", u"Ash <Str+1 Con-1>");
        // The tattoo's name, icon and added text all differ from the dye's texts, so an event that
        // took them from the wrong table would not match.
        FQxHennaData tattoo;
        tattoo.HennaID = 7;
        tattoo.Name = u"Ash Sigil";
        tattoo.IconName = u"icon.sigil_ash";
        tattoo.AdditionalName = u"Str+1";
        GQxGameData->Hennas.Set(7, tattoo);
    }
    KtHennaData* Store() { return Console->GetDataManager()->GetHennaData(); }
    // Lists the kept dyes in store order, each as a space, the id, a colon and the active flag,
    // such as " 7:1 9:0"; an empty store gives an empty text.
    std::string Stored() {
        std::string out;
        for (INT i = 0; i < Store()->GetHennaInfoCount(); ++i)
            out += " " + std::to_string(Store()->GetHennaInfo(i)->ID) + ":" + std::to_string(Store()->GetHennaInfo(i)->bActive);
        return out;
    }
};

// Only the two ids vary between records. The six current values all differ, so swapped keys would
// show, and the CONchange of -1 checks that a loss keeps its sign.
FHennaRecord Henna(INT hennaID, INT classID) {
    FHennaRecord h;
    h.HennaID = hennaID;
    h.ClassID = classID;
    h.NumberOfItem = 10;
    h.Fee = 3700;
    h.CanUse = 1;
    h.INTnow = 20, h.INTchange = 0, h.STRnow = 40, h.STRchange = 1, h.CONnow = 43, h.CONchange = -1;
    h.MENnow = 25, h.MENchange = 0, h.DEXnow = 30, h.DEXchange = 0, h.WITnow = 11, h.WITchange = 0;
    return h;
}

// Spells out the values that Henna() sets, so the two must change together.
const FString Stats = u"INTnow=20 INTchange=0 STRnow=40 STRchange=1 CONnow=43 CONchange=-1 MENnow=25 MENchange=0 "
                      u"DEXnow=30 DEXchange=0 WITnow=11 WITchange=0";

TEST_F(ConsolePacketsHennaTest, EachOperationRaisesItsEventWithItsKeysInOrder) {
    // Item class 999 and tattoo 8 have no game data, so noDye and noTattoo each fail exactly one
    // lookup.
    const FHennaRecord known = Henna(7, 4445), noDye = Henna(7, 999), noTattoo = Henna(8, 4445);
    // The detail mixes texts of the dye and the tattoo, so it is raised only when both are found.
    // The draw and the removal detail share this text and differ in their event id.
    const FString detail = u"Adena=52000 DyeIconName=" + Wrap(u"icon.dye_ash") + u" DyeName=" + Wrap(u"Dye of Ash") +
                           u" HennaID=7 ClassID=4445 NumOfItem=10 Fee=3700 TattooIconName=" + Wrap(u"icon.sigil_ash") +
                           u" TattooName=" + Wrap(u"Ash Sigil") + u" TattooAddName=" + Wrap(u"Str+1") + u" " + Stats;
    // The number of items is keyed Num here, but NumOfItem in the detail and NumberOfItem in the
    // list entries.
    const FString record = u"HennaID=7 ClassID=4445 Num=10 Fee=3700 CanUse=1 " + Stats;
    // A draw list entry needs only the dye and a removal entry only the tattoo. The second
    // argument of the list headers and of ReceiveHennaInfo, such as 3 or 9, shows up in no event.
    RunCases({
        {PACKET(ReceiveHennaEquipList, 52000, 3), {Ev(1640, u"Adena=52000")}},
        {PACKET(AddHennaEquipInfo, known),
         {Ev(1650, u"Name=" + Wrap(u"Dye of Ash") + u" Description=" + Wrap(u"Ash <Str+1 Con-1>") + u" IconName=" +
                       Wrap(u"icon.dye_ash") + u" HennaID=7 ClassID=4445 NumberOfItem=10 Fee=3700")}},
        {PACKET(AddHennaEquipInfo, noDye), {}},
        {PACKET(ReceiveHennaItemInfo, known, 52000), {Ev(1660, detail)}},
        {PACKET(ReceiveHennaItemInfo, noDye, 52000), {}},
        {PACKET(ReceiveHennaItemInfo, noTattoo, 52000), {}},
        {PACKET(ReceiveHennaInfo, known, 9), {Ev(260, record)}},
        {PACKET(AddHennaInfo, 7, 5), {Ev(2630, u"ID=7 bActive=5")}},
        {PACKET(ReceiveHennaUnequipList, 100, 3), {Ev(1670, u"Adena=100")}},
        {PACKET(AddHennaUnequipInfo, known),
         {Ev(1680, u"Name=" + Wrap(u"Ash Sigil") + u" Description=" + Wrap(u"Str+1") + u" IconName=" +
                       Wrap(u"icon.sigil_ash") + u" HennaID=7 ClassID=4445 NumberOfItem=10 Fee=3700")}},
        {PACKET(AddHennaUnequipInfo, noTattoo), {}},
        {PACKET(ReceiveHennaUnequipItemInfo, known, 52000), {Ev(1690, detail)}},
        {PACKET(GMAddHennaInfo, 7, 0), {Ev(2403, u"ID=7 bActive=0")}},
        {PACKET(GMReceiveHennaInfo, known, 1), {Ev(2404, record)}},
        {PACKET(EndHennaInfo), {Ev(2631)}},
    });
}

TEST_F(ConsolePacketsHennaTest, TheOwnDyesAreKeptAndTheGMViewKeepsNone) {
    const FHennaRecord known = Henna(7, 4445);
    Console->ReceiveHennaInfo(known, 0);
    Console->AddHennaInfo(7, 5);
    Console->AddHennaInfo(9, 0);
    // The 5 given for dye 7 is kept as 1, although its event carries the 5 unchanged.
    EXPECT_EQ(Stored(), " 7:1 9:0");
    Console->GMReceiveHennaInfo(known, 0);
    Console->GMAddHennaInfo(12, 1);
    // The GM's record did not empty the store, and dye 12 was not added to it.
    EXPECT_EQ(Stored(), " 7:1 9:0");
    // The character's own record empties the store before its dyes arrive; the repeated call shows
    // that an already empty store is accepted too.
    Console->ReceiveHennaInfo(known, 0);
    Console->ReceiveHennaInfo(known, 0);
    EXPECT_EQ(Stored(), "");
    Console->AddHennaInfo(3, 1);
    EXPECT_EQ(Stored(), " 3:1");
}

}  // namespace
