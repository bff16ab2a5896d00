// The pawn viewer: its creation by the native root window, the viewer state's entry, the
// character change and animation list, the item rules by slot, the catalogue, the equipment
// file, the world controls, the hair page, the crowd simulator, the mixed animation and the
// shortcut bar; each through the engine calls it records, in order and with their values.
#include "ConsoleWorld.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtCheckBox.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtItem.h"
#include "KtListBox.h"
#include "KtPawnViewerWnd.h"
#include "KtPawnView_CharacterSelectWnd.h"
#include "KtPawnView_InvenItemWnd.h"
#include "KtPawnView_InvenTextWnd.h"
#include "KtPawnView_ShortCutWnd.h"
#include "KtPawnViewer_HairChangeWnd.h"
#include "KtPawnViewer_MixAnimWnd.h"
#include "KtPawnViewer_Simulator.h"
#include "KtTabControl.h"
#include "UQxKEnvManager.h"

#include <string>
#include <vector>

namespace {

// Copies the log into plain UTF-8 strings, so a test can compare a whole call sequence in one
// EXPECT_EQ or match only the start of a line. As it is a copy, clearing the log afterwards leaves
// the result as it was.
std::vector<std::string> Lines(const FEngineCallLog& log) {
    std::vector<std::string> out;
    for (const FString& line : log.Lines) out.push_back(line.ToUtf8());
    return out;
}

// The appRand value that makes appFrand answer f.
INT RandOf(double f) { return (INT)(f * 2147483648.0); }

// Clears the box first, so that the given text is its whole content. A null box records a fatal
// failure, but ASSERT_NE leaves only this helper: the calling test runs on.
void SetText(KtEditBox* edit, const TCHAR* text) {
    ASSERT_NE(edit, nullptr);
    edit->Clear();
    edit->AddString(text, 0);
}

// Fixture that starts the console and gives the controller a pawn of its own before the viewer
// state is entered. Most tests add their content or item records, call Enter(), drive a window
// through Notify() or a direct handler call, and then read the logs and the record. Entering
// destroys OldPawn and puts a new pawn in its place, so tests must fetch the current one through
// PlayerPawn() after Enter().
class PawnViewerTest : public ConsoleTest {
protected:
    // The order matters: pawn classes, meshes and texts have to be in place before
    // StartWithoutInterface(), because the viewer already exists when that call returns and its
    // name combo is built from these texts. Item records can come later, as long as they are there
    // before the first entry into the state.
    void SetUp() override {
        ConsoleTest::SetUp();
        // The model classes and meshes the records name.
        for (const TCHAR* model : {u"MFighter", u"FFighter", u"MMagic", u"FMagic"})
            World->Content.AddPawnClass(*FString::Printf(u"TalvarWarrior.%sPawn", model));
        // The stored order of these sequences is part of several tests. Without sorting, the rows
        // of the animation list are 0 Wait, 1 RunWalkAtk, 2 AtkSlash, 3 Bow, 4 WaitLong and 5
        // SocialWave, and tests pick sequences by these numbers.
        World->Content.AddMesh(u"Fighter.MFighter", 1,
                               {{FName(u"Wait"), 30.f, 40}, {FName(u"RunWalkAtk"), 30.f, 20}, {FName(u"AtkSlash"), 25.f, 30},
                                {FName(u"Bow"), 30.f, 10}, {FName(u"WaitLong"), 30.f, 60}, {FName(u"SocialWave"), 30.f, 12}});
        // The page labels and the name combo's texts: race, sex and class kind.
        FGameDataBuilder(*GQxGameData)
            .SystemString(37, u"Arms").SystemString(38, u"Head").SystemString(39, u"Body")
            .SystemString(40, u"Feet").SystemString(49, u"Misc").SystemString(230, u"Gear")
            .SystemString(422, u"Reset").SystemString(443, u"Equip")
            .Text(u"Race0", u"Vael").Text(u"Race1", u"Sylph").Text(u"Race2", u"Umbra").Text(u"Race3", u"Tusk")
            .Text(u"Race4", u"Delver").Text(u"Sex0", u" m").Text(u"Sex1", u" f")
            .Text(u"ClassKind0", u" fighter").Text(u"ClassKind1", u" mystic");
        StartWithoutInterface();
        // The test never creates the viewer itself. Finding it here shows that starting the
        // console made it, and the ASSERT stops SetUp before a null pointer is used.
        Viewer = KtPawnViewerWnd::Get();
        ASSERT_NE(Viewer, nullptr);
        Select = Viewer->GetCharacterSelectWnd();
        ASSERT_NE(Select, nullptr);
        // The pawn stands away from the origin so that the entry test can tell that its successor
        // takes over this place. The log is cleared last, which keeps this spawn out of the
        // sequences the tests compare.
        OldPawn = World->SpawnPlayerPawn(5);
        OldPawn->Location = FVector(100.f, 200.f, 300.f);
        World->Level->Log.Clear();
    }
    // Read anew from the controller on each call, since a character change destroys the old pawn
    // and a stored pointer would then be dead.
    APawn* PlayerPawn() const { return World->Controller->Pawn; }
    // Enters the viewer state and forgets what the entry recorded.
    void Enter() {
        // Argument 0 enters the state and 1 leaves it. The item pages are filled on the first
        // entry only, so a test must add its item records before it calls this. Only the logs of
        // the level and the new pawn are cleared here; a test that compares the engine or viewport
        // log has to account for earlier lines itself.
        Console->PawnViewerFunction(0);
        World->Level->Log.Clear();
        PlayerPawn()->Log.Clear();
    }
    // Delivers the message a child control would send to its window. The event carries the entry
    // for a combo, the row for a list, and 1 for the edit boxes used here. It changes no
    // selection, so tests set a combo's selection themselves. The result is the handler's answer:
    // mostly 1, even when nothing was done, but 0 when the mixed animation's action is refused.
    INT Notify(KtWnd* window, INT id, INT event = 0) { return window->DispatchWndMsg(KWM_NOTIFY, id, event); }
    // Returns a reference into the table, not to the local record, so that a caller can add model
    // names or options afterwards and the viewer will read them. The slot is the item's body part,
    // which need not be the slot it ends up worn in.
    static GameDataItemRecord& AddItem(INT classId, const TCHAR* name, INT kind, INT slot, INT hold = 0) {
        GameDataItemRecord record;
        record.ClassId = classId;
        record.Name = name;
        record.Kind = kind;
        record.BodyPart = slot;
        record.WeaponHoldType = hold;
        GQxGameData->ItemRecords.Set(classId, record);
        return *GQxGameData->ItemRecords.Find(classId);
    }

