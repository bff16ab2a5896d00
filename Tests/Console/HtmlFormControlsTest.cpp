// A page's form controls as drawn: each paint is clipped so that a scrolled page never draws
// outside its viewer (the edits keep their own width), the multi-line edit's nine-piece border
// and its own clipped scroll buttons and slider, which scroll its rows, and the combo box's
// input-box pieces, rows, hover highlight and own drop button.
#include "ConsoleScriptedTest.h"

#include "KtConsole.h"
#include "KtGDevice.h"
#include "KtHtmlButton.h"
#include "KtHtmlComboBox.h"
#include "KtHtmlEdit.h"
#include "KtHtmlMultiEdit.h"
#include "KtHtmlPushButton.h"
#include "KtHtmlSliderBar.h"
#include "KtHtmlViewer.h"
#include "KtNPCHtmlViewer.h"
#include "KtVirtualWndMain.h"
#include "QxParamStack.h"
#include "UMaterial.h"

#include <string>
#include <vector>

namespace {

// One drawn texture or text, reduced to what the tests compare.
struct FDrawn {
    std::string What;  // the texture's name in lower case, or the text
    // A text call is recorded with W and H of 0, because only its position is compared. The edit
    // colour test relies on this when it picks the texts out of a paint by W == 0.
    INT X, Y, W, H;
    // Set for texts only. Tiles are recorded with 0, so a texture drawn in another colour still
    // compares equal.
    DWORD Color;
    bool operator==(const FDrawn&) const = default;
};

// Changes the letters A to Z only; other bytes, such as those of a UTF-8 sequence, pass through.
// Texture names and clip descriptions both go through here, so expected strings have to be written
// in lower case.
std::string Lower(const FString& s) {
    std::string out = s.ToUtf8();
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return out;
}

// Lets a failed comparison print readable values. The colour is written in hex, and the stream is
// set back to decimal so that numbers printed after it are not in hex too.
std::ostream& operator<<(std::ostream& os, const FDrawn& d) {
    return os << d.What << " " << d.X << "," << d.Y << " " << d.W << "x" << d.H << " " << std::hex << d.Color << std::dec;
}

class HtmlFormControlsTest : public ConsoleScriptedTest {
protected:
    // The base set-up has to run first, since Console and World are used straight after it. The
    // dialog and viewer found here are the ones that ReceivePage fills and the tests read.
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        Console->m_Engine = World->Engine;
        // The pieces these controls draw, so that each tile names its own texture.
        for (INT i = 1; i <= 9; ++i) {
            UTexture::Declare(*FString::Printf(u"qxui_tz3.multiedit.M_inputbox0%d", i), 4, 4);
            UTexture::Declare(*FString::Printf(u"qxui_tz3.multiedit.M_inputbox0%d_disable", i), 4, 4);
        }
        for (const TCHAR* name : {u"QxUI_Tz3.Etc.inputbox1", u"QxUI_Tz3.Etc.inputbox2", u"QxUI_Tz3.Etc.inputbox3",
                                  u"QxUI_Tz3.Etc.inputbox1_disable", u"QxUI_Tz3.Etc.inputbox2_disable",
                                  u"QxUI_Tz3.Etc.inputbox3_disable", u"QxUI_Tz3.ListCtrl.TextSelect",
                                  u"QxUI_Tz3.ListCtrl.TextSelect2", u"QxUI_Tz3.ScrollBar.SliderBarTop",
                                  u"QxUI_Tz3.ScrollBar.SliderBarCenter", u"QxUI_Tz3.ScrollBar.SliderBarBottom"})
            UTexture::Declare(name, 16, 17);
        // Dialog 0 is the one that shows a page sent with item class id 0, which is what
        // ReceivePage sends.
        Npc = Cast<KtNPCHtmlViewer>(Console->GetConsoleWnd()->GetNPCHtmlViewer(0));
        ASSERT_NE(Npc, nullptr);
        Viewer = Npc->GetViewer();
        ASSERT_NE(Viewer, nullptr);
    }
    void TearDown() override {
        // Undone before the base tear-down, in the reverse order of SetUp, so that the console no
        // longer points at the engine while the base takes things down.
        Console->m_Engine = nullptr;
        ConsoleScriptedTest::TearDown();
    }
    // The console reads the parameters by position: first the page, then the item class id.
    // Another id could lead the page to another dialog than the one held in Npc.
    void ReceivePage(const TCHAR* page) {
        QxParamStack stack;
        stack.PushBack(page);
        stack.PushBack(0);
        Console->ReceiveHtmlMessage(stack);
    }
    // The page's controls of class T, in page order.
    template <class T> std::vector<T*> Controls() const {
        // Cast also accepts classes derived from T. The pointers belong to the page now loaded, so
        // they must be fetched again after each ReceivePage.
        std::vector<T*> out;
        for (const auto& pair : Viewer->GetControlMap())
            if (T* control = Cast<T>(pair.Value)) out.push_back(control);
        return out;
    }
    // One paint of the window: its clip and what it drew (textures, texts).
    struct FPaint {
        // Doubles as the mark that no clip was seen yet. A window that draws without clipping
        // keeps this text, which equals no expected rectangle and is easy to spot in a failure.
        std::string Clip = "no clip";
        std::vector<FDrawn> Drawn;
        // Matches any part of the name or text and keeps the drawing order. "inputbox" therefore
        // finds the plain and the "_disable" pieces alike, and "textselect" also finds
        // "textselect2".
        std::vector<FDrawn> Named(const std::string& part) const {
            std::vector<FDrawn> out;
            for (const FDrawn& d : Drawn)
                if (d.What.find(part) != std::string::npos) out.push_back(d);
            return out;
        }
    };
    // Calls the window's OnPaint directly and turns the canvas's call log into an FPaint. The log
    // is cleared just before, so that drawing from an earlier paint is not counted.
    FPaint Paint(KtWnd* window) {
        KtGDevice* device = Console->GetWndMain()->GetGDevice();
        device->SetCanvas(World->Canvas);
        World->Canvas->ClearCalls();
        window->OnPaint(device);
        FPaint out;
        for (const FCanvasCall& call : World->Canvas->Calls) {
            // Only the first clip is kept. A later one fails this condition, matches neither
            // branch below and is ignored.
            if (call.Op == CANVAS_Clip && out.Clip == "no clip") out.Clip = Lower(call.Describe());
            else if (call.Op == CANVAS_Tile || call.Op == CANVAS_TileUV)
                out.Drawn.push_back({Lower(call.Material), call.X, call.Y, call.W, call.H, 0});
            else if (call.Op == CANVAS_Text)
                out.Drawn.push_back({call.Text.ToUtf8(), call.X, call.Y, 0, 0, call.Color});
        }
        // A paint that moves the device's origin must put it back, or the next window painted
        // would be drawn displaced.
        EXPECT_EQ(device->GetOriginX(), 0);
        EXPECT_EQ(device->GetOriginY(), 0);
        return out;
    }
    // Builds the text that a recorded clip has after Lower, so both can be compared as strings:
    // Clip(10, 20, 150, 60) gives "clip 10,20 150x60".
    static std::string Clip(INT x, INT y, INT w, INT h) {
        return "clip " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h);
    }
    // Returns a copy, so a rectangle taken before scrolling or opening a list keeps its old
    // values. Width and height need appTrunc before they are compared with integers.
    static KtRect RectOf(const KtWnd* w) {
        KtRect r;
        w->GetWindowRect(r);
        return r;
    }

    KtNPCHtmlViewer* Npc = nullptr;
    KtHtmlViewer* Viewer = nullptr;
};

