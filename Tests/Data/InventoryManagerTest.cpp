// The inventory manager: where each record goes, how an update moves an item between lists,
// the currency and count sums, and the look-ups by server id and class.
#include "KtInventoryManager.h"
#include "ItemRecordMaker.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// A record: item type, server id, class id, count, worn.
ItemPacketData Rec(INT itemType, INT serverID, INT classID, INT count, INT equipped = 0) {
    return MakeItemRecord(itemType, serverID, classID, count, equipped);
}

// The three lists as "inventory | quest | equipment", each "serverID:count" in list order.
std::string Lists(const KtInventoryManager& m) {
    std::string out;
    for (INT kind = 0; kind < KtInventoryManager::ListCount; ++kind) {
        if (kind) out += " | ";
        const KtInventoryManager::FItemList* list = m.GetItemList(kind);
        for (INT i = 0; i < list->Num(); ++i) {
            if (i) out += " ";
            out += std::to_string((*list)(i)->ServerId) + ":" + std::to_string((*list)(i)->Count);
        }
    }
    return out;
}

TEST(InventoryManagerTest, ChangesLandInTheirListsAndMoveBetweenThem) {
    struct Step {
        INT WorkType;
        ItemPacketData Item;
    };
    const struct Case {
        const char* Name;
        std::vector<Step> Steps;
        const char* Lists;
    } cases[] = {
        {"placement: worn, then quest, then inventory",
         {{1, Rec(0, 1, 100, 1, 1)}, {1, Rec(3, 2, 200, 5)}, {1, Rec(3, 3, 201, 1, 1)}, {1, Rec(1, 4, 300, 1)}},
         "4:1 | 2:5 | 1:1 3:1"},
        {"an update overwrites in place", {{1, Rec(0, 1, 100, 1)}, {1, Rec(0, 2, 101, 1)}, {2, Rec(0, 1, 100, 9)}},
         "1:9 2:1 |  | "},
        {"an item no longer worn goes to the end of the inventory",
         {{1, Rec(0, 5, 100, 1, 1)}, {1, Rec(0, 6, 101, 1)}, {2, Rec(0, 5, 100, 1)}}, "6:1 5:1 |  | "},
        {"an item put on leaves the inventory",
         {{1, Rec(0, 5, 100, 1)}, {1, Rec(0, 6, 101, 1)}, {2, Rec(0, 5, 100, 1, 1)}}, "6:1 |  | 5:1"},
        {"an item that became a quest item leaves the inventory",
         {{1, Rec(0, 7, 100, 2)}, {2, Rec(3, 7, 100, 2)}}, " | 7:2 | "},
        {"an update of an unknown item appends it", {{2, Rec(0, 8, 100, 1)}}, "8:1 |  | "},
        {"two adds of one record give two entries; a delete removes the first",
         {{1, Rec(0, 9, 100, 1)}, {1, Rec(0, 9, 100, 2)}, {3, Rec(0, 9, 100, 0)}}, "9:2 |  | "},
        {"a delete looks in the list the record belongs to",
         {{1, Rec(0, 10, 100, 1, 1)}, {3, Rec(0, 10, 100, 1)}}, " |  | 10:1"},
        {"a delete of a server id no list holds", {{1, Rec(0, 11, 100, 1)}, {3, Rec(0, 12, 100, 1)}}, "11:1 |  | "},
        {"work types 0 and 4 change nothing", {{1, Rec(0, 13, 100, 1)}, {0, Rec(0, 14, 1, 1)}, {4, Rec(0, 13, 1, 1)}},
         "13:1 |  | "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KtInventoryManager m;
        for (const Step& s : c.Steps) m.UpdateItem(s.WorkType, s.Item);
        EXPECT_EQ(Lists(m), c.Lists);
    }
}

TEST(InventoryManagerTest, SumsAndLookupsReadTheirListsOnly) {
    KtInventoryManager m;
    m.AddItem(Rec(4, 1, 57, 2000000000));
    m.AddItem(Rec(4, 2, 57, 2000000000));
    m.AddItem(Rec(4, 3, 57, 5, 1));  // worn currency is not counted
    m.AddItem(Rec(3, 4, 57, 7));     // nor quest-list currency
    m.AddItem(Rec(0, 5, 700, 1, 1));
    m.AddItem(Rec(0, 6, 700, 3));
    m.AddItem(Rec(3, 7, 700, 4));
    // Currency beyond a 32-bit count is summed whole.
    EXPECT_EQ(m.GetAdena(), 4000000000LL);
    // Quest and inventory records of the class; worn ones are not counted.
    EXPECT_EQ(m.GetItemCount(700), 7);
    EXPECT_EQ(m.GetItemCount(57), INT_MAX);  // held at the largest count
    EXPECT_EQ(m.GetItemCount(999), 0);
    // The inventory record's server id comes before the worn one's.
    EXPECT_EQ(m.GetServerID(700), 6);
    EXPECT_EQ(m.GetServerID(999), 0);
    EXPECT_EQ(m.FindEquipItemByClassID(700), 1);
    EXPECT_EQ(m.FindEquipItem(5), 1);
    EXPECT_EQ(m.FindInvenItem(5), -1);
    EXPECT_EQ(m.FindQuestItem(7), 1);
    EXPECT_EQ(m.FindItem(3, 1), -1);
    EXPECT_EQ(m.FindItemByClassID(-1, 57), -1);
    EXPECT_EQ(m.GetItemList(3), nullptr);

    ItemPacketData out = Rec(9, 99, 99, 99);
    EXPECT_TRUE(m.GetEquipItem(1, out));
    EXPECT_EQ(out.ServerId, 5);
    EXPECT_EQ(out.Equipped, 1);
    out = Rec(9, 99, 99, 99);
    EXPECT_FALSE(m.GetInvenItem(3, out));
    EXPECT_FALSE(m.GetQuestItem(-1, out));
    EXPECT_EQ(out.ServerId, 99);  // untouched

    m.Clear();
    EXPECT_EQ(Lists(m), " |  | ");
    EXPECT_EQ(m.GetAdena(), 0);
}

}  // namespace

