// The NPC viewer: its creation by the native root window, the viewer state's entry, the NPC list
// (categories, limit, search, names, information lines), the item tabs and their search, the
// dressing of the viewed NPC from the grids, and the pawn operations through the engine calls
// they record, in order and with their values.
#include "ConsoleWorld.h"

#include "FQxGameData.h"
#include "KtCheckBox.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtVirtualWndMain.h"
#include "KtItem.h"
#include "KtItemInfo.h"
#include "KtNpcViewerWnd.h"
#include "KtNpcView_CharacterSelectWnd.h"
#include "KtNpcView_InvenItemWnd.h"
#include "KtSliderBar.h"
#include "KtTabControl.h"

#include "ViewerTestHelpers.h"

#include <string>
#include <vector>

namespace {

using ViewerTest::Lines;
using ViewerTest::Name;
using ViewerTest::SetText;
using ViewerTest::Strings;

std::string Text(KtEditBox* edit) {
    const TCHAR* text = edit ? edit->GetBuffer() : nullptr;
    return text ? FString(text).ToUtf8() : "";
}

// The point of the screen inside row r of a list, or inside cell i of a grid.
LPARAM RowPoint(const KtWnd& list, INT row) {
    const KtRect& rect = list.GetRect();
    return MAKELPARAM(rect.X() + 5, rect.Y() + row * KtListBox::RowHeight + 2);
}
LPARAM CellPoint(const KtItemWnd& grid, INT index) {
    const KtRect& rect = grid.GetRect();
    const INT column = index % grid.GetCol(), row = index / grid.GetCol();
    return MAKELPARAM(rect.X() + 2 + column * (grid.GetCellWidth() + grid.GetGapX()),
                      rect.Y() + 2 + row * (grid.GetCellHeight() + grid.GetGapY()));
}

void AddNpc(INT id, const TCHAR* name, const TCHAR* mesh, const TCHAR* pawnClass = u"TalvarNPCs.WardenPawn") {
    FQxNpcData record;
    record.NpcID = id;
    record.Name = name;
    record.MeshName = mesh;
    record.PawnClassName = pawnClass;
    for (INT i = 0; i < FQxNpcData::TextureCount; ++i) record.TextureNames[i] = FString::Printf(u"%sTex.Skin%d", name, i);
    GQxGameData->Npcs.Set(id, record);
}

GameDataItemRecord& AddItem(INT classId, const TCHAR* name, INT kind, INT slot) {
    GameDataItemRecord record;
    record.ClassId = classId;
    record.Name = name;
    record.Kind = kind;
    record.BodyPart = slot;
    GQxGameData->ItemRecords.Set(classId, record);
    return *GQxGameData->ItemRecords.Find(classId);
}

class NpcViewerTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // The tabs' names.
        GQxGameData->SystemStrings.Set(2, u"Weapons");
        GQxGameData->SystemStrings.Set(420, u"Find");
        // The table order decides the row order.
        AddNpc(990, u"Crawler of 1003", u"TalvarMonsters.CrawlerOf");
        AddNpc(1001, u"Brass Warden", u"TalvarNPCs.BrassWarden");
        AddNpc(1002, u"Lantern Post", u"TalvarDecos.LanternPost");
        AddNpc(1003, u"Moss Crawler", u"talvarmonsters.MossCrawler", u"TalvarMonsters.CrawlerPawn");
        AddNpc(1004, u"Stray Barrel", u"Props.Barrel");
        AddNpc(1005, u"", u"TalvarNPCs.Nameless");
        AddNpc(1006, u"Hollow Shade", u"None");
        AddNpc(1008, u"Echo 1003", u"TalvarNPCs.Echo");
        World->Content.AddPawnClass(u"TalvarNPCs.WardenPawn");
        World->Content.AddPawnClass(u"TalvarWarrior.TalvarPawn");
        World->Content.AddMesh(u"TalvarNPCs.BrassWarden", 1,
                               {{FName(u"Wait"), 30.f, 40}, {FName(u"Greet"), 30.f, 20}, {FName(u"Walk"), 30.f, 30}});
        World->Content.AddMesh(u"Props.Totem", 1, {{FName(u"Sway"), 30.f, 10}, {FName(u"Still"), 30.f, 5}});
        StartWithoutInterface();
        Viewer = KtNpcViewerWnd::Get();
        ASSERT_NE(Viewer, nullptr);
        Select = Viewer->GetCharacterSelectWnd();
        ASSERT_NE(Select, nullptr);
        List = Select->GetList();
        ASSERT_NE(List, nullptr);
        OldPawn = World->SpawnPlayerPawn(5);
        OldPawn->Location = FVector(100.f, 200.f, 300.f);
        OldPawn->Rotation = FRotator(0, 16384, 0);
        World->Level->HasFloor = 1;
        World->Level->FloorZ = 40.f;
        World->Level->FloorHitTime = 0.1f;
        World->Level->Log.Clear();
    }
    APawn* PlayerPawn() const { return World->Controller->Pawn; }
    INT Notify(KtWnd* window, INT id, INT event = 0) { return window->DispatchWndMsg(KWM_NOTIFY, id, event); }
    Strings Rows() const {
        Strings rows;
        for (INT i = 0; i < List->GetRowNum(); ++i) rows.push_back(FString(List->GetRow(i)->text.GetText()).ToUtf8());
        return rows;
    }
    void ClickRow(INT row) { List->OnLButtonDown(0, RowPoint(*List, row)); }
    // Turns the player into the NPC of the row.
    APawn* Become(INT row) {
        ClickRow(row);
        List->OnLButtonDblClick(0, RowPoint(*List, row));
        return PlayerPawn();
    }

    KtNpcViewerWnd* Viewer = nullptr;
    KtNpcView_CharacterSelectWnd* Select = nullptr;
    KtNpcView_CharacterSelect_List* List = nullptr;
    APawn* OldPawn = nullptr;
};

