// The quick slots: pages and their events, slots filled by the server's registration packet,
// use delays, removal and deletion requests, and the macro steps that use quick slots.
#include "ConsoleWorld.h"

#include "ConsoleSlotRecords.h"
#include "GameDataBuilder.h"
#include "ItemRecordMaker.h"
#include "KtDataManager.h"
#include "KtInventoryManager.h"
#include "KtMacro.h"
#include "KtOptionManager.h"
#include "KtShortCutItem.h"
#include "KtShortcutItemManager.h"
#include "KtShortcutItemWnd.h"
#include "KtProbeWnd.h"
#include "RecordingNetwork.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

#include <cstring>

namespace {

// Checks the quick slots from both ends: registration packets go in through the console, and the
// tests watch the slot records, the script events and the requests sent to the server. A recording
// network takes the place of the real one, and a test script is registered for the interface
// events. In these tests 630 reports one changed slot, 640 a page change and 650 an emptied bar.
// Events and Sent keep growing until a test clears them, so most steps start with a Reset or
// ClearCalls.
class ShortcutItemsTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Network = new FRecordingNetwork(World->Engine);
        // The console reaches the network through its engine, so both are in place before
        // CreateManagers.
        Console->m_Engine = World->Engine;
        KModule().Console = Console;
        Console->CreateManagers();
        UClass* cls = UTestScript::RegisterScriptClass(u"ShortcutScript", UUIScript::StaticClass());
        Script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
        // Rooted so that garbage collection cannot take the script while the event manager still
        // points to it.
        Script->AddToRoot();
        for (INT id : {572, 630, 640, 650}) XMLUIManager::GetInstance()->RegisterUIEvent(id, Script);
        // Emptied first, so the tests see just the few records added below and no leftovers.
        GQxGameData->Empty();
        FGameDataBuilder(*GQxGameData)
            .Command(27, u"/useslot")
            .Command(28, u"/slotmacro")
            .Skill(101, 1, u"Ember Lance", u"Icons.Skill.Ember")
            .SystemMsg(1339, u"A macro may not start another macro.");
        // Comes last, so calls made during the setup do not count as events of a test.
        UTestScript::Reset();
    }
    void TearDown() override {
        GQxGameData->Empty();
        // Asking for the instance first avoids creating the manager just to unregister. The script
        // leaves the manager before it leaves the root set, so no event can reach a collected
        // object.
        if (TSingleton<XMLUIManager>::HasInstance()) XMLUIManager::GetInstance()->UnregisterUIEvent(Script);
        Script->RemoveFromRoot();
        // Cleared before the network is deleted, so the base teardown cannot reach it through the
        // console.
        Console->m_Engine = nullptr;
        delete Network;
        ConsoleTest::TearDown();
    }
    // Valid after CreateManagers; the pointer is not checked here.
    KtShortcutItemManager& Slots() { return *Console->GetShortcutItemManager(); }
    // Copies the script calls in order without clearing them.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        const TArray<FString> calls = UTestScript::CallTexts();
        for (INT i = 0; i < calls.Num(); ++i) out.push_back(calls(i).ToUtf8());
        return out;
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        const TArray<FRecordedCall>& calls = Network->Net.Recorder.GetCalls();
        for (INT i = 0; i < calls.Num(); ++i) out.push_back(calls(i).ToString().ToUtf8());
        return out;
    }
    // Delivers one registration packet. The first value is the kind (1 item, 2 skill, 3 action, 4
    // macro, 5 recipe), the second the slot from 0 to 119; what follows depends on the kind.
    void Register(std::initializer_list<INT> values) {
        QxParamStack stack;
        for (INT v : values) stack.PushBack(v);
        Console->AddShortCutItem(stack);
    }
    FRecordingNetwork* Network = nullptr;
    UUIScript* Script = nullptr;
};

