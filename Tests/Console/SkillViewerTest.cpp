// The skill effect viewer: its creation by the native root window, the character list and
// records, the viewer state's entry, the skill grids' tabs and items, the two searches, the
// character and animation changes, and what a click on a skill makes the player's pawn do, each
// through the engine calls it records, in order and with their values.
#include "ConsoleWorld.h"

#include "FQxGameData.h"
#include "KtCheckBox.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtVirtualWndMain.h"
#include "KtItem.h"
#include "KtMSViewerWnd.h"
#include "KtMSView_CharacterSelectWnd.h"
#include "KtMSView_InvenItemWnd.h"
#include "KtTabControl.h"
#include "USkillVisualEffect.h"

#include "ViewerTestHelpers.h"

#include <string>
#include <vector>

namespace {

using ViewerTest::Lines;
using ViewerTest::Name;
using ViewerTest::SetText;
using ViewerTest::Strings;

LPARAM CellPoint(const KtItemWnd& grid, INT index) {
    const KtRect& rect = grid.GetRect();
    const INT column = index % grid.GetCol(), row = index / grid.GetCol();
    return MAKELPARAM(rect.X() + 2 + column * (grid.GetCellWidth() + grid.GetGapX()),
                      rect.Y() + 2 + row * (grid.GetCellHeight() + grid.GetGapY()));
}

FQxMagicSkillData& AddSkill(INT id, INT level, const TCHAR* name, INT operateType, INT secondKind = 0) {
    FQxMagicSkillData record;
    record.SkillID = id;
    record.Level = level;
    record.Name = name;
    record.Description = FString::Printf(u"About %s", name);
    record.OperateType = operateType;
    record.SecondKind = secondKind;
    record.MpConsume = 10 * level;
    GQxGameData->Skills.Set(FQxGameData::MakeKey(id, level), record);
    return *GQxGameData->Skills.Find(FQxGameData::MakeKey(id, level));
}

// The class ids of a grid's items, in order.
std::vector<INT> Ids(const KtItemWnd* grid) {
    std::vector<INT> ids;
    for (INT i = 0; grid && i < grid->GetItemNum(); ++i) ids.push_back(const_cast<KtItemWnd*>(grid)->GetItem(i)->ClassID);
    return ids;
}

class SkillViewerTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        const TCHAR* races[] = {u"Human", u"Elf", u"DarkElf", u"Orc", u"Dwarf"};
        for (INT i = 0; i < 5; ++i) GQxGameData->SystemStrings.Set(170 + i, races[i]);
        GQxGameData->SystemStrings.Set(177, u"Male");
        GQxGameData->SystemStrings.Set(178, u"Female");
        GQxGameData->SystemStrings.Set(175, u"Fighter");
        GQxGameData->SystemStrings.Set(176, u"Mystic");
        for (INT id : {122, 120, 121, 420}) GQxGameData->SystemStrings.Set(id, *FString::Printf(u"Tab%d", id));
        FQxMagicSkillData& arc = AddSkill(100, 1, u"Flame Arc", 2, 1);
        arc.DisplayName = u"FlameArc";
        arc.HitTime = 1.5f;
        arc.EffectName = u"SkillFx.FlameArc";
        AddSkill(100, 2, u"Flame Arc", 2, 1).EffectName = u"SkillFx.Other";
        AddSkill(101, 1, u"Stone Skin", 1);
        FQxMagicSkillData& step = AddSkill(102, 1, u"Quick Step", 3);
        step.CastFlag = 1;
        step.HitTime = 0.8f;
        AddSkill(103, 1, u"flame ward", 0).EffectName = u"SkillFx.Missing";
        World->Content.AddPawnClass(u"TalvarWarrior.MFighterPawn");
        World->Content.AddPawnClass(u"TalvarWarrior.FMagicPawn");
        World->Content.AddMesh(u"Fighter.MFighter", 1, {{FName(u"Wait"), 30.f, 40}, {FName(u"Cast"), 30.f, 20}});
        World->Content.AddSkillEffect(u"SkillFx.FlameArc");
        StartWithoutInterface();
        Viewer = KtMSViewerWnd::Get();
        ASSERT_NE(Viewer, nullptr);
        Select = Viewer->GetCharacterSelectWnd();
        ASSERT_NE(Select, nullptr);
        OldPawn = World->SpawnPlayerPawn(5);
        OldPawn->Location = FVector(100.f, 200.f, 300.f);
        World->Level->Log.Clear();
    }
    APawn* PlayerPawn() const { return World->Controller->Pawn; }
    INT Notify(KtWnd* window, INT id, INT event = 0) { return window->DispatchWndMsg(KWM_NOTIFY, id, event); }
    // Enters the viewer state (character entry 0 becomes the player) and forgets the calls.
    void Enter() {
        Console->PawnViewerFunction(5);
        World->Level->Log.Clear();
        PlayerPawn()->Log.Clear();
    }

    KtMSViewerWnd* Viewer = nullptr;
    KtMSView_CharacterSelectWnd* Select = nullptr;
    APawn* OldPawn = nullptr;
};