TEST_F(NpcViewerTest, TheRootMakesTheViewerHiddenWithItsTabsAndACharacterSelectWindowOfItsOwn) {
    EXPECT_FALSE(Viewer->IsShowWindow(0));
    EXPECT_FALSE(Select->IsShowWindow(0));
    EXPECT_FLOAT_EQ(Viewer->GetRect().width, 240.f);
    EXPECT_FLOAT_EQ(Viewer->GetRect().height, 275.f);
    EXPECT_FLOAT_EQ(Select->GetRect().width, 350.f);
    EXPECT_FLOAT_EQ(Select->GetRect().height, 630.f);
    EXPECT_EQ(Viewer->GetParentWnd(), Console->GetConsoleWnd());
    EXPECT_EQ(Select->GetParentWnd(), Console->GetConsoleWnd());
    EXPECT_EQ(Console->GetNpcViewerWnd(), Viewer);
    ASSERT_EQ(Viewer->GetTabControl()->GetTabCount(), 2);
    EXPECT_EQ(Viewer->GetTabControl()->GetTarget(0), Viewer->GetItemGrid(0));
    EXPECT_EQ(Viewer->GetTabControl()->GetTarget(1), Viewer->GetItemGrid(1));
    EXPECT_EQ(List->GetMaxRow(), 3010);
    EXPECT_EQ(List->GetShowRow(), 20);
    // Record 0 is a bare NPC record of NPC id 1; the others carry no pawn.
    User* record = Viewer->GetRecord(0);
    EXPECT_EQ(record->IsNpc, 1);
    EXPECT_EQ(record->NpcId, 1);
    EXPECT_EQ(record->Pawn, nullptr);
    EXPECT_EQ(Viewer->GetRecord(20), nullptr);
    EXPECT_EQ(Viewer->GetRecord(-1), nullptr);
    // Both categories are checked and rows show names: every NPC, decoration and monster with a
    // name and a mesh.
    EXPECT_EQ(Rows(), (Strings{"Crawler of 1003", "Brass Warden", "Lantern Post", "Moss Crawler", "Echo 1003"}));
    EXPECT_EQ(List->GetItemReserved(1), 1001);
    EXPECT_EQ(List->GetRow(0)->GetColor(), 0xFFDCDCDCu);
}

TEST_F(NpcViewerTest, EveryEditHasAControlIdOfItsOwnAndEnterDoesWhatTheEditIsFor) {
    using W = KtNpcView_CharacterSelectWnd;
    std::vector<INT> ids;
    KtEditBox* edits[] = {Select->GetMeshEdit(),       Select->GetTextureEdit(0), Select->GetTextureEdit(1),
                          Select->GetTextureEdit(2),   Select->GetTextureEdit(3), Select->GetSummonCollisionHeightEdit(),
                          Select->GetSummonCollisionRadiusEdit(), Select->GetSearchEdit(), Select->GetAnimRateEdit(),
                          Select->GetSpeedEdit(),      Select->GetCollisionRadiusEdit(), Select->GetCollisionHeightEdit(),
                          Select->GetScaleEdit()};
    for (KtEditBox* edit : edits) {
        ASSERT_NE(edit, nullptr);
        for (INT id : ids) EXPECT_NE(edit->GetControlID(), id);
        ids.push_back(edit->GetControlID());
    }
    // The viewed NPC, then a typed mesh: Enter in the mesh and texture edits summons the mesh
    // pawn; Enter in a collision edit applies the properties and does not summon.
    APawn* npc = Become(1);
    World->Content.AddMesh(u"Props.Totem2", 0);
    SetText(Select->GetMeshEdit(), u"Props.Totem2");
    SetText(Select->GetCollisionHeightEdit(), u"44");
    World->Level->Log.Clear();
    EXPECT_EQ(Notify(Select, W::CollisionHeightEditID, KtEditBox::EV_COMPLETE), 1);
    EXPECT_EQ(PlayerPawn(), npc);
    EXPECT_FLOAT_EQ(npc->CollisionHeight, 44.f);
    EXPECT_EQ(World->Level->Log.Count(u"SpawnActor"), 0);
    for (INT id : {(INT)W::MeshEditID, (INT)W::TextureEdit1ID, (INT)W::TextureEdit4ID}) {
        APawn* before = PlayerPawn();
        EXPECT_EQ(Notify(Select, id, KtEditBox::EV_COMPLETE), 1);
        EXPECT_NE(PlayerPawn(), before) << id;
        EXPECT_EQ(PlayerPawn()->NpcId, 0) << id;
    }
    // Other notices of the edits, and Enter in the summon collision edits, do nothing.
    World->Level->Log.Clear();
    EXPECT_EQ(Notify(Select, W::MeshEditID, KtEditBox::EV_CHANGED), 1);
    EXPECT_EQ(Notify(Select, W::SummonCollisionHeightEditID, KtEditBox::EV_COMPLETE), 0);
    EXPECT_EQ(World->Level->Log.Lines.Num(), 0);
}

