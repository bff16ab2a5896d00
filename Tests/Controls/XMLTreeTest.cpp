// The script-filled tree: path names, refused duplicates and misspelt parents, a second root
// that frees the earlier tree, child and expanded lists, single and multiple expansion, saved
// expansion across Clear and DeleteNode, the layout of a node's items into its clickable
// rectangle, clicks with OnClickButton, and nodes freed while the tree still points at them.
#include "ControlsWorld.h"

#include "KtXMLTree.h"
#include "KtXMLTreeCtrl.h"
#include "KtXMLTreeNode.h"
#include "ScriptStructs.h"
#include "UUIAPI_TREECTRL.h"

namespace {
class XMLTreeTest : public ControlsTest {
protected:
    KtXMLTreeCtrl* Tree(INT save = 0, INT multi = 0) {
        return Place(ConstructObjectWith<KtXMLTreeCtrl>(save, multi), "Quests", 10, 10, 216, 150);
    }
    static FXMLTreeNodeInfo Node(const TCHAR* name) {
        FXMLTreeNodeInfo info;
        info.strName = name;
        return info;
    }
    // A texture item w x h; newLine and endOfClickArea as given.
    static FXMLTreeNodeItemInfo Picture(INT w, INT h, INT gap = 0, bool newLine = false, bool end = false) {
        FXMLTreeNodeItemInfo item;
        item.eType = 2;
        item.Width = w;
        item.Height = h;
        item.OffsetX = gap;
        item.bLineBreak = newLine;
        item.Value1 = end;
        item.Texture = u"Test.Tree.Icon";
        return item;
    }
    FString Native(const TCHAR* native, std::initializer_list<FScriptValue> args, EScriptType type = ST_String) {
        FScriptResult result(type);
        Call(Api, native, args, &result);
        if (!result.WroteResult()) return u"(none)";
        return type == ST_String ? result.Value().StrValue : FString::Printf(u"%d", result.Value().IntValue);
    }
    FString Insert(const TCHAR* parent, const TCHAR* name) {
        return Native(u"InsertNode", {FScriptValue::String(u"Quests"), FScriptValue::String(parent),
                                      FScriptValue::Struct(Node(name))});
    }
    FString Ask(const TCHAR* native, const TCHAR* node, EScriptType type = ST_String) {
        return Native(native, {FScriptValue::String(u"Quests"), FScriptValue::String(node)}, type);
    }
    void Expand(const TCHAR* node, bool on) {
        Call(Api, u"SetExpandedNode", {FScriptValue::String(u"Quests"), FScriptValue::String(node), FScriptValue::Bool(on)});
    }
    void SetUp() override {
        ControlsTest::SetUp();
        Api = ByName<UUIAPI_TREECTRL>();
    }
    UUIAPI_TREECTRL* Api = nullptr;
};
}  // namespace

TEST_F(XMLTreeTest, PathNamesDuplicatesAndChildLists) {
    KtXMLTreeCtrl* ctrl = Tree();
    EXPECT_EQ(ctrl->GetTree()->GetControlID(), KtXMLTreeCtrl::TreeID);
    EXPECT_EQ(ctrl->GetLineStep(), 16);
    EXPECT_EQ(Insert(u"", u"Quest").ToUtf8(), "Quest");
    EXPECT_EQ(Insert(u"Quest", u"Main").ToUtf8(), "Quest.Main");
    EXPECT_EQ(Insert(u"Quest", u"Main").ToUtf8(), "");
    EXPECT_EQ(Insert(u"Quest.Main", u"A").ToUtf8(), "Quest.Main.A");
    // The parent is found without regard to case.
    EXPECT_EQ(Insert(u"quest.main", u"B").ToUtf8(), "Quest.Main.B");
    EXPECT_EQ(Insert(u"Quest", u"").ToUtf8(), "");
    EXPECT_EQ(Ask(u"GetChildNode", u"Quest.Main").ToUtf8(), "Quest.Main.A|Quest.Main.B");
    EXPECT_EQ(Ask(u"GetChildNode", u"Quest.Main.A").ToUtf8(), "");
    EXPECT_EQ(Ask(u"GetChildNode", u"").ToUtf8(), "");
    EXPECT_EQ(Ask(u"GetParentNode", u"Quest.Main.A").ToUtf8(), "Quest.Main");
    EXPECT_EQ(Ask(u"GetParentNode", u"Quest").ToUtf8(), "");
    EXPECT_EQ(Ask(u"GetParentNode", u"Nowhere").ToUtf8(), "");
    EXPECT_EQ(Ask(u"IsNodeNameExist", u"Quest.Main.B", ST_Bool).ToUtf8(), "1");
    EXPECT_EQ(Ask(u"IsNodeNameExist", u"", ST_Bool).ToUtf8(), "0");
    // The root starts expanded, the others collapsed.
    EXPECT_EQ(Ask(u"IsExpandedNode", u"Quest", ST_Bool).ToUtf8(), "1");
    EXPECT_EQ(Ask(u"IsExpandedNode", u"Quest.Main", ST_Bool).ToUtf8(), "0");
    // A missing control still gets its answer.
    EXPECT_EQ(Native(u"GetChildNode", {FScriptValue::String(u"Host"), FScriptValue::String(u"Quest")}).ToUtf8(), "");
    EXPECT_EQ(Native(u"IsNodeNameExist", {FScriptValue::String(u"Host"), FScriptValue::String(u"Quest")}, ST_Bool).ToUtf8(),
              "0");
}