    KtPawnViewerWnd* Viewer = nullptr;
    KtPawnView_CharacterSelectWnd* Select = nullptr;
    // Valid only until the first entry into the viewer state, which destroys it. After that the
    // pointer serves for identity and validity checks alone.
    APawn* OldPawn = nullptr;
};

// Looks at the viewer as creation leaves it, so this test does not call Enter().
TEST_F(PawnViewerTest, TheRootMakesTheViewerHiddenWithItsPagesAndTheRecordsOfTheTable) {
    EXPECT_FALSE(Viewer->IsShowWindow(0));
    EXPECT_FLOAT_EQ(Viewer->GetRect().width, 290.f);
    EXPECT_FLOAT_EQ(Viewer->GetRect().height, 599.f);
    // At the screen's right edge, clear of the character select window at the left.
    EXPECT_FLOAT_EQ(Viewer->GetRect().position.x, (FLOAT)(GJovScreenX - 290));
    EXPECT_FLOAT_EQ(Viewer->GetRect().position.y, 0.f);
    // The character select window and the shortcut bar hang from the root, not from the viewer.
    EXPECT_EQ(Select->GetParentWnd(), Console->GetConsoleWnd());
    EXPECT_EQ(Viewer->GetShortCutWnd()->GetParentWnd(), Console->GetConsoleWnd());
    EXPECT_EQ(Viewer->GetItemTabControl()->GetTabCount(), 8);
    EXPECT_EQ(Viewer->GetToolTabControl()->GetTabCount(), 3);
    for (INT page = 0; page < KtPawnViewerWnd::PageCount; ++page) {
        EXPECT_NE(Viewer->GetItemGrid(page), nullptr);
        EXPECT_NE(Viewer->GetTextPage(page), nullptr);
    }
    // The zoom box starts checked: the limit is lifted from creation on.
    EXPECT_FLOAT_EQ(World->Controller->CameraDistanceLimit, 1000000.f);
    // Eighteen name entries with their character-type numbers; twenty records of the table.
    KtComboBox* names = Select->GetNameCombo();
    ASSERT_EQ(names->GetNumOfItems(), 18);
    // The type number does not identify an entry: 6, 7, 2 and 3 each appear twice, for instance at
    // entries 4 and 6. The entry number is what selects a record, and the type is only kept beside
    // it.
    const INT types[18] = {0, 1, 8, 9, 6, 7, 6, 7, 2, 3, 2, 3, 10, 11, 12, 13, 4, 5};
    for (INT i = 0; i < 18; ++i) EXPECT_EQ(names->GetReserved(i), types[i]) << i;
    EXPECT_EQ(FString(names->GetString(2)), FString(u"Vael m mystic"));
    EXPECT_EQ(FString(names->GetString(9)), FString(u"Umbra f fighter"));
    EXPECT_EQ(FString(names->GetString(17)), FString(u"Delver f fighter"));
    // Entry 2 reads "Vael m mystic" and record 2 holds race 0, sex 0, class 10, so combo entries
    // and records share their numbering. Record 18 lies past the 18 combo entries and still
    // exists.
    struct FRow { INT Record, Race, Sex, ClassId; } rows[] = {{2, 0, 0, 10}, {9, 2, 1, 31}, {17, 4, 1, 53}, {18, 0, 0, 0}};
    for (const FRow& row : rows) {
        User* record = Viewer->GetRecord(row.Record);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Race, row.Race);
        EXPECT_EQ(record->Sex, row.Sex);
        EXPECT_EQ(record->BaseClassId, row.ClassId);
    }
    // The table has records 0 to 19. Both the first number past the end and a negative one must
    // give null instead of reading outside it.
    EXPECT_EQ(Viewer->GetRecord(20), nullptr);
    EXPECT_EQ(Viewer->GetRecord(-1), nullptr);
}

// The two items are added before the first entry because that is when the pages are filled. The
// test then follows one entry through the level log, the new pawn's log and the pages, and repeats
// it to show that the work is done once.
TEST_F(PawnViewerTest, EnteringTheStateTurnsThePlayerIntoRecordZeroAndFillsThePagesOnce) {
    AddItem(10, u"Iron Cap", GameDataItemRecord::KIND_Armor, 6);
    AddItem(11, u"Long Blade", GameDataItemRecord::KIND_Weapon, 7, 1);
    Console->PawnViewerFunction(0);
    EXPECT_TRUE(Viewer->IsShowWindow(0));
    EXPECT_TRUE(Select->IsShowWindow(0));
    EXPECT_TRUE(Viewer->GetShortCutWnd()->IsShowWindow(0));
    EXPECT_EQ(Select->GetCurrentRecord(), 0);
    APawn* pawn = PlayerPawn();
    ASSERT_NE(pawn, OldPawn);
    // OldPawn is dead here and is only handed to the validity check, never dereferenced.
    EXPECT_FALSE(UObject::IsValidObject(OldPawn));
    EXPECT_EQ(FString(pawn->GetClass()->GetName()), FString(u"MFighterPawn"));
    EXPECT_EQ(pawn->Controller, World->Controller);
    EXPECT_EQ(Viewer->GetRecord(0)->Pawn, pawn);
    const std::vector<std::string> level = Lines(World->Level->Log);
    // The order protects the player: a controller is spawned to carry the new pawn, then the pawn,
    // and the old pawn is destroyed only once its successor exists. The new pawn appears 30 above
    // the old place, 300 + 30 = 330. The lines are matched from their start only, because what
    // follows includes names that differ from run to run.
    ASSERT_EQ(level.size(), 4u);
    EXPECT_EQ(level[0].rfind("SpawnActor PlayerController 0.00,0.00,0.00 rot 0,0,0 name=None template=None noFail=0 remote=0", 0), 0u);
    EXPECT_EQ(level[1].rfind("SpawnActor MFighterPawn 100.00,200.00,330.00 rot 0,0,0 name=None template=None noFail=1 remote=1 owner=", 0), 0u);
    EXPECT_EQ(level[2].rfind("DestroyActor ", 0), 0u);
    EXPECT_EQ(level[3].rfind("DestroyActor PlayerController", 0), 0u);  // the carrier goes again
    const std::vector<std::string> calls = Lines(pawn->Log);
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "SetPhysics 1 None 0.00,0.00,1.00");
    // The third number is the record's class id: record 0 gives 0 here, while record 2 gives
    // 0,0,10 in the summon test. The part after equip= lists the filled slots as slot:class id and
    // is empty for a character that wears nothing.
    EXPECT_EQ(calls[1], "SetPawnResource 0,0,0 hair=0,0 face=0 npc=0 equip=");
    EXPECT_EQ(calls[2], "PostCharacterChange");
    // The item pages: one head item on page 4, one weapon on page 5, grid and list alike.
    EXPECT_TRUE(Viewer->IsItemFilled());
    EXPECT_EQ(Viewer->GetItemGrid(4)->GetItemNum(), 1);
    EXPECT_EQ(Viewer->GetTextPage(5)->GetList()->GetRowNum(), 1);
    // Looks up by hold type, not by slot or class id: the blade was added with hold type 1 and
    // class id 11.
    EXPECT_EQ(Viewer->GetFirstWeapon(1), 11);
    // The animation list holds the model's sequences in stored order.
    ASSERT_EQ(Select->GetAnimList()->GetRowNum(), 6);
    // Entering again fills nothing again and changes no character.
    World->Level->Log.Clear();
    // Leaves the state and enters it again. An empty level log afterwards means that no pawn or
    // carrier controller was spawned, and a grid count of 1 means that the cap was not added a
    // second time.
    Console->PawnViewerFunction(1);
    Console->PawnViewerFunction(0);
    EXPECT_EQ(Viewer->GetItemGrid(4)->GetItemNum(), 1);
    EXPECT_EQ(World->Level->Log.Lines.Num(), 0);
}

// Guards the failure path of the character change: the player's pawn and the current record must
// stay as they were, and the controller spawned for the new pawn must not be left in the level.
TEST_F(PawnViewerTest, ACharacterChangeThatCannotMakeItsPawnKeepsThePlayerAndLeavesNoController) {
    Enter();
    APawn* pawn = PlayerPawn();
    // Record 4 names a model whose class the content lacks.
    EXPECT_EQ(Notify(Select, KtPawnView_CharacterSelectWnd::NameComboID, 4), 1);
    EXPECT_EQ(Log->Count(u"Viewer: the pawn class TalvarWarrior.MElfPawn cannot be loaded"), 1);
    EXPECT_EQ(PlayerPawn(), pawn);
    EXPECT_EQ(Select->GetCurrentRecord(), 0);
    const std::vector<std::string> level = Lines(World->Level->Log);
    // Only the carrier's spawn and its destruction are recorded. There is no pawn spawn, and no
    // destruction of the player's pawn, because the change stops before it reaches either.
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[1].rfind("DestroyActor PlayerController", 0), 0u);
    // The current record again does nothing.
    World->Level->Log.Clear();
    Select->OnNameComboBox(0);
    EXPECT_EQ(World->Level->Log.Lines.Num(), 0);
}