TEST_F(NpcViewerTest, TheCategoryBoxesChooseTheRowsOfTheNextFill) {
    struct FCase {
        INT Npcs, Monsters;
        Strings Rows;
    } cases[] = {
        {1, 1, {"Crawler of 1003", "Brass Warden", "Lantern Post", "Moss Crawler", "Echo 1003"}},
        {1, 0, {"Brass Warden", "Lantern Post", "Echo 1003"}},
        {0, 1, {"Crawler of 1003", "Moss Crawler"}},
        {0, 0, {}},
    };
    for (const FCase& c : cases) {
        // A changed box changes nothing before the next fill.
        const Strings before = Rows();
        Select->GetNpcCheck()->SetChecked(c.Npcs);
        Select->GetMonsterCheck()->SetChecked(c.Monsters);
        EXPECT_EQ(Rows(), before);
        EXPECT_EQ(Notify(Select, KtNpcView_CharacterSelectWnd::ShowAllBtnID), 1);
        EXPECT_EQ(Rows(), c.Rows) << c.Npcs << c.Monsters;
        EXPECT_EQ(List->GetSelectedRow(), -1);
    }
}

TEST_F(NpcViewerTest, AFullListDropsItsOldestRowsAndItsSliderCoversTheRowsItHolds) {
    GQxGameData->Npcs.Empty();
    for (INT i = 0; i < 3015; ++i) AddNpc(5000 + i, *FString::Printf(u"Beast %d", i), u"TalvarMonsters.Beast");
    List->OnDownBtnClick();
    Select->OnShowAllBtnClick();
    ASSERT_EQ(List->GetRowNum(), 3010);
    EXPECT_EQ(FString(List->GetRow(0)->text.GetText()).ToUtf8(), "Beast 5");
    EXPECT_EQ(FString(List->GetRow(3009)->text.GetText()).ToUtf8(), "Beast 3014");
    EXPECT_EQ(List->GetItemReserved(0), 5005);
    KtSliderBar* slider = List->GetScrollBar().Slider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetTotal(), 3010);
    EXPECT_EQ(slider->GetVisible(), 20);
    EXPECT_EQ(List->GetFirstRow(), 0);
    EXPECT_EQ(slider->GetCurrentPos(), 0);
}

TEST_F(NpcViewerTest, TheSearchFindsNamesOrMeshNamesIgnoringCaseAndStopsAtAnNpcId) {
    struct FCase {
        const TCHAR* Text;
        INT MeshNames;
        Strings Rows;
    } cases[] = {
        {u"warden", 0, {"Brass Warden"}},
        {u"CRAWLER", 0, {"Crawler of 1003", "Moss Crawler"}},
        // The id ends the walk: the earlier match stays, the id's row comes last, later matches
        // are not reached.
        {u"1003", 0, {"Crawler of 1003", "Moss Crawler"}},
        // An id row shows the name whatever the box says.
        {u"1003", 1, {"Moss Crawler"}},
        {u"1001abc", 0, {"Brass Warden"}},
        {u"talvardecos", 1, {"TalvarDecos.LanternPost"}},
        {u"talvardecos", 0, {}},
        {u"Barrel", 0, {}},
    };
    for (const FCase& c : cases) {
        Select->GetMeshNameCheck()->SetChecked(c.MeshNames);
        SetText(Select->GetSearchEdit(), c.Text);
        ClickRow(0);
        EXPECT_EQ(Notify(Select, KtNpcView_CharacterSelectWnd::SearchBtnID), 1);
        EXPECT_EQ(Rows(), c.Rows) << FString(c.Text).ToUtf8() << c.MeshNames;
        EXPECT_EQ(List->GetSelectedRow(), -1);
        KtSliderBar* slider = List->GetScrollBar().Slider();
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->GetTotal(), (INT)c.Rows.size());
    }
    // An empty search changes nothing; Enter in the search edit searches, other notices do not.
    SetText(Select->GetSearchEdit(), u"");
    Select->OnSearchBtnClick();
    EXPECT_EQ(Rows(), Strings{});
    Select->GetMeshNameCheck()->SetChecked(0);
    SetText(Select->GetSearchEdit(), u"post");
    EXPECT_EQ(Notify(Select, KtNpcView_CharacterSelectWnd::SearchEditID, KtEditBox::EV_CHANGED), 1);
    EXPECT_EQ(Rows(), Strings{});
    EXPECT_EQ(Notify(Select, KtNpcView_CharacterSelectWnd::SearchEditID, KtEditBox::EV_COMPLETE), 1);
    EXPECT_EQ(Rows(), Strings{"Lantern Post"});
}