TEST_F(XMLTreeTest, AMisspeltParentIsRefusedAndASecondRootFreesTheEarlierTree) {
    KtXMLTreeCtrl* ctrl = Tree();
    Insert(u"", u"Main");
    Insert(u"Main", u"A");
    Log->ExpectLine(u"KtXMLTreeCtrl(Quests): no node \"Mian\" to insert \"B\" under; nothing inserted");
    EXPECT_EQ(Insert(u"Mian", u"B").ToUtf8(), "");
    EXPECT_EQ(Log->Count(u"KtXMLTreeCtrl(Quests): no node \"Mian\" to insert \"B\" under; nothing inserted"), 1);
    EXPECT_EQ(ctrl->GetTree()->GetRoot()->name.ToUtf8(), "Main");
    // A new root: the earlier tree and its names are gone.
    EXPECT_EQ(Insert(u"", u"Other").ToUtf8(), "Other");
    EXPECT_EQ(ctrl->GetTree()->GetRoot()->name.ToUtf8(), "Other");
    EXPECT_EQ(Ask(u"IsNodeNameExist", u"Main", ST_Bool).ToUtf8(), "0");
    EXPECT_EQ(Ask(u"IsNodeNameExist", u"Main.A", ST_Bool).ToUtf8(), "0");
    EXPECT_EQ(ctrl->GetTree()->GetNodeCount(), 1);
    // Deleting the root leaves an empty tree that paints nothing; a new root follows.
    EXPECT_EQ(Ask(u"DeleteNode", u"Other", ST_Bool).ToUtf8(), "1");
    EXPECT_EQ(Ask(u"DeleteNode", u"Other", ST_Bool).ToUtf8(), "0");
    EXPECT_EQ(ctrl->GetTree()->GetRoot(), nullptr);
    Paint();
    EXPECT_EQ(ctrl->GetTree()->GetTotalHeight(), 0);
    EXPECT_EQ(Insert(u"", u"Fresh").ToUtf8(), "Fresh");
}

TEST_F(XMLTreeTest, WithoutMultiExpandASecondTopLevelNodeClosesTheFirst) {
    KtXMLTreeCtrl* ctrl = Tree(0, 0);
    for (INT multi = 0; multi < 2; ++multi) {
        SCOPED_TRACE(multi);
        ctrl->GetTree()->SetMultiExpand(multi);
        ctrl->Clear();
        Insert(u"", u"Main");
        Insert(u"Main", u"A");
        Insert(u"Main", u"B");
        Insert(u"Main.A", u"Deep");
        Insert(u"Main.A", u"Deeper");
        Expand(u"Main.A", true);
        Expand(u"Main.B", true);
        EXPECT_EQ(Ask(u"IsExpandedNode", u"Main.A", ST_Bool).ToUtf8(), multi ? "1" : "0");
        EXPECT_EQ(Ask(u"GetExpandedNode", u"Main").ToUtf8(), multi ? "Main.A|Main.B" : "Main.B");
        // Deeper nodes open independently.
        Expand(u"Main.A.Deep", true);
        Expand(u"Main.A.Deeper", true);
        EXPECT_EQ(Ask(u"GetExpandedNode", u"Main.A").ToUtf8(), "Main.A.Deep|Main.A.Deeper");
        Call(Api, u"ShowScrollBar", {FScriptValue::String(u"Quests"), FScriptValue::Bool(0)});
        EXPECT_FALSE(ctrl->IsScrollBarShown());
    }
}

