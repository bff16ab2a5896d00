// The natives of the item grid, the status icon control and the name control, by handle and by
// window name: each acts on a control of its class and writes nothing for a window of another.
#include "ControlsWorld.h"

#include "KtItem.h"
#include "KtItemWnd.h"
#include "KtNameCtrl.h"
#include "KtStatusIconCtrl.h"
#include "ScriptStructs.h"
#include "UItemWindowHandle.h"
#include "UMaterial.h"
#include "UNameCtrlHandle.h"
#include "UStatusIconHandle.h"
#include "UUIAPI_ITEMWINDOW.h"
#include "UUIAPI_NAMECTRL.h"
#include "UUIAPI_STATUSICONCTRL.h"

#include <vector>

namespace {

// Runs the grid, status icon and name natives against real controls and checks results, out
// parameters and control state. Twin builds a call for either form and leaves the native's own
// arguments to a callable, so one list of steps serves both passes of a test. The steps within a
// pass depend on each other: counts, indexes and selection carry over from one call to the next. A
// pass ends by unregistering and deleting its control, which frees the window name for the next.
class ItemNativesTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        UTexture::Declare(u"Icons.Acorn", 32, 32);
        UTexture::Declare(u"Icons.Frame", 32, 32);
    }
    // Calls the native by handle (the control's script handle) or by name (an object of T with
    // the window name first); the call is built by fill after that.
    template <class T, class F>
    FScriptCall::FOutcome Twin(bool byName, KtWnd* control, const TCHAR* native, F fill, FScriptResult* result = nullptr) {
        FScriptCall call;
        UObject* object = control->GetScriptHandle();
        if (byName) {
            object = ByName<T>();
            call.Value(FScriptValue::String(control->GetWindowName()));
        }
        // The arguments are added after the window name, because the by-name natives read the name
        // first.
        fill(call);
        return Invoke(object, native, call, result);
    }
    static FItemInfo Item(const TCHAR* name, INT serverID, INT classID) {
        FItemInfo info;
        info.Name = name;
        info.IconName = u"Icons.Acorn";
        info.ServerID = serverID;
        info.ClassID = classID;
        return info;
    }
    // The fill for natives that take no arguments of their own; by name, the call still carries
    // the window name.
    static auto None() {
        return [](FScriptCall&) {};
    }
};

