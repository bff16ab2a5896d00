// Thai character classes, display-cell counts and the rule for typed Thai characters.
#include "ImeWorld.h"

#include "EngineGlobals.h"
#include "KThaiChar.h"

class ThaiTest : public ImeTest {
protected:
    // The Thai keyboard layout (IME mode 13) under the Thai language type.
    void UseThai() {
        GLanguageType = 5;
        Win32ImeSettings().Layout = (HKL)(UPTRINT)0x041E041E;
    }
};

TEST_F(ThaiTest, CharacterClassTable) {
    GLanguageType = 5;
    const struct {
        char16_t c;
        INT cls;
    } cases[] = {
        {u' ', 1},      {0x0E01, 2}, {0x0E2E, 2}, {0x0E2F, 2}, {0x0E33, 3}, {0x0E31, 4}, {0x0E34, 4},
        {0x0E3A, 4},    {0x0E47, 4}, {0x0E4D, 4}, {0x0E30, 5}, {0x0E32, 5}, {0x0E40, 5}, {0x0E45, 5},
        {0x0E3F, 6},    {0x0E46, 6}, {0x0E50, 7}, {0x0E59, 7}, {0x0E48, 8}, {0x0E4B, 8}, {0x0E4C, 9},
        {0x0E00, 0},    {0x0E3B, 0}, {0x0E4E, 0}, {0x0E5A, 0}, {u'a', 0},  {0x0E5B, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GetThaiCharClass(c.c), c.cls) << std::hex << (int)c.c;
    // Under any other language every unit is class 0, the space too.
    GLanguageType = 0;
    for (const auto& c : cases) EXPECT_EQ(GetThaiCharClass(c.c), 0) << std::hex << (int)c.c;
}

TEST_F(ThaiTest, CharacterCountByDisplayCells) {
    // A consonant with an above vowel and a tone mark is one cell.
    const FString cell(u"\u0E01\u0E34\u0E48");
    GLanguageType = 5;
    EXPECT_EQ(GetCharacterCount(cell), 1);
    EXPECT_EQ(GetCharacterCount(FString(u"\u0E01\u0E34\u0E48\u0E02")), 2);
    GLanguageType = 0;
    EXPECT_EQ(GetCharacterCount(cell), 3);
}

TEST_F(ThaiTest, TypedCharacterMayFollowTheForeString) {
    UseThai();
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    const struct {
        const char16_t* fore;
        char16_t c;
        INT valid;
    } cases[] = {
        {u"", 0x0E48, 0},            // tone mark after nothing
        {u"\u0E01", 0x0E48, 1},      // after a consonant
        {u" ", 0x0E48, 1},           // after a space
        {u"\u0E01\u0E34", 0x0E48, 1},// after an above vowel
        {u"\u0E30", 0x0E48, 0},      // after a following vowel
        {u"", 0x0E33, 0},            // SARA AM needs a base
        {u"\u0E01", 0x0E33, 1},
        {u"\u0E01\u0E48", 0x0E33, 1},// consonant, tone mark, SARA AM
        {u"\u0E30\u0E48", 0x0E33, 0},
        {u"\u0E01", 0x0E34, 1},      // above vowel after a consonant
        {u"\u0E34", 0x0E34, 0},
        {u"", 0x0E01, 1},            // consonants, leading vowels, digits: always
        {u"", 0x0E40, 1},
        {u"", 0x0E50, 1},
        {u"", u'a', 0},              // class 0 never
    };
    for (const auto& c : cases) {
        box->Clear();
        box->AddString(c.fore, 1);
        EXPECT_EQ(box->IsValidThaiChar(c.c), c.valid) << std::hex << (int)c.c << " after " << FString(c.fore).ToUtf8();
    }
    // Outside the Thai IME mode nothing is valid.
    Win32ImeSettings().Layout = (HKL)(UPTRINT)0x04090409;
    box->Clear();
    EXPECT_EQ(box->IsValidThaiChar(0x0E01), 0);
}

TEST_F(ThaiTest, TypingKeepsCellsAndTheCaretMovesByCells) {
    UseThai();
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    // OnChar takes every code of 0x20 and above, valid or not.
    Type(u"\u0E01\u0E34\u0E48\u0E02");
    EXPECT_EQ(box->GetForeCells().Num(), 2);
    Key(VK_LEFT);
    EXPECT_EQ(box->GetBackString().ToUtf8(), FString(u"\u0E02").ToUtf8());
    Key(VK_LEFT);
    EXPECT_EQ(box->GetForeString().ToUtf8(), "");
    EXPECT_EQ(box->GetBackCells().Num(), 2);
    Key(VK_DELETE);
    EXPECT_EQ(box->GetBackString().ToUtf8(), FString(u"\u0E02").ToUtf8());
}
