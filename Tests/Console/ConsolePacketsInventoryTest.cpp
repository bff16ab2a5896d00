// The inventory packets: each changes the inventory manager before it raises its event, with the
// item keys of the record; the lists and the exact events of each case are compared. The draw
// items' conditions read the items the packets left.
#include "ConsoleWorld.h"

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "ItemPacketData.h"
#include "ItemRecordMaker.h"
#include "KWndUtil.h"
#include "KtDrawItem.h"
#include "KtInventoryManager.h"
#include "KtParam.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const FString W(u"\x7F");

class ConsolePacketsInventoryTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Console->CreateManagers();
        KModule().Console = Console;
        UClass* cls = UTestScript::RegisterScriptClass(u"ConsoleInventoryScript", UUIScript::StaticClass());
        Script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
        ASSERT_NE(Script, nullptr);
        Script->AddToRoot();
        for (INT id : {2570, 2580, 2600, 2610, 2620, 2860, 2880, 2890})
            XMLUIManager::GetInstance()->RegisterUIEvent(id, Script);
        FGameDataBuilder(*GQxGameData)
            .Item(301, u"Ember Kibble", u"icon.kibble")
            .Item(402, u"Reed Cuirass", u"icon.cuirass")
            .Item(57, u"Coin");
        GQxGameData->ItemRecords.Find(402)->Kind = GameDataItemRecord::KIND_Armor;
    }
    void TearDown() override {
        if (TSingleton<XMLUIManager>::HasInstance()) XMLUIManager::GetInstance()->UnregisterUIEvent(Script);
        Script->RemoveFromRoot();
        ConsoleTest::TearDown();
    }
    KtInventoryManager& Items() { return *Console->GetInventoryManager(); }
    // The three lists as "inventory | quest | equipment" of server ids.
    std::string Lists() {
        std::string out;
        for (INT kind = 0; kind < KtInventoryManager::ListCount; ++kind) {
            if (kind) out += " |";
            const KtInventoryManager::FItemList* list = Items().GetItemList(kind);
            for (INT i = 0; i < list->Num(); ++i) out += " " + std::to_string((*list)(i)->ServerId);
        }
        return out;
    }
    static std::string Events() {
        std::string out;
        for (const FString& call : UTestScript::CallTexts()) out += call.ToUtf8() + "\n";
        return out;
    }
    UUIScript* Script = nullptr;
};

ItemPacketData Rec(INT itemType, INT serverID, INT classID, INT count, INT equipped = 0) {
    return MakeItemRecord(itemType, serverID, classID, count, equipped);
}

// The item keys of a record, as the scripts read them.
FString Keys(const ItemPacketData& item) {
    KtParam param;
    KWndUtil::ItemInfoToKtParam(item, param);
    return param.GetString();
}

std::string Event(INT id, const FString& text) { return "OnEvent(" + std::to_string(id) + ", \"" + text.ToUtf8() + "\")\n"; }

// Calls the packet operation of that name as the engine does, through the console interface.
#define PACKET(Name, ...) #Name, [=](UQxConsoleWnd* c) { c->Name(__VA_ARGS__); }

