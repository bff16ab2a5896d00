// Tooltips and draw-item lists: the layout of a list, the tooltip box beside its point with the
// nine-piece frame, the conversion from and to the scripts' items, the live conditions, and the
// window's painter.
#include "FrameworkWorld.h"
#include "GameDataBuilder.h"

#include "FMissingTextures.h"
#include "KWndUtil.h"
#include "KtParam.h"
#include "KtTooltip.h"
#include "ScriptStructs.h"
#include "UCanvas.h"
#include "UMaterial.h"

#include <string>
#include <vector>

namespace {

// Texts measure 6 pixels a character and 12 a line (the canvas's fixed metrics).
class TooltipTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        KModule().Canvas = World->Canvas;
        Device = ConstructObject<KtGDevice>();
        Device->SetCanvas(World->Canvas);
    }
    void TearDown() override {
        KWndUtil::DeleteDrawItems(Items);
        delete Device;
        KModule().Canvas = nullptr;
        FrameworkTest::TearDown();
    }
    static FDrawItemInfo Text(const TCHAR* text, UBOOL newLine = 0, UBOOL oneLine = 0) {
        FDrawItemInfo i;
        i.eType = 1;
        i.Text = text;
        i.bLineBreak = newLine;
        i.bOneLine = oneLine;
        return i;
    }
    static FDrawItemInfo Texture(INT w, INT h, UBOOL newLine = 0) {
        FDrawItemInfo i;
        i.eType = 2;
        i.Width = w;
        i.Height = h;
        i.Texture = u"Default.WhiteTexture";
        i.bLineBreak = newLine;
        return i;
    }
    static FDrawItemInfo Gap(INT height) {
        FDrawItemInfo i;
        i.eType = 0;
        i.BlankHeight = height;
        return i;
    }
    void Add(const FDrawItemInfo& info) {
        KtDrawItem* item = new KtDrawItem;
        KWndUtil::DrawInfoToKtDrawItem(info, item);
        Items.AddItem(item);
    }
    static std::string Size(const KtRect& r) { return std::to_string((INT)r.width) + "x" + std::to_string((INT)r.height); }
    std::vector<std::string> Drawn(ECanvasOp op) const {
        std::vector<std::string> lines;
        for (const FString& s : World->Canvas->Describe(op)) lines.push_back(s.ToUtf8());
        return lines;
    }
    static FCustomTooltip Custom(std::initializer_list<FDrawItemInfo> items, INT minimumWidth = 0, INT lineCount = 0) {
        FCustomTooltip t;
        t.Value1 = minimumWidth;
        t.Value2 = lineCount;
        for (const FDrawItemInfo& i : items) t.DrawList.AddItem(i);
        return t;
    }

    KtGDevice* Device = nullptr;
    TArray<KtDrawItem*> Items;
};

struct FLayoutCase {
    const char* Label;
    std::vector<FDrawItemInfo> Items;
    INT MinimumWidth, LineCount;
    const char* Full;
    const char* Short;
};

