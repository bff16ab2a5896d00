// The GM petition window and the seal window of the native root window: the petition window's
// children, its typed lines and buttons with what reaches the server (builder commands only with
// builder authority), the petition lines it receives and its hot key; the seal window's item,
// toggle and paint.
#include "ConsoleScriptedTest.h"

#include "GameDataBuilder.h"
#include "GameDataItemRecord.h"
#include "GlyphFileBytes.h"
#include "KtGDevice.h"
#include "KControl.h"
#include "KtButton.h"
#include "KtEditBox.h"
#include "KtFrameCtrl.h"
#include "KtGMPetitionWnd.h"
#include "KtTextListBox.h"
#include "KtWndDefs.h"
#include "KtXMasSealWnd.h"
#include "UCanvas.h"
#include "UMaterial.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class GMPetitionWndTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        Root = Console->GetConsoleWnd();
        ASSERT_NE(Root, nullptr);
        Petition = Cast<KtGMPetitionWnd>(Root->GetGMPetitionWnd());
        Seal = Cast<KtXMasSealWnd>(Root->GetXMasSealWnd());
        ASSERT_NE(Petition, nullptr);
        ASSERT_NE(Seal, nullptr);
        // The conversation wraps its lines in the font of slot 0: every printable character 10
        // pixels wide and 12 high.
        KModule().Canvas = World->Canvas;
        FGlyphFileBytes f;
        f.Tag("v1.0").Int(12).Int(10).Int(1);
        f.Int(0x20).Int(0x5F);
        for (int c = 0x20; c < 0x7F; ++c) f.Glyph(0, 10, 0, 12);
        WriteGameFile("System/petition.gly", f.Text());
        ASSERT_EQ(KtGDevice::RegisterFont(0, TEXT("Fonts.None"), TEXT("petition.gly")), 1);
    }
    void TearDown() override {
        KtGDevice::UnregisterFont(0);
        KModule().Canvas = nullptr;
        ConsoleScriptedTest::TearDown();
    }
    // Types the line into the input line and completes it.
    void Type(const TCHAR* line) {
        KtEditBox* input = Petition->GetInput();
        input->Clear();
        input->AddString(line, 1);
        Petition->DispatchWndMsg(KWM_NOTIFY, KtGMPetitionWnd::InputID, KtEditBox::EV_COMPLETE);
    }
    // The conversation's rows: "text|colour|indent".
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        KtTextListBox* list = Petition->GetConversation();
        for (INT i = 0; i < list->GetRowNum(); ++i) {
            const KtLBData* row = list->GetRow(i);
            char tail[32];
            snprintf(tail, sizeof tail, "|%08X|%u", (unsigned)row->text.m_dwHolder1, (unsigned)row->text.m_dwHolder2);
            out.push_back(FString(row->text.GetText()).ToUtf8() + tail);
        }
        return out;
    }
    INT HotKey(const TCHAR* command) {
        KtShortcutCommand record;
        record.Command = command;
        return Console->KConsoleWnd::ExecuteShortcutCommand(record);
    }
    // The canvas calls of one paint pass that draw the texture.
    std::vector<std::string> TilesOf(const char* texture) {
        World->Canvas->ClearCalls();
        Console->ConsolePostRender(World->Canvas);
        std::vector<std::string> out;
        for (const FString& line : World->Canvas->Describe())
            if (line.ToUtf8().find(std::string("tex=") + texture + " ") != std::string::npos) out.push_back(line.ToUtf8());
        return out;
    }
    KtConsole* Root = nullptr;
    KtGMPetitionWnd* Petition = nullptr;
    KtXMasSealWnd* Seal = nullptr;
};