// Covers both orders of the list and the two ways to play a row: directly through the list, where
// a repeat returns to waiting, and through the play button, where a repeat pauses.
TEST_F(PawnViewerTest, TheAnimationListGroupsByActionAndASecondPlayOfARowReturnsToWaiting) {
    Enter();
    KtPawnView_CharacterSelect_List* list = Select->GetAnimList();
    Select->GetSortCheck()->SetChecked(1);
    Select->OnSortByActionCheck();
    std::vector<std::string> rows;
    for (INT i = 0; i < list->GetRowNum(); ++i) rows.push_back(FString(list->GetRow(i)->text.GetText()).ToUtf8());
    // "RunWalkAtk" matches run first; sequences without a keyword come last.
    EXPECT_EQ(rows, (std::vector<std::string>{"RunWalkAtk", "AtkSlash", "Wait", "WaitLong", "SocialWave", "Bow"}));
    APawn* pawn = PlayerPawn();
    // The second play of a row asks the pawn for its waiting sequence, so the pawn needs one that
    // its mesh has.
    pawn->WaitAnimName = FName(u"Wait");
    pawn->Log.Clear();
    // The first call plays row 1, AtkSlash. The second finds the same row already playing and
    // plays Wait instead. Row 5, Bow, is a different row and so starts at once. The argument of
    // PlayAnim shows up as the last number but one: 1 for AtkSlash and 0 for Bow.
    list->SetSelectedRow(1);
    list->PlayAnim(1);
    list->PlayAnim(1);
    list->SetSelectedRow(5);
    list->PlayAnim(0);
    EXPECT_EQ(Lines(pawn->Log), (std::vector<std::string>{"PlayAnim 0 AtkSlash 1.00 0.00 1 1", "GetWaitAnimName",
                                                          "PlayAnim 0 Wait 1.00 0.00 1 0", "PlayAnim 0 Bow 1.00 0.00 0 1"}));
    EXPECT_EQ(list->GetLastPlayedRow(), 5);

    // The play button: the speed box's rate, then pause and resume of the playing sequence.
    SetText(Select->GetSpeedEdit(), u"0.5");
    pawn->Log.Clear();
    // Three clicks on the same row start it, pause it and resume it. Pausing sets the channel's
    // rate to 0 and resuming puts back the 0.5 from the speed box. PlayAnim is recorded once in
    // all, so resuming does not start the sequence over.
    list->SetSelectedRow(1);
    Select->OnPlayBtnClick();
    Select->OnPlayBtnClick();
    EXPECT_FLOAT_EQ(pawn->MeshInstance->GetChannelRate(0), 0.f);
    Select->OnPlayBtnClick();
    EXPECT_FLOAT_EQ(pawn->MeshInstance->GetChannelRate(0), 0.5f);
    EXPECT_EQ(pawn->Log.Count(u"PlayAnim 0 AtkSlash 0.50 0.00 0 1"), 1);
}

// Tests the wearing rules alone: WearItem works on a bare record, so no pawn, window or entry into
// the state is needed. Item 99 is the one being worn in each case.
TEST_F(PawnViewerTest, ItemsGoIntoTheirSlotsAndDisplaceWhatTheRulesSay) {
    struct FCase {
        // The body part of the item, which is what WearItem is given. It can differ from the slot
        // the item lands in: 15 and 16 end up in slot 10, and 19 in slot 17.
        INT Slot;
        std::vector<std::pair<INT, INT>> Before;  // slot, class id
        std::vector<std::pair<INT, INT>> After;
    } cases[] = {
        {14, {{7, 1}, {8, 2}}, {{14, 99}}},                      // both hands empty the single hands
        {7, {{14, 3}}, {{7, 99}}},                               // a single hand empties both hands
        {15, {{11, 4}}, {{10, 99}}},                             // worn in the chest slot, legs off
        {16, {{11, 4}, {9, 5}, {12, 6}}, {{10, 99}}},            // full body: legs, gloves, feet off
        {19, {{18, 7}}, {{17, 99}}},                             // worn in slot 17, slot 18 off
        {17, {{19, 8}, {18, 7}}, {{17, 99}}},
        {18, {{19, 8}, {17, 7}}, {{18, 99}}},
        {6, {{6, 99}}, {}},                                      // a worn item comes off
        {25, {{6, 1}}, {{6, 1}}},                                // a slot outside the record changes nothing
    };
    for (const FCase& c : cases) {
        // A fresh record for each case, so that nothing worn in one row of the table leaks into
        // the next.
        User record;
        for (auto [slot, id] : c.Before) record.Equipment[slot] = id;
        KtPawnView_InvenItemWnd::WearItem(record, c.Slot, 99);
        std::vector<std::pair<INT, INT>> worn;
        // Collects the filled slots in ascending order, so a case's After list has to be written
        // in that order too. Comparing the whole list also catches an item left in a slot the rule
        // should have emptied.
        for (INT s = 0; s < User::EquipSlotCount; ++s)
            if (record.Equipment[s]) worn.push_back({s, record.Equipment[s]});
        EXPECT_EQ(worn, c.After) << "slot " << c.Slot;
    }
}

// Follows one grid click from the mouse message through the record to the pawn and the info lines.
TEST_F(PawnViewerTest, ARightClickDressesThePawnAndShowsTheModelNames) {
    GameDataItemRecord& blade = AddItem(20, u"Twin Edge", GameDataItemRecord::KIND_Weapon, 14, 3);
    blade.WeaponOption = 1;
    blade.ModelNames[0].Set(GameDataItemRecord::MakeModelKey(0, 0), u"Weapons.TwinEdge");
    blade.ModelNames[1].Set(GameDataItemRecord::MakeModelKey(0, 0), u"Weapons.TwinEdgeL");
    blade.ModelNames[1].Set(GameDataItemRecord::MakeModelKey(0, 1), u"Weapons.TwinEdgeR");
    Enter();
    Viewer->OnItemTabChange(5);
    KtPawnView_InvenItemWnd* grid = Viewer->GetItemGrid(5);
    ASSERT_EQ(grid->GetItemNum(), 1);
    const KtRect& r = grid->GetRect();
    // Mouse positions are absolute, so the grid's own position is added. Six pixels in from its
    // top left corner lies inside the first cell, which holds the only item of the page.
    const LPARAM cell = MAKELPARAM(appTrunc(r.position.x) + 6, appTrunc(r.position.y) + 6);
    APawn* pawn = PlayerPawn();
    grid->DispatchWndMsg(WM_RBUTTONDOWN, 0, cell);
    EXPECT_EQ(Viewer->GetRecord(0)->Equipment[14], 20);
    // The record changes first and the pawn is then dressed from it, which is why the new item
    // already appears in the call. The pawn itself stays the same object, as changing equipment
    // does not change the character.
    EXPECT_EQ(pawn->Log.LastLine(), FString(u"SetPawnResource 0,0,0 hair=0,0 face=0 npc=0 equip=14:20"));
    EXPECT_EQ(pawn->CurrentWeaponId, 20);
    // The item's WeaponOption reaches the pawn as a flag next to the weapon id, so both have to be
    // updated together when a weapon is worn.
    EXPECT_TRUE(pawn->WeaponFlags & APawn::WEAPON_Option);
    EXPECT_EQ(FString(Viewer->GetInfoLine(0)), FString(u"Weapons.TwinEdge"));
    EXPECT_EQ(FString(Viewer->GetInfoLine(1)), FString(u"Weapons.TwinEdgeL"));
    EXPECT_EQ(FString(Viewer->GetInfoLine(2)), FString(u"Weapons.TwinEdgeR"));
    // A double click is the same click: the item comes off again.
    grid->DispatchWndMsg(WM_LBUTTONDBLCLK, 0, cell);
    EXPECT_EQ(Viewer->GetRecord(0)->Equipment[14], 0);
}