TEST_F(TooltipTest, ListLayoutGivesTheWholeAndTheShortSize) {
    const FDrawItemInfo tall = Texture(20, 30);
    FDrawItemInfo lifted = Text(u"ab");
    lifted.OffsetY = 4;
    FDrawItemInfo indented = Text(u"ab", 1);
    indented.OffsetX = 7;
    const std::vector<FLayoutCase> cases = {
        {"text and texture share a line", {Text(u"abc"), tall}, 0, 1, "38x30", "38x30"},
        {"a short text within the minimum width", {Text(u"ab")}, 200, 1, "200x12", "12x12"},
        {"a second line", {Text(u"abcd"), Text(u"ab", 1)}, 0, 1, "24x24", "24x12"},
        {"the short form up to the second break", {Text(u"aaa"), Text(u"bb", 1), Text(u"ccc", 1)}, 0, 2, "18x36", "18x24"},
        {"texts wrap at the widest line seen so far", {Text(u"a"), Text(u"bb", 1)}, 0, 1, "6x36", "6x12"},
        {"a first item on a new line counts as the first break", {Text(u"ab", 1)}, 0, 1, "12x12", "0x0"},
        {"a gap adds its height between lines", {Text(u"ab"), Gap(5), Text(u"cd")}, 0, 1, "12x29", "12x12"},
        {"texts wrap within the minimum width", {Text(u"abcdefghij")}, 30, 1, "30x24", "30x24"},
        {"a one-line text does not wrap", {Text(u"abcdefghij", 0, 1)}, 30, 1, "60x12", "60x12"},
        {"a y offset lowers the item in its line", {lifted}, 0, 1, "12x16", "12x16"},
        {"an x offset starts the new line further in", {Text(u"a"), indented}, 0, 1, "19x24", "6x12"},
        {"a grade mark measures 12 x 12", {Text(u"[gradea]")}, 0, 1, "12x12", "12x12"},
        {"an empty list", {}, 0, 1, "0x0", "0x0"},
    };
    for (const FLayoutCase& c : cases) {
        SCOPED_TRACE(c.Label);
        KWndUtil::DeleteDrawItems(Items);
        for (const FDrawItemInfo& i : c.Items) Add(i);
        Items.AddItem(nullptr);  // skipped
        KtRect full, brief;
        KWndUtil::CalculateDrawItemListRect(Items, &full, &brief, c.MinimumWidth, c.LineCount);
        EXPECT_EQ(Size(full), c.Full);
        EXPECT_EQ(Size(brief), c.Short);
    }
}

TEST_F(TooltipTest, TextOptionShowsTheSystemStringAndEscapesBreakLines) {
    FGameDataBuilder(*GQxGameData).SystemString(77, u"abcdef");
    FDrawItemInfo system = Text(u"x");
    system.SysStringID = 77;
    Add(system);
    KtRect full;
    KWndUtil::CalculateDrawItemListRect(Items, &full, nullptr, 0, 1);
    EXPECT_EQ(Size(full), "36x12");
    KWndUtil::DeleteDrawItems(Items);
    Add(Text(u"ab\\ncd"));
    KWndUtil::CalculateDrawItemListRect(Items, &full, nullptr, 0, 1);
    EXPECT_EQ(Size(full), "12x24");
}