TEST_F(ConsolePacketsInventoryTest, EachPacketChangesTheItemsThenRaisesItsEvents) {
    const ItemPacketData worn = Rec(1, 11, 402, 1, 1), food = Rec(2, 12, 301, 5), quest = Rec(3, 13, 301, 2);
    const ItemPacketData unknown = Rec(2, 14, 999, 1), unworn = Rec(1, 11, 402, 1);
    struct Case {
        const char* Name;
        std::function<void(UQxConsoleWnd*)> Call;
        std::string Events;
        std::string Lists;  // the lists after the call; they start as " 12 | 13 | 11"
    } cases[] = {
        {PACKET(ReceiveItemList, 0), Event(2570, u""), " | |"},
        {PACKET(ReceiveItemList, 1), Event(2570, u"") + Event(2580, u""), " | |"},
        {PACKET(ReceiveItemList, -3), Event(2570, u"") + Event(2580, u""), " | |"},
        {PACKET(ReceiveUpdateItemList), Event(2570, u""), " | |"},
        {PACKET(AddInventoryItem, Rec(0, 20, 402, 1, 1)), Event(2600, Keys(Rec(0, 20, 402, 1, 1))), " 12 | 13 | 11 20"},
        {PACKET(AddInventoryItem, Rec(3, 20, 301, 1)), Event(2600, Keys(Rec(3, 20, 301, 1))), " 12 | 13 20 | 11"},
        {PACKET(AddInventoryItem, Rec(0, 20, 301, 1)), Event(2600, Keys(Rec(0, 20, 301, 1))), " 12 20 | 13 | 11"},
        // A class the item table lacks: no change and no event.
        {PACKET(AddInventoryItem, unknown), "", " 12 | 13 | 11"},
        {PACKET(UpdateInventoryItem, 1, unknown), "", " 12 | 13 | 11"},
        // An item no longer worn goes to the end of the inventory.
        {PACKET(UpdateInventoryItem, 2, unworn), Event(2610, u"type=" + W + u"update" + W + u" " + Keys(unworn)),
         " 12 11 | 13 |"},
        {PACKET(UpdateInventoryItem, 1, Rec(0, 21, 301, 1)),
         Event(2610, u"type=" + W + u"add" + W + u" " + Keys(Rec(0, 21, 301, 1))), " 12 21 | 13 | 11"},
        {PACKET(UpdateInventoryItem, 3, food), Event(2610, u"type=" + W + u"delete" + W + u" " + Keys(food)),
         " | 13 | 11"},
        // A delete of an item no list holds changes nothing and still tells the scripts.
        {PACKET(UpdateInventoryItem, 3, Rec(0, 77, 301, 1)),
         Event(2610, u"type=" + W + u"delete" + W + u" " + Keys(Rec(0, 77, 301, 1))), " 12 | 13 | 11"},
        {PACKET(EndItemList), Event(2620, u""), " 12 | 13 | 11"},
        {PACKET(ReceiveChooseItemResult, 5), Event(2890, u"Result=5"), " 12 | 13 | 11"},
        // The inventory's candidates, then the worn ones; quest items are never offered.
        {PACKET(ReceiveChooseItem, 402), Event(2860, u"ClassID=402") + Event(2880, Keys(food)) + Event(2880, Keys(worn)),
         " 12 | 13 | 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Items().Clear();
        Items().AddItem(worn);
        Items().AddItem(food);
        Items().AddItem(quest);
        UTestScript::Reset();
        c.Call(Console);
        EXPECT_EQ(Events(), c.Events);
        EXPECT_EQ(Lists(), c.Lists);
    }
}

TEST_F(ConsolePacketsInventoryTest, EventTextIsTheItemKeysWhereverTheItemLands) {
    // The converter's text, spelled out for one record: the keys begin with the class, its
    // texts, then the record's values.
    Console->AddInventoryItem(Rec(0, 20, 402, 1, 1));
    const TArray<FString> calls = UTestScript::CallTexts();
    ASSERT_EQ(calls.Num(), 1);
    const std::string text = calls(0).ToUtf8();
    const std::string head = "OnEvent(2600, \"classID=402 name=\x7FReed Cuirass\x7F iconName=\x7Ficon.cuirass\x7F "
                             "itemType=0 serverID=20 itemNum=1 ";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find(" equipped=1 "), std::string::npos);
    EXPECT_EQ(Items().FindEquipItem(20), 0);
}

TEST_F(ConsolePacketsInventoryTest, AnUnknownWorkTypeIsReportedAndChangesNothing) {
    Items().AddItem(Rec(2, 12, 301, 5));
    Log->ExpectLine(u"Assertion failed: iWorkType == IUT_ADD || iWorkType == IUT_UPDATE || iWorkType == IUT_DELETE");
    Console->UpdateInventoryItem(4, Rec(2, 12, 301, 9));
    Console->UpdateInventoryItem(0, Rec(2, 30, 301, 1));
    EXPECT_EQ(Log->Count(u"Assertion failed: iWorkType == IUT_ADD"), 2);
    EXPECT_EQ(Events(), Event(2610, Keys(Rec(2, 12, 301, 9))) + Event(2610, Keys(Rec(2, 30, 301, 1))));
    EXPECT_EQ(Lists(), " 12 | |");
    ItemPacketData held;
    ASSERT_TRUE(Items().GetInvenItem(0, held));
    EXPECT_EQ(held.Count, 5);
}

TEST_F(ConsolePacketsInventoryTest, ChoosingWithEmptyListsRaisesOnlyTheHeader) {
    Console->ReceiveChooseItem(301);
    EXPECT_EQ(Events(), Event(2860, u"ClassID=301"));
}

// What the draw items' live conditions make of the items the packets left.
TEST_F(ConsolePacketsInventoryTest, DrawItemConditionsReadTheInventory) {
    ItemPacketData worn = Rec(1, 11, 402, 1, 1);
    worn.Enchanted = 2;
    Console->AddInventoryItem(worn);
    Console->AddInventoryItem(Rec(2, 12, 301, 5));
    Console->AddInventoryItem(Rec(3, 13, 301, 2));
    Console->AddInventoryItem(Rec(2, 14, 301, 1, 1));  // worn: not counted
    const struct {
        const char* Label;
        const TCHAR* Param;
        const char* Text;
        DWORD Color;
    } cases[] = {
        {"a count over the inventory and quest items", u"Type=InventoryCount ClassID=301", "7", 0xFF112233},
        {"a count of an item not held", u"Type=InventoryCount ClassID=57", "0", 0xFF112233},
        {"worn: the enabled colour",
         u"Type=Equip ServerID=11 EquipID=402 NormalColor=\x7F" u"9,9,9\x7F EnableColor=\x7F" u"1,2,3\x7F", "old",
         0xFF010203},
        {"carried, not worn: the normal colour",
         u"Type=Equip ServerID=12 EquipID=301 NormalColor=\x7F" u"9,9,9\x7F EnableColor=\x7F" u"1,2,3\x7F", "old",
         0xFF090909},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        KtDrawItem item;
        item.m_strText = u"old";
        item.m_dwColor = 0xFF112233;
        item.m_strParam = c.Param;
        KWndUtil::DrawItemApplyCondition(&item);
        EXPECT_EQ(item.m_strText.ToUtf8(), c.Text);
        EXPECT_EQ(item.m_dwColor, c.Color);
    }
}

}  // namespace