TEST_F(SkillViewerTest, TheRootMakesTheViewerHiddenWithItsTabsAndTheEighteenCharacters) {
    EXPECT_FALSE(Viewer->IsShowWindow(0));
    EXPECT_FALSE(Select->IsShowWindow(0));
    EXPECT_FLOAT_EQ(Viewer->GetRect().width, 240.f);
    EXPECT_FLOAT_EQ(Viewer->GetRect().height, 400.f);
    EXPECT_FLOAT_EQ(Select->GetRect().width, 208.f);
    EXPECT_FLOAT_EQ(Select->GetRect().height, 161.f);
    EXPECT_EQ(Select->GetParentWnd(), Console->GetConsoleWnd());
    EXPECT_EQ(Console->GetMSViewerWnd(), Viewer);
    ASSERT_EQ(Viewer->GetTabControl()->GetTabCount(), 4);
    for (INT tab = 0; tab < 4; ++tab) EXPECT_EQ(Viewer->GetTabControl()->GetTarget(tab), Viewer->GetGrid(tab));
    EXPECT_EQ(Viewer->GetCheck(0)->IsChecked(), 1);
    EXPECT_EQ(Viewer->GetCheck(1)->IsChecked(), 1);
    EXPECT_EQ(Viewer->GetCheck(2)->IsChecked(), 0);
    EXPECT_EQ(Select->GetChosenCharacter(), -1);
    // Each entry is race, sex and class kind, joined; entry i stands for record i.
    KtComboBox* list = Select->GetCharacterList();
    ASSERT_EQ(list->GetNumOfItems(), 18);
    struct FRow {
        INT Entry;
        const char* Label;
        INT Race, Sex, ClassId;
    } rows[] = {{0, "HumanMaleFighter", 0, 0, 0},     {3, "HumanFemaleMystic", 0, 1, 10},
                {6, "ElfMaleMystic", 1, 0, 25},       {9, "DarkElfFemaleFighter", 2, 1, 31},
                {14, "OrcMaleMystic", 3, 0, 49},      {17, "DwarfFemaleFighter", 4, 1, 53}};
    for (const FRow& row : rows) {
        EXPECT_EQ(FString(list->GetString(row.Entry)).ToUtf8(), row.Label);
        User* record = Viewer->GetRecord(row.Entry);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Race, row.Race);
        EXPECT_EQ(record->Sex, row.Sex);
        EXPECT_EQ(record->BaseClassId, row.ClassId);
        EXPECT_EQ(record->Pawn, nullptr);
    }
    EXPECT_EQ(Viewer->GetRecord(18)->BaseClassId, 0);
    EXPECT_EQ(Viewer->GetRecord(19)->Race, 0);
    EXPECT_EQ(Viewer->GetRecord(20), nullptr);
}