TEST_F(ItemNativesTest, ItemGridNativesByHandleAndByName) {
    for (int byName = 0; byName < 2; ++byName) {
        SCOPED_TRACE(byName ? "by name" : "by handle");
        KtItemWnd* grid = Place(ConstructObjectWith<KtItemWnd>(5, 2, 0, 32, 32, 0, 0, 0, 0, 0), "Bag", 0, 0, 175, 64);
        auto call = [&](const TCHAR* native, auto fill, FScriptResult* r = nullptr) {
            EXPECT_TRUE(Twin<UUIAPI_ITEMWINDOW>(byName, grid, native, fill, r).ConsumedAll()) << FString(native).ToUtf8();
        };
        // The native runs first and its answer is read from r afterwards, so this suits only
        // natives that return an integer.
        auto intResult = [&](const TCHAR* native, auto fill) {
            FScriptResult r(ST_Int);
            call(native, fill, &r);
            return r.Value().IntValue;
        };
        // An empty grid answers -1 for the selected index, for the selected ID and for a search
        // alike.
        EXPECT_EQ(intResult(u"GetSelectedNum", None()), -1);
        EXPECT_EQ(intResult(u"GetSelectedItemID", None()), -1);
        EXPECT_EQ(intResult(u"FindItemWithServerID", [](FScriptCall& c) { c.Value(INT(7)); }), -1);
        // The first and third items share server ID 7 but differ in class ID. The grid keeps both,
        // a search for 7 returns the first, index 0, and class ID 102 finds the third, index 2.
        for (const FItemInfo& info : {Item(u"Acorn", 7, 100), Item(u"Pinecone", 8, 101), Item(u"Acorn", 7, 102)})
            call(u"AddItem", [&](FScriptCall& c) { c.Value(FScriptValue::Struct(info)); });
        EXPECT_EQ(intResult(u"GetItemNum", None()), 3);
        EXPECT_EQ(intResult(u"FindItemWithServerID", [](FScriptCall& c) { c.Value(INT(7)); }), 0);
        EXPECT_EQ(intResult(u"FindItemWithClassID", [](FScriptCall& c) { c.Value(INT(102)); }), 2);
        // The item was given only an icon name; adding it to the grid is what looked the texture
        // up.
        ASSERT_NE(grid->GetItemAt(0)->GetIconTexture(), nullptr);

        // Replacing: the handle form answers whether it did.
        FScriptResult replaced(ST_Bool);
        // With three items the valid indexes are 0 to 2, so 3 is refused. It is not appended
        // either: the count after the later DeleteItem is 3 - 1 = 2.
        call(u"SetItem", [&](FScriptCall& c) { c.Value(INT(3)).Value(FScriptValue::Struct(Item(u"Moss", 9, 103))); },
             &replaced);
        EXPECT_EQ(replaced.WroteResult(), !byName);
        if (!byName) {
            EXPECT_EQ(replaced.Value().IntValue, 0);
        }
        replaced.Reset();
        call(u"SetItem", [&](FScriptCall& c) { c.Value(INT(1)).Value(FScriptValue::Struct(Item(u"Moss", 9, 103))); },
             &replaced);
        if (!byName) {
            EXPECT_EQ(replaced.Value().IntValue, 1);
        }
        EXPECT_EQ(FString(grid->GetItemAt(1)->Name), FString(u"Moss"));

        FItemInfo out = Item(u"untouched", 0, 0);
        FScriptResult found(ST_Bool);
        // Index 5 holds no item. The native answers 0 and leaves the struct as it came, so a
        // caller has to look at the result before using it.
        call(u"GetItem", [&](FScriptCall& c) { c.Value(INT(5)).OutRef(out); }, &found);
        EXPECT_EQ(found.Value().IntValue, 0);
        EXPECT_EQ(out.Name, FString(u"untouched"));
        found.Reset();
        call(u"GetItem", [&](FScriptCall& c) { c.Value(INT(2)).OutRef(out); }, &found);
        EXPECT_EQ(found.Value().IntValue, 1);
        EXPECT_EQ(out.ClassID, 102);

        // The grid's corner is at 100,50, so the click lands 40 pixels across and 10 down. With
        // cells of 32 by 32 that is the second column of the first row, index 1.
        grid->OnLButtonDown(0, MAKELPARAM(140, 60));  // selects item 1
        // The ID returned is the class ID: Moss, put at index 1 above, has server ID 9 and class
        // ID 103.
        EXPECT_EQ(intResult(u"GetSelectedItemID", None()), 103);
        call(u"ClearSelect", None());
        EXPECT_EQ(intResult(u"GetSelectedNum", None()), 1);  // the index stays, the marks go
        EXPECT_FALSE(grid->GetItemAt(1)->IsSelected());
        // Item 0 is not the one at the selected index 1, but deleting it drops the selection to -1
        // instead of moving the index down with the item.
        call(u"DeleteItem", [](FScriptCall& c) { c.Value(INT(0)); });
        EXPECT_EQ(intResult(u"GetSelectedNum", None()), -1);
        EXPECT_EQ(intResult(u"GetItemNum", None()), 2);
        call(u"SetFaded", [](FScriptCall& c) { c.Value(UBOOL(1)); });
        EXPECT_TRUE(grid->IsFaded());
        // Clear resets the faded state set just before as well as removing the items.
        call(u"Clear", None());
        EXPECT_FALSE(grid->IsFaded());
        EXPECT_EQ(intResult(u"GetItemNum", None()), 0);
        Host->UnRegisterChildWindow(grid->GetHandle());
        delete grid;
    }
}

