// What an edit box draws, and the view state that its paint keeps.
#include "ImeWorld.h"

#include "UMaterial.h"

class EditBoxPaintTest : public ImeTest {
protected:
    void SetUp() override {
        ImeTest::SetUp();
        UTexture::Declare(TEXT("Default.WhiteTexture"), 16, 16);
        for (const TCHAR* name : {TEXT("QxUI_Tz3.Etc.inputbox1"), TEXT("QxUI_Tz3.Etc.inputbox2"), TEXT("QxUI_Tz3.Etc.inputbox3")})
            UTexture::Declare(name, 8, 17);
    }
    // The texts drawn by the last paint, as "x,y color text".
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const FCanvasCall& c : World->Canvas->Calls)
            if (c.Op == CANVAS_Text) {
                char head[64];
                snprintf(head, sizeof(head), "%d,%d %08X ", c.X, c.Y, (unsigned)c.Color);
                out.push_back(head + c.Text.ToUtf8());
            }
        return out;
    }
    // The boxes of the white texture, as "x,y wxh alpha".
    std::vector<std::string> WhiteBoxes() {
        std::vector<std::string> out;
        for (const FCanvasCall& c : World->Canvas->Calls)
            if (c.Op == CANVAS_TileRect && c.Material.InStr(u"WhiteTexture") >= 0)
                out.push_back(std::to_string(c.X) + "," + std::to_string(c.Y) + " " + std::to_string(c.W) + "x" +
                              std::to_string(c.H) + " " + std::to_string(c.Alpha));
        return out;
    }
    void PaintFresh() {
        World->Canvas->ClearCalls();
        Paint();
    }
};

TEST_F(EditBoxPaintTest, HintShowsOnlyInAnEmptyUnfocusedBox) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetDefaultString(u"Name");
    const INT x = box->GetRect().position.x + 2, y = box->GetRect().position.y + 2;
    PaintFresh();
    const std::string hint = std::to_string(x) + "," + std::to_string(y) + " FF787878 Name";
    std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), hint), texts.end());
    box->SetFocus();
    PaintFresh();
    texts = Texts();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), hint), texts.end());
    box->ReleaseFocus();
    box->AddString(u"a", 1);
    PaintFresh();
    texts = Texts();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), hint), texts.end());
}

TEST_F(EditBoxPaintTest, NumberTextTakesTheColourOfItsAmount) {
    const struct {
        const char16_t* digits;
        unsigned color;
    } cases[] = {{u"1234", 0xFFDCDCDC}, {u"123456", 0xFFFF80FF}, {u"1234567", 0xFFFFFF00}, {u"123456789", 0xFF00FFFF}};
    for (const auto& c : cases) {
        KtEditBox* box = MakeBox(EBT_NUMBER);
        box->AddString(c.digits, 1);
        PaintFresh();
        bool found = false;
        for (const FCanvasCall& call : World->Canvas->Calls)
            if (call.Op == CANVAS_Text && call.Text.ToUtf8() == (box->GetForeString()).ToUtf8()) {
                EXPECT_EQ((unsigned)call.Color, c.color) << box->GetForeString().ToUtf8();
                found = true;
            }
        EXPECT_TRUE(found) << FString(c.digits).ToUtf8();
        Parent->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

TEST_F(EditBoxPaintTest, SelectionIsOneBoxToTheLeftAndOneBoxPerCharacterToTheRight) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"abcdef");
    PaintFresh();
    const INT x = box->GetRect().position.x, y = box->GetRect().position.y;
    Key(VK_SHIFT);
    Key(VK_LEFT);
    Key(VK_LEFT);
    Key(VK_LEFT);
    PaintFresh();
    // Caret x 36, three characters of 6 to its left.
    EXPECT_EQ(WhiteBoxes(), std::vector<std::string>{std::to_string(x + 20) + "," + std::to_string(y + 2) + " 18x12 128"});
    KeyUp(VK_SHIFT);
    Key(VK_HOME);
    // An arrow without Shift drops the selection; then two characters to the right.
    Key(VK_LEFT);
    Key(VK_SHIFT);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    PaintFresh();
    const std::vector<std::string> right = {std::to_string(x + 1) + "," + std::to_string(y + 2) + " 6x12 128",
                                            std::to_string(x + 7) + "," + std::to_string(y + 2) + " 6x12 128"};
    EXPECT_EQ(WhiteBoxes(), right);
}