TEST_F(NpcViewerTest, TheMeshNameBoxRelabelsTheRowsInPlaceAndARowClickShowsTheOtherName) {
    Select->GetMeshNameCheck()->SetChecked(1);
    EXPECT_EQ(Notify(Select, KtNpcView_CharacterSelectWnd::MeshNameCheckID, 1), 1);
    EXPECT_EQ(Rows(), (Strings{"TalvarMonsters.CrawlerOf", "TalvarNPCs.BrassWarden", "TalvarDecos.LanternPost",
                               "talvarmonsters.MossCrawler", "TalvarNPCs.Echo"}));
    // A click shows the name beside the mesh name, and the four skins.
    ClickRow(1);
    EXPECT_EQ(List->GetSelectedRow(), 1);
    const Strings lines = {FString(Select->GetInfoLine(0)).ToUtf8(), FString(Select->GetInfoLine(1)).ToUtf8(),
                           FString(Select->GetInfoLine(4)).ToUtf8()};
    EXPECT_EQ(lines, (Strings{"Brass Warden", "Brass WardenTex.Skin0", "Brass WardenTex.Skin3"}));
    Select->GetMeshNameCheck()->SetChecked(0);
    Select->OnMeshNameCheck();
    EXPECT_EQ(Rows()[1], "Brass Warden");
    // A click below the last row keeps the selection and shows its row again, now the mesh name.
    Select->SetInfoLine(0, FString(u"stale"));
    EXPECT_EQ(List->OnLButtonDown(0, RowPoint(*List, 12)), 1);
    EXPECT_EQ(List->GetSelectedRow(), 1);
    EXPECT_EQ(FString(Select->GetInfoLine(0)).ToUtf8(), "TalvarNPCs.BrassWarden");
    // With no row selected the lines stay as they were.
    Select->OnShowAllBtnClick();
    Select->SetInfoLine(0, FString(u"kept"));
    EXPECT_EQ(List->OnLButtonDown(0, RowPoint(*List, 12)), 0);
    EXPECT_EQ(FString(Select->GetInfoLine(0)).ToUtf8(), "kept");
}

TEST_F(NpcViewerTest, ADoubleClickTurnsThePlayerIntoTheRowsNpcSixtyAboveAndSetsItOnTheFloor) {
    Console->PawnViewerFunction(3);
    EXPECT_TRUE(Viewer->IsShowWindow(0));
    EXPECT_TRUE(Select->IsShowWindow(0));
    World->Level->Log.Clear();
    // Nothing is selected yet: nothing happens.
    List->OnLButtonDblClick(0, RowPoint(*List, 1));
    EXPECT_EQ(World->Level->Log.Lines.Num(), 0);
    const std::string oldName = Name(OldPawn);
    Log->ExpectLine(u"PawnClass = TalvarNPCs.WardenPawn");
    APawn* pawn = Become(1);
    ASSERT_NE(pawn, OldPawn);
    EXPECT_FALSE(UObject::IsValidObject(OldPawn));
    EXPECT_EQ(Log->Count(u"PawnClass = TalvarNPCs.WardenPawn"), 1);
    const Strings level = Lines(World->Level->Log);
    ASSERT_EQ(level.size(), 15u);
    EXPECT_EQ(level[0], "SpawnActor PlayerController 0.00,0.00,0.00 rot 0,0,0 name=None template=None noFail=0 remote=0 "
                        "owner=None instigator=None");
    EXPECT_EQ(level[1].rfind("SpawnActor WardenPawn 100.00,200.00,360.00 rot 0,0,0 name=None template=None noFail=1 "
                             "remote=1 owner=PlayerController",
                             0),
              0u);
    EXPECT_EQ(level[2], "DestroyActor " + oldName);
    // The floor search from the new pawn's place: 50 up and 30 more each try, 30 down each try;
    // the floor at 40 is met on the eleventh, early enough (0.1 x 12 = 1.2) to be lifted by 0.95.
    EXPECT_EQ(level[3], "SingleLineCheck " + Name(pawn) +
                            " 100.00,200.00,440.00 -> 100.00,200.00,330.00 flags=0x86 extent=30.00,30.00,25.00");
    EXPECT_EQ(level[13], "SingleLineCheck " + Name(pawn) +
                             " 100.00,200.00,740.00 -> 100.00,200.00,30.00 flags=0x86 extent=30.00,30.00,25.00");
    EXPECT_EQ(level[14], "FarMoveActor " + Name(pawn) + " 100.00,200.00,40.95 0,0,0");
    // The pawn is the player's, with the NPC's id and look and record 0's equipment.
    EXPECT_EQ(pawn->Controller, World->Controller);
    EXPECT_EQ(pawn->Role, 4);
    EXPECT_EQ(pawn->NpcId, 1001);
    User* record = Viewer->GetRecord(0);
    EXPECT_EQ(record->NpcId, 1001);
    EXPECT_EQ(record->Pawn, pawn);
    EXPECT_EQ(Lines(pawn->Log), (Strings{"SetPhysics 1 None 0.00,0.00,1.00",
                                         "SetPawnResource 0,0,0 hair=0,0 face=0 npc=1001 equip="}));
    // The edits show the pawn's values, the combo its mesh's sequences.
    EXPECT_EQ(Text(Select->GetSpeedEdit()), "300");
    EXPECT_EQ(Text(Select->GetAnimRateEdit()), "1");
    EXPECT_EQ(Text(Select->GetCollisionRadiusEdit()), "30.000000");
    EXPECT_EQ(Text(Select->GetCollisionHeightEdit()), "25.000000");
    EXPECT_EQ(Text(Select->GetScaleEdit()), "1.000000");
    KtComboBox* combo = Select->GetAniNameCombo();
    ASSERT_EQ(combo->GetNumOfItems(), 3);
    EXPECT_EQ(FString(combo->GetString(1)).ToUtf8(), "Greet");
}