TEST_F(SkillViewerTest, EnteringTheStateFillsTheGridsOnceByKindAndMakesEntryZeroThePlayer) {
    Console->PawnViewerFunction(5);
    EXPECT_TRUE(Viewer->IsShowWindow(0));
    EXPECT_TRUE(Select->IsShowWindow(0));
    // Level 1 only; a second kind goes to tab 0, operate types 0 and 1 to tab 1, others to tab 2.
    EXPECT_EQ(Ids(Viewer->GetGrid(0)), (std::vector<INT>{100}));
    EXPECT_EQ(Ids(Viewer->GetGrid(1)), (std::vector<INT>{101, 103}));
    EXPECT_EQ(Ids(Viewer->GetGrid(2)), (std::vector<INT>{102}));
    EXPECT_EQ(Ids(Viewer->GetGrid(3)), (std::vector<INT>{}));
    KtItem* arc = Viewer->GetGrid(0)->GetItem(0);
    EXPECT_EQ(FString(arc->Name).ToUtf8(), "Flame Arc");
    EXPECT_EQ(FString(arc->AdditionalName).ToUtf8(), "Lv.1 FlameArc 1.5");
    EXPECT_EQ(FString(arc->IconName).ToUtf8(), "Icon.NoImage");
    EXPECT_EQ(FString(arc->Description).ToUtf8(), "[M] ID=100\nAbout Flame Arc");
    EXPECT_EQ(arc->MpConsume, 10);
    EXPECT_EQ(arc->SlotBitType, 0);
    EXPECT_EQ(FString(Viewer->GetGrid(2)->GetItem(0)->Description).Left(4).ToUtf8(), "[P] ");
    EXPECT_EQ(Viewer->GetGrid(1)->GetItem(0)->SlotBitType, 1);
    // Entry 0 replaced the player's pawn: a controller, the new pawn 30 above, the old one gone.
    EXPECT_EQ(Select->GetChosenCharacter(), 0);
    APawn* pawn = PlayerPawn();
    ASSERT_NE(pawn, OldPawn);
    const Strings level = Lines(World->Level->Log);
    ASSERT_EQ(level.size(), 3u);
    EXPECT_EQ(level[0], "SpawnActor PlayerController 0.00,0.00,0.00 rot 0,0,0 name=None template=None noFail=0 remote=0 "
                        "owner=None instigator=None");
    EXPECT_EQ(level[1].rfind("SpawnActor MFighterPawn 100.00,200.00,330.00 rot 0,0,0 name=None template=None noFail=1 "
                             "remote=1 owner=PlayerController",
                             0),
              0u);
    EXPECT_EQ(level[2].rfind("DestroyActor ", 0), 0u);
    EXPECT_EQ(pawn->Controller, World->Controller);
    EXPECT_EQ(pawn->Role, 4);
    EXPECT_EQ(Viewer->GetRecord(0)->Pawn, pawn);
    EXPECT_EQ(Lines(pawn->Log), (Strings{"SetPhysics 1 None 0.00,0.00,1.00",
                                         "SetPawnResource 0,0,0 hair=0,0 face=0 npc=0 equip=", "GetWaitAnimName",
                                         "PlayAnim 0 None 1.00 0.00 1 0"}));
    KtComboBox* anims = Select->GetAniNameList();
    ASSERT_EQ(anims->GetNumOfItems(), 2);
    EXPECT_EQ(FString(anims->GetString(1)).ToUtf8(), "Cast");
    // A second entry spawns and adds nothing.
    World->Level->Log.Clear();
    Console->PawnViewerFunction(6);
    Console->PawnViewerFunction(5);
    EXPECT_EQ(World->Level->Log.Lines.Num(), 0);
    EXPECT_EQ(Viewer->GetGrid(1)->GetItemNum(), 2);
}

TEST_F(SkillViewerTest, ACharacterChangeThatCannotBeMadeOrLiesOutsideTheRecordsChangesNothing) {
    Enter();
    APawn* pawn = PlayerPawn();
    // Entry 4 names a model whose pawn class the content lacks.
    Log->ExpectLine(u"TalvarWarrior.MElfPawn");
    EXPECT_EQ(Notify(Select, KtMSView_CharacterSelectWnd::CharacterListID, 4), 1);
    EXPECT_EQ(PlayerPawn(), pawn);
    EXPECT_EQ(Select->GetChosenCharacter(), 0);
    World->Level->Log.Clear();
    for (INT index : {0, 20, -1, 1000}) Select->OnNameComboBox(index);
    EXPECT_EQ(World->Level->Log.Lines.Num(), 0);
    EXPECT_EQ(PlayerPawn(), pawn);
    // Entry 3 is made: the animation list is rebuilt from the new pawn, which has no mesh here.
    Select->GetAniNameList()->Clear();
    Select->GetAniNameList()->AddString(u"Stale");
    Select->OnNameComboBox(3);
    EXPECT_EQ(Select->GetChosenCharacter(), 3);
    EXPECT_EQ(FString(PlayerPawn()->GetClass()->GetName()).ToUtf8(), "FMagicPawn");
    EXPECT_EQ(Viewer->GetRecord(3)->Pawn, PlayerPawn());
    EXPECT_EQ(Select->GetAniNameList()->GetNumOfItems(), 1);
}