// The text page does not apply the rules of WearItem. A grid click on an item of slot 16 would put
// it in slot 10 and take off slots 9, 11 and 12, whereas a row of the list writes slot 16 and
// leaves the rest alone.
TEST_F(PawnViewerTest, ARowOfTheTextPageWearsItsItemInItsOwnSlot) {
    GameDataItemRecord& robe = AddItem(30, u"Wide Robe", GameDataItemRecord::KIND_Armor, 16);
    robe.ModelNames[0].Set(GameDataItemRecord::MakeModelKey(0, 0), u"Armor.Robe0");
    robe.ModelNames[0].Set(GameDataItemRecord::MakeModelKey(0, 1), u"Armor.Robe1");
    Enter();
    // Something is put on the legs beforehand, because without it the test could not show that
    // nothing is displaced.
    Viewer->GetRecord(0)->Equipment[11] = 4;
    Viewer->OnItemTabChange(0);
    KtPawnView_InvenTextWnd* page = Viewer->GetTextPage(0);
    ASSERT_EQ(page->GetList()->GetRowNum(), 1);
    EXPECT_EQ(Notify(page, KtPawnView_InvenTextWnd::ListID, 0), 1);
    // Slot 16 itself, and nothing else taken off.
    EXPECT_EQ(Viewer->GetRecord(0)->Equipment[16], 30);
    EXPECT_EQ(Viewer->GetRecord(0)->Equipment[11], 4);
    EXPECT_EQ(FString(Viewer->GetInfoLine(0)), FString(u"Armor.Robe0"));
    EXPECT_EQ(FString(Viewer->GetInfoLine(1)), FString(u"Armor.Robe0"));
    EXPECT_EQ(FString(Viewer->GetInfoLine(2)), FString(u"Armor.Robe1"));
    // Rows beyond the list change nothing.
    EXPECT_EQ(Notify(page, KtPawnView_InvenTextWnd::ListID, 7), 1);
    EXPECT_EQ(Viewer->GetRecord(0)->Equipment[16], 30);
}

// One item for each single-slot page, two weapons, and three items that belong to no other page,
// so that each count below points at the rule it checks.
TEST_F(PawnViewerTest, TheCatalogueSortsByKindSearchesIntoItsOwnPageAndResetsItsLists) {
    AddItem(1, u"Plate 10", GameDataItemRecord::KIND_Armor, 10);
    AddItem(2, u"Greaves", GameDataItemRecord::KIND_Armor, 11);
    AddItem(3, u"Gauntlets", GameDataItemRecord::KIND_Armor, 9);
    AddItem(4, u"Boots", GameDataItemRecord::KIND_Armor, 12);
    AddItem(5, u"Helm", GameDataItemRecord::KIND_Armor, 6);
    AddItem(6, u"Dual Knives", GameDataItemRecord::KIND_Weapon, 7, 3);   // dual, not in both hands
    AddItem(7, u"Dual Swords", GameDataItemRecord::KIND_Weapon, 14, 3);
    AddItem(8, u"Cloak", GameDataItemRecord::KIND_Armor, 13);
    AddItem(9, u"Potion", GameDataItemRecord::KIND_Other, 0);
    AddItem(10, u"Ring", GameDataItemRecord::KIND_Armor, 19);
    Enter();
    // By page: 0 chest, 1 legs, 2 gloves, 3 feet, 4 head, 5 both dual weapons, 6 the cloak, the
    // potion and the ring, which fit nowhere else, and 7 the search results, empty until a search
    // is made. Grid and text list must agree on each page.
    const INT counts[8] = {1, 1, 1, 1, 1, 2, 3, 0};
    for (INT page = 0; page < 8; ++page) {
        EXPECT_EQ(Viewer->GetItemGrid(page)->GetItemNum(), counts[page]) << page;
        EXPECT_EQ(Viewer->GetTextPage(page)->GetList()->GetRowNum(), counts[page]) << page;
    }
    // Item 6 comes first and has hold type 3 as well, but it is worn in slot 7. For the dual hold
    // type only a weapon for both hands counts, so the answer is item 7.
    EXPECT_EQ(Viewer->GetFirstWeapon(3), 7);
    // "10" finds the name with those digits and the item of class id 10; the current page keeps
    // its list.
    Viewer->OnItemTabChange(5);
    SetText(Viewer->GetSearchEdit(), u"10");
    EXPECT_EQ(Notify(Viewer, KtPawnViewerWnd::SearchEditID, 1), 1);
    std::vector<INT> found;
    for (INT i = 0; i < Viewer->GetItemGrid(7)->GetItemNum(); ++i) found.push_back(Viewer->GetItemGrid(7)->GetItemAt(i)->ClassID);
    EXPECT_EQ(found, (std::vector<INT>{1, 10}));
    // Searching while page 5 is current must fill page 7 and not the page in view, whose two
    // weapons are still there.
    EXPECT_EQ(Viewer->GetItemGrid(5)->GetItemNum(), 2);
    // With "GUI" off the page shows as its text list; a tab change keeps that view.
    Viewer->GetGuiCheck()->SetChecked(0);
    Viewer->OnGuiCheck();
    EXPECT_FALSE(Viewer->GetItemGrid(5)->IsShowWindow(0));
    EXPECT_TRUE(Viewer->GetTextPage(5)->IsShowWindow(0));
    EXPECT_EQ(Notify(Viewer, KtPawnViewerWnd::ItemTabID, 4), 1);
    EXPECT_TRUE(Viewer->GetTextPage(4)->IsShowWindow(0));
    EXPECT_FALSE(Viewer->GetTextPage(5)->IsShowWindow(0));
    // The reset fills the lists of pages 0-6 again and leaves the search page as it was.
    Viewer->OnResetItemListBtnClick();
    for (INT page = 0; page < 7; ++page) {
        EXPECT_EQ(Viewer->GetItemGrid(page)->GetItemNum(), counts[page]) << page;
        EXPECT_EQ(Viewer->GetTextPage(page)->GetList()->GetRowNum(), counts[page]) << page;
    }
    // Still the two hits of the search for "10", since the results come from the search text and
    // not from the item table's sorting.
    EXPECT_EQ(Viewer->GetItemGrid(7)->GetItemNum(), 2);
}

// The button looks up the first weapon of the chosen hold type and wears it by the slot rules. If
// the type is 0 or has no weapon, it clears slots 7, 8 and 14.
TEST_F(PawnViewerTest, TheWeaponButtonEquipsTheFirstWeaponOfTheHoldTypeOrEmptiesTheHands) {
    AddItem(40, u"Fist Blades", GameDataItemRecord::KIND_Weapon, 14, 7);
    AddItem(41, u"Short Sword", GameDataItemRecord::KIND_Weapon, 7, 1);
    AddItem(42, u"Bare Hand", GameDataItemRecord::KIND_Weapon, 7, 0);
    Enter();
    User* record = Viewer->GetRecord(0);
    record->Equipment[8] = 9;
    // The cases build on each other because they share one record. The shield slot holds 9 at
    // first and survives the one-handed sword, is emptied by the fist blades, and is therefore
    // still 0 when the sword is taken up again. The entry is not the hold type: entry 6 stands for
    // type 7.
    struct FCase { INT Entry; INT Slot7, Slot8, Slot14; } cases[] = {
        {1, 41, 9, 0},   // 1(1HS): the right hand, the left stays
        {6, 0, 0, 40},   // 7(DUALFIST): both hands
        {0, 0, 0, 0},    // 0(HAND): the hands are emptied even with a hand weapon in the table
        {1, 41, 0, 0},
        {3, 0, 0, 0},    // 3(DUAL): no weapon of that hold type
    };
    for (const FCase& c : cases) {
        Viewer->GetWeaponCombo()->SetSelectedNum(c.Entry);
        EXPECT_EQ(Notify(Viewer, KtPawnViewerWnd::EquipWeaponBtnID), 1);
        EXPECT_EQ(record->Equipment[7], c.Slot7) << c.Entry;
        EXPECT_EQ(record->Equipment[8], c.Slot8) << c.Entry;
        EXPECT_EQ(record->Equipment[14], c.Slot14) << c.Entry;
    }
}