TEST_F(ItemNativesTest, HandleOnlyGridNatives) {
    KtItemWnd* grid = Place(ConstructObjectWith<KtItemWnd>(5, 2, 0, 32, 32, 0, 0, 0, 0, 0), "Bag", 0, 0, 175, 64);
    UObject* handle = grid->GetScriptHandle();
    for (const FItemInfo& info : {Item(u"Acorn", 1, 100), Item(u"Pinecone", 2, 101)}) {
        KtItemInfo record;
        // Calling AddItem directly takes the control's own record, so the script struct is
        // converted first; through the native the struct is passed as it is.
        record.Set(info);
        grid->AddItem(record);
    }
    auto run = [&](const TCHAR* native, std::vector<INT> args, FScriptResult* r = nullptr) {
        FScriptCall call;
        for (INT v : args) call.Value(v);
        EXPECT_TRUE(Invoke(handle, native, call, r).ConsumedAll()) << FString(native).ToUtf8();
    };
    // All four pairs run on the same two items. Swapping an item with itself, a negative index and
    // an index past the end leave Acorn in front, so the one real swap comes last.
    struct Case {
        INT A, B;
        const char* First;
    } swaps[] = {{0, 0, "Acorn"}, {-1, 1, "Acorn"}, {0, 2, "Acorn"}, {0, 1, "Pinecone"}};
    for (const Case& c : swaps) {
        run(u"SwapItems", {c.A, c.B});
        EXPECT_EQ(FString(grid->GetItemAt(0)->Name).ToUtf8(), c.First) << c.A << "," << c.B;
    }
    FScriptResult index(ST_Int);
    // Five columns of 32 from x = 100 end at 260. That edge still counts as the last column, index
    // 4, and 261 is already outside and gives -1.
    run(u"GetIndexAt", {260, 50, 0, 0}, &index);
    EXPECT_EQ(index.Value().IntValue, 4);
    index.Reset();
    run(u"GetIndexAt", {261, 50, 0, 0}, &index);
    EXPECT_EQ(index.Value().IntValue, -1);
    run(u"SetCol", {3});
    run(u"SetRow", {4});
    EXPECT_EQ(grid->GetCol(), 3);
    EXPECT_EQ(grid->GetRow(), 4);
    FScriptCall tex;
    tex.Value(FString(u"No.Such.Texture"));
    // The texture does not exist, so a log line naming it is expected; it is announced before the
    // call.
    Log->ExpectLine(u"No.Such.Texture");
    Invoke(handle, u"SetDisableTex", tex, nullptr);

    // A grid native on a window of another class writes nothing.
    FScriptResult count(ST_Int);
    FScriptCall other;
    other.Value(FString(u"Host"));
    Invoke(ByName<UUIAPI_ITEMWINDOW>(), u"GetItemNum", other, &count);
    EXPECT_FALSE(count.WroteResult());
}