TEST_F(ShortcutItemsTest, PagesWrapAroundAndRaiseOneEventEach) {
    struct Case {
        INT from;
        bool up;
        INT to;
    } cases[] = {{0, true, 9}, {9, false, 0}, {4, true, 3}, {4, false, 5}};
    for (const Case& c : cases) {
        Slots().SetShortcutPage(c.from);
        // Drops the event of the set-up call, so that just the page step is counted.
        UTestScript::Reset();
        EXPECT_TRUE(c.up ? Slots().ShortcutPageUp() : Slots().ShortcutPageDown());
        EXPECT_EQ(Slots().GetShortcutPage(), c.to);
        EXPECT_EQ(Events(), std::vector<std::string>{"OnEvent(640, \"ShortcutPage=" + std::to_string(c.to) + "\")"});
    }
    UTestScript::Reset();
    EXPECT_FALSE(Slots().SetShortcutPage(10));
    EXPECT_FALSE(Slots().SetShortcutPage(-1));
    // Still 5 from the last case, 4 down: a refused page leaves the current one and raises
    // nothing.
    EXPECT_EQ(Slots().GetShortcutPage(), 5);
    EXPECT_TRUE(Events().empty());
}

TEST_F(ShortcutItemsTest, ARegisteredSkillFillsItsSlotWithPageAndPosition) {
    Register({2, 25, 101, 1, 7, 1});
    const KtShortCutItem* item = Slots().GetShortcutItem(25);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsUsed());
    EXPECT_EQ(item->ItemSubType, 2);
    EXPECT_EQ(item->ClassID, 101);
    EXPECT_EQ(item->Level, 1);
    EXPECT_EQ(item->Lock, 1);  // any value but 0
    EXPECT_EQ(FString(item->Name).ToUtf8(), "Ember Lance");
    // The command counts from 1 with twelve slots to a page: 25 = 2 * 12 + 1, so page 3, position
    // 2.
    EXPECT_EQ(FString(item->MacroCommand).ToUtf8(), "/useslot 3 2");
    EXPECT_EQ(Events(), std::vector<std::string>{"OnEvent(630, \"ShortcutID=25\")"});
}

// Registrations outside the hundred and twenty slots are dropped, each with a line, and nothing
// of them is kept anywhere, however many come; a slot registered again and again holds the last
// registration only.
TEST_F(ShortcutItemsTest, ARegistrationOutsideTheSlotsIsDroppedAndKeptNowhere) {
    Log->ExpectLine(u"is outside 0 to 119; dropped");
    // Slots 120 to 1119, each tried 20 times, so a store that grew with unknown slots would show
    // up here.
    for (INT i = 0; i < 20000; ++i) Register({3, 120 + i % 1000, 12, 1});
    EXPECT_EQ(Log->Count(u"Quick slots: a registration for slot"), 20000);
    for (INT slot = 0; slot < KtShortcutItemManager::SlotCount; ++slot) {
        const KtShortCutItem* item = Slots().GetShortcutItem(slot);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->IsUsed()) << slot;
    }
    EXPECT_TRUE(Events().empty());
    // The same slot registered again and again holds the last registration only.
    for (INT level = 1; level <= 500; ++level) Register({2, 25, 101, level, 0, 1});
    const KtShortCutItem* item = Slots().GetShortcutItem(25);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Level, 500);
    EXPECT_EQ(Events().size(), 500u);
}

TEST_F(ShortcutItemsTest, RegistrationsOfEachKind) {
    // An action, a recipe and a kind of no meaning are kept; a player's item that the inventory
    // does not hold is dropped without an event.
    Register({3, 4, 12, 1});
    Register({5, 6, 3, 1});
    // A kind without meaning may come with no values after the slot and is still kept.
    Register({9, 7});
    Register({1, 8, 5000, 1, -1, 0, 0, 0, 0});
    EXPECT_EQ(Slots().GetShortcutItem(4)->ClassID, 12);
    // A recipe puts its index in ServerID and leaves ClassID at -1, so code that matches slots by
    // ServerID must check the kind as well.
    EXPECT_EQ(Slots().GetShortcutItem(6)->ServerID, 3);
    EXPECT_EQ(Slots().GetShortcutItem(6)->ClassID, -1);
    EXPECT_EQ(Slots().GetShortcutItem(7)->ItemSubType, 9);
    EXPECT_FALSE(Slots().GetShortcutItem(8)->IsUsed());
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnEvent(630, \"ShortcutID=4\")", "OnEvent(630, \"ShortcutID=6\")",
                                                  "OnEvent(630, \"ShortcutID=7\")"}));
}