TEST_F(SkillViewerTest, ChoosingAnAnimationPlaysItLoopedAndIndexesOutsideTheListDoNothing) {
    Enter();
    APawn* pawn = PlayerPawn();
    pawn->WaitFlags = APawn::WAIT_Return;
    EXPECT_EQ(Notify(Select, KtMSView_CharacterSelectWnd::AniNameListID, 1), 1);
    EXPECT_EQ(Lines(pawn->Log), Strings{"PlayAnim 0 Cast 1.00 0.00 1 0"});
    EXPECT_EQ(pawn->WaitFlags & APawn::WAIT_Return, 0u);
    EXPECT_NE(pawn->PlayFlags & APawn::PLAY_ListAnim, 0u);
    pawn->Log.Clear();
    for (INT index : {2, -1}) Select->OnAniNameComboBox(index);
    EXPECT_EQ(pawn->Log.Lines.Num(), 0);
}

TEST_F(SkillViewerTest, TheNameSearchListsEveryLevelAndTheIdSearchLevelOne) {
    Enter();
    struct FCase {
        INT EditId;
        const TCHAR* Text;
        std::vector<INT> Ids;
    } cases[] = {
        // Case-sensitive, every level.
        {KtMSViewerWnd::NameEditID, u"Flame", {100, 100}},
        {KtMSViewerWnd::NameEditID, u"flame", {103}},
        {KtMSViewerWnd::NameEditID, u"Frost", {}},
        // The number the leading digits form, level 1.
        {KtMSViewerWnd::IdEditID, u"101abc", {101}},
        {KtMSViewerWnd::IdEditID, u"100", {100}},
        {KtMSViewerWnd::IdEditID, u"abc", {}},
    };
    for (const FCase& c : cases) {
        KtEditBox* edit = c.EditId == KtMSViewerWnd::NameEditID ? Viewer->GetNameEdit() : Viewer->GetIdEdit();
        SetText(edit, c.Text);
        Viewer->GetTabControl()->SetTopOrder(0, true);
        // Other notices of the edit do nothing; Enter searches.
        EXPECT_EQ(Notify(Viewer, c.EditId, KtEditBox::EV_CHANGED), 0);
        EXPECT_EQ(Viewer->GetTabControl()->GetTopIndex(), 0);
        EXPECT_EQ(Notify(Viewer, c.EditId, KtEditBox::EV_COMPLETE), 1);
        EXPECT_EQ(Ids(Viewer->GetGrid(3)), c.Ids) << FString(c.Text).ToUtf8();
        EXPECT_EQ(Viewer->GetTabControl()->GetTopIndex(), 3);
    }
    // The buttons search as Enter does; an empty text changes nothing.
    SetText(Viewer->GetNameEdit(), u"Stone");
    EXPECT_EQ(Notify(Viewer, KtMSViewerWnd::NameSearchBtnID), 1);
    EXPECT_EQ(Ids(Viewer->GetGrid(3)), (std::vector<INT>{101}));
    EXPECT_EQ(FString(Viewer->GetGrid(3)->GetItem(0)->AdditionalName).ToUtf8(), "Lv.1 None 0.0");
    SetText(Viewer->GetIdEdit(), u"");
    EXPECT_EQ(Notify(Viewer, KtMSViewerWnd::IdSearchBtnID), 1);
    EXPECT_EQ(Ids(Viewer->GetGrid(3)), (std::vector<INT>{101}));
    // The grids of tabs 0-2 keep their items.
    EXPECT_EQ(Viewer->GetGrid(1)->GetItemNum(), 2);
}