// The box is the list's size plus 5 pixels on each side; it goes above the point, left of the
// screen's right edge and right of its left edge, and below the point (32 pixels, clear of the
// cursor) when there is no room above; the short form stays at the point.
TEST_F(TooltipTest, TooltipBoxIsPlacedBesideItsPointOnTheScreen) {
    KtTooltip painter;
    painter.GetTooltipInfo().SetTooltipInfo(Custom({Texture(40, 50)}));
    struct Case {
        const char* Label;
        KtRect Rect;
        INT Dx, Dy;
        UBOOL Simple;
        const char* Clip;
    } cases[] = {
        {"above the point", KtRect(100, 300, 30, 10), 0, 0, 0, "Clip 100,240 50x60"},
        {"near the top: below the point", KtRect(100, 20, 30, 10), 0, 0, 0, "Clip 100,52 50x60"},
        {"near the top, short form: at the point", KtRect(100, 20, 30, 10), 0, 0, 1, "Clip 100,20 50x60"},
        {"at the right edge", KtRect(1000, 300, 30, 10), 0, 0, 0, "Clip 974,240 50x60"},
        {"left of the screen", KtRect(-10, 300, 30, 10), 0, 0, 0, "Clip 0,240 50x60"},
        {"a point inside the window", KtRect(100, 300, 30, 10), 8, 70, 0, "Clip 108,310 50x60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        World->Canvas->ClearCalls();
        Device->SetOrigin(c.Rect.X(), c.Rect.Y());
        if (c.Simple) painter.DrawSimpleTooltip(Device, painter.GetTooltipInfo(), c.Dx, c.Dy, c.Rect);
        else painter.DrawTooltip(Device, painter.GetTooltipInfo(), c.Dx, c.Dy, c.Rect);
        ASSERT_FALSE(Drawn(CANVAS_Clip).empty());
        EXPECT_EQ(Drawn(CANVAS_Clip)[0], c.Clip);
    }
}

TEST_F(TooltipTest, CustomTooltipWithMinimumWidthIsTheWidthPlusTen) {
    TooltipInfo info;
    info.SetTooltipInfo(Custom({Text(u"ab")}, 200));
    EXPECT_EQ(Size(info.GetFullSize()), "200x12");
    KtTooltip painter;
    Device->SetOrigin(100, 300);
    painter.DrawTooltip(Device, info, 0, 0, KtRect(100, 300, 30, 10));
    EXPECT_EQ(Drawn(CANVAS_Clip)[0], "Clip 100,278 210x22");
}

// Corners texel for texel, edges and centre stretched; then the items inside the padding.
TEST_F(TooltipTest, FrameOfNinePiecesThenTheItems) {
    KtTooltip painter;
    for (INT i = 0; i < KtTooltip::PieceCount; ++i) EXPECT_NE(painter.GetPiece(i), nullptr);  // the black default
    painter.GetTooltipInfo().SetTooltipInfo(Custom({Text(u"ab"), Texture(20, 10)}));
    Device->SetOrigin(100, 300);
    painter.DrawTooltip(Device, painter.GetTooltipInfo(), 0, 0, KtRect(100, 300, 30, 10));
    EXPECT_EQ(Drawn(CANVAS_Tile), (std::vector<std::string>{
                                      "Tile 100,278 8x8 uv=0.00,0.00,8.00,8.00 tex=Default.BlackTexture alpha=255 flag=1",
                                      "Tile 134,278 8x8 uv=0.00,0.00,8.00,8.00 tex=Default.BlackTexture alpha=255 flag=1",
                                      "Tile 100,292 8x8 uv=0.00,0.00,8.00,8.00 tex=Default.BlackTexture alpha=255 flag=1",
                                      "Tile 134,292 8x8 uv=0.00,0.00,8.00,8.00 tex=Default.BlackTexture alpha=255 flag=1",
                                      "Tile 117,283 20x10 uv=0.00,0.00,20.00,10.00 tex=Default.WhiteTexture alpha=255 flag=1",
                                  }));
    EXPECT_EQ(Drawn(CANVAS_TileRect), (std::vector<std::string>{
                                          "TileRect 108,278 26x8 tex=Default.BlackTexture mode=1 alpha=255",
                                          "TileRect 100,286 8x6 tex=Default.BlackTexture mode=1 alpha=255",
                                          "TileRect 108,286 26x6 tex=Default.BlackTexture mode=1 alpha=255",
                                          "TileRect 134,286 8x6 tex=Default.BlackTexture mode=1 alpha=255",
                                          "TileRect 108,292 26x8 tex=Default.BlackTexture mode=1 alpha=255",
                                      }));
    const std::vector<std::string> texts = Drawn(CANVAS_Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].substr(0, 35), "Text 105,283 color=FFFFFFFF \"ab\" le");
    EXPECT_EQ(World->Canvas->Count(CANVAS_Flush), 1);
}

// The short form draws the items before the line count's break; a list whose first item
// breaks the line draws no item in an empty 10 x 10 box.
TEST_F(TooltipTest, SimpleTooltipDrawsTheFirstLines) {
    KtTooltip painter;
    painter.GetTooltipInfo().SetTooltipInfo(Custom({Text(u"ab"), Text(u"cd", 1), Text(u"ef", 1)}, 0, 2));
    Device->SetOrigin(0, 300);
    painter.DrawSimpleTooltip(Device, painter.GetTooltipInfo(), 0, 0, KtRect(0, 300, 30, 10));
    EXPECT_EQ(Drawn(CANVAS_Clip)[0], "Clip 0,266 22x34");
    EXPECT_EQ(Drawn(CANVAS_Text).size(), 2u);

    World->Canvas->ClearCalls();
    painter.GetTooltipInfo().SetTooltipInfo(Custom({Text(u"ab", 1)}));
    painter.DrawSimpleTooltip(Device, painter.GetTooltipInfo(), 0, 0, KtRect(0, 300, 30, 10));
    EXPECT_EQ(Drawn(CANVAS_Clip)[0], "Clip 0,290 10x10");
    EXPECT_TRUE(Drawn(CANVAS_Text).empty());

    World->Canvas->ClearCalls();
    painter.GetTooltipInfo().Clear();
    painter.DrawSimpleTooltip(Device, painter.GetTooltipInfo(), 0, 0, KtRect(0, 300, 30, 10));
    EXPECT_EQ(World->Canvas->Calls.Num(), 0);
}