namespace {

// Ten thousand items, then packets that change, move and remove some of them by server id:
// each lands on the record of its id (the first one when a server sent an id twice), the rest
// keep their order, and a removed id is found no more.
TEST(InventoryManagerTest, LookupsByServerIDHoldWithManyItemsAndRepeatedIDs) {
    KtInventoryManager m;
    for (INT id = 1; id <= 10000; ++id) m.UpdateItem(1, Rec(0, id, 100 + id % 7, id));
    m.UpdateItem(1, Rec(0, 5000, 9, 77));  // the id again: a second record after the others
    ASSERT_EQ(m.GetInvenItemCount(), 10001);
    EXPECT_EQ(m.FindInvenItem(1), 0);
    EXPECT_EQ(m.FindInvenItem(10000), 9999);
    EXPECT_EQ(m.FindInvenItem(5000), 4999);
    EXPECT_EQ(m.FindInvenItem(10001), -1);

    m.UpdateItem(2, Rec(0, 9000, 106, 1));       // in place
    m.UpdateItem(2, Rec(0, 9001, 106, 1, 1));    // worn: moves to the equipment list
    m.UpdateItem(3, Rec(0, 5000, 0, 0));         // the first record of 5000 goes
    ItemPacketData found;
    ASSERT_TRUE(m.FindCarriedItem(9000, found));
    EXPECT_EQ(found.Count, 1);
    ASSERT_TRUE(m.FindCarriedItem(9001, found));
    EXPECT_EQ(found.Equipped, 1);
    EXPECT_EQ(m.FindEquipItem(9001), 0);
    EXPECT_EQ(m.FindInvenItem(9001), -1);
    // The second record of 5000 is now the first, at the end of the list.
    EXPECT_EQ(m.FindInvenItem(5000), m.GetInvenItemCount() - 1);
    ASSERT_TRUE(m.FindCarriedItem(5000, found));
    EXPECT_EQ(found.Count, 77);
    m.UpdateItem(3, Rec(0, 5000, 0, 0));
    EXPECT_EQ(m.FindInvenItem(5000), -1);
    EXPECT_FALSE(m.FindCarriedItem(5000, found));
    EXPECT_EQ(m.GetInvenItemCount(), 9998);
    // The order of the rest: 1 to 10000 without 5000 and 9001.
    const KtInventoryManager::FItemList* list = m.GetItemList(KtInventoryManager::LIST_Inventory);
    INT expected = 1;
    for (INT i = 0; i < list->Num(); ++i, ++expected) {
        if (expected == 5000 || expected == 9001) ++expected;
        ASSERT_EQ((*list)(i)->ServerId, expected) << i;
    }
    m.Clear();
    EXPECT_EQ(m.FindInvenItem(1), -1);
    m.UpdateItem(1, Rec(0, 1, 100, 1));
    EXPECT_EQ(m.FindInvenItem(1), 0);
}

}  // namespace