// Loading and saving are not mirror images: loading skips keys that are absent, while saving
// writes the full set.
TEST_F(PawnViewerTest, EquipmentIsLoadedKeyByKeyAndSavedAsNineKeys) {
    Enter();
    User* record = Viewer->GetRecord(0);
    // A section that has only some keys changes only those slots.
    GConfig->SetInt(u"QxPawnViewer", u"ST_FEET", 33, u".\\Qx.ini");
    // The section has no key for the head or for both hands. If loading read a missing key as 0,
    // these two items would vanish.
    record->Equipment[6] = 5;
    record->Equipment[14] = 40;
    PlayerPawn()->Log.Clear();
    EXPECT_EQ(Notify(Viewer, KtPawnViewerWnd::LoadBtnID), 1);
    EXPECT_EQ(record->Equipment[6], 5);
    EXPECT_EQ(record->Equipment[12], 33);
    EXPECT_EQ(PlayerPawn()->Log.LastLine(), FString(u"SetPawnResource 0,0,0 hair=0,0 face=0 npc=0 equip=6:5,12:33,14:40"));
    // Saving writes all nine keys, empty slots as 0.
    EXPECT_EQ(Notify(Viewer, KtPawnViewerWnd::SaveBtnID), 1);
    // Compares the file on disk byte for byte, which shows that saving also writes the cached
    // settings out. ST_FEET comes first because that key was already in the section; the other
    // keys follow in the order they are written. The values are those of the record: 5 from slot
    // 6, 33 from slot 12 and 40 from slot 14.
    EXPECT_EQ(ReadGameFile("System/Qx.ini"),
              "[QxPawnViewer]\r\nST_FEET=33\r\nST_HEAD=5\r\nST_RHAND=0\r\nST_LHAND=0\r\nST_GLOVES=0\r\nST_CHEST=0\r\n"
              "ST_LEGS=0\r\nST_BACK=0\r\nST_RLHAND=40\r\n");
}

// The summon makes a second character beside the player. It must leave the player's pawn and the
// records untouched, and it searches for the floor downward in growing steps.
TEST_F(PawnViewerTest, TheSummonSpawnsBesideThePlayerAndSetsThePawnOntoTheFloor) {
    Enter();
    APawn* player = PlayerPawn();
    player->Location = FVector(10.f, 20.f, 100.f);
    player->Rotation = FRotator(0, 16384, 0);
    // Sets only the combo's selection and sends no notification, so the player stays record 0. The
    // summon goes by the selected entry, not by the current record.
    Select->GetNameCombo()->SetSelectedNum(2);
    World->Level->HasFloor = 1;
    World->Level->FloorZ = 40.f;
    World->Level->FloorHitTime = 0.1f;  // 12 x 0.1 = 1.2: lifted by 0.95
    EXPECT_EQ(Notify(Viewer, KtPawnViewerWnd::SummonBtnID), 1);
    const std::vector<std::string> level = Lines(World->Level->Log);
    // Two spawns, two floor checks and one move. Nothing is destroyed: unlike in a character
    // change, the controller stays with the summoned pawn.
    ASSERT_EQ(level.size(), 5u);
    EXPECT_EQ(level[0], "SpawnActor PlayerController 10.00,20.00,100.00 rot 0,0,0 name=None template=None noFail=1 remote=1 owner=None instigator=None");
    EXPECT_EQ(level[1].rfind("SpawnActor MMagicPawn 10.00,20.00,100.00 rot 0,16384,0 name=None template=None noFail=1 remote=0 owner=PlayerController", 0), 0u);
    // The first try (n = 1) misses (40 lies above 100 - 30), the second meets the floor.
    EXPECT_EQ(level[2].substr(level[2].find(' ', 17)), " 10.00,20.00,180.00 -> 10.00,20.00,70.00 flags=0x86 extent=30.00,30.00,25.00");
    EXPECT_EQ(level[3].substr(level[3].find(' ', 17)), " 10.00,20.00,210.00 -> 10.00,20.00,40.00 flags=0x86 extent=30.00,30.00,25.00");
    // The floor height plus the lift, 40 + 0.95 = 40.95, goes in as the new height, while x and y
    // stay those of the player.
    EXPECT_EQ(level[4].substr(level[4].find(' ', 14)), " 10.00,20.00,40.95 0,0,0");
    // The pawn is spawned after its controller, so it is the last actor in the level.
    AActor* summoned = World->Level->Actors.Last();
    APawn* pawn = Cast<APawn>(summoned);
    ASSERT_NE(pawn, nullptr);
    EXPECT_EQ(pawn->Role, 4);
    EXPECT_EQ(pawn->Controller->Role, 4);
    EXPECT_EQ(pawn->Controller->Pawn, pawn);
    EXPECT_EQ(Lines(pawn->Log)[1], "SetPawnResource 0,0,10 hair=0,0 face=0 npc=0 equip=");
    // The record itself keeps its pawn.
    EXPECT_NE(Viewer->GetRecord(2)->Pawn, pawn);
    // A pawn class that cannot be loaded leaves no controller behind.
    Select->GetNameCombo()->SetSelectedNum(4);
    // The controller is spawned before the class turns out to be missing, so an unchanged count
    // shows that it was removed again.
    const INT actors = World->Level->Actors.Num();
    Notify(Viewer, KtPawnViewerWnd::SummonBtnID);
    EXPECT_EQ(World->Level->Actors.Num(), actors);
}

// The three buttons act on the controller's current target or mode, so each step depends on the
// state the one before it left.
TEST_F(PawnViewerTest, AttackModeTargetAttackAndControlOfTheTarget) {
    Enter();
    APawn* player = PlayerPawn();
    EXPECT_EQ(Notify(Viewer, KtPawnViewerWnd::AttackModeBtnID), 1);
    // The button switches between 2 and 0, so the second press must bring back the starting value.
    EXPECT_EQ(World->Controller->AttackModeFlags, 2u);
    Notify(Viewer, KtPawnViewerWnd::AttackModeBtnID);
    EXPECT_EQ(World->Controller->AttackModeFlags, 0u);
    Notify(Viewer, KtPawnViewerWnd::TargetAttackedBtnID);  // no target: nothing
    APawn* target = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
    target->CharacterType = 9;
    World->Controller->Target = target;
    player->Log.Clear();
    Notify(Viewer, KtPawnViewerWnd::TargetAttackedBtnID);
    EXPECT_EQ(player->Log.LastLine(), FString::Printf(u"Action_Attack %s 1,0,0,1,0,0,1", target->GetName()));
    EXPECT_EQ(Notify(Viewer, KtPawnViewerWnd::ToggleBtnID), 1);
    EXPECT_EQ(World->Controller->Pawn, target);
    EXPECT_EQ(World->Controller->Log.LastLine(), FString::Printf(u"Possess %s", target->GetName()));
    // The target's character type, 9, is used directly as record and entry number. It is not
    // searched for among the types kept in the name combo, where 9 stands at entry 3.
    EXPECT_EQ(Select->GetCurrentRecord(), 9);
    EXPECT_EQ(Select->GetNameCombo()->GetSelectedNum(), 9);
}

TEST_F(PawnViewerTest, MapChangeOpensTheMapFirstAndTeleportsAfterwardInSeamlessMode) {
    Enter();
    SetText(Viewer->GetMapEdit(0), u"5");
    SetText(Viewer->GetMapEdit(1), u"7");
    // Enter in a coordinate box does the same as the change button. The numbers are padded to two
    // digits, so 5 and 7 give 05_07.unr.
    EXPECT_EQ(Notify(Viewer, KtPawnViewerWnd::MapYEditID, 1), 1);
    EXPECT_EQ(World->Engine->Log.LastLine(), FString(u"Exec open 05_07.unr"));
    // From here on the same two boxes move the pawn to the coordinates of map 5, 7 instead of
    // opening a map file. The flag is global and is read when the button is pressed.
    GIsQxSeamless = 1;
    World->Engine->Log.Clear();
    Notify(Viewer, KtPawnViewerWnd::MapChangeBtnID);
    EXPECT_EQ(World->Engine->Log.LastLine(),
              FString::Printf(u"Qx_Teleport %s -475136.00,-344064.00,-1000.00 0,1,0", PlayerPawn()->GetName()));
    // Numbers above 99 are ignored; an empty box does nothing.
    World->Engine->Log.Clear();
    SetText(Viewer->GetMapEdit(0), u"100");
    Notify(Viewer, KtPawnViewerWnd::MapChangeBtnID);
    // The second box is emptied before the first gets a valid number again, so that the empty box
    // alone is the reason why the last press does nothing. Both refused presses are covered by the
    // one check of the engine log.
    Viewer->GetMapEdit(1)->Clear();
    SetText(Viewer->GetMapEdit(0), u"5");
    Notify(Viewer, KtPawnViewerWnd::MapChangeBtnID);
    EXPECT_EQ(World->Engine->Log.Lines.Num(), 0);
}