TEST_F(NpcViewerTest, ADoubleClickWhoseClassCannotBeLoadedKeepsThePlayersPawn) {
    Log->ExpectLine(u"PawnClass = TalvarMonsters.CrawlerPawn");
    Log->ExpectLine(u"TalvarMonsters.CrawlerPawn");
    Become(3);
    EXPECT_EQ(PlayerPawn(), OldPawn);
    // Record 0 took the NPC id before the class was tried; it has no pawn.
    EXPECT_EQ(Viewer->GetRecord(0)->NpcId, 1003);
    EXPECT_EQ(Viewer->GetRecord(0)->Pawn, nullptr);
    EXPECT_EQ(World->Level->Log.Count(u"DestroyActor"), 0);
}

TEST_F(NpcViewerTest, TheSummonPutsTheNpcBesideThePlayerWithoutTouchingRecordZero) {
    ClickRow(1);
    World->Level->Log.Clear();
    EXPECT_EQ(Notify(Select, KtNpcView_CharacterSelectWnd::SummonBtnID), 1);
    EXPECT_EQ(PlayerPawn(), OldPawn);
    const Strings level = Lines(World->Level->Log);
    ASSERT_GE(level.size(), 3u);
    EXPECT_EQ(level[0], "SpawnActor PlayerController 100.00,200.00,300.00 rot 0,0,0 name=None template=None noFail=1 "
                        "remote=1 owner=None instigator=None");
    EXPECT_EQ(level[1].rfind("SpawnActor WardenPawn 100.00,200.00,300.00 rot 0,16384,0 name=None template=None noFail=1 "
                             "remote=0 owner=PlayerController",
                             0),
              0u);
    APawn* summoned = nullptr;
    for (AActor* actor : World->Level->Actors)
        if (APawn* pawn = Cast<APawn>(actor); pawn && pawn != OldPawn) summoned = pawn;
    ASSERT_NE(summoned, nullptr);
    // From the player's place: the floor is met on the ninth try (300 - 270 = 30 is below 40).
    EXPECT_EQ(level.back(), "FarMoveActor " + Name(summoned) + " 100.00,200.00,40.95 0,0,0");
    ASSERT_NE(summoned->Controller, nullptr);
    EXPECT_NE(summoned->Controller, World->Controller);
    EXPECT_EQ(summoned->Controller->Pawn, summoned);
    EXPECT_EQ(summoned->Controller->Role, 4);
    EXPECT_EQ(summoned->Role, 4);
    EXPECT_EQ(summoned->NpcId, 1001);
    EXPECT_EQ(Lines(summoned->Log), (Strings{"SetPhysics 1 None 0.00,0.00,1.00",
                                             "SetPawnResource 0,0,0 hair=0,0 face=0 npc=1001 equip=",
                                             "SpawnEnterEvent"}));
    EXPECT_EQ(Viewer->GetRecord(0)->NpcId, 1);
    EXPECT_EQ(Viewer->GetRecord(0)->Pawn, nullptr);
    EXPECT_EQ(Text(Select->GetSpeedEdit()), "");
    // Without a selected row nothing is summoned.
    Select->OnShowAllBtnClick();
    World->Level->Log.Clear();
    Select->OnSummonBtnClick();
    EXPECT_EQ(World->Level->Log.Lines.Num(), 0);
}