TEST_F(HtmlFormControlsTest, EachControlIsClippedToWhatHoldsThePage) {
    // The twelve lines push the controls down from the top, and the thirty after them make the
    // page long enough to scroll the edit past the viewer's top.
    std::u16string page = u"<html>";
    for (int i = 0; i < 12; ++i) page += u"A line of the miller's tale.<br>";
    page += u"<button value=\"Go\" action=\"bypass go\" width=60 height=20><br>"
            u"<edit var=\"name\" width=120 height=15 type=number><br>"
            u"<multiedit var=\"note\" width=150 height=60><br>"
            u"<combobox var=\"grain\" width=90 height=17 list=\"rye;oat;barley\">";
    for (int i = 0; i < 30; ++i) page += u"<br>More of the tale.";
    page += u"</html>";
    ReceivePage(page.c_str());
    ASSERT_EQ(Controls<KtHtmlButton>().size(), 1u);
    KtHtmlEdit* edit = Controls<KtHtmlEdit>().at(0);
    KtHtmlMultiEdit* note = Controls<KtHtmlMultiEdit>().at(0);
    KtHtmlComboBox* grain = Controls<KtHtmlComboBox>().at(0);
    KtHtmlButton* button = Controls<KtHtmlButton>().at(0);

    // Scroll the page (its height is known once it is drawn) so that the edit stands half above
    // the viewer's top.
    Paint(Viewer);
    const KtRect before = RectOf(edit), view = RectOf(Viewer);
    // Scrolling by the edit's distance from the viewer's top brings the two level, and 7 more
    // lifts it over the edge. With a distance of 200 the offset is 207: 7 of the edit's 15 pixels
    // stand above the top and 8 below.
    const INT offset = before.position.y - view.position.y + 7;
    Viewer->SetScrollPosition(offset);
    ASSERT_LT(RectOf(edit).position.y, view.position.y) << "the page did not scroll";
    // Together with the check above, this makes sure that the edit straddles the edge. A wholly
    // visible edit would not show whether the clip stops at the viewer.
    ASSERT_GT(RectOf(edit).position.y + 15, view.position.y);

    const std::string viewer = Clip(view.position.x, view.position.y, appTrunc(view.width), appTrunc(view.height));
    // The expected clip of both kinds of edit mixes two rectangles: left and width from the
    // control, top and height from the viewer. It reads the control's rectangle when called, so
    // the cases have to be built after the scroll.
    auto rows = [&](const KtWnd* w) {
        const KtRect r = RectOf(w);
        return Clip(r.position.x, view.position.y, appTrunc(r.width), appTrunc(view.height));
    };
    const struct {
        const char* What;
        KtWnd* Window;
        std::string Expected;
    } cases[] = {
        {"button", button, viewer},
        {"edit", edit, rows(edit)},
        {"multi-line edit", note, rows(note)},
        {"its up button", note->GetUpButton(), viewer},
        {"its down button", note->GetDownButton(), viewer},
        {"its slider", note->GetSlider(), viewer},
        {"collapsed combo box", grain, viewer},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.Window, nullptr) << c.What;
        EXPECT_EQ(Paint(c.Window).Clip, c.Expected) << c.What;
    }
    // Open, the combo box draws its list over the page: its own rectangle.
    const INT closed = appTrunc(RectOf(grain).height);
    grain->OnExpandBtnClick();
    const KtRect open = RectOf(grain);
    // Each of the three items adds a row of 17 pixels, so a closed height of 17 becomes 17 + 51 =
    // 68.
    EXPECT_EQ(appTrunc(open.height), closed + 3 * 17);
    EXPECT_EQ(Paint(grain).Clip, Clip(open.position.x, open.position.y, appTrunc(open.width), appTrunc(open.height)));
}