TEST_F(ItemNativesTest, StatusIconNativesByHandleAndByName) {
    for (int byName = 0; byName < 2; ++byName) {
        SCOPED_TRACE(byName ? "by name" : "by handle");
        KtStatusIconCtrl* icons = Place(ConstructObjectWith<KtStatusIconCtrl>(0, 0), "Buffs", 0, 0, 10, 10);
        auto call = [&](const TCHAR* native, auto fill, FScriptResult* r = nullptr) {
            EXPECT_TRUE(Twin<UUIAPI_STATUSICONCTRL>(byName, icons, native, fill, r).ConsumedAll())
                << FString(native).ToUtf8();
        };
        auto count = [&](const TCHAR* native, std::vector<INT> args) {
            FScriptResult r(ST_Int);
            call(native, [&](FScriptCall& c) { for (INT v : args) c.Value(v); }, &r);
            return r.Value().IntValue;
        };
        FStatusIconInfo info;
        info.IconName = u"Icons.Acorn";
        info.BackTexture = u"Icons.Frame";
        info.Size = 24;
        info.Reserved = 40;
        info.ShowTooltip = 1;
        call(u"AddRow", None());
        // A row that exists but is empty has 0 columns, while an index outside the rows, -1 or 1
        // here, is answered with -1.
        EXPECT_EQ(count(u"GetColCount", {0}), 0);
        EXPECT_EQ(count(u"GetColCount", {-1}), -1);
        EXPECT_EQ(count(u"GetColCount", {1}), -1);
        call(u"InsertRow", [](FScriptCall& c) { c.Value(INT(1)); });   // the row count: appends
        call(u"InsertRow", [](FScriptCall& c) { c.Value(INT(3)); });   // above it: nothing
        call(u"InsertRow", [](FScriptCall& c) { c.Value(INT(-5)); });  // negative: appends
        EXPECT_EQ(count(u"GetRowCount", {}), 3);
        // Columns go by the same limit as rows: AddCol makes one, InsertCol at 1 equals the count
        // and appends, and 5 lies beyond it and is ignored, which leaves 2.
        call(u"AddCol", [&](FScriptCall& c) { c.Value(INT(0)).Value(FScriptValue::Struct(info)); });
        call(u"InsertCol", [&](FScriptCall& c) { c.Value(INT(0)).Value(INT(1)).Value(FScriptValue::Struct(info)); });
        call(u"InsertCol", [&](FScriptCall& c) { c.Value(INT(0)).Value(INT(5)).Value(FScriptValue::Struct(info)); });
        EXPECT_EQ(count(u"GetColCount", {0}), 2);
        // The control sizes itself to its content: placed 10 wide, it now holds two icons of 24,
        // which with 4 pixels more makes 52.
        EXPECT_EQ((INT)icons->GetRect().width, 52);

        FStatusIconInfo out;
        out.Name = u"kept";
        call(u"GetItem", [&](FScriptCall& c) { c.Value(INT(0)).Value(INT(1)).OutRef(out); });
        EXPECT_EQ(out.BackTexture, FString(u"Frame"));  // the object name without its package
        EXPECT_EQ(out.Reserved, 40);
        EXPECT_TRUE(out.ShowTooltip);
        out.Name = u"kept";
        // There are three rows, so row 4 does not exist. The two forms differ in what they leave
        // in the struct, hence the name set again just before.
        call(u"GetItem", [&](FScriptCall& c) { c.Value(INT(4)).Value(INT(0)).OutRef(out); });
        EXPECT_EQ(out.Name, byName ? FString() : FString(u"kept"));  // by name: reset first

        // Row 1 has no columns, so column 7 cannot exist, and still the call removes the row.
        call(u"DelItem", [](FScriptCall& c) { c.Value(INT(1)).Value(INT(7)); });  // an empty row goes
        EXPECT_EQ(count(u"GetRowCount", {}), 2);
        // Row 0 holds two icons. The first call takes one and keeps the row; the second takes the
        // last, and the row with it.
        call(u"DelItem", [](FScriptCall& c) { c.Value(INT(0)).Value(INT(0)); });
        call(u"DelItem", [](FScriptCall& c) { c.Value(INT(0)).Value(INT(0)); });  // row 0 goes, and empty row 1 after it
        EXPECT_EQ(count(u"GetRowCount", {}), 0);
        // Clearing a control that has no rows left is accepted like any other call.
        call(u"Clear", None());
        Host->UnRegisterChildWindow(icons->GetHandle());
        delete icons;
    }
    // On a window of another class: the counts answer 0.
    FScriptResult rows(ST_Int);
    FScriptCall other;
    other.Value(FString(u"Host"));
    Invoke(ByName<UUIAPI_STATUSICONCTRL>(), u"GetRowCount", other, &rows);
    EXPECT_EQ(rows.Value().IntValue, 0);
}

TEST_F(ItemNativesTest, NameNativesByHandleAndByName) {
    for (int byName = 0; byName < 2; ++byName) {
        SCOPED_TRACE(byName ? "by name" : "by handle");
        KtNameCtrl* name = Place(ConstructObject<KtNameCtrl>(), "Label", 0, 0, 200, 14);
        Twin<UUIAPI_NAMECTRL>(byName, name, u"SetName",
                              [](FScriptCall& c) { c.Value(FString(u"Harbour")).Value(INT(0)).Value(INT(3)); });
        FScriptResult text(ST_String);
        Twin<UUIAPI_NAMECTRL>(byName, name, u"GetName", None(), &text);
        EXPECT_EQ(text.Value().ToString().ToUtf8(), "\"Harbour\"");
        // The text is stored even though it is not drawn: GetName returned it just above.
        EXPECT_EQ(Paint(CANVAS_Text).find("Harbour"), std::string::npos);  // alignment 3 draws nothing
        Twin<UUIAPI_NAMECTRL>(byName, name, u"SetNameWithColor", [](FScriptCall& c) {
            c.Value(FString(u"Tidewater")).Value(INT(0)).Value(INT(1)).Value(FColor(0x00112233));
        });
        const std::string drawn = Paint(CANVAS_Text);
        // The colour reaches the canvas exactly as given, with its zero top byte, and the new text
        // replaces the old.
        EXPECT_NE(drawn.find("color=00112233 \"Tidewater\""), std::string::npos) << drawn;
        Host->UnRegisterChildWindow(name->GetHandle());
        delete name;
    }
}

}  // namespace