TEST_F(PawnViewerTest, TimeStopFreezesTheMomentAndTheHourBoxTakesUpToTwentyFour) {
    Enter();
    World->EnvManager->TimeOfDay = 12.5;
    Viewer->GetTimeStopCheck()->SetChecked(1);
    EXPECT_EQ(Notify(Viewer, KtPawnViewerWnd::TimeStopCheckID), 1);
    // Stopping first sets the clock to the current moment and then stops it: 12.5 hours become 12
    // hours, 30 minutes and 0 seconds.
    EXPECT_EQ(Lines(World->EnvManager->Log), (std::vector<std::string>{"SetKTime 12 30 0.00", "SetKTimeRatio 0.00"}));
    SetText(Viewer->GetHourEdit(), u"7");
    Notify(Viewer, KtPawnViewerWnd::TimeChangeBtnID);  // frozen: nothing
    EXPECT_EQ(World->Viewport->Log.Lines.Num(), 0);
    Viewer->GetTimeStopCheck()->SetChecked(0);
    Notify(Viewer, KtPawnViewerWnd::TimeStopCheckID);
    EXPECT_EQ(World->EnvManager->Log.LastLine(), FString(u"SetKTimeRatio 6.00"));
    // 24 is the highest hour accepted; 25 and -1 are dropped without a command. The 7 comes last
    // to show that a refused value does not block the next one, and it is padded to 07. Four
    // presses therefore leave two lines.
    for (const TCHAR* hour : {u"24", u"25", u"-1", u"7"}) {
        SetText(Viewer->GetHourEdit(), hour);
        Notify(Viewer, KtPawnViewerWnd::TimeChangeBtnID);
    }
    EXPECT_EQ(Lines(World->Viewport->Log), (std::vector<std::string>{"Exec settime time=24", "Exec settime time=07"}));
}

TEST_F(PawnViewerTest, ZoomAndFaceRotationSwitches) {
    Enter();
    APawn* pawn = PlayerPawn();
    // One distance lies below 250 and one above. Both end at 250, so switching the limit back on
    // sets the distances and does not merely cap them: 100 rises just as 400 falls.
    World->Controller->CameraDistances[0] = 100.f;
    World->Controller->CameraDistances[1] = 400.f;
    Viewer->GetInfiniteZoomCheck()->SetChecked(0);
    Notify(Viewer, KtPawnViewerWnd::InfiniteZoomCheckID);
    EXPECT_FLOAT_EQ(World->Controller->CameraDistanceLimit, 250.f);
    EXPECT_FLOAT_EQ(World->Controller->CameraDistances[0], 250.f);
    EXPECT_FLOAT_EQ(World->Controller->CameraDistances[1], 250.f);
    Viewer->GetFaceRotateCheck()->SetChecked(1);
    // Cleared so that the empty log below proves that switching on only sets the flag. Switching
    // off also has to turn the face back, hence the recorded FaceRotation with zeros.
    pawn->Log.Clear();
    Notify(Viewer, KtPawnViewerWnd::FaceRotateCheckID);
    EXPECT_TRUE(pawn->ViewerFlags & APawn::VIEWER_FaceRotation);
    EXPECT_EQ(pawn->Log.Lines.Num(), 0);
    Viewer->GetFaceRotateCheck()->SetChecked(0);
    Notify(Viewer, KtPawnViewerWnd::FaceRotateCheckID);
    EXPECT_FALSE(pawn->ViewerFlags & APawn::VIEWER_FaceRotation);
    EXPECT_EQ(pawn->Log.LastLine(), FString(u"FaceRotation 0,0,0 0.00"));
}

TEST_F(PawnViewerTest, TheHairPageListsTheModelsMeshesAndAppliesAChoice) {
    // Style 2 is left out on purpose: the list has to go on past a gap, and list positions then no
    // longer match style numbers. The meshes must exist before Enter(), when the lists are built
    // for the new character.
    for (INT style : {0, 1, 3}) World->Content.AddMesh(*FString::Printf(u"Fighter.MFighter_m00%d_m00_ah", style), 1);
    World->Content.AddMesh(u"Fighter.MFighter_m003_m00_bh", 1);
    World->Content.AddMaterial(u"MFighter.MFighter_m003_t02_m00_ah");
    World->Content.AddMaterial(u"MFighter.face.MFighter_m000_t01_f");
    Enter();
    KtPawnViewer_HairChangeWnd* hair = Viewer->GetHairChangeWnd();
    APawn* pawn = PlayerPawn();
    ASSERT_EQ(hair->GetAHCombo()->GetNumOfItems(), 4);
    EXPECT_EQ(FString(hair->GetAHCombo()->GetString(2)), FString(u"MFighter_m003_m00_ah"));
    EXPECT_EQ(FString(hair->GetAHCombo()->GetString(3)), FString(u"No Mesh"));
    // The style behind each entry: entry 2 is style 3 because of the gap, and the closing "No
    // Mesh" entry carries 15. Code that handles a choice must go through GetNumber and not use the
    // position as the style.
    const INT numbers[4] = {0, 1, 3, 15};
    for (INT i = 0; i < 4; ++i) EXPECT_EQ(hair->GetNumber(0, i), numbers[i]);
    EXPECT_EQ(hair->GetBHCombo()->GetNumOfItems(), 2);
    EXPECT_EQ(hair->GetFaceCombo()->GetNumOfItems(), 1);
    EXPECT_EQ(hair->GetNumber(2, 0), 1);
    // Together: AH style 3 selects and applies BH style 3.
    hair->GetTogetherCheck()->SetChecked(1);
    // The colour is chosen before the mesh so that the material looked up is the one with t02, the
    // only hair material this test adds.
    Notify(hair, KtPawnViewer_HairChangeWnd::ColorComboID, 2);
    hair->GetAHCombo()->SetSelectedNum(2);
    EXPECT_EQ(Notify(hair, KtPawnViewer_HairChangeWnd::AHComboID, 2), 1);
    // The two lists are matched by style number and not by position: style 3 is entry 2 on the AH
    // side and entry 0 on the BH side.
    EXPECT_EQ(hair->GetBHCombo()->GetSelectedNum(), 0);
    ASSERT_NE(pawn->HairMesh[0], nullptr);
    EXPECT_EQ(FString(pawn->HairMesh[0]->GetName()), FString(u"MFighter_m003_m00_ah"));
    ASSERT_NE(pawn->HairMesh[1], nullptr);
    EXPECT_EQ(FString(pawn->HairMesh[1]->GetName()), FString(u"MFighter_m003_m00_bh"));
    EXPECT_EQ(FString(hair->GetMaterialName(0)), FString(u"MFighter.MFighter_m003_t02_m00_ah"));
    EXPECT_NE(pawn->HairMaterial[0], nullptr);
    // The record keeps the style number 3, not the combo position 2, so it stays meaningful when
    // the lists are built for another model.
    EXPECT_EQ(Viewer->GetRecord(0)->HairStyle, 3);
    EXPECT_EQ(Viewer->GetRecord(0)->HairColor, 2);
    // "No Mesh" empties the side and the other side does not follow.
    Notify(hair, KtPawnViewer_HairChangeWnd::BHComboID, 1);
    hair->GetBHCombo()->SetSelectedNum(1);
    Notify(hair, KtPawnViewer_HairChangeWnd::BHComboID, 1);
    EXPECT_EQ(pawn->HairMesh[1], nullptr);
    EXPECT_EQ(FString(hair->GetMaterialName(1)), FString(u""));
    EXPECT_EQ(hair->GetAHCombo()->GetSelectedNum(), 2);
    // Entries the list does not have change nothing.
    EXPECT_EQ(Notify(hair, KtPawnViewer_HairChangeWnd::AHComboID, 9), 1);
    // The helm keeps its choice; while the lock bit is set the other choices do nothing.
    hair->GetHelmCombo()->SetSelectedNum(3);
    Notify(hair, KtPawnViewer_HairChangeWnd::HelmComboID, 3);
    EXPECT_EQ(hair->GetHelmCombo()->GetSelectedNum(), 3);
    pawn->ViewerFlags |= APawn::VIEWER_HairLock;
    Notify(hair, KtPawnViewer_HairChangeWnd::ColorComboID, 5);
    EXPECT_EQ(hair->GetColor(), 2);
}