TEST_F(HtmlFormControlsTest, EveryEditTypeDrawsItsTextInTheOneColour) {
    ReceivePage(u"<html><edit var=\"amount\" width=120 height=15 type=number><br>"
                u"<edit var=\"plain\" width=120 height=15></html>");
    const std::vector<KtHtmlEdit*> edits = Controls<KtHtmlEdit>();
    ASSERT_EQ(edits.size(), 2u);
    // A plain edit box would colour an amount of seven digits by its size.
    const struct {
        KtHtmlEdit* Edit;
        const TCHAR* Typed;
        const char* Shown;
    } cases[] = {{edits[0], u"1234567", "1,234,567"}, {edits[1], u"rye and oat", "rye and oat"}};
    for (const auto& c : cases) {
        c.Edit->AddString(c.Typed, 1);
        const KtRect at = RectOf(c.Edit);
        std::vector<FDrawn> texts;
        // Keeps texts only, and skips empty ones, so that texts[0] is the first visible text.
        // Texts drawn after it are not compared.
        for (const FDrawn& d : Paint(c.Edit).Drawn)
            if (d.W == 0 && !d.What.empty()) texts.push_back(d);
        ASSERT_FALSE(texts.empty()) << c.Shown;
        EXPECT_EQ(texts[0], (FDrawn{c.Shown, at.position.x + 2, at.position.y + 2, 0, 0, 0xFFDCDCDC}));
    }
}