TEST_F(TooltipTest, RecordTakesTheScriptsTooltipAndGivesItBack) {
    TooltipInfo info;
    EXPECT_EQ(info.IsExistTooltipInfo(), 0);
    EXPECT_EQ(info.GetLineCount(), 1);
    // Size values of 0 keep the cleared ones.
    info.SetTooltipInfo(Custom({Text(u"ab")}, 0, 0));
    EXPECT_EQ(info.IsExistTooltipInfo(), 1);
    EXPECT_EQ(info.GetMinimumWidth(), 0);
    EXPECT_EQ(info.GetLineCount(), 1);

    FDrawItemInfo text = Text(u"gold");
    text.OffsetX = 3;
    text.OffsetY = 2;
    text.SysStringID = 0;
    text.TextColor = FColor(0);  // keeps the white default
    text.bOneLine = 1;
    text.Param = u"Type=RemainTime Value=5";
    FDrawItemInfo pic = Texture(16, 8, 1);
    pic.Texture = u"Missing.Icon.None";  // loads the black default
    pic.UL = 4;
    FDrawItemInfo gap = Gap(9);
    gap.Text = u"ignored";
    info.SetTooltipInfo(Custom({text, pic, gap}, 40, 2));
    EXPECT_EQ(info.GetMinimumWidth(), 40);
    EXPECT_EQ(info.GetLineCount(), 2);
    const TArray<KtDrawItem*>& items = info.GetItems();
    ASSERT_EQ(items.Num(), 3);
    EXPECT_EQ(items(0)->m_dwColor, 0xFFFFFFFFu);
    EXPECT_EQ(items(1)->m_nTexelWidth, 4);
    EXPECT_EQ(items(1)->m_nTexelHeight, 8);  // below 1: the drawn height
    ASSERT_NE(items(1)->m_pTexture, nullptr);
    EXPECT_TRUE(items(2)->m_strText.IsEmpty());  // a gap takes no text
    EXPECT_EQ(info.GetDrawItem(u"RemainTime"), items(0));
    EXPECT_EQ(info.GetDrawItem(u"remaintime"), nullptr);

    FCustomTooltip out;
    out.Value1 = 77;
    info.GetCustomTooltipInfo(out);
    EXPECT_EQ(out.Value1, 77);
    ASSERT_EQ(out.DrawList.Num(), 3);
    const FDrawItemInfo& t = out.DrawList(0);
    EXPECT_EQ(t.eType, 1);
    EXPECT_EQ(t.OffsetX, 3);
    EXPECT_EQ(t.OffsetY, 2);
    EXPECT_TRUE(t.Text.Equals(u"gold"));
    EXPECT_EQ(t.TextColor.DWColor(), 0xFFFFFFFFu);
    EXPECT_TRUE(t.bOneLine);
    EXPECT_TRUE(t.Param.Equals(u"Type=RemainTime Value=5"));
    const FDrawItemInfo& p = out.DrawList(1);
    EXPECT_TRUE(p.bLineBreak);
    EXPECT_EQ(p.UL, 4);
    EXPECT_EQ(p.VL, 8);
    EXPECT_TRUE(p.Texture.Equals(u"Missing.Icon.None"));
    EXPECT_EQ(out.DrawList(2).BlankHeight, 9);

    info.Clear();
    EXPECT_EQ(info.IsExistTooltipInfo(), 0);
    EXPECT_EQ(info.GetItems().Num(), 0);
    EXPECT_EQ(Size(info.GetFullSize()), "0x0");
}