TEST_F(ShortcutItemsTest, SlotIndexesOutsideTheBarAreRefused) {
    // Just below and just above the range, a negative multiple, and the largest INT, where any sum
    // on the index would overflow.
    for (INT slot : {-1, 120, -120, 0x7FFFFFFF}) {
        SCOPED_TRACE(slot);
        const FString line = FString::Printf(u"Quick slots: a registration for slot %d is outside 0 to 119; dropped", slot);
        Log->ExpectLine(line);
        Register({2, slot, 101, 1, 0, 1});
        EXPECT_EQ(Log->Count(line), 1);
        // Lookups answer null and changes answer false for such a slot, so callers have to test
        // the result.
        EXPECT_EQ(Slots().GetShortcutItem(slot), nullptr);
        EXPECT_EQ(Slots().GetShortcutDelay(slot), nullptr);
        EXPECT_FALSE(Slots().DeleteShortcutItem(slot));
        EXPECT_FALSE(Slots().ClearShortcutItem(slot));
        // A delete packet from the server for such a slot is ignored too, with no event.
        Console->ReceiveShortCutDelete(slot);
    }
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ShortcutItemsTest, UseDelaysByKindAndTheirTicks) {
    Register({3, 0, 2, 1});  // action 2: 200 ms
    Register({3, 1, 5, 1});  // action 5: 500 ms
    Register({3, 2, 9, 1});  // another action: no delay
    FDelayInfo* a2 = Slots().GetShortcutDelay(0);
    FDelayInfo* a5 = Slots().GetShortcutDelay(1);
    FDelayInfo* none = Slots().GetShortcutDelay(2);
    EXPECT_EQ(a2->MaxTime, 200);
    EXPECT_EQ(a5->MaxTime, 500);
    // Marked by a flag of its own, not by a maximum of 0.
    EXPECT_EQ(none->NoDelay, 1);
    // A use: not ready until the timer counts past its maximum.
    for (FDelayInfo* d : {a2, a5, none}) {
        d->Ready = 0;
        // With no delay, Finish makes the slot ready at once; the other two have to wait for the
        // ticks.
        d->Finish();
    }
    EXPECT_EQ(none->Ready, 1);
    // 13 ticks of 15.9 ms count 15 ms each: 195, then 210 > 200.
    for (INT i = 0; i < 13; ++i) Slots().Tick(0.0159f);
    EXPECT_EQ(a2->Elapsed, 195);
    EXPECT_EQ(a2->Ready, 0);
    Slots().Tick(0.0159f);
    EXPECT_EQ(a2->Ready, 1);
    // The count returns to 0 when the slot becomes ready, so the next use starts afresh.
    EXPECT_EQ(a2->Elapsed, 0);
    // At 210 of 500 ms the other slot is still waiting: each slot keeps its own count.
    EXPECT_EQ(a5->Ready, 0);
    // Exactly the maximum is not yet above it.
    FDelayInfo exact;
    exact.SetMaxTime(200);
    exact.Ready = 0;
    // The comparison is strict: 200 of 200 is not ready, 201 is.
    exact.Update(200);
    EXPECT_EQ(exact.Ready, 0);
    exact.Update(1);
    EXPECT_EQ(exact.Ready, 1);
}

TEST_F(ShortcutItemsTest, RemovalAsksTheServerUnlessTheWindowIsLocked) {
    Register({3, 13, 9, 1});
    UTestScript::Reset();
    // The slot is emptied at once and the request goes out as well; the removal does not wait for
    // the server's answer.
    EXPECT_TRUE(Slots().DeleteShortcutItem(13));
    EXPECT_FALSE(Slots().GetShortcutItem(13)->IsUsed());
    EXPECT_EQ(Sent(), std::vector<std::string>{"RequestShortCutDel((13))"});
    EXPECT_EQ(Events(), std::vector<std::string>{"OnEvent(630, \"ShortcutID=13\")"});

    Register({3, 13, 9, 1});
    Network->Net.Recorder.ClearCalls();
    UTestScript::Reset();
    Console->GetOptionManager()->SetOptionBool(u"Game", u"IsLockShortcutWnd", 1);
    // Answers true even though the lock kept the slot, so the result does not tell whether
    // anything was removed.
    EXPECT_TRUE(Slots().DeleteShortcutItem(13));
    EXPECT_TRUE(Slots().GetShortcutItem(13)->IsUsed());
    QxParamStack reg;
    reg.PushBack(1);
    // The lock stops new registrations as well as removals.
    Console->RequestShortCutReg(reg);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Events().empty());
}