TEST_F(NpcViewerTest, TheMeshSummonMakesAMeshPawnWithTheTypedSkinsWithoutGapsAndCollisionDefaults) {
    // Without a mesh of that name nothing happens.
    Log->ExpectLine(u"Props.Missing");
    SetText(Select->GetMeshEdit(), u"Props.Missing");
    Select->OnMeshSummonBtnClick();
    EXPECT_EQ(World->Level->Log.Lines.Num(), 0);
    SetText(Select->GetMeshEdit(), u"Props.Totem");
    SetText(Select->GetTextureEdit(0), u"PropsTex.Bark");
    SetText(Select->GetTextureEdit(2), u"PropsTex.Moss");
    SetText(Select->GetSummonCollisionRadiusEdit(), u"12.5");
    EXPECT_EQ(Notify(Select, KtNpcView_CharacterSelectWnd::MeshSummonBtnID), 1);
    APawn* pawn = PlayerPawn();
    ASSERT_NE(pawn, OldPawn);
    EXPECT_EQ(FString(pawn->GetClass()->GetName()).ToUtf8(), "TalvarPawn");
    const Strings level = Lines(World->Level->Log);
    ASSERT_GE(level.size(), 3u);
    EXPECT_EQ(level[0].rfind("SpawnActor PlayerController 0.00,0.00,0.00 rot 0,0,0 name=None template=None noFail=0 remote=0", 0), 0u);
    EXPECT_EQ(level[1].rfind("SpawnActor TalvarPawn 100.00,200.00,300.00 rot 0,0,0 name=None template=None noFail=1 remote=1", 0), 0u);
    EXPECT_EQ(level[2].rfind("DestroyActor ", 0), 0u);
    EXPECT_EQ(level.back(), "FarMoveActor " + Name(pawn) + " 100.00,200.00,40.95 0,0,0");
    EXPECT_EQ(Lines(pawn->Log), (Strings{"SetPhysics 1 None 0.00,0.00,1.00", "SetCollisionSize 12.50 25.00",
                                         "SetMesh 9 Props.Totem 0", "SetSkin 9 PropsTex.Bark 0",
                                         "SetSkin 9 PropsTex.Moss 1"}));
    EXPECT_EQ(pawn->NpcId, 0);
    User* record = Viewer->GetRecord(0);
    EXPECT_EQ(record->NpcId, 0);
    EXPECT_EQ(record->Pawn, pawn);
    EXPECT_EQ(record->PawnResourceApplied, 0);
    EXPECT_EQ(Text(Select->GetSpeedEdit()), "300");
    EXPECT_EQ(Text(Select->GetCollisionRadiusEdit()), "");
    ASSERT_EQ(Select->GetAniNameCombo()->GetNumOfItems(), 2);
    EXPECT_EQ(FString(Select->GetAniNameCombo()->GetString(0)).ToUtf8(), "Sway");
}

TEST_F(NpcViewerTest, ApplyingPropertiesChangesTheViewedPawnAndRegroundsItOnlyWhenItsSizeChanged) {
    APawn* pawn = Become(1);
    pawn->Location = FVector(10.f, 20.f, 100.f);
    struct FCase {
        const TCHAR *Rate, *Speed, *Radius, *Height, *Scale;
        FLOAT WantRate, WantSpeed, WantRadius, WantHeight, WantScale;
        bool Regrounds;
    } cases[] = {
        // A speed of 250.7 is 250 before the division by the rate.
        {u"2", u"250.7", u"", u"", u"", 2.f, 125.f, 30.f, 25.f, 1.f, false},
        // A rate of 0 or an empty edit keeps the rate; equal values move nothing.
        {u"0", u"100", u"30", u"25", u"1", 2.f, 50.f, 30.f, 25.f, 1.f, false},
        {u"", u"", u"", u"", u"1.5", 2.f, 50.f, 30.f, 25.f, 1.5f, true},
        {u"-1", u"-5", u"40", u"", u"", 2.f, 50.f, 40.f, 25.f, 1.5f, true},
        {u"", u"", u"", u"50", u"", 2.f, 50.f, 40.f, 50.f, 1.5f, true},
    };
    for (const FCase& c : cases) {
        SetText(Select->GetAnimRateEdit(), c.Rate);
        SetText(Select->GetSpeedEdit(), c.Speed);
        SetText(Select->GetCollisionRadiusEdit(), c.Radius);
        SetText(Select->GetCollisionHeightEdit(), c.Height);
        SetText(Select->GetScaleEdit(), c.Scale);
        World->Level->Log.Clear();
        EXPECT_EQ(Notify(Select, KtNpcView_CharacterSelectWnd::ApplyBtnID), 1);
        EXPECT_FLOAT_EQ(Select->GetAnimRate(), c.WantRate);
        EXPECT_FLOAT_EQ(pawn->AnimRate, c.WantRate);
        EXPECT_FLOAT_EQ(pawn->GroundSpeed, c.WantSpeed);
        EXPECT_FLOAT_EQ(pawn->CollisionRadius, c.WantRadius);
        EXPECT_FLOAT_EQ(pawn->CollisionHeight, c.WantHeight);
        EXPECT_FLOAT_EQ(pawn->DrawScale, c.WantScale);
        EXPECT_EQ(World->Level->Log.Count(u"FarMoveActor"), c.Regrounds ? 1 : 0) << FString(c.Scale).ToUtf8();
    }
    // The floor search steps by the collision height from the pawn's own place, without a lift,
    // and moves with the flags 1, 0, 0.
    const Strings level = Lines(World->Level->Log);
    ASSERT_EQ(level.size(), 3u);
    EXPECT_EQ(level[0], "SingleLineCheck " + Name(pawn) +
                            " 10.00,20.00,150.00 -> 10.00,20.00,50.00 flags=0x86 extent=40.00,40.00,50.00");
    EXPECT_EQ(level[1], "SingleLineCheck " + Name(pawn) +
                            " 10.00,20.00,200.00 -> 10.00,20.00,0.00 flags=0x86 extent=40.00,40.00,50.00");
    EXPECT_EQ(level[2], "FarMoveActor " + Name(pawn) + " 10.00,20.00,40.00 1,0,0");
    // Without a viewed pawn nothing is applied.
    Viewer->GetRecord(0)->Pawn = nullptr;
    SetText(Select->GetScaleEdit(), u"3");
    Select->OnApplyBtnClick();
    EXPECT_FLOAT_EQ(pawn->DrawScale, 1.5f);
}