TEST_F(GMPetitionWndTest, TheRootWindowMakesThePetitionWindowWithItsChildren) {
    const INT top = GJovScreenY / 2 - 252;
    EXPECT_EQ(Petition->GetRect().position.x, 0);
    EXPECT_EQ(Petition->GetRect().position.y, top);
    EXPECT_FLOAT_EQ(Petition->GetRect().width, 310.f);
    EXPECT_FLOAT_EQ(Petition->GetRect().height, 412.f);
    struct Child {
        KtWnd* Window;
        UClass* Class;
        INT ID, X, Y;
        FLOAT W, H;
    } children[] = {
        {Petition->GetFrameCtrl(), KtFrameCtrl::StaticClass(), 0xF0A0C5, 0, 0, 310.f, 20.f},
        {Petition->GetConversation(), KtTextListBox::StaticClass(), 0xF0A0C1, 8, 37, 294.f, 312.f},
        {Petition->GetInput(), KtEditBox::StaticClass(), 0xF0A0C2, 7, 357, 296.f, 17.f},
        {Petition->GetStartButton(), KtButton::StaticClass(), 0xF0A0C3, 80, 383, 76.f, 23.f},
        {Petition->GetEndButton(), KtButton::StaticClass(), 0xF0A0C4, 160, 383, 76.f, 23.f},
    };
    for (const Child& c : children) {
        SCOPED_TRACE(c.ID);
        ASSERT_NE(c.Window, nullptr);
        EXPECT_TRUE(c.Window->IsA(c.Class));
        ASSERT_NE(Cast<KControl>(c.Window), nullptr);
        EXPECT_EQ(Cast<KControl>(c.Window)->GetControlID(), c.ID);
        EXPECT_EQ(c.Window->GetRect().position.x, c.X);
        EXPECT_EQ(c.Window->GetRect().position.y, top + c.Y);
        EXPECT_FLOAT_EQ(c.Window->GetRect().width, c.W);
        EXPECT_FLOAT_EQ(c.Window->GetRect().height, c.H);
    }
    EXPECT_EQ(Cast<KtFrameCtrl>(Petition->GetFrameCtrl())->GetKind(), 1);
    // The conversation lets the pointer pass and is drawn with the window.
    EXPECT_EQ(Petition->GetConversation()->GetWindowStyle() & (KWS_PASSTHROUGH | KWS_VISIBLE),
              (DWORD)(KWS_PASSTHROUGH | KWS_VISIBLE));
    EXPECT_EQ(Petition->GetConversation()->GetMaxRow(), 200);
    EXPECT_EQ(Petition->GetConversation()->GetShowRow(), 17);
    EXPECT_EQ(Petition->GetInput()->GetEditType(), 1);
    EXPECT_EQ(Petition->GetInput()->GetLimitedCharNum(), 1024);
    // Both windows are shown only in the game state.
    EXPECT_EQ(Petition->IsShowWindow(0), 0);
    EXPECT_EQ(Seal->IsShowWindow(0), 0);
}

TEST_F(GMPetitionWndTest, TypedLinesGoOutAsPetitionChatOrWithBuilderAuthorityAsBuilderCommands) {
    struct Case {
        INT Authority;
        const TCHAR* Line;
        std::vector<std::string> Sent;
    } cases[] = {
        {0, u"my horse is stuck", {"SendChatMessage((7, \"my horse is stuck\", null))"}},
        {1, u"//goto harbour", {"RequestBuilderCommand((\"goto harbour\"))"}},
        // Without builder authority the builder line goes nowhere.
        {0, u"//goto harbour", {}},
        // A game command and a client builder command are dropped.
        {1, u"/petition again", {}},
        {1, u"///stat fps", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Line).ToUtf8());
        MakePlayer(c.Authority);
        TakeSent();
        Type(c.Line);
        EXPECT_EQ(Sent(), c.Sent);
        EXPECT_TRUE(FString(Petition->GetInput()->GetBuffer()).IsEmpty());
    }
    // Only a completed line is sent: a change leaves the line as it is.
    MakePlayer(1);
    TakeSent();
    Petition->GetInput()->AddString(u"half a line", 1);
    EXPECT_EQ(Petition->DispatchWndMsg(KWM_NOTIFY, KtGMPetitionWnd::InputID, KtEditBox::EV_CHANGED), 0);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_EQ(FString(Petition->GetInput()->GetBuffer()).ToUtf8(), "half a line");
}

TEST_F(GMPetitionWndTest, TheButtonsStartAndEndTheSessionWithBuilderAuthorityOnly) {
    MakePlayer(0);
    TakeSent();
    EXPECT_EQ(Petition->DispatchWndMsg(KWM_NOTIFY, KtGMPetitionWnd::StartButtonID, 0), 1);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    MakePlayer(3);
    EXPECT_EQ(Petition->DispatchWndMsg(KWM_NOTIFY, KtGMPetitionWnd::StartButtonID, 0), 1);
    EXPECT_EQ(Petition->DispatchWndMsg(KWM_NOTIFY, KtGMPetitionWnd::EndButtonID, 0), 1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"RequestBuilderCommand((\"startpet\"))", "RequestBuilderCommand((\"endpet\"))"}));
}

