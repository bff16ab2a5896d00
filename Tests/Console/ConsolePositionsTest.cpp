#include "ConsoleWorld.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"

namespace {
class ConsolePositionsTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        StartQuietly();
    }
    void StartQuietly() {
        StartWithoutInterface();
    }
    std::string Ini() { return ReadGameFile("System/WindowsInfo.ini"); }
    static INT Value(const TCHAR* section, const TCHAR* key, INT fallback = -1) {
        INT v = fallback;
        GConfig->GetInt(section, key, v, u"WindowsInfo.ini");
        return v;
    }
};

TEST_F(ConsolePositionsTest, MovedWindowsAreSavedAndStandWhereTheyWereAfterARestart) {
    KtProbeWnd* named = MakeWnd("Inventory", 100, 120, 250.9f, 100.2f, KWS_VISIBLE);
    named->SetSaveWnd(1, 1);
    KtProbeWnd* unnamed = MakeWnd("", 5, 6, 30, 30, KWS_VISIBLE);
    unnamed->SetSaveWnd(1, 0);
    const INT unnamedId = unnamed->GetSaveWndID();
    const FString unnamedSection = FString::Printf(u"%d", unnamedId);
    named->SetPosition(300, 200, 0, 0, 0, 0, 0);
    unnamed->SetPosition(40, 50, 0, 0, 0, 0, 0);
    Console->SaveWndInfo();

    const std::string ini = Ini();
    EXPECT_NE(ini.find("[Inventory]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[" + unnamedSection.ToUtf8() + "]"), std::string::npos) << ini;
    GConfig->Reset();  // read the file itself from here on
    EXPECT_EQ(Value(u"Inventory", u"posX"), 300);
    EXPECT_EQ(Value(u"Inventory", u"posY"), 200);
    EXPECT_EQ(Value(u"Inventory", u"width"), 250);
    EXPECT_EQ(Value(u"Inventory", u"height"), 100);
    EXPECT_EQ(Value(*unnamedSection, u"posX"), 40);
    EXPECT_EQ(Value(*unnamedSection, u"posY"), 50);
    EXPECT_EQ(Value(*unnamedSection, u"width"), -1);  // its size is not saved

    // The interface goes and comes back; the windows are made again where the layout puts them.
    Console->Finalize();
    GConfig->Reset();
    StartQuietly();
    named = MakeWnd("Inventory", 100, 120, 50, 50, KWS_VISIBLE);
    named->SetSaveWnd(1, 1);
    Console->ReArrangeSavedWnd();
    EXPECT_TRUE(named->GetRect() == KtRect(300, 200, 250.f, 100.f));
}

TEST_F(ConsolePositionsTest, ExtremeSavedNumbersAreClampedToTheCoordinateRange) {
    // Numbers at and past the 32-bit limits, as a damaged or edited WindowsInfo.ini may hold.
    WriteGameFile("System/WindowsInfo.ini",
                  "[Huge]\nposX=2147483647\nposY=-2147483648\nwidth=2147483647\nheight=99999999999\n"
                  "[Grower]\nwidth=-2147483648\nheight=-2147483648\n");
    GConfig->Reset();
    KtConsoleProbeWnd* huge = MakeWnd("Huge", 0, 0, 40, 40, KWS_VISIBLE);
    huge->SetSaveWnd(1, 1);
    KtConsoleProbeWnd* grower = MakeWnd("Grower", 0, 0, 100, 50, KWS_VISIBLE | KWS_RESIZEFRAME);
    grower->SetResizeFrameDirection(2);
    grower->SetSaveWnd(0, 1);
    Console->ReArrangeSavedWnd();
    // The position is off the screen once clamped: the window goes to its default position; the
    // size is clamped to 2^24 (the eleven-digit height reads as its low 32 bits, 1215752191).
    EXPECT_EQ(huge->GetRect().width, (FLOAT)COORD_LIMIT);
    EXPECT_EQ(huge->GetRect().height, (FLOAT)COORD_LIMIT);
    EXPECT_LE(Abs(huge->GetRect().position.x), COORD_LIMIT);
    EXPECT_LE(Abs(huge->GetRect().position.y), COORD_LIMIT);
    EXPECT_TRUE(grower->GetRect() == KtRect(0, 0, 100.f, 50.f));
    // Moving the clamped window further stays within the range.
    huge->SetPosition(COORD_LIMIT, COORD_LIMIT, 0, 0, 0, 0, 0);
    huge->MoveWindow(2147483647, 2147483647, 0.f);
    EXPECT_EQ(huge->GetRect().position.x, COORD_LIMIT);
    EXPECT_EQ(huge->GetRect().position.y, COORD_LIMIT);
    Console->SaveWndInfo();
    GConfig->Reset();
    EXPECT_EQ(Value(u"Huge", u"posX"), COORD_LIMIT);
    EXPECT_EQ(Value(u"Huge", u"width"), COORD_LIMIT);
}