TEST_F(NpcViewerTest, ChoosingAnAnimationPlaysItLoopedAtTheWindowsRate) {
    APawn* pawn = Become(1);
    SetText(Select->GetAnimRateEdit(), u"1.5");
    Select->OnApplyBtnClick();
    pawn->WaitFlags = APawn::WAIT_Return;
    pawn->Log.Clear();
    EXPECT_EQ(Notify(Select, KtNpcView_CharacterSelectWnd::AniNameComboID, 2), 1);
    EXPECT_EQ(Lines(pawn->Log), Strings{"PlayAnim 0 Walk 1.50 0.00 1 0"});
    EXPECT_EQ(pawn->WaitFlags & APawn::WAIT_Return, 0u);
    EXPECT_NE(pawn->PlayFlags & APawn::PLAY_ListAnim, 0u);
    pawn->Log.Clear();
    for (INT index : {3, -1, 100}) Select->OnAniNameCombo(index);
    EXPECT_EQ(pawn->Log.Lines.Num(), 0);
}

TEST_F(NpcViewerTest, TheStateFillsTabZeroWithWeaponsOnceAndTheSearchFillsTabOne) {
    AddItem(10, u"Iron Spear", GameDataItemRecord::KIND_Weapon, 14);
    AddItem(11, u"Iron Cap", GameDataItemRecord::KIND_Armor, 6);
    AddItem(12, u"Iron Ore", GameDataItemRecord::KIND_Other, 0).SubType = 5;
    AddItem(13, u"", GameDataItemRecord::KIND_Weapon, 7);
    AddItem(14, u"iron Dagger", GameDataItemRecord::KIND_Weapon, 7);
    Console->PawnViewerFunction(3);
    KtNpcView_InvenItemWnd* weapons = Viewer->GetItemGrid(0);
    KtNpcView_InvenItemWnd* found = Viewer->GetItemGrid(1);
    // Every weapon, the nameless one too (as an empty icon).
    ASSERT_EQ(weapons->GetItemNum(), 3);
    EXPECT_EQ(weapons->GetItem(0)->ClassID, 10);
    EXPECT_EQ(weapons->GetItem(0)->SlotBitType, 14);
    EXPECT_EQ(FString(weapons->GetItem(1)->Name).ToUtf8(), "");
    EXPECT_TRUE(Viewer->IsItemAdded());
    // Entering again adds nothing.
    Console->PawnViewerFunction(4);
    Console->PawnViewerFunction(3);
    EXPECT_EQ(weapons->GetItemNum(), 3);
    // The search is case-sensitive and finds weapons and other items, never armour.
    SetText(Viewer->GetSearchEdit(), u"Iron");
    EXPECT_EQ(Viewer->DispatchWndMsg(KWM_NOTIFY, KtNpcViewerWnd::SearchBtnID, 0), 1);
    ASSERT_EQ(found->GetItemNum(), 2);
    EXPECT_EQ(found->GetItem(0)->ClassID, 10);
    EXPECT_EQ(found->GetItem(1)->ClassID, 12);
    EXPECT_EQ(found->GetItem(1)->Recipe, 1);
    EXPECT_EQ(found->GetItem(1)->SlotBitType, 0);
    EXPECT_EQ(Viewer->GetTabControl()->GetTopIndex(), 1);
    // A search that finds nothing empties tab 1 and still brings it up; an empty text changes
    // nothing; Enter in the edit searches, other notices do not.
    Viewer->GetTabControl()->SetTopOrder(0, true);
    SetText(Viewer->GetSearchEdit(), u"Bronze");
    EXPECT_EQ(Viewer->DispatchWndMsg(KWM_NOTIFY, KtNpcViewerWnd::SearchEditID, KtEditBox::EV_CHANGED), 1);
    EXPECT_EQ(found->GetItemNum(), 2);
    EXPECT_EQ(Viewer->DispatchWndMsg(KWM_NOTIFY, KtNpcViewerWnd::SearchEditID, KtEditBox::EV_COMPLETE), 1);
    EXPECT_EQ(found->GetItemNum(), 0);
    EXPECT_EQ(Viewer->GetTabControl()->GetTopIndex(), 1);
    SetText(Viewer->GetSearchEdit(), u"");
    Viewer->GetTabControl()->SetTopOrder(0, true);
    Viewer->OnSearchBtnClick();
    EXPECT_EQ(Viewer->GetTabControl()->GetTopIndex(), 0);
}

