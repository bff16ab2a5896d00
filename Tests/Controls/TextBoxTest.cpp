// The text box: its text from a system string, a system message or a literal, the line marks
// that split it into lines, the alignment inside the window or the auto-size that keeps the
// alignment point, painting in the canvas and digit fonts, hover, tooltip, and its natives.
#include "ControlsWorld.h"

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KModuleState.h"
#include "KtTextBox.h"
#include "KtTooltipManager.h"
#include "ScriptStructs.h"
#include "UTextBoxHandle.h"
#include "UUIAPI_TEXTBOX.h"
#include "XMLUIManager.h"

#include <vector>

namespace {

// Without a glyph font the canvas measures 6 pixels a character and 12 a line.
class TextBoxTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        KModule().Canvas = World->Canvas;
    }
    // A text box with a literal text at (x, 10) of the host (screen x + 100, 60), w x 20, loaded
    // (which aligns the text to its size) as a definition's box is.
    KtTextBox* Make(const FString& text, INT align, INT x = 10, FLOAT w = 100, INT autoSize = 0, INT font = 0,
                    INT offsetY = 0) {
        KtTextBox* box = ConstructObjectWith<KtTextBox>(text, align, font, FString(), offsetY, -1, -1,
                                                        (DWORD)0xFFDCDCDC, 0, autoSize);
        Place(box, "Label", x, 10, w, 20);
        box->DispatchWndMsg(KWM_LOAD, 0, 0);
        return box;
    }
    // The text draws of a paint pass, each cut after its text: "Text x,y color=... \"text\"".
    std::string Texts() {
        std::string all = Paint(CANVAS_Text), out;
        size_t at = 0;
        while ((at = all.find("Text ", at)) != std::string::npos) {
            const size_t open = all.find('"', at), close = all.find('"', open + 1);
            out += (out.empty() ? "" : "; ") + all.substr(at, close + 1 - at);
            at = close;
        }
        return out;
    }
    static std::string Utf8(const FString& s) { return s.ToUtf8(); }
};

TEST_F(TextBoxTest, LineMarksSplitTheTextAndBecomeLineBreaks) {
    struct Case {
        const TCHAR* Text;
        INT Count;
        std::vector<std::string> Lines;
        const char* Stored;
    } cases[] = {
        {u"A\\nB", 2, {"A", "B"}, "A\r\nB"},
        {u"AB", 1, {}, "AB"},
        {u"One\\nTwo\\nThree", 3, {"One", "Two", "Three"}, "One\r\nTwo\r\nThree"},
        {u"\\n", 2, {"", ""}, "\r\n"},
        {u"A\\", 1, {}, "A\\"},       // a backslash at the end is no mark
        {u"A\\tB", 1, {}, "A\\tB"},    // nor one before another letter
        {u"A\nB", 1, {}, "A\nB"},      // a line feed alone is no mark
        {u"", 1, {}, ""},
    };
    KtTextBox* box = Make(u"", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.Text));
        box->SetText(c.Text);
        EXPECT_EQ(box->GetLineCount(), c.Count);
        ASSERT_EQ(box->GetLines().Num(), (INT)c.Lines.size());
        for (INT i = 0; i < box->GetLines().Num(); ++i) EXPECT_EQ(Utf8(box->GetLines()(i)), c.Lines[i]);
        EXPECT_EQ(Utf8(box->GetTextCopy()), c.Stored);
    }
    box->SetText(u"One\\nTwo\\nThree");
    EXPECT_EQ(box->GetLineWidths()(0), 18);
    EXPECT_EQ(box->GetLineWidths()(2), 30);
    EXPECT_EQ(box->GetLineHeight(), 12);
}