TEST_F(GMPetitionWndTest, ReceivedPetitionLinesReachTheWindowAndWhileItIsClosedTheScripts) {
    Listen({1920, 1930});
    // Closed: the line is kept and the scripts show it too.
    Root->AddChatMessage(0, u"Warden", u"hello", 0xFF80FFFF, 6);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Warden: hello|FFDCDCDC|0"});
    EXPECT_EQ(TakeEvents().size(), 2u);
    // Shown: only the window takes it; the player's own line keeps its colour and no indent.
    Petition->ShowWindow();
    Root->AddChatMessage(0, u"Brannoc", u"thanks", 0xFF80FFFF, 7);
    EXPECT_EQ(Rows().back(), "Brannoc: thanks|FF80FFFF|0");
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
    // A long line of the game master wraps; its continuation rows are indented by 12.
    const TCHAR* longLine = u"this answer runs on well past the width of the conversation list so that it wraps";
    Root->AddChatMessage(0, u"Warden", longLine, 0xFF80FFFF, 6);
    const std::vector<std::string> rows = Rows();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[2].substr(0, 13), "Warden: this ");
    EXPECT_EQ(rows[2].substr(rows[2].size() - 11), "|FFDCDCDC|0");
    EXPECT_EQ(rows[3].substr(rows[3].size() - 12), "|FFDCDCDC|12");
    // Clear empties the input line and the conversation.
    Petition->GetInput()->AddString(u"draft", 1);
    Petition->Clear();
    EXPECT_EQ(Petition->GetConversation()->GetRowNum(), 0);
    EXPECT_TRUE(FString(Petition->GetInput()->GetBuffer()).IsEmpty());
}

TEST_F(GMPetitionWndTest, TheHotKeyShowsThePetitionWindowToAGameMasterOnly) {
    MakePlayer(0);
    EXPECT_EQ(HotKey(u"ShowGMPetitionWindow"), 1);
    EXPECT_EQ(Petition->IsShowWindow(0), 0);
    MakePlayer(6);
    EXPECT_EQ(HotKey(u"ShowGMPetitionWindow"), 1);
    EXPECT_NE(Petition->IsShowWindow(0), 0);
    KtWnd* focused = KConsoleWnd::GetFocusedWindow();
    EXPECT_TRUE(focused == Petition || (focused && focused->GetParentWnd() == Petition))
        << (focused ? FString(focused->GetClass()->GetName()).ToUtf8() : "none");
}

TEST_F(GMPetitionWndTest, TheSealWindowShowsItsItemsPictureAndToggles) {
    FGameDataBuilder(*GQxGameData).Item(6400, u"Winter Seal", u"Sample.Seal.Icon");
    GQxGameData->ItemRecords.Find(6400)->IconNameEx[0] = u"Sample.Seal.Picture";
    UTexture::Declare(u"Sample.Seal.Picture", 512, 512);
    EXPECT_EQ(Seal->GetRect().position.x, GJovScreenX / 2 - 167);
    EXPECT_EQ(Seal->GetRect().position.y, GJovScreenY / 2 - 178);
    EXPECT_EQ(Cast<KtFrameCtrl>(Seal->GetFrameCtrl())->GetControlID(), 0xB000FA);

    Console->ShowSealWnd(6400);
    EXPECT_EQ(Seal->GetItemClassID(), 6400);
    ASSERT_NE(Seal->GetItemTexture(), nullptr);
    EXPECT_TRUE(Seal->GetItemTexture()->GetPathName().Equals(u"Sample.Seal.Picture"));
    EXPECT_NE(Seal->IsShowWindow(0), 0);
    const INT x = Seal->GetRect().position.x, y = Seal->GetRect().position.y;
    char line[160];
    snprintf(line, sizeof line, "Tile %d,%d 328x329 uv=0.00,0.00,328.00,329.00 tex=Sample.Seal.Picture alpha=255 flag=1",
             x + 3, y + 21);
    EXPECT_EQ(TilesOf("Sample.Seal.Picture"), std::vector<std::string>{line});
    // The background (loaded at creation, before the test declared it: the black fallback).
    snprintf(line, sizeof line, "Tile %d,%d 334x333 uv=0.00,0.00,334.00,333.00 tex=Default.BlackTexture alpha=255 flag=1",
             x, y + 20);
    const std::vector<std::string> black = TilesOf("Default.BlackTexture");
    EXPECT_NE(std::find(black.begin(), black.end(), line), black.end());

    // The next seal packet hides it; an item the table lacks leaves the picture area empty.
    Console->ShowSealWnd(6401);
    EXPECT_EQ(Seal->IsShowWindow(0), 0);
    EXPECT_EQ(Seal->GetItemTexture(), nullptr);
    Console->ShowSealWnd(6401);
    EXPECT_NE(Seal->IsShowWindow(0), 0);
    EXPECT_EQ(TilesOf("Sample.Seal.Picture"), std::vector<std::string>{});
}

}  // namespace