TEST_F(HtmlFormControlsTest, TheMultiLineEditHasItsOwnScrollPartsAndANinePieceBorder) {
    ReceivePage(u"<html><multiedit var=\"note\" width=150 height=60><br><multiedit var=\"low\" width=80 height=20></html>");
    const std::vector<KtHtmlMultiEdit*> edits = Controls<KtHtmlMultiEdit>();
    ASSERT_EQ(edits.size(), 2u);
    // Picks the taller edit by its height, so the checks do not depend on the order of the control
    // map.
    KtHtmlMultiEdit* note = RectOf(edits[0]).height > RectOf(edits[1]).height ? edits[0] : edits[1];
    KtHtmlMultiEdit* low = note == edits[0] ? edits[1] : edits[0];
    const KtRect at = RectOf(note);
    const INT W = appTrunc(at.width), H = appTrunc(at.height);
    // The two scroll buttons are 15 pixels high each, so 30 is the height from which both fit
    // without overlapping. The other edit has to be lower than that to cover the case without a
    // track.
    ASSERT_GE(H, 30);
    ASSERT_LT(appTrunc(RectOf(low).height), 30);
    // Positions are relative to the owning edit. The parts share a column 15 pixels wide at its
    // right edge; in an edit 60 high the slider starts at 15 and is 60 - 30 = 30 high. The ids are
    // cast because they do not fit a positive INT.
    const struct {
        KControl* Child;
        UClass* Class;
        INT Id, X, Y, W, H;
    } parts[] = {
        {note->GetUpButton(), KtHtmlPushButton::StaticClass(), (INT)0xF0F01409, W - 15, 0, 15, 15},
        {note->GetDownButton(), KtHtmlPushButton::StaticClass(), (INT)0xF0F01410, W - 15, H - 15, 15, 15},
        {note->GetSlider(), KtHtmlSliderBar::StaticClass(), (INT)0xF0F01411, W - 15, 15, 15, H - 30},
        // lower than 30 pixels: no room for the track
        {low->GetSlider(), KtHtmlSliderBar::StaticClass(), (INT)0xF0F01411, appTrunc(RectOf(low).width) - 15, 15, 15, 0},
    };
    for (const auto& p : parts) {
        ASSERT_NE(p.Child, nullptr) << p.Id;
        // Compares the exact class, so a base or derived class of the expected one fails.
        EXPECT_EQ(p.Child->GetClass(), p.Class) << p.Id;
        EXPECT_EQ(p.Child->GetControlID(), p.Id);
        EXPECT_EQ(p.Child->GetParentWnd(), p.Child == low->GetSlider() ? (KtWnd*)low : (KtWnd*)note);
        const KtRect r = RectOf(p.Child), owner = RectOf(p.Child->GetParentWnd());
        EXPECT_EQ(r.position.x - owner.position.x, p.X) << p.Id;
        EXPECT_EQ(r.position.y - owner.position.y, p.Y) << p.Id;
        EXPECT_EQ(appTrunc(r.width), p.W) << p.Id;
        EXPECT_EQ(appTrunc(r.height), p.H) << p.Id;
    }
    EXPECT_EQ(note->GetUpButton()->GetAutoHitTime(), 200);
    EXPECT_EQ(note->GetDownButton()->GetAutoHitTime(), 200);

    // The border: 4-pixel corners, the edges and the centre stretched; the "_disable" set unfocused.
    const INT x0 = at.position.x, x1 = x0 + 4, x2 = x0 + W - 4, y0 = at.position.y, y1 = y0 + 4, y2 = y0 + H - 4;
    const INT w = W - 8, h = H - 8;
    // Lists the pieces row by row from the top left. The vectors are compared element by element,
    // so the drawing order counts as well as the places.
    auto expected = [&](const std::string& suffix) {
        const std::string n = "qxui_tz3.multiedit.m_inputbox0";
        return std::vector<FDrawn>{
            {n + "1" + suffix, x0, y0, 4, 4, 0}, {n + "2" + suffix, x1, y0, w, 4, 0}, {n + "3" + suffix, x2, y0, 4, 4, 0},
            {n + "4" + suffix, x0, y1, 4, h, 0}, {n + "5" + suffix, x1, y1, w, h, 0}, {n + "6" + suffix, x2, y1, 4, h, 0},
            {n + "7" + suffix, x0, y2, 4, 4, 0}, {n + "8" + suffix, x1, y2, w, 4, 0}, {n + "9" + suffix, x2, y2, 4, 4, 0}};
    };
    note->ReleaseFocus();
    ASSERT_FALSE(note->IsFocused());
    EXPECT_EQ(Paint(note).Named("m_inputbox"), expected("_disable"));
    note->SetFocus();
    EXPECT_EQ(Paint(note).Named("m_inputbox"), expected(""));

    // The page's own down and up buttons scroll the rows; the slider follows the first shown row.
    const INT shown = note->GetVisibleRows();
    ASSERT_GT(shown, 0);
    std::u16string text;
    // Three rows more than fit, so that there is something to scroll.
    for (INT i = 0; i < shown + 3; ++i) text += u"row\n";
    note->SetString(text.c_str());
    note->GetDownButton()->OnLButtonDown(0, 0);
    note->GetDownButton()->OnLButtonUp(0, 0);
    // Kept as the starting point for the up button, so that only the step of one row is checked
    // and not which row SetString leaves on top.
    const INT afterDown = note->GetFirstShownRow();
    note->GetUpButton()->OnLButtonDown(0, 0);
    note->GetUpButton()->OnLButtonUp(0, 0);
    EXPECT_EQ(note->GetFirstShownRow(), afterDown - 1);
    // The slider has to agree with the edit in three numbers: its position is the first shown row,
    // its total all rows, and its visible part the rows that fit.
    EXPECT_EQ(note->GetSlider()->GetCurrentPos(), note->GetFirstShownRow());
    EXPECT_EQ(note->GetSlider()->GetTotal(), note->GetTotalRows());
    EXPECT_EQ(note->GetSlider()->GetVisible(), shown);

    // The slider draws only its thumb: the caps 15 x 8 and the centre stretched between them.
    KtSliderBar* slider = note->GetSlider();
    const KtRect bar = RectOf(slider);
    // The thumb's offset counts from the slider's own top, so the slider's position is added to
    // get the place on the canvas.
    const INT top = bar.position.y + slider->GetThumbOffset(), len = slider->GetThumbLength();
    // The two caps take 8 pixels each, so the centre piece has a height only above 16. A thumb of
    // 30 has its bottom cap at 22 and a centre of 14 starting at 8.
    ASSERT_GT(len, 16);
    EXPECT_EQ(Paint(slider).Drawn, (std::vector<FDrawn>{{"qxui_tz3.scrollbar.sliderbartop", bar.position.x, top, 15, 8, 0},
                                                        {"qxui_tz3.scrollbar.sliderbarbottom", bar.position.x, top + len - 8, 15, 8, 0},
                                                        {"qxui_tz3.scrollbar.sliderbarcenter", bar.position.x, top + 8, 15, len - 16, 0}}));
}

