// The key-binding manager: key strings, bindings by state, and the look-up order the console
// uses.
#include "FrameworkWorld.h"

#include "KtShortcutManager.h"

namespace {
class KeyBindingTest : public FrameworkTest {
protected:
    FString Command(INT key, INT s1, INT s2, const TCHAR* state) { return Keys.GetCommand(key, s1, s2, state).Command; }
    KtShortcutManager Keys;
};

TEST_F(KeyBindingTest, KeyStringsNameTheKeysAndBothModifiers) {
    struct Case {
        INT Key, Subkey1, Subkey2;
        const char* Expected;
    } cases[] = {
        {112, 0, 0, "F1+NONE+NONE"},
        {'A', 17, 0, "A+CTRL+NONE"},
        {'A', 16, 18, "A+ALT+SHIFT"},  // modifiers in look-up order whichever comes first
        {'A', 18, 16, "A+ALT+SHIFT"},
        {'Z', 0, 17, "Z+CTRL+NONE"},
        {'7', 17, 16, "7+SHIFT+CTRL"},
        {27, 0, 0, "ESCAPE+NONE+NONE"},
        {13, 0, 0, "ENTER+NONE+NONE"},
        {9, 0, 0, "TAB+NONE+NONE"},
        {46, 0, 0, "DELETE+NONE+NONE"},
        {186, 0, 0, "SEMICOLON+NONE+NONE"},
        {222, 0, 0, "QUOTE+NONE+NONE"},
        {200, 0, 0, ""},   // not a valid key
        {16, 0, 0, ""},    // Shift is a modifier, not a key
        {124, 0, 0, ""},   // F13
        {'A', 19, 0, ""},  // not a modifier
    };
    for (const Case& c : cases)
        EXPECT_EQ(KtShortcutManager::GetKeyString(c.Key, c.Subkey1, c.Subkey2).ToUtf8(), c.Expected) << c.Key;
}

TEST_F(KeyBindingTest, ABindingWithoutStateServesEveryStateAndAStateBindingOnlyItsOwn) {
    Keys.SetCommand(u"", 112, 0, 0, u"Help");
    Keys.SetCommand(u"Gaming", 112, 0, 0, u"GameHelp");
    Keys.SetCommand(u"LoginState", 'L', 0, 0, u"LoginOnly");
    EXPECT_TRUE(Command(112, 0, 0, u"").Equals(u"Help"));
    EXPECT_TRUE(Command(112, 0, 0, u"GAMINGSTATE").Equals(u"GameHelp"));
    EXPECT_TRUE(Command(112, 0, 0, u"gamingstate").Equals(u"GameHelp"));
    EXPECT_TRUE(Command(112, 0, 0, u"LOGINSTATE").IsEmpty());
    EXPECT_TRUE(Command('L', 0, 0, u"Login").Equals(u"LoginOnly"));
    EXPECT_TRUE(Command('L', 0, 0, u"GamingState").IsEmpty());
    EXPECT_TRUE(Command('L', 0, 0, u"").IsEmpty());
    EXPECT_TRUE(Keys.GetCommand(112, 0, 0, u"Gaming").State.Equals(u"GAMINGSTATE"));
    EXPECT_TRUE(Keys.GetCommand(112, 0, 0, u"").State.IsEmpty());

    // Binding the same keys and state again keeps the second command.
    Keys.SetCommand(u"GAMINGSTATE", 112, 0, 0, u"Second");
    EXPECT_TRUE(Command(112, 0, 0, u"Gaming").Equals(u"Second"));
    EXPECT_EQ(Keys.Num(), 3);
}

TEST_F(KeyBindingTest, InvalidKeysAndOverlongCommandsBindNothing) {
    Keys.SetCommand(u"", 200, 0, 0, u"Nothing");
    Keys.SetCommand(u"", 'A', 19, 0, u"Nothing");
    Log->ExpectLine(u"is longer than 256 characters");
    FString longCommand;
    for (INT i = 0; i < 257; ++i) longCommand += u"x";
    Keys.SetCommand(u"", 'A', 0, 0, longCommand);
    EXPECT_EQ(Keys.Num(), 0);
    // Exactly the bound is taken, and each binding is logged once.
    Keys.SetCommand(u"", 'A', 0, 0, longCommand.Left(256));
    EXPECT_EQ(Keys.Num(), 1);
    EXPECT_EQ(Log->Count(u"KtShortcutManager: A+NONE+NONE runs"), 1);
    // Removal takes only a binding that still holds the command.
    Keys.RemoveCommand(u"", 'A', 0, 0, u"other");
    EXPECT_EQ(Keys.Num(), 1);
    Keys.RemoveCommand(u"", 'A', 0, 0, longCommand.Left(256));
    EXPECT_EQ(Keys.Num(), 0);
}
}  // namespace