// Fifteen candidates exist for each list, but ten entries are the limit. The hair list gives its
// last place to "No Mesh" and so holds styles 0 to 8, whereas the face list has no such entry and
// uses all ten for faces. A position past the end gives -1.
TEST_F(PawnViewerTest, HairListsHoldAtMostTenEntries) {
    for (INT style = 0; style < 15; ++style) World->Content.AddMesh(*FString::Printf(u"Fighter.MFighter_m00%d_m00_ah", style), 1);
    for (INT face = 0; face < 15; ++face) World->Content.AddMaterial(*FString::Printf(u"MFighter.face.MFighter_m000_t0%d_f", face));
    Enter();
    KtPawnViewer_HairChangeWnd* hair = Viewer->GetHairChangeWnd();
    ASSERT_EQ(hair->GetAHCombo()->GetNumOfItems(), 10);
    EXPECT_EQ(hair->GetNumber(0, 8), 8);
    EXPECT_EQ(hair->GetNumber(0, 9), 15);
    EXPECT_EQ(hair->GetFaceCombo()->GetNumOfItems(), 10);
    EXPECT_EQ(hair->GetNumber(2, 10), -1);
}

// The item's body part is 19, so the click wears it in slot 17. The same click fills the six boxes
// on the hair page, which links the grid to that page.
TEST_F(PawnViewerTest, AccessoriesTakeTheTypedOffsetsAndTheGridShowsTheirValues) {
    GameDataItemRecord& ring = AddItem(50, u"Hair Pin", GameDataItemRecord::KIND_Armor, 19);
    (void)ring;
    Enter();
    APawn* pawn = PlayerPawn();
    AActor* pin = World->Level->SpawnActor(AActor::StaticClass(), FVector(), FRotator());
    // The boxes show the default offset plus the pawn's own offset for the attachment: 1.5 + 0, 0
    // + 4 and 2 + 0 give 1.5, 4 and 2. The rotation follows as whole numbers.
    pin->DefaultAttachOffset = FVector(1.5f, 0.f, 2.f);
    pin->DefaultAttachRotation = FRotator(0, 90, 0);
    pawn->Attachments[7] = pin;
    pawn->AttachOffsets[7] = FVector(0.f, 4.f, 0.f);
    Viewer->OnItemTabChange(6);
    KtPawnView_InvenItemWnd* grid = Viewer->GetItemGrid(6);
    const KtRect& r = grid->GetRect();
    grid->DispatchWndMsg(WM_RBUTTONDOWN, 0, MAKELPARAM(appTrunc(r.position.x) + 6, appTrunc(r.position.y) + 6));
    EXPECT_EQ(Viewer->GetRecord(0)->Equipment[17], 50);
    KtPawnViewer_HairChangeWnd* hair = Viewer->GetHairChangeWnd();
    const TCHAR* shown[6] = {u"1.500000", u"4.000000", u"2.000000", u"0", u"90", u"0"};
    for (INT i = 0; i < 6; ++i) EXPECT_EQ(FString(hair->GetAccessoryEdit(i)->GetBuffer()), FString(shown[i])) << i;
    // Applying writes the six values into every slot that holds an accessory.
    pawn->HairAccessories[1].Actor = pin;
    // Only two boxes are changed; Enter in any one of them, here the third, applies all six.
    // Rotation values are cut to whole numbers, so 45.9 becomes 45.
    SetText(hair->GetAccessoryEdit(0), u"3.25");
    SetText(hair->GetAccessoryEdit(4), u"45.9");
    EXPECT_EQ(Notify(hair, KtPawnViewer_HairChangeWnd::FirstAccessoryEditID + 2, 1), 1);
    EXPECT_FLOAT_EQ(pawn->HairAccessories[1].Offset.X, 3.25f);
    EXPECT_EQ(pawn->HairAccessories[1].Rotation.Yaw, 45);
    // Entry 0 holds no actor, so it must be passed over and keep its zero offset.
    EXPECT_FLOAT_EQ(pawn->HairAccessories[0].Offset.X, 0.f);
}

// Time and random draws are both replaced by fixed values, so each step of the crowd can be worked
// out by hand. The steps share one crowd, whose size and rates are changed through the edit boxes
// and take effect at the next start.
TEST_F(PawnViewerTest, TheCrowdActsAtItsRatesPerSecondAndNeverReplacesTheFirst) {
    GQxGameData->Skills.Set(FQxGameData::MakeKey(19, 1), [] {
        FQxMagicSkillData skill;
        skill.SkillID = 19;
        skill.Level = 1;
        skill.DisplayName = u"Arrow Rain";
        skill.HitTime = 1.5f;
        return skill;
    }());
    Enter();
    KtPawnViewer_Simulator* crowd = Viewer->GetSimulator();
    crowd->BuildSkillPool();
    EXPECT_EQ(crowd->GetSkillPoolCount(), 1);
    const TCHAR* texts[5] = {u"2", u"100", u"0", u"0", u"100"};  // two archers
    for (INT i = 0; i < 5; ++i) SetText(crowd->GetEdit(i), texts[i]);
    // Every draw answers the smallest value: two archers of row 0, at the player's place.
    appSetRandSequence({0});
    // The start takes this as the crowd's last moment. The step at 11.0 then sees a frame of 11 -
    // 10 = 1 second, and the rates are scaled by that length.
    appSetFakeSeconds(10.0);
    EXPECT_EQ(Notify(crowd, KtPawnViewer_Simulator::StartBtnID), 1);
    ASSERT_EQ(crowd->GetPCCount(), 2);
    const KtPawnViewer_Simulator::FPCEntry* first = crowd->GetPC(0);
    ASSERT_NE(first->Pawn, nullptr);
    EXPECT_EQ(first->Kind, KtPawnViewer_Simulator::KindArcher);
    EXPECT_EQ(FString(first->Pawn->GetClass()->GetName()), FString(u"MFighterPawn"));
    // The archer is dressed as part of its creation, with item 273 in the slot for both hands, and
    // by a single call.
    EXPECT_EQ(first->Pawn->Log.Count(u"SetPawnResource 0,0,0 hair=0,0 face=0 npc=0 equip=14:273"), 1);
    // One second later, at 100 percent per second each PC acts: draws of 0 and 0.7 in turn take
    // archer choice 4 (a plain attack) and target PC 1 (trunc(0.7 x 2)).
    appSetRandSequence({0, RandOf(0.7)});
    appSetFakeSeconds(11.0);
    crowd->Step();
    EXPECT_DOUBLE_EQ(crowd->GetFrameTime(), 1.0);
    EXPECT_EQ(first->Pawn->ActionTarget, crowd->GetPC(1)->Pawn);
    EXPECT_EQ(first->Pawn->ActionState, 1);
    EXPECT_EQ(first->Controller->AttackModeFlags, 6u);
    EXPECT_EQ(first->Pawn->AttackFlags & 0xF, 2u);  // target 1: odd, not a multiple of 3
    // A crowd of one has no target: the draw ends at once.
    SetText(crowd->GetEdit(0), u"1");
    // Starting again with a smaller number trims the crowd from the end. PC 0 lives on, and PC 1
    // takes its controller with it, which makes two actors fewer.
    const INT actors = World->Level->Actors.Num();
    Notify(crowd, KtPawnViewer_Simulator::StartBtnID);
    EXPECT_EQ(World->Level->Actors.Num(), actors - 2);  // the pawn and the controller of PC 1
    appSetFakeSeconds(12.0);
    // Nothing is checked after this step: that it returns at all shows that a lone PC does not
    // keep drawing for a target it can never find.
    crowd->Step();
    // Deletion at any rate never replaces PC 0.
    SetText(crowd->GetEdit(3), u"1000000");
    Notify(crowd, KtPawnViewer_Simulator::StartBtnID);
    // Taken after the restart, so the comparison below covers the deletion step alone.
    APawn* kept = crowd->GetPC(0)->Pawn;
    appSetFakeSeconds(13.0);
    crowd->Step();
    EXPECT_EQ(crowd->GetPC(0)->Pawn, kept);
    // The draws are set for the whole process, so the test takes its own sequence out again before
    // the next one runs.
    appSetRandSequence({});
}