TEST_F(EditBoxPaintTest, LongTextScrollsSoTheCaretStaysInsideTheBox) {
    // A maximum length limits by count, so the text may grow past the box's width.
    KtEditBox* box = MakeBox(EBT_DEFAULT, 30, 60.f);
    box->SetFocus();
    for (const char16_t* p = u"abcdefghijklmn"; *p; ++p) {
        const char16_t one[2] = {*p, 0};
        Type(one);
        Paint();
        EXPECT_LE(box->GetCaretX(), 60);
    }
    EXPECT_GT(box->GetShowStartNum(), 0);
    EXPECT_EQ(Text(box), "abcdefghijklmn");
    Parent->UnRegisterChildWindow(box->GetHandle());
    delete box;
    // A password box draws its mask from the start and never scrolls.
    KtEditBox* secret = MakeBox(EBT_PASSWORD, 30, 60.f);
    secret->SetFocus();
    Type(u"abcdefghijklmn");
    PaintFresh();
    bool mask = false;
    for (const std::string& t : Texts()) {
        EXPECT_EQ(t.find("abc"), std::string::npos) << t;
        if (t.find("**************") != std::string::npos) mask = true;
    }
    EXPECT_TRUE(mask);
}

TEST_F(EditBoxPaintTest, FrameFollowsTheFocus) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    PaintFresh();
    INT pieces = 0;
    for (const FCanvasCall& c : World->Canvas->Calls)
        if (c.Op == CANVAS_TileUV && c.Material.InStr(u"inputbox") >= 0) {
            ++pieces;
            EXPECT_EQ(c.Material.InStr(u"_disable"), -1);
        }
    EXPECT_EQ(pieces, 3);
}

TEST_F(EditBoxPaintTest, KoreanSyllableShowsAtTheCaretAndIsCommittedWhenTheFocusLeaves) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"ab");
    Key(VK_LEFT);
    ASSERT_TRUE(ime.Compose(u"한"));
    PaintFresh();
    const INT x = box->GetRect().position.x, y = box->GetRect().position.y;
    const std::vector<std::string> texts = Texts();
    auto at = [&](INT dx, const char* text) {
        char head[64];
        snprintf(head, sizeof(head), "%d,%d ", x + dx, y + 2);
        return std::string(head);
    };
    // "a" from the text origin, the syllable after it (6 pixels), "b" after the syllable.
    auto has = [&](INT dx, const char* colorAndText) {
        return std::find(texts.begin(), texts.end(), at(dx, "") + colorAndText) != texts.end();
    };
    EXPECT_TRUE(has(2, "FFDCDCDC a"));
    EXPECT_TRUE(has(8, "FFDCDCDC 한"));
    EXPECT_TRUE(has(20, "FFDCDCDC b"));
    // In the bright blink phase the syllable is drawn again, black on the white box.
    EXPECT_TRUE(has(8, "FF000000 한"));
    EXPECT_EQ(WhiteBoxes(), std::vector<std::string>{std::to_string(x + 8) + "," + std::to_string(y + 2) + " 12x12 255"});
    box->ReleaseFocus();
    EXPECT_EQ(Text(box), "a한b");
}

TEST_F(EditBoxPaintTest, PasswordBoxDrawsOnlyItsMask) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_PASSWORD);
    box->SetFocus();
    Type(u"secret");
    EXPECT_FALSE(ime.Compose(u"한"));
    PaintFresh();
    for (const std::string& t : Texts()) {
        EXPECT_EQ(t.find("secret"), std::string::npos) << t;
        EXPECT_EQ(t.find("한"), std::string::npos) << t;
    }
    const std::vector<std::string> texts = Texts();
    char mask[64];
    snprintf(mask, sizeof(mask), "%d,%d FFDCDCDC ******", box->GetRect().position.x + 2, box->GetRect().position.y + 2);
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(mask)), texts.end());
}

// The Japanese target clause places the candidate window: its first character's x.
TEST_F(EditBoxPaintTest, JapaneseTargetClauseSetsTheCandidateX) {
    GLanguageType = 2;
    FImeDriver ime;
    ime.SetKeyboardLayout((HKL)(UPTRINT)0xE0010411, "JPIME.IME");
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    FImeComposition c;
    c.Text = u"abcd";
    c.Attributes = {ATTR_CONVERTED, ATTR_CONVERTED, ATTR_TARGET_CONVERTED, ATTR_TARGET_CONVERTED};
    c.Clauses = {0, 2, 4};
    ASSERT_TRUE(ime.Compose(c));
    PaintFresh();
    EXPECT_EQ(box->GetCandidateX(), 2 + 12);
    // The target clause's thick underline: two lines under each of its characters.
    INT lines = 0;
    for (const FCanvasCall& call : World->Canvas->Calls) lines += call.Op == CANVAS_Line;
    EXPECT_GE(lines, 4);
}