TEST_F(ConsolePositionsTest, RestoreRules) {
    GConfig->SetInt(u"FarAway", u"posX", 5000, u"WindowsInfo.ini");
    GConfig->SetInt(u"FarAway", u"posY", 5000, u"WindowsInfo.ini");
    GConfig->SetInt(u"HalfKnown", u"posX", 70, u"WindowsInfo.ini");
    GConfig->SetInt(u"HalfKnown", u"width", 400, u"WindowsInfo.ini");
    GConfig->SetInt(u"Wider", u"width", 140, u"WindowsInfo.ini");
    GConfig->SetInt(u"Wider", u"height", 50, u"WindowsInfo.ini");
    GConfig->SetInt(u"Taller", u"width", 100, u"WindowsInfo.ini");
    GConfig->SetInt(u"Taller", u"height", 75, u"WindowsInfo.ini");

    // A position off the screen gives way to the default position.
    KtProbeWnd* far = MakeWnd("FarAway", 0, 0, 40, 40, KWS_VISIBLE);
    far->SetPosition(10, 20, 40, 40, 1, 0, 3);
    far->SetSaveWnd(1, 0);
    // Only one of the two entries: nothing moves; for the size, both are written as it is.
    KtProbeWnd* half = MakeWnd("HalfKnown", 15, 25, 60, 30.5f, KWS_VISIBLE);
    half->SetSaveWnd(1, 1);
    // Expandable windows grow by their expand step along their resize frame.
    KtProbeWnd* wider = MakeWnd("Wider", 0, 0, 100, 50, KWS_VISIBLE | KWS_RESIZEFRAME);
    wider->SetResizeFrameDirection(2);
    wider->SetSaveWnd(0, 1);
    KtProbeWnd* taller = MakeWnd("Taller", 0, 0, 100, 50, KWS_VISIBLE | KWS_RESIZEFRAME);
    taller->SetResizeFrameDirection(3);
    taller->SetSaveWnd(0, 1);

    KtProbeWnd::Journal().clear();
    Console->ReArrangeSavedWnd();
    EXPECT_EQ(far->GetRect().position, KtPoint(10, 20));
    EXPECT_TRUE(half->GetRect() == KtRect(15, 25, 60.f, 30.5f));
    EXPECT_EQ(Value(u"HalfKnown", u"width"), 60);
    EXPECT_EQ(Value(u"HalfKnown", u"height"), 30);
    EXPECT_EQ(JournalText(), "Wider msg 1281 522133279 40; Taller msg 1281 522133279 25");
    // The expand message is theirs to act on; the restore itself sets no size.
    EXPECT_TRUE(wider->GetRect() == KtRect(0, 0, 100.f, 50.f));
}

TEST_F(ConsolePositionsTest, ScreenChangesLayTheNativeWindowsOutAgain) {
    KtWnd* root = Console->GetRootWnd();
    KtProbeWnd* placed = MakeWnd("Placed", 0, 0, 40, 40, KWS_VISIBLE);
    placed->SetPosition(30, 40, 40, 40, 1, 0, 3);
    placed->SetPosition(600, 500, 0, 0, 0, 0, 0);
    GJovScreenX = 800;
    GJovScreenY = 600;
    Console->RearrangePosition();
    EXPECT_TRUE(root->GetRect() == KtRect(0, 0, 800.f, 600.f));
    EXPECT_EQ(placed->GetRect().position, KtPoint(600, 500));
    // A zero screen changes nothing.
    GJovScreenX = 0;
    Console->RearrangePosition();
    EXPECT_TRUE(root->GetRect() == KtRect(0, 0, 800.f, 600.f));
    GJovScreenX = 1280;
    GJovScreenY = 1024;
    Console->DefaultPosition();
    EXPECT_TRUE(root->GetRect() == KtRect(0, 0, 1280.f, 1024.f));
    EXPECT_EQ(placed->GetRect().position, KtPoint(30, 40));
}

TEST_F(ConsolePositionsTest, DestroyedWindowsLeaveTheListsAndTheDrag) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 10, 10, KWS_VISIBLE);
    // The native windows that save their positions (the system dialog boxes) stay listed.
    const INT nativeSaved = Console->GetSavePositionWnds().Num();
    a->SetSaveWnd(1, 1);
    Console->SetCurrentDraggingWnd(a);
    Console->SetCurrentDraggingWnd(b);
    Console->SetCurrentDraggingWnd(b);
    EXPECT_EQ(JournalText(), "A msg 1284 0 0");
    Console->SetDragDropState(KConsoleWnd::DDS_Item, nullptr, nullptr, a);
    EXPECT_TRUE(KtObject::IsQxCursorLocked());
    EXPECT_EQ(Console->GetWndMain()->GetCurrentCursor(), 4);
    Console->GetRootWnd()->UnRegisterChildWindow(a->GetHandle());
    delete a;
    EXPECT_EQ(Console->GetSavePositionWnds().Num(), nativeSaved);
    EXPECT_EQ(Console->GetSaveSizeWnds().FindItemIndex(a), INDEX_NONE);
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), KConsoleWnd::DDS_None);
    EXPECT_FALSE(KtObject::IsQxCursorLocked());
    Console->SaveWndInfo();  // nothing left to save, and nothing dangles
    EXPECT_EQ(Ini().find("[A]"), std::string::npos);
}
}  // namespace