TEST_F(SkillViewerTest, ARightClickShowsTheSkillsEffectOrCastsItOnTheTarget) {
    KtMSView_InvenItemWnd* kinds[3] = {Viewer->GetGrid(0), Viewer->GetGrid(1), Viewer->GetGrid(2)};
    // Before any character is chosen nothing is played.
    Viewer->AddAllItem();
    EXPECT_EQ(kinds[0]->OnRButtonDown(0, CellPoint(*kinds[0], 0)), 1);
    EXPECT_EQ(kinds[0]->GetSelectedIndex(), 0);
    EXPECT_EQ(OldPawn->Log.Lines.Num(), 0);
    Enter();
    APawn* pawn = PlayerPawn();
    // Without a target the pawn is its own target; the effect is loaded at the first use.
    EXPECT_EQ(kinds[0]->OnRButtonDown(0, CellPoint(*kinds[0], 0)), 1);
    USkillVisualEffect* effect =
        Cast<USkillVisualEffect>(UObject::StaticFindObject(USkillVisualEffect::StaticClass(), nullptr, u"SkillFx.FlameArc"));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(Lines(effect->Log), Strings{"TriggerTransientEffect " + Name(pawn) + " " + Name(pawn) + " 100"});
    EXPECT_EQ(pawn->Log.Lines.Num(), 0);
    // With a target: a skill whose effect is "none", and one whose effect cannot be found, spawn
    // the pawn's transient effect.
    APawn* target = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
    World->Controller->Target = target;
    Log->ExpectLine(u"SkillFx.Missing");
    kinds[1]->OnRButtonDown(0, CellPoint(*kinds[1], 0));
    kinds[1]->OnRButtonDown(0, CellPoint(*kinds[1], 1));
    EXPECT_EQ(Lines(pawn->Log), (Strings{"SpawnKTransientEffect " + Name(target) + " 101",
                                         "SpawnKTransientEffect " + Name(target) + " 103"}));
    // A cast skill: the controller readies, the action stops, the skill is set up on the target.
    pawn->Log.Clear();
    World->Controller->Log.Clear();
    EXPECT_EQ(kinds[2]->OnRButtonDown(0, CellPoint(*kinds[2], 0)), 1);
    EXPECT_EQ(Lines(World->Controller->Log), Strings{"PrepareAction"});
    EXPECT_EQ(Lines(pawn->Log), (Strings{"KActionStop", "SetMagicInfo 102 1 0.80 0.80 " + Name(target) + " 1.00 record",
                                         "InitSkillProcess"}));
    ASSERT_EQ(pawn->TargetList.Num(), 1);
    EXPECT_EQ(pawn->TargetList(0), target);
    EXPECT_EQ(pawn->MagicTargetCount, 1);
    EXPECT_EQ(pawn->ActionState, 5);
    EXPECT_EQ(pawn->ActionTarget, target);
    // A refused skill process leaves the action as it was.
    pawn->ActionState = 0;
    pawn->ActionTarget = nullptr;
    pawn->InitSkillAnswer = 0;
    kinds[2]->OnRButtonDown(0, CellPoint(*kinds[2], 0));
    EXPECT_EQ(pawn->ActionState, 0);
    EXPECT_EQ(pawn->ActionTarget, nullptr);
    // A target that takes no skill ends the click with 0; a click outside the icons does nothing.
    target->TargetFlags = APawn::TARGET_NoSkill;
    pawn->Log.Clear();
    EXPECT_EQ(kinds[1]->OnRButtonDown(0, CellPoint(*kinds[1], 0)), 0);
    EXPECT_EQ(kinds[1]->OnRButtonDown(0, CellPoint(*kinds[1], 5)), 1);
    EXPECT_EQ(kinds[1]->GetSelectedIndex(), 5);
    EXPECT_EQ(pawn->Log.Lines.Num(), 0);
    EXPECT_EQ(kinds[1]->OnLButtonUp(0, CellPoint(*kinds[1], 0)), 0);
}