TEST_F(HtmlFormControlsTest, TheComboBoxDrawsThePagesPiecesAndRowsWithItsOwnDropButton) {
    ReceivePage(u"<html><combobox var=\"grain\" width=90 height=17 list=\"rye;oat\" sel=\"oat\"></html>");
    KtHtmlComboBox* grain = Controls<KtHtmlComboBox>().at(0);
    KtHtmlButton* drop = grain->GetHtmlDropButton();
    ASSERT_NE(drop, nullptr);
    const KtRect box = RectOf(grain), button = RectOf(drop);
    EXPECT_EQ(drop->GetControlID(), 4107);
    EXPECT_EQ(drop->GetParentWnd(), grain);
    // The button is 15 wide and starts at 74 of 90, which leaves one pixel free at the right, as
    // there is one at the top.
    EXPECT_EQ(button.position.x - box.position.x, 90 - 16);
    EXPECT_EQ(button.position.y - box.position.y, 1);
    EXPECT_EQ(appTrunc(button.width), 15);
    EXPECT_EQ(appTrunc(button.height), 15);
    // The combo box's own (unclipped) drop button gives way to the page's.
    ASSERT_NE(grain->GetDropButton(), nullptr);
    EXPECT_FALSE(grain->GetDropButton()->IsShowWindow(0));

    const INT x = box.position.x, y = box.position.y;
    // The three pieces fill the width of 90 as 8 + 74 + 8. The top is a parameter because the same
    // pieces are drawn for the box and again for the rows of the open list.
    auto pieces = [&](INT top, const std::string& suffix) {
        return std::vector<FDrawn>{{"qxui_tz3.etc.inputbox1" + suffix, x, top, 8, 17, 0},
                                   {"qxui_tz3.etc.inputbox2" + suffix, x + 8, top, 74, 17, 0},
                                   {"qxui_tz3.etc.inputbox3" + suffix, x + 82, top, 8, 17, 0}};
    };
    KtSize letter;
    KtGDevice::GetTextSize(letter, u"A");
    // Centres the text in a row by the font's real height, so the expected place follows the font:
    // a letter 12 high gives 9 - 6 = 3.
    const INT t = 9 - letter.height / 2;
    FPaint collapsed = Paint(grain);
    EXPECT_EQ(collapsed.Named("inputbox"), pieces(y, ""));
    EXPECT_EQ(collapsed.Named("oat"), (std::vector<FDrawn>{{"oat", x + 5, y + t, 0, 0, 0xFFDCDCDC}}));

    // A release of the page's drop button over it opens the list; the pointer over the second item.
    drop->OnLButtonUp(0, MAKELPARAM(button.position.x + 3, button.position.y + 3));
    ASSERT_TRUE(grain->IsOpen());
    // The list is counted in strips of 17 from the top of the box: strip 0 is the box, strip 1
    // "rye" and strip 2 "oat". An offset of 39 falls in strip 2, hence hover index 1.
    grain->OnMouseMove(0, MAKELPARAM(x + 10, y + 2 * 17 + 5));
    ASSERT_EQ(grain->GetHoverIndex(), 1);
    FPaint open = Paint(grain);
    std::vector<FDrawn> rows = pieces(y, "");  // the box, then one row more than items
    // With two items this adds strips 0, 1 and 2. Strip 0 lies on the box itself, so its pieces
    // are expected twice and the whole paint has 3 + 9 = 12 of them.
    for (INT i = 0; i <= 2; ++i)
        for (const FDrawn& d : pieces(y + i * 17, "")) rows.push_back(d);
    EXPECT_EQ(open.Named("inputbox"), rows);
    // The highlight starts one pixel in and its two parts meet at 75. The second is 32 wide and
    // ends at 107, past the 90 pixels covered by the box pieces.
    EXPECT_EQ(open.Named("textselect"), (std::vector<FDrawn>{{"qxui_tz3.listctrl.textselect", x + 1, y + 34, 74, 16, 0},
                                                             {"qxui_tz3.listctrl.textselect2", x + 75, y + 34, 32, 16, 0}}));
    EXPECT_EQ(open.Named("rye"), (std::vector<FDrawn>{{"rye", x + 5, y + 17 + t, 0, 0, 0xFFDCDCDC}}));
    // "oat" appears twice: in the box as the selected item and in its own row of the list.
    EXPECT_EQ(open.Named("oat"), (std::vector<FDrawn>{{"oat", x + 5, y + t, 0, 0, 0xFFDCDCDC},
                                                      {"oat", x + 5, y + 34 + t, 0, 0, 0xFFDCDCDC}}));

    // Disabled and closed: the "_disable" pieces and the grey text.
    grain->ReleaseFocus();
    grain->SetEnable(0);
    FPaint disabled = Paint(grain);
    // One set of pieces, at the box's top, also shows that the list is closed, since an open one
    // would add its rows.
    EXPECT_EQ(disabled.Named("inputbox"), pieces(y, "_disable"));
    EXPECT_EQ(disabled.Named("oat"), (std::vector<FDrawn>{{"oat", x + 5, y + t, 0, 0, 0xFF7E7E7E}}));
}