struct FConditionCase {
    const char* Label;
    const TCHAR* Param;
    const char* Text;
    DWORD Color;
};

// What a live condition makes of an item that starts as the text "old" in 0xFF112233. The
// client holds no items: nothing is worn and every count is 0.
TEST_F(TooltipTest, LiveConditionsOfTextItems) {
    FGameDataBuilder(*GQxGameData).SystemString(1110, u"h").SystemString(1111, u"m");
    GQxGameData->ItemSets.Empty();
    const FConditionCase cases[] = {
        {"remaining time in one unit", u"Type=RemainTime Value=3700", "1h", 0xFF112233},
        {"remaining time without its value", u"Type=RemainTime", "old", 0xFF112233},
        {"not worn: the normal colour", u"Type=Equip ServerID=5 EquipID=6 NormalColor=\x7F" u"0,128,255\x7F EnableColor=\x7F" u"1,1,1\x7F", "old", 0xFF0080FF},
        {"a colour of two numbers", u"Type=Equip ServerID=5 EquipID=6 NormalColor=\x7F" u"0,128\x7F EnableColor=\x7F" u"1,1,1\x7F", "old", 0xFF112233},
        {"a key missing", u"Type=Equip ServerID=5 NormalColor=\x7F" u"0,128,255\x7F EnableColor=\x7F" u"1,1,1\x7F", "old", 0xFF112233},
        {"a set effect up to any effect id", u"Type=SetEffect ServerID=5 ClassID=9 EffectID=2000000000 NormalColor=\x7F" u"9,9,9\x7F EnableColor=\x7F" u"1,1,1\x7F", "old", 0xFF090909},
        {"a set effect without its effect id", u"Type=SetEffect ServerID=5 ClassID=9 NormalColor=\x7F" u"9,9,9\x7F EnableColor=\x7F" u"1,1,1\x7F", "old", 0xFF112233},
        {"an enchant effect", u"Type=EnchantEffect ServerID=5 ClassID=9 NormalColor=\x7F" u"0,0,7\x7F EnableColor=\x7F" u"1,1,1\x7F", "old", 0xFF000007},
        {"a count of an item the player does not have", u"Type=InventoryCount ClassID=57", "0", 0xFF112233},
        {"another type", u"Type=Glow Value=3", "old", 0xFF112233},
        {"no type", u"Value=3", "old", 0xFF112233},
    };
    for (const FConditionCase& c : cases) {
        SCOPED_TRACE(c.Label);
        KtDrawItem item;
        item.m_strText = u"old";
        item.m_dwColor = 0xFF112233;
        item.m_strParam = c.Param;
        KWndUtil::DrawItemApplyCondition(&item);
        EXPECT_EQ(item.m_strText.ToUtf8(), c.Text);
        EXPECT_EQ(item.m_dwColor, c.Color);
    }
    KWndUtil::DrawItemApplyCondition(nullptr);
}

// Drawing a list applies each text item's condition before it is drawn.
TEST_F(TooltipTest, DrawnListShowsTheConditionsText) {
    FDrawItemInfo count = Text(u"?");
    count.Param = u"Type=InventoryCount ClassID=4";
    Add(count);
    Add(Texture(10, 10));
    KWndUtil::DrawItemList(Device, Items, 3, 4, 0, 0);
    const std::vector<std::string> texts = Drawn(CANVAS_Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].substr(0, 26), "Text 3,4 color=FFFFFFFF \"0");
    EXPECT_EQ(Drawn(CANVAS_Tile)[0], "Tile 9,4 10x10 uv=0.00,0.00,10.00,10.00 tex=Default.WhiteTexture alpha=255 flag=1");
}