TEST_F(TextBoxTest, TheAlignmentPlacesASingleLineNeverLeftOfTheWindow) {
    struct Case {
        INT Align;
        const TCHAR* Text;
        INT Offset;
    } cases[] = {
        {1, u"ABCD", 0},    // 25 pixels wide (measured 24, plus 1)
        {2, u"ABCD", 37},   // 50 - 12.5
        {3, u"ABCD", 75},
        {0, u"ABCD", 0},
        {2, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0},  // wider than the window: at x 0, not negative
        {3, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Align << " " << Utf8(c.Text));
        KtTextBox* box = Make(c.Text, c.Align);
        EXPECT_EQ(box->GetAlignOffset(), c.Offset);
        EXPECT_EQ(Texts(), "Text " + std::to_string(110 + c.Offset) + ",60 color=FFDCDCDC \"" + Utf8(c.Text) + "\"");
        Host->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

TEST_F(TextBoxTest, ANewAlignmentShowsWithTheNextText) {
    KtTextBox* box = Make(u"ABCD", 1);
    box->SetAlign(3);
    EXPECT_EQ(box->GetAlignOffset(), 0);
    box->SetText(u"ABCD");
    EXPECT_EQ(box->GetAlignOffset(), 75);
}

TEST_F(TextBoxTest, AutoSizeKeepsTheAlignmentPointAndTakesTheTextsSize) {
    struct Case {
        INT Align;
        INT X1, W1;  // after the first text: 10 characters, 61 pixels
        INT X2, W2;  // after the second: 2 characters, 13 pixels
    } cases[] = {
        {2, 69 + 110, 61, 69 + 110 + 24, 13},  // the centre stays at 160 (within half a pixel)
        {3, 139 + 110, 61, 139 + 110 + 48, 13},  // the right edge stays at 310
        {1, 110, 61, 110, 13},                   // the left edge stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Align);
        KtTextBox* box = Make(u"", c.Align, 10, 200, 1);  // screen 110 .. 310
        box->SetText(u"ABCDEFGHIJ");
        EXPECT_EQ(box->GetRect().position.x, c.X1);
        EXPECT_EQ(appTrunc(box->GetRect().width), c.W1);
        EXPECT_EQ(appTrunc(box->GetRect().height), 12);
        box->SetText(u"AB");
        EXPECT_EQ(box->GetRect().position.x, c.X2);
        EXPECT_EQ(appTrunc(box->GetRect().width), c.W2);
        EXPECT_EQ(box->GetAlignOffset(), 0);
        Host->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

TEST_F(TextBoxTest, SeveralLinesAreAlignedOneByOneAndAutoSizeResizesOnceAtTheFirstPaint) {
    KtTextBox* box = Make(u"AB\\nABCDEF", 2, 10, 100);
    EXPECT_EQ(Texts(), "Text 154,60 color=FFDCDCDC \"AB\"; Text 142,72 color=FFDCDCDC \"ABCDEF\"");
    box->SetAlign(3);
    EXPECT_EQ(Texts(), "Text 198,60 color=FFDCDCDC \"AB\"; Text 174,72 color=FFDCDCDC \"ABCDEF\"");
    Host->UnRegisterChildWindow(box->GetHandle());
    delete box;
    // Auto-size: the window keeps its definition size until the first paint, then moves by the
    // leftmost line's x and takes the size of the whole text.
    box = Make(u"", 2, 10, 100, 1);
    box->SetText(u"AB\\nABCDEF");  // the text measures 37 x 24
    const INT x = box->GetRect().position.x;
    box->SetWindowSize(100, 40);  // as a definition's size would, before the first paint
    Paint();
    EXPECT_EQ(box->GetRect().position.x, x + 32);  // by the leftmost line's x: 50 - 18
    EXPECT_EQ(appTrunc(box->GetRect().width), 37);
    EXPECT_EQ(appTrunc(box->GetRect().height), 24);
    box->SetWindowSize(100, 40);
    Paint();
    EXPECT_EQ(box->GetRect().position.x, x + 32);  // once only
    EXPECT_EQ(appTrunc(box->GetRect().width), 100);
}

TEST_F(TextBoxTest, TheSystemStringWinsOverTheSystemMessageAndTheLiteral) {
    FGameDataBuilder(*GQxGameData).SystemString(40, u"Account").SystemMsg(41, u"Password");
    struct Case {
        INT SysString, SysMsg;
        const char* Shown;
    } cases[] = {
        {40, 41, "Account"}, {-1, 41, "Password"}, {-1, -1, "literal"}, {999, -1, ""}, {-1, 2999, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        KtTextBox* box = ConstructObjectWith<KtTextBox>(FString(u"literal"), 1, 0, FString(), 0, c.SysString, c.SysMsg,
                                                        (DWORD)0xFFDCDCDC, 0, 0);
        EXPECT_EQ(Utf8(box->GetTextCopy()), c.Shown);
        box->SetText(u"own");
        EXPECT_EQ(box->GetSysStringID(), -1);
        EXPECT_EQ(box->GetSysMsgID(), -1);
        EXPECT_EQ(Utf8(box->GetTextCopy()), "own");
        delete box;
    }
}

TEST_F(TextBoxTest, DigitFontsDrawTheDigitTexturesAndTheMacroIconIgnoresFontAndOffset) {
    KtTextBox* digits = Make(u"1234", 3, 10, 100, 0, 10, 5);  // large digits, 5 pixels down
    std::string draws = Paint(CANVAS_Digit);
    EXPECT_EQ(draws.rfind("Digit 185,65 ", 0), 0u) << draws;
    EXPECT_NE(draws.find("\"1234\""), std::string::npos);
    EXPECT_EQ(Texts(), "");
    Host->UnRegisterChildWindow(digits->GetHandle());
    delete digits;
    KtTextBox* macro = Make(u"AB", 4, 10, 100, 0, 10, 5);
    EXPECT_EQ(Paint(CANVAS_Digit), "");
    EXPECT_EQ(Texts(), "Text 117,65 color=FFDCDCDC \"A\"; Text 130,65 color=FFDCDCDC \"B\"");
    Host->UnRegisterChildWindow(macro->GetHandle());
    delete macro;
    // Several digit lines stand one below the other from the digit offset.
    Make(u"12\\n34", 1, 10, 100, 0, 9, 5);
    draws = Paint(CANVAS_Digit);
    EXPECT_EQ(draws.rfind("Digit 110,65 ", 0), 0u) << draws;
    EXPECT_NE(draws.find("Digit 110,77 "), std::string::npos) << draws;
}

TEST_F(TextBoxTest, TheBackgroundCoversTheWindowUnderTheText) {
    UTexture::Declare(u"Test.Label.Back", 128, 32);
    KtTextBox* box = ConstructObjectWith<KtTextBox>(FString(u"Hi"), 1, 0, FString(u"Test.Label.Back"), 0, -1, -1,
                                                    (DWORD)0xFF102030, 0, 0);
    Place(box, "Label", 10, 10, 100, 20);
    const std::string all = Paint();
    const size_t tile = all.find("Tile 110,60 100x20 uv=0.00,0.00,100.00,20.00 tex=Test.Label.Back");
    const size_t text = all.find("Text 110,60 color=FF102030 \"Hi\"");
    ASSERT_NE(tile, std::string::npos) << all;
    ASSERT_NE(text, std::string::npos) << all;
    EXPECT_LT(tile, text);
}

TEST_F(TextBoxTest, TheMouseOverTheBoxHoversAndHoldsTheCapture) {
    KtTextBox* box = Make(u"Hi", 1);
    box->OnMouseMove(0, MAKELPARAM(120, 65));
    EXPECT_TRUE(box->IsHover());
    box->OnMouseMove(0, MAKELPARAM(300, 65));
    EXPECT_FALSE(box->IsHover());
}

TEST_F(TextBoxTest, ALanguageChangeKeepsTheLinesOfALiteralText) {
    KtTextBox* box = Make(u"A\\nB", 1);
    box->DispatchWndMsg(KWM_LANGCHANGED, 0, 0);
    EXPECT_EQ(box->GetLineCount(), 2);
    EXPECT_EQ(Utf8(box->GetTextCopy()), "A\r\nB");
    // A system string is looked up again.
    FGameDataBuilder(*GQxGameData).SystemString(40, u"Before");
    KtTextBox* named = ConstructObjectWith<KtTextBox>(FString(), 1, 0, FString(), 0, 40, -1, (DWORD)0xFFDCDCDC, 0, 0);
    FGameDataBuilder(*GQxGameData).SystemString(40, u"After");
    named->OnLanguageChanged();
    EXPECT_EQ(Utf8(named->GetTextCopy()), "After");
    delete named;
}

class TextBoxNativesTest : public TextBoxTest {
protected:
    void SetUp() override {
        TextBoxTest::SetUp();
        Console->SetTooltipManager(&Manager);
        XMLUIManager::GetInstance()->RegisterUIEvent(KtTooltipManager::EventTooltip, Script);
    }
    void TearDown() override {
        Console->SetTooltipManager(nullptr);
        TextBoxTest::TearDown();
    }
    KtTooltipManager Manager;
};

TEST_F(TextBoxNativesTest, TextColourAlignmentAndTooltipByHandleAndByName) {
    for (int byName = 0; byName < 2; ++byName) {
        SCOPED_TRACE(byName ? "by name" : "by handle");
        KtTextBox* box = Make(u"", 1);
        auto call = [&](const TCHAR* native, std::vector<FScriptValue> args, FScriptResult* r = nullptr) {
            EXPECT_TRUE(Twin<UUIAPI_TEXTBOX>(byName, box, native, args, r).ConsumedAll()) << Utf8(native);
        };
        call(u"SetText", {FScriptValue::String(u"A\\nB")});
        EXPECT_EQ(box->GetLineCount(), 2);
        FScriptResult text(ST_String);
        call(u"GetText", {}, &text);
        EXPECT_EQ(text.Value().StrValue.ToUtf8(), "A\r\nB");
        call(u"SetInt", {FScriptValue::Int(-15)});
        text.Reset();
        call(u"GetText", {}, &text);
        EXPECT_EQ(text.Value().StrValue.ToUtf8(), "-15");
        call(u"SetTextColor", {FScriptValue::Color(FColor(10, 20, 30, 0))});
        EXPECT_EQ(box->GetTextColor(), 0xFF0A141Eu);  // opaque whatever alpha was passed
        call(u"SetAlign", {FScriptValue::Int(3)});
        EXPECT_EQ(box->GetAlign(), 3);
        EXPECT_EQ(box->GetAlignOffset(), 0);  // until the next text
        // A tooltip text asks the scripts for its tooltip; an empty one removes it.
        TakeEvents();
        call(u"SetTooltipString", {FScriptValue::String(u"Type your name")});
        EXPECT_NE(TakeEvents().find("Text=\x7FType your name\x7F"), std::string::npos);
        call(u"SetTooltipString", {FScriptValue::String(u"")});
        EXPECT_EQ(TakeEvents(), "");
        EXPECT_FALSE(box->GetTooltipContent().IsExistTooltipInfo());
        Host->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

TEST_F(TextBoxNativesTest, TheColourComesBackWithItsAlphaAndOtherWindowsAreLeftAlone) {
    KtTextBox* box = Make(u"", 1);
    box->SetTextColor(0x80112233);
    FScriptResult color(ST_Color);
    EXPECT_TRUE(Call(box->GetScriptHandle(), u"GetTextColor", {}, &color).ConsumedAll());
    EXPECT_EQ(color.As<FColor>(), FColor(0x11, 0x22, 0x33, 0x80));
    // A window of another class: no result, no change.
    KtProbeWnd* other = KtProbeWnd::Make("Other", 0, 0, 10, 10, KWS_VISIBLE, Host);
    FScriptResult none(ST_String);
    EXPECT_TRUE(Twin<UUIAPI_TEXTBOX>(true, other, u"GetText", {}, &none).ConsumedAll());
    EXPECT_FALSE(none.WroteResult());
}

}  // namespace