// The three pick buttons copy the name of the selected animation row into a box, and the play
// button builds the pawn's magic info from the boxes. It starts only with a target and a hit time
// above 0.
TEST_F(PawnViewerTest, TheMixedAnimationPlaysTwoOrThreeSequencesAtTheTarget) {
    Enter();
    KtPawnViewer_MixAnimWnd* mix = Viewer->GetMixAnimWnd();
    APawn* pawn = PlayerPawn();
    KtPawnView_CharacterSelect_List* list = Select->GetAnimList();
    Notify(mix, KtPawnViewer_MixAnimWnd::Pick1BtnID);  // no row selected: nothing
    EXPECT_EQ(FString(mix->GetAnimEdit(0)->GetBuffer()), FString(u""));
    list->SetSelectedRow(2);
    Notify(mix, KtPawnViewer_MixAnimWnd::Pick1BtnID);
    list->SetSelectedRow(3);  // rows in stored order: Wait, RunWalkAtk, AtkSlash, Bow, ...
    Notify(mix, KtPawnViewer_MixAnimWnd::Pick2BtnID);
    // No target: nothing is started.
    EXPECT_EQ(Notify(mix, KtPawnViewer_MixAnimWnd::PlayBtnID), 1);
    EXPECT_EQ(pawn->Log.Count(u"InitSkillProcess"), 0);
    APawn* target = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
    World->Controller->Target = target;
    Notify(mix, KtPawnViewer_MixAnimWnd::PlayBtnID);
    // The third box is still empty, so the count is 2. Once Wait is picked into it the same button
    // gives 3.
    EXPECT_EQ(pawn->MagicInfo.AnimCount, 2);
    EXPECT_EQ(pawn->MagicInfo.AnimNames[0], FName(u"AtkSlash"));
    EXPECT_EQ(pawn->MagicInfo.AnimNames[1], FName(u"Bow"));
    EXPECT_FLOAT_EQ(pawn->MagicInfo.HitTime, 1.8f);
    EXPECT_EQ(pawn->MagicInfo.Kind, 9);
    // 327680 is 5 x 65536, five full turns in Unreal rotation units, so the value must not be
    // reduced to a single turn on its way into the magic info.
    EXPECT_EQ(pawn->MagicInfo.Rotation, FRotator(0, 327680, 0));
    EXPECT_EQ(pawn->ActionState, 5);
    EXPECT_EQ(pawn->ActionTarget, target);
    list->SetSelectedRow(0);
    Notify(mix, KtPawnViewer_MixAnimWnd::Pick3BtnID);
    Notify(mix, KtPawnViewer_MixAnimWnd::PlayBtnID);
    EXPECT_EQ(pawn->MagicInfo.AnimCount, 3);
    // A hit time that is not a number reads as 0: nothing.
    SetText(mix->GetHitTimeEdit(), u"fast");
    // The counter goes up when the magic info is cleared. An unchanged value shows that a bad hit
    // time is refused before anything of the previous action is touched.
    const INT clears = pawn->MagicInfo.Clears;
    Notify(mix, KtPawnViewer_MixAnimWnd::PlayBtnID);
    EXPECT_EQ(pawn->MagicInfo.Clears, clears);
    // A target that takes no skill refuses the action.
    SetText(mix->GetHitTimeEdit(), u"1.2");
    target->TargetFlags = APawn::TARGET_NoSkill;
    // A valid hit time is typed first so that the target's flag is the only obstacle. Here the
    // refusal comes from the action itself and is passed on as 0, whereas a missing target is
    // answered with 1.
    EXPECT_EQ(Notify(mix, KtPawnViewer_MixAnimWnd::PlayBtnID), 0);
}

// Covers the limits on stored texts, the geometry of the buttons and the path of a click to its
// command.
TEST_F(PawnViewerTest, ShortcutButtonsHandTheirCommandsToTheEngineAndThenTheViewport) {
    GConfig->SetString(u"QxPawnViewer", u"ShortcutCommand1", u"stat fps", u".\\Qx.ini");
    GConfig->SetString(u"QxPawnViewer", u"ShortcutName1", u"FPS and a very long name", u".\\Qx.ini");
    GConfig->SetString(u"QxPawnViewer", u"ShortcutCommand2", *FString(std::u16string(200, u'x').c_str()), u".\\Qx.ini");
    KtPawnView_ShortCutWnd* bar = Viewer->GetShortCutWnd();
    // The bar already exists when the test writes these settings, so they have to be read again by
    // hand.
    bar->ReadShortcuts();
    // Names are cut to 15 characters, here including the space after "very", and commands to 127
    // of the 200 given.
    EXPECT_EQ(FString(bar->GetName(1)), FString(u"FPS and a very "));
    EXPECT_EQ(appStrlen(bar->GetCommand(2)), 127);
    // Button b covers x from 31 + 37b to 63 + 37b and y from 6 to 38, both ends included. Button 1
    // thus runs from 68 to 100 and button 9 from 364 to 396. The four pixels between neighbours,
    // such as 64 to 67, belong to no button and give -1.
    struct FCase { INT X, Y, Button; } cases[] = {
        {31, 6, 0}, {63, 38, 0}, {64, 20, -1}, {67, 20, -1}, {68, 20, 1}, {100, 38, 1}, {80, 5, -1}, {80, 39, -1},
        {364, 20, 9}, {397, 20, -1}, {30, 20, -1},
    };
    for (const FCase& c : cases) EXPECT_EQ(KtPawnView_ShortCutWnd::GetButtonAt(c.X, c.Y), c.Button) << c.X << "," << c.Y;
    World->Engine->Log.Clear();
    World->Viewport->Log.Clear();
    const KtRect& r = bar->GetRect();
    // The click arrives in absolute coordinates and is taken relative to the bar: x 70 falls on
    // button 1, whose command was set above.
    bar->OnLButtonDown(0, MAKELPARAM(appTrunc(r.position.x) + 70, appTrunc(r.position.y) + 10));
    EXPECT_EQ(World->Engine->Log.LastLine(), FString(u"Exec stat fps"));
    EXPECT_EQ(World->Viewport->Log.LastLine(), FString(u"Exec stat fps"));
    // x 65 lies in the gap between buttons 0 and 1, so the count stays at the one command from the
    // click before.
    bar->OnLButtonDown(0, MAKELPARAM(appTrunc(r.position.x) + 65, appTrunc(r.position.y) + 10));
    EXPECT_EQ(World->Engine->Log.Lines.Num(), 1);
}

}  // namespace