// A window makes its painter when it is created and lets go of it when it is destroyed; a
// change of its tooltip setting empties the record.
TEST_F(TooltipTest, WindowsPainterLivesWithTheWindow) {
    KtProbeWnd* loose = ConstructObject<KtProbeWnd>();
    EXPECT_EQ(loose->GetTooltip(), nullptr);
    loose->SetTooltipText(FString(u"kept"));  // no painter yet: only the text is kept
    EXPECT_TRUE(loose->GetTooltipText().Equals(u"kept"));
    delete loose;

    KtProbeWnd* w = MakeWnd("Tipped", 10, 10, 40, 20, KWS_VISIBLE);
    ASSERT_NE(w->GetTooltip(), nullptr);
    TooltipInfo& record = w->GetTooltip()->GetTooltipInfo();
    const std::vector<std::function<void()>> changes = {
        [&] { w->SetTooltipText(FString(u"Sharp")); },
        [&] { w->SetTooltipText(12); },
        [&] { w->SetTooltipType(FString(u"Item")); },
    };
    for (const auto& change : changes) {
        record.SetTooltipInfo(Custom({Text(u"ab")}));
        change();
        EXPECT_EQ(record.IsExistTooltipInfo(), 0);
    }
    EXPECT_TRUE(w->GetWindowStyle() & KWS_TOOLTIP);
    w->SetTooltipType(FString());
    EXPECT_FALSE(w->GetWindowStyle() & KWS_TOOLTIP);

    // The text of a system string id above 0, else the stored text.
    FGameDataBuilder(*GQxGameData).SystemString(12, u"Blade");
    EXPECT_TRUE(w->GetTooltipText().Equals(u"Blade"));
    w->SetTooltipText(0);
    EXPECT_TRUE(w->GetTooltipText().Equals(u"Sharp"));

    RootWnd->UnRegisterChildWindow(w->GetHandle());  // destroys it
    EXPECT_EQ(w->GetTooltip(), nullptr);
    delete w;
}

// The painters share the nine pieces: the first painter loads them (a missing piece is reported
// once, as asked for by the window being made), the later ones take them without asking again.
// A piece that has left the object system is loaded again by the next painter.
TEST_F(TooltipTest, PaintersShareTheirPiecesLoadedOnce) {
    FMissingTextures::Reset();
    KModule().TooltipPiecesLoaded = 0;  // as in a fresh module: the world's own windows loaded them
    UTexture* corner = UTexture::Declare(u"QxUI_tz3.Tooltip.Tooltip1", 8, 8);
    ASSERT_NE(corner, nullptr);
    KtProbeWnd* first = MakeWnd("FirstTipped", 10, 10, 40, 20, KWS_VISIBLE);
    KtProbeWnd* second = MakeWnd("SecondTipped", 60, 10, 40, 20, KWS_VISIBLE);
    ASSERT_TRUE(first->GetTooltip() && second->GetTooltip());
    for (INT i = 0; i < KtTooltip::PieceCount; ++i) {
        EXPECT_EQ(second->GetTooltip()->GetPiece(i), first->GetTooltip()->GetPiece(i));
        EXPECT_NE(first->GetTooltip()->GetPiece(i), nullptr);
    }
    EXPECT_EQ(first->GetTooltip()->GetPiece(0), corner);
    // Eight pieces missing, each asked for once, by the first window.
    ASSERT_EQ(FMissingTextures::Entries().Num(), 8);
    for (const FMissingTextures::FEntry& entry : FMissingTextures::Entries()) {
        EXPECT_EQ(entry.Requests, 1) << entry.Name.ToUtf8();
        ASSERT_EQ(entry.Askers.Num(), 1);
        EXPECT_TRUE(entry.Askers[0].Equals(u"FirstTipped"));
    }
    EXPECT_TRUE(FMissingTextures::Entries()[0].Name.Equals(u"QxUI_tz3.Tooltip.Tooltip2"));

    delete corner;
    KtTooltip painter;
    EXPECT_NE(painter.GetPiece(0), nullptr);
    EXPECT_NE(painter.GetPiece(0), corner);
    EXPECT_TRUE(painter.GetPiece(0)->GetPathName().Equals(u"Default.BlackTexture"));
    for (KtProbeWnd* w : {first, second}) {
        RootWnd->UnRegisterChildWindow(w->GetHandle());
        delete w;
    }
}

}  // namespace