TEST_F(XMLTreeTest, SavedExpansionSurvivesClearAndDeleteNodeForgetsItsOwn) {
    KtXMLTreeCtrl* ctrl = Tree(1, 1);
    Insert(u"", u"Log");
    Insert(u"Log", u"Open");
    Insert(u"Log", u"Shut");
    Insert(u"Log.Open", u"Step");
    Expand(u"Log.Open", true);
    Paint();
    EXPECT_EQ(ctrl->GetTree()->GetRememberedState(u"Log.Open"), 1);
    EXPECT_EQ(ctrl->GetTree()->GetRememberedState(u"Log.Shut"), 0);
    Call(Api, u"Clear", {FScriptValue::String(u"Quests")});
    EXPECT_EQ(ctrl->GetTree()->GetRoot(), nullptr);
    EXPECT_EQ(Ask(u"IsNodeNameExist", u"Log.Open", ST_Bool).ToUtf8(), "0");
    Insert(u"", u"Log");
    Insert(u"Log", u"Open");
    Insert(u"Log", u"Shut");
    EXPECT_EQ(Ask(u"IsExpandedNode", u"Log.Open", ST_Bool).ToUtf8(), "1");
    EXPECT_EQ(Ask(u"IsExpandedNode", u"Log.Shut", ST_Bool).ToUtf8(), "0");
    // A saved collapsed root comes back collapsed too.
    Expand(u"Log", false);
    Paint();
    Call(Api, u"Clear", {FScriptValue::String(u"Quests")});
    Insert(u"", u"Log");
    EXPECT_EQ(Ask(u"IsExpandedNode", u"Log", ST_Bool).ToUtf8(), "0");
    Expand(u"Log", true);
    Insert(u"Log", u"Open");
    EXPECT_EQ(Ask(u"DeleteNode", u"Log.Open", ST_Bool).ToUtf8(), "1");
    EXPECT_EQ(ctrl->GetTree()->GetRememberedState(u"Log.Open"), -1);
    Insert(u"Log", u"Open");
    EXPECT_EQ(Ask(u"IsExpandedNode", u"Log.Open", ST_Bool).ToUtf8(), "0");
    // Without the setting nothing is remembered.
    KtXMLTreeCtrl* plain = Place(ConstructObjectWith<KtXMLTreeCtrl>(-1, -1), "Plain", 10, 200, 216, 50);
    EXPECT_EQ(plain->GetTree()->GetSaveExpanded(), 0);
    EXPECT_EQ(plain->GetTree()->GetMultiExpand(), 0);
}