TEST_F(SkillViewerTest, TheGridPlaysLevelOneWhateverLevelTheIconWasListedWith) {
    Enter();
    APawn* pawn = PlayerPawn();
    SetText(Viewer->GetNameEdit(), u"Flame");
    Viewer->OnNameSearch();
    KtMSView_InvenItemWnd* found = Viewer->GetGrid(3);
    ASSERT_EQ(found->GetItemNum(), 2);
    EXPECT_EQ(FString(found->GetItem(1)->AdditionalName).Left(4).ToUtf8(), "Lv.2");
    found->OnRButtonDown(0, CellPoint(*found, 1));
    USkillVisualEffect* effect =
        Cast<USkillVisualEffect>(UObject::StaticFindObject(USkillVisualEffect::StaticClass(), nullptr, u"SkillFx.FlameArc"));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(Lines(effect->Log), Strings{"TriggerTransientEffect " + Name(pawn) + " " + Name(pawn) + " 100"});
}

TEST_F(SkillViewerTest, ADoubleClickPlaysTheSkillThenLoadsTheEffectPackage) {
    Enter();
    APawn* pawn = PlayerPawn();
    FOutputDeviceCapture errors;
    GError->AddOutputDevice(&errors);
    World->Content.Log.Clear();
    KtMSView_InvenItemWnd* grid = Viewer->GetGrid(1);
    // The package is missing: the critical error device hears of it.
    Log->ExpectLine(u"TalvarEffect");
    EXPECT_EQ(grid->DispatchWndMsg(WM_LBUTTONDBLCLK, 0, CellPoint(*grid, 0)), 1);
    EXPECT_EQ(Lines(pawn->Log), Strings{"SpawnKTransientEffect " + Name(pawn) + " 101"});
    EXPECT_EQ(errors.Count(u"Can't find edit package [TalvarEffect]"), 1);
    EXPECT_EQ(grid->IsMouseDown(), 0);
    // With the package there: a double click on an empty place only loads it.
    World->Content.AddPackage(u"TalvarEffect");
    pawn->Log.Clear();
    grid->OnLButtonDblClick(0, CellPoint(*grid, 9));
    EXPECT_EQ(grid->GetSelectedIndex(), 9);
    EXPECT_EQ(pawn->Log.Lines.Num(), 0);
    EXPECT_EQ(Lines(World->Content.Log), Strings{"Load Package TalvarEffect"});
    EXPECT_EQ(errors.Count(u"Can't find edit package"), 1);
    GError->RemoveOutputDevice(&errors);
}

TEST_F(SkillViewerTest, TheCharacterWindowPaintsItsBackTitleAndLabelsAtTheirPlaces) {
    const INT labels[] = {157, 50, 88, 90, 91, 92, 101};
    for (INT id : labels) GQxGameData->SystemStrings.Set(id, *FString::Printf(u"S%d", id));
    KtGDevice* device = Console->GetWndMain()->GetGDevice();
    device->SetCanvas(World->Canvas);
    World->Canvas->ClearCalls();
    Select->OnPaint(device);
    device->ReleaseCanvas();
    Strings calls;
    char line[256];
    for (const FCanvasCall& call : World->Canvas->Calls) {
        if (call.Op == CANVAS_Text)
            snprintf(line, sizeof line, "Text %d,%d %08X %s", call.X, call.Y, call.Color, call.Text.ToUtf8().c_str());
        else if (call.Op == CANVAS_Tile)
            snprintf(line, sizeof line, "Tile %d,%d %dx%d", call.X, call.Y, call.W, call.H);
        else
            continue;
        calls.push_back(line);
    }
    // The window stands at (34, 34): its back over the whole window, the title bar at (2, 3),
    // then the title in the light colour and the labels in the grey one.
    EXPECT_EQ(calls, (Strings{"Tile 34,34 208x161", "Tile 36,37 204x20", "Text 57,42 FFDCDCDC S157",
                              "Text 42,66 FFA3A3A3 S50", "Text 42,106 FFA3A3A3 S88", "Text 42,134 FFA3A3A3 S90",
                              "Text 141,134 FFA3A3A3 S91", "Text 42,148 FFA3A3A3 S92", "Text 40,162 FFA3A3A3 S101"}));
}

}  // namespace