TEST_F(ShortcutItemsTest, TheListPacketEmptiesEverySlot) {
    Register({3, 0, 9, 1});
    // Slot 119 is the last one, so with slot 0 both ends of the bar are checked.
    Register({2, 119, 101, 1, 0, 1});
    UTestScript::Reset();
    Console->ReceiveShortCutList();
    EXPECT_FALSE(Slots().GetShortcutItem(0)->IsUsed());
    EXPECT_FALSE(Slots().GetShortcutItem(119)->IsUsed());
    // One event for the whole bar, not 120 single slot events.
    EXPECT_EQ(Events(), std::vector<std::string>{"OnEvent(650, \"\")"});
}

// The engine's report of a changed item refreshes the item slots that hold it: a count for an
// item that counts its units, the enchant level where there is one; a slot whose item has left
// the inventory is emptied. Each slot it touches raises 630; other slots stay as they are.
TEST_F(ShortcutItemsTest, ItemSlotsFollowTheInventoryAndThePetInventory) {
    FGameDataBuilder(*GQxGameData).Item(1060, u"Draught").Item(1, u"Sword").Item(2001, u"Pet Biscuit").Item(2002, u"Pet Collar");
    // Consume types 1 and 2 both make an item count its units. The sword and the collar are given
    // none, so their slots keep the number 1.
    GQxGameData->ItemRecords.Find(1060)->ConsumeType = 2;  // counts its units
    GQxGameData->ItemRecords.Find(2001)->ConsumeType = 1;
    GQxGameData->ItemRecords.Find(1)->Kind = GameDataItemRecord::KIND_Weapon;
    KtInventoryManager& inventory = *Console->GetInventoryManager();
    KtDataManager& store = *Console->GetDataManager();
    ItemPacketData sword = MakeItemRecord(0, 501, 1, 1, 1);
    sword.Enchanted = 3;
    // The items go in before the registrations, since a slot for an item the inventory does not
    // hold is dropped.
    inventory.AddItem(MakeItemRecord(2, 503, 1060, 5));
    inventory.AddItem(sword);
    inventory.AddItem(MakeItemRecord(2, 504, 1, 1));  // an item that counts nothing, not enchanted
    store.PetInventoryAddItem(MakeItemRecord(2, 601, 2001, 4));
    store.PetInventoryAddItem(MakeItemRecord(2, 602, 2002, 1));
    Register({1, 0, 503, 1, -1, 0, 0, 0, 0});
    Register({1, 1, 501, 1, -1, 0, 0, 0, 0});
    Register({1, 2, 503, 1, -1, 0, 0, 0, 0});
    Register({5, 3, 503, 1});  // a recipe whose index equals the draught's server id
    Register({1, 4, 504, 1, -1, 0, 0, 0, 0});
    // The fourth value names the owner: 1 is the player, 2 the pet, whose items are looked up in
    // the pet inventory.
    Register({1, 5, 601, 2, -1, 0, 0, 0, 0});
    Register({1, 6, 602, 2, -1, 0, 0, 0, 0});
    // The number comes from the inventory record; the packet carries no 5.
    ASSERT_EQ(Slots().GetShortcutItem(0)->ItemNum, 5);
    ASSERT_EQ(Slots().GetShortcutItem(5)->ItemNum, 4);
    // Sends one change report and answers with just the events it raised. The record holds a kind
    // and a server id but no count, so the inventory has to be updated before the report.
    auto report = [this](bool pet, INT serverID) {
        FShortcutRecord record;
        record.Type = 1;
        record.ID = serverID;
        UTestScript::Reset();
        if (pet)
            Console->UpdatePetShortCutItem(record);
        else
            Console->UpdateShortCutItem(record);
        return Events();
    };
    // Builds the expected 630 events in slot order, the order in which the manager walks its
    // slots.
    auto raised = [](std::initializer_list<INT> slots) {
        std::vector<std::string> out;
        for (INT slot : slots) out.push_back("OnEvent(630, \"ShortcutID=" + std::to_string(slot) + "\")");
        return out;
    };

    // Action 2 changes a held item and action 3, used further down, takes it out.
    inventory.UpdateItem(2, MakeItemRecord(2, 503, 1060, 2));
    EXPECT_EQ(report(false, 503), raised({0, 2}));
    EXPECT_EQ(Slots().GetShortcutItem(0)->ItemNum, 2);
    EXPECT_EQ(Slots().GetShortcutItem(2)->ItemNum, 2);
    // Both values change, to tell them apart: the slot has to follow the enchant level 4 and
    // ignore the count 7.
    sword.Enchanted = 4;
    sword.Count = 7;
    inventory.UpdateItem(2, sword);
    EXPECT_EQ(report(false, 501), raised({1}));
    EXPECT_EQ(Slots().GetShortcutItem(1)->Enchanted, 4);  // the enchant level, not the count
    EXPECT_EQ(Slots().GetShortcutItem(1)->ItemNum, 1);
    inventory.UpdateItem(2, MakeItemRecord(2, 504, 1, 9));
    // The event is raised although nothing visible changed; the count 9 is not taken over.
    EXPECT_EQ(report(false, 504), raised({4}));
    EXPECT_EQ(Slots().GetShortcutItem(4)->ItemNum, 1);
    // The draught is used up: both of its slots are emptied; the recipe slot stays.
    inventory.UpdateItem(3, MakeItemRecord(2, 503, 1060, 0));
    EXPECT_EQ(report(false, 503), raised({0, 2}));
    EXPECT_FALSE(Slots().GetShortcutItem(0)->IsUsed());
    EXPECT_FALSE(Slots().GetShortcutItem(2)->IsUsed());
    // The recipe's ServerID is 503 as well, so this slot survives just because the kind is
    // compared too.
    EXPECT_TRUE(Slots().GetShortcutItem(3)->IsUsed());
    // An id that no slot holds raises nothing.
    EXPECT_EQ(report(false, 999), raised({}));

    // The pet's items, from the pet inventory.
    store.PetInventoryUpdateItem(2, MakeItemRecord(2, 601, 2001, 9));
    EXPECT_EQ(report(true, 601), raised({5}));
    EXPECT_EQ(Slots().GetShortcutItem(5)->ItemNum, 9);
    // Removal follows the action, not the count, which is still 1 here.
    store.PetInventoryUpdateItem(3, MakeItemRecord(2, 602, 2002, 1));
    EXPECT_EQ(report(true, 602), raised({6}));
    EXPECT_FALSE(Slots().GetShortcutItem(6)->IsUsed());
    EXPECT_TRUE(Slots().GetShortcutItem(5)->IsUsed());
    // Slots emptied by the inventory send no delete request to the server.
    EXPECT_TRUE(Sent().empty());
}