TEST_F(XMLTreeTest, ItemsLayOutIntoLinesAndTheClickAreaAndAClickTogglesWithItsPathName) {
    KtXMLTreeCtrl* ctrl = Tree();
    KtXMLTree* tree = ctrl->GetTree();
    Insert(u"", u"Quest");
    FXMLTreeNodeInfo main = Node(u"Main");
    main.OffsetX = 4;
    EXPECT_EQ(Native(u"InsertNode", {FScriptValue::String(u"Quests"), FScriptValue::String(u"Quest"), FScriptValue::Struct(main)})
                  .ToUtf8(),
              "Quest.Main");
    Insert(u"Quest.Main", u"Step");
    auto add = [&](const TCHAR* node, const FXMLTreeNodeItemInfo& item) {
        Call(Api, u"InsertNodeItem", {FScriptValue::String(u"Quests"), FScriptValue::String(node), FScriptValue::Struct(item)});
    };
    add(u"Quest", Picture(30, 12));
    // First line: a 20-pixel texture, a 10-high one 5 pixels after it; second line: a 14-high
    // texture that ends the click area before a last one.
    add(u"Quest.Main", Picture(20, 10));
    add(u"Quest.Main", Picture(8, 16, 5));
    add(u"Quest.Main", Picture(6, 14, 2, true, true));
    add(u"Quest.Main", Picture(6, 30, 0));
    add(u"Quest.Main.Step", Picture(10, 10));
    Paint();
    KtXMLTreeNode* quest = tree->FindNode(u"Quest");
    KtXMLTreeNode* node = tree->FindNode(u"Quest.Main");
    ASSERT_TRUE(quest && node);
    EXPECT_EQ(quest->rect, KtRect(0, 0, 30.f, 12.f));
    // The click area stops before the second line: 4 + 20 + 5 + 8 wide, as high as the first line.
    EXPECT_EQ(node->rect, KtRect(4, 12, 33.f, 16.f));
    EXPECT_EQ(node->items(2)->texelWidth, 6);
    // Collapsed: the child has no rectangle; its height is the two lines, 16 + 30.
    EXPECT_EQ(tree->FindNode(u"Quest.Main.Step")->rect, KtRect());
    EXPECT_EQ(tree->GetTotalHeight(), 12 + 16 + 30);
    // A click on the node toggles it and tells the script its path name.
    TakeEvents();
    const INT x = tree->GetRect().X() + 10, y = tree->GetRect().Y() + 15;
    tree->OnLButtonDown(MK_LBUTTON, MAKELPARAM(x, y));
    EXPECT_EQ(TakeEvents(), "OnClickButton(\"Quest.Main\")");
    EXPECT_TRUE(node->expanded);
    Paint();
    // Children start at the parent's start x, below everything it drew.
    EXPECT_EQ(tree->FindNode(u"Quest.Main.Step")->rect, KtRect(4, 58, 10.f, 10.f));
    // Below the click area (the second line) nothing is hit.
    tree->OnLButtonDown(MK_LBUTTON, MAKELPARAM(x, tree->GetRect().Y() + 40));
    EXPECT_EQ(TakeEvents(), "");
    // Item texts by id.
    FXMLTreeNodeItemInfo text;
    text.eType = 1;
    text.SysStringID = 7;
    text.Text = u"old";
    text.TextColor = FColor(0, 0, 0, 0);
    add(u"Quest", text);
    Call(Api, u"SetNodeItemText",
         {FScriptValue::String(u"Quests"), FScriptValue::String(u"Quest"), FScriptValue::Int(7), FScriptValue::String(u"new")});
    EXPECT_EQ(quest->items(1)->text.ToUtf8(), "new");
    EXPECT_EQ(quest->items(1)->colour, 0xFFFFFFFFu);
}

TEST_F(XMLTreeTest, DeletingANodeUnderTheMouseLeavesNoPointerToIt) {
    KtXMLTreeCtrl* ctrl = Tree();
    KtXMLTree* tree = ctrl->GetTree();
    Insert(u"", u"Quest");
    Insert(u"Quest", u"Main");
    Insert(u"Quest.Main", u"Step");
    for (const TCHAR* n : {u"Quest", u"Quest.Main", u"Quest.Main.Step"})
        Call(Api, u"InsertNodeItem", {FScriptValue::String(u"Quests"), FScriptValue::String(n), FScriptValue::Struct(Picture(40, 10))});
    Expand(u"Quest.Main", true);
    Paint();
    KtXMLTreeNode* step = tree->FindNode(u"Quest.Main.Step");
    ASSERT_TRUE(step);
    tree->OnMouseMove(0, MAKELPARAM(tree->GetRect().X() + step->rect.X() + 2, tree->GetRect().Y() + step->rect.Y() + 2));
    Paint();
    ASSERT_EQ(tree->GetTooltipNode(), step);
    EXPECT_EQ(Ask(u"DeleteNode", u"Quest.Main", ST_Bool).ToUtf8(), "1");
    EXPECT_EQ(tree->GetTooltipNode(), nullptr);
    EXPECT_EQ(Ask(u"IsNodeNameExist", u"Quest.Main.Step", ST_Bool).ToUtf8(), "0");
    EXPECT_EQ(Ask(u"GetChildNode", u"Quest").ToUtf8(), "");
    Paint();
    EXPECT_EQ(tree->GetTotalHeight(), 10);
}