TEST_F(NpcViewerTest, TheGridsPutItemsOnTheViewedNpcAndTakeThemOff) {
    AddItem(20, u"Long Pike", GameDataItemRecord::KIND_Weapon, 14);
    AddItem(21, u"Short Blade", GameDataItemRecord::KIND_Weapon, 7);
    AddItem(22, u"Buckler", GameDataItemRecord::KIND_Weapon, 8);
    AddItem(23, u"Blade Oil", GameDataItemRecord::KIND_Other, 0);
    Console->PawnViewerFunction(3);
    KtNpcView_InvenItemWnd* grid = Viewer->GetItemGrid(0);
    ASSERT_EQ(grid->GetItemNum(), 3);
    User* record = Viewer->GetRecord(0);
    // Before the player is an NPC, a click does nothing, not even select.
    EXPECT_EQ(grid->OnRButtonDown(0, CellPoint(*grid, 1)), 1);
    EXPECT_EQ(grid->GetSelectedIndex(), -1);
    EXPECT_EQ(record->Equipment[7], 0);
    APawn* pawn = Become(1);
    struct FStep {
        INT Cell;
        INT Right, Left, Both;
    } steps[] = {
        {1, 21, 0, 0},   // the one-handed blade
        {2, 21, 22, 0},  // the buckler beside it
        {0, 0, 0, 20},   // the pike takes both hands
        {1, 21, 0, 0},   // the blade takes the pike off
        {1, 0, 0, 0},    // the blade again: off
    };
    for (const FStep& s : steps) {
        pawn->Log.Clear();
        EXPECT_EQ(grid->OnRButtonDown(0, CellPoint(*grid, s.Cell)), 1);
        EXPECT_EQ(record->Equipment[7], s.Right) << s.Cell;
        EXPECT_EQ(record->Equipment[8], s.Left) << s.Cell;
        EXPECT_EQ(record->Equipment[14], s.Both) << s.Cell;
        EXPECT_EQ(pawn->Log.Count(u"SetPawnResource"), 1);
        EXPECT_EQ(grid->GetSelectedIndex(), s.Cell);
        EXPECT_TRUE(grid->GetItem(s.Cell)->Selected);
    }
    // A double click does what a right click does; a search item that is no weapon toggles slot 0.
    grid->DispatchWndMsg(WM_LBUTTONDBLCLK, 0, CellPoint(*grid, 2));
    EXPECT_EQ(record->Equipment[8], 22);
    EXPECT_FALSE(grid->GetItem(1)->Selected);
    SetText(Viewer->GetSearchEdit(), u"Oil");
    Viewer->OnSearchBtnClick();
    Viewer->GetItemGrid(1)->OnRButtonDown(0, CellPoint(*Viewer->GetItemGrid(1), 0));
    EXPECT_EQ(record->Equipment[0], 23);
    // A click outside the icons selects nothing and changes nothing; a release does nothing.
    EXPECT_EQ(grid->OnRButtonDown(0, MAKELPARAM(grid->GetRect().X() - 20, grid->GetRect().Y())), 1);
    EXPECT_EQ(grid->GetSelectedIndex(), -1);
    EXPECT_EQ(grid->OnLButtonUp(0, CellPoint(*grid, 0)), 0);
    // The equipment stays with record 0 when the player becomes another NPC.
    APawn* next = Become(2);
    EXPECT_NE(next, pawn);
    EXPECT_EQ(Lines(next->Log).back(), "SetPawnResource 0,0,0 hair=0,0 face=0 npc=1002 equip=0:23,8:22");
}

TEST_F(NpcViewerTest, TheCharacterWindowPaintsItsBacksTheInformationLinesInYellowAndTheEditLabels) {
    ClickRow(1);
    KtGDevice* device = Console->GetWndMain()->GetGDevice();
    device->SetCanvas(World->Canvas);
    World->Canvas->ClearCalls();
    Select->OnPaint(device);
    device->ReleaseCanvas();
    Strings tiles, lines;
    std::vector<INT> labelX;
    char line[256];
    for (const FCanvasCall& call : World->Canvas->Calls) {
        if (call.Op == CANVAS_TileUV) {
            snprintf(line, sizeof line, "%d,%d %dx%d", call.X, call.Y, call.W, call.H);
            tiles.push_back(line);
        } else if (call.Op == CANVAS_Text && call.Color == 0xFFFFFF00) {
            snprintf(line, sizeof line, "%d,%d %s", call.X, call.Y, call.Text.ToUtf8().c_str());
            lines.push_back(line);
        } else if (call.Op == CANVAS_Text && call.Color == 0xFFDCDCDC) {
            const std::string text = call.Text.ToUtf8();
            if (text == "Speed" || text == "AnimRate" || text == "Scale") labelX.push_back(call.X);
        }
    }
    // The window stands at (10, 40): the title bar over its width, the back under it, each an
    // integer texel region stretched.
    EXPECT_EQ(tiles, (Strings{"10,40 350x20", "10,60 350x610"}));
    EXPECT_EQ(lines, (Strings{"20,341 TalvarNPCs.BrassWarden", "20,357 Brass WardenTex.Skin0", "20,373 Brass WardenTex.Skin1",
                              "20,389 Brass WardenTex.Skin2", "20,405 Brass WardenTex.Skin3"}));
    EXPECT_EQ(labelX, (std::vector<INT>{20, 160, 20}));
}

}  // namespace