// A quick-slot button of slot 13 at (100, 100), 34 x 34, shown.
KtShortcutItemWnd* MakeSlotButton(INT slot) {
    KtShortcutItemWnd* wnd = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtShortcutItemWnd>(), "Slot", 100, 100, 34.f, 34.f,
                                                      KWS_VISIBLE, nullptr);
    wnd->ShowWindow();
    wnd->SetItem(slot);
    // The caller owns the window and deletes it.
    return wnd;
}

TEST_F(ShortcutItemsTest, DroppedItemsRegisterByTheirSourceWindow) {
    KtShortcutItemWnd* button = MakeSlotButton(13);
    // The name of the source window decides the kind. Items and recipes are sent by server id,
    // skills, macros and actions by class id. The last value is 2 for the pet's windows and 1
    // elsewhere, except that a social action has none. A source not known to the button, such as
    // the warehouse, sends nothing.
    struct Case {
        const char* source;
        INT itemType, subType, serverID, classID;
        std::vector<std::string> sent;
    } cases[] = {
        {"InventoryItem", 0, 0, 5001, 57, {"RequestShortCutReg((1, 13, 5001, 1))"}},
        {"BodyEquipItem", 1, 0, 5002, 58, {"RequestShortCutReg((1, 13, 5002, 1))"}},
        {"PetInvenWnd", 0, 0, 5003, 59, {"RequestShortCutReg((1, 13, 5003, 2))"}},
        {"InventoryItem", -1, 0, 5004, 60, {}},  // an empty record
        {"InventoryItem", 0, 0, 0, 61, {}},      // no server id
        {"SkillItem", 0, 2, 0, 101, {"RequestShortCutReg((2, 13, 101, 1))"}},
        {"MacroItem", 0, 4, 0, 1001, {"RequestShortCutReg((4, 13, 1001, 1))"}},
        {"PetActionWnd", 0, 3, 0, 16, {"RequestShortCutReg((3, 13, 16, 2))"}},
        {"ActionBasicItem", 0, 3, 0, 3, {"RequestShortCutReg((3, 13, 3, 1))"}},
        {"ActionSocialItem", 0, 3, 0, 40, {"RequestShortCutReg((3, 13, 40))"}},
        {"RecipeItem", 0, 5, 9, -1, {"RequestShortCutReg((5, 13, 9, 1))"}},
        {"Warehouse", 0, 0, 5005, 62, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        KtItem* item = ConstructObjectWith<KtItem>();
        KtCopyItemText(item->DragSrcName, *FString::FromUtf8(c.source));
        item->ItemType = c.itemType;
        item->ItemSubType = c.subType;
        item->ServerID = c.serverID;
        item->ClassID = c.classID;
        // Sets up the drag as the console would hold it at the moment of the drop.
        Console->SetDragDropState(KConsoleWnd::DDS_Item, item, nullptr, nullptr);
        Network->Net.Recorder.ClearCalls();
        button->OnDropItem((WPARAM)item, 0);
        EXPECT_EQ(Sent(), c.sent);
        // The console still points to the item, so the drag ends before the item is deleted.
        Console->SetDragDropState(KConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
        delete item;
    }
    delete button;
}

TEST_F(ShortcutItemsTest, ASlotDraggedAwayOverNoWindowIsRemoved) {
    Register({3, 13, 9, 1});
    KtShortcutItemWnd* button = MakeSlotButton(13);
    Network->Net.Recorder.ClearCalls();
    // 20 pixels beside the button: still the button once moved back by 30.
    button->OnDragButton(100 + 34 + 20, 110);
    EXPECT_TRUE(Slots().GetShortcutItem(13)->IsUsed());
    EXPECT_TRUE(Sent().empty());
    // The button ends at x = 134. A drop at 174 moved back by 30 is 144, still outside, so the
    // slot is removed; the earlier one at 154 came back to 124, inside.
    button->OnDragButton(100 + 34 + 40, 110);
    EXPECT_FALSE(Slots().GetShortcutItem(13)->IsUsed());
    EXPECT_EQ(Sent(), std::vector<std::string>{"RequestShortCutDel((13))"});
    delete button;
}

TEST_F(ShortcutItemsTest, MovingASlotOntoAnotherSwapsOrMoves) {
    Register({3, 13, 9, 1});
    Register({2, 14, 101, 1, 0, 1});
    KtShortcutItemWnd* from = MakeSlotButton(13);
    KtShortcutItemWnd* onto = MakeSlotButton(14);
    KtShortcutItemWnd* empty = MakeSlotButton(15);
    KtShortCutItem* dragged = Slots().GetShortcutItem(13);
    // Carries the number of the source slot, so the drop knows which slot to refill or delete.
    dragged->DragSrcReserved = 13;
    Console->SetDragDropState(KConsoleWnd::DDS_ShortcutItem, dragged, nullptr, from);
    Network->Net.Recorder.ClearCalls();
    onto->OnDropItem((WPARAM)dragged, 0);
    // Onto a filled slot, two registrations make the swap: the action goes to 14 and the skill
    // that was there goes to 13.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"RequestShortCutReg((3, 14, 9, 1))", "RequestShortCutReg((2, 13, 101, 1))"}));
    // The dragged slot is not emptied locally by the swap; just requests go out.
    EXPECT_TRUE(Slots().GetShortcutItem(13)->IsUsed());
    Network->Net.Recorder.ClearCalls();
    empty->OnDropItem((WPARAM)dragged, 0);
    // Onto an empty slot there is nothing to send back, so the old slot is deleted. The
    // registration goes first.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"RequestShortCutReg((3, 15, 9, 1))", "RequestShortCutDel((13))"}));
    Console->SetDragDropState(KConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
    delete from;
    delete onto;
    delete empty;
}

TEST_F(ShortcutItemsTest, ShotItemsAndUseDelayClasses) {
    struct Case {
        INT classID;
        // The two answers are independent: 1834 and 5234 have a delay but no automatic use, and
        // 6647 is the reverse. The pairs 1467 and 1468, and 1834 and 1835, are neighbours with
        // different answers.
        UBOOL autoShot, delay;
    } cases[] = {{1463, 1, 1}, {1467, 1, 1}, {1468, 0, 0}, {1834, 0, 1}, {1835, 1, 1}, {5234, 0, 1}, {6647, 1, 0}, {57, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(KConsoleWnd::IsAutoSoulShotItem(c.classID), c.autoShot) << c.classID;
        EXPECT_EQ(KConsoleWnd::HasShortcutUseDelay(c.classID), c.delay) << c.classID;
    }
}

}  // namespace