TEST_F(HtmlFormControlsTest, ComboListsAndButtonReleases) {
    // The list's empty items between ";" are skipped; the selection is the item named, the first
    // without a name, none for a name that is no item.
    const struct {
        const TCHAR* Tag;
        INT Items;
        const char* Value;
    } combos[] = {
        {u"<combobox var=\"c\" list=\"rye;;oat;\">", 2, "rye"},
        {u"<combobox var=\"c\" list=\"rye;;oat;\" sel=\"oat\">", 2, "oat"},
        {u"<combobox var=\"c\" list=\"rye;;oat;\" sel=\"spelt\">", 2, nullptr},
        {u"<combobox var=\"c\" list=\";;;barley\">", 1, "barley"},
        {u"<combobox var=\"c\">", 0, nullptr},
    };
    for (const auto& c : combos) {
        // Each case loads a fresh page, so the combo box is looked up again inside the loop. For
        // "rye;;oat;" the parts are "rye", empty, "oat" and empty, which leaves two items.
        ReceivePage(*(FString(u"<html>") + c.Tag + u"</html>"));
        KtHtmlComboBox* combo = Controls<KtHtmlComboBox>().at(0);
        EXPECT_EQ(combo->GetNumOfItems(), c.Items) << FString(c.Tag).ToUtf8();
        const TCHAR* value = combo->GetFormValue();
        // Both sides turn a null pointer into the word "null", because a std::string must not be
        // built from one.
        EXPECT_EQ(value ? FString(value).ToUtf8() : std::string("null"), c.Value ? c.Value : "null") << FString(c.Tag).ToUtf8();
    }

    // A release over the button reports its action to the viewer; one outside reports nothing.
    // Both leave the button in its normal state.
    ReceivePage(u"<html><button value=\"Go\" action=\"bypass -h npc_7_go\" width=60 height=20></html>");
    KtHtmlButton* button = Controls<KtHtmlButton>().at(0);
    const KtRect at = RectOf(button);
    // Empties the list of sent requests, so that the checks below see only what the releases
    // cause.
    TakeSent();
    // State 1 is set before each release, so that finding 0 afterwards shows that the release
    // itself reset it.
    button->SetState(1);
    // 80 pixels from the left is outside the button's width of 60. The message still counts as
    // handled and returns 1, though no action runs.
    EXPECT_EQ(button->OnLButtonUp(0, MAKELPARAM(at.position.x + 80, at.position.y + 5)), 1);
    EXPECT_EQ(button->GetState(), 0);
    EXPECT_TRUE(TakeSent().empty());
    button->SetState(1);
    EXPECT_EQ(button->OnLButtonUp(0, MAKELPARAM(at.position.x + 5, at.position.y + 5)), 1);
    EXPECT_EQ(button->GetState(), 0);
    // Only what follows "bypass -h " reaches the server; the keyword and the flag are taken off
    // first.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"RequestBypassToServer((\"npc_7_go\"))"});
}

}  // namespace
