// The skill window: opening asks for the skill list once and clears the grids, hiding clears
// them; a grid uses the skill released on its pressed icon, registers it on a quick slot, and
// does nothing on another icon.
#include "ConsoleScriptedTest.h"

#include "KtCoolTimeIcon.h"
#include "KtCooltimeManager.h"
#include "KtGDevice.h"
#include "KtItem.h"
#include "KtItemInfo.h"
#include "QxParamStack.h"
#include "KtVirtualWndMain.h"
#include "UMaterial.h"
#include "EngineGlobals.h"
#include "KtMagicSkillWnd.h"
#include "KtProbeWnd.h"
#include "KtShortcutItemWnd.h"
#include "KtSkillItemWnd.h"
#include "ScriptStructs.h"
#include "KtSkillWnd.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

class SkillWndTest : public ConsoleScriptedTest {
protected:
    KtMagicSkillWnd* MakeWindow() {
        return KtProbeWnd::PlaceTestWnd(ConstructObject<KtMagicSkillWnd>(), "MagicSkillWnd", 0, 0, 257.f, 330.f, 0,
                                        Console->GetRootWnd());
    }
    static void Fill(KtSkillItemWnd* grid, std::initializer_list<INT> ids) {
        for (INT id : ids) {
            KtItemInfo info;
            info.ClassID = id;
            info.Level = 1;
            info.ItemType = 0;
            grid->AddItem(info);
        }
    }
    std::vector<std::string> SentNamed(const char* name) {
        std::vector<std::string> out;
        for (const std::string& s : TakeSent())
            if (s.find(name) != std::string::npos) out.push_back(s);
        return out;
    }
    // A point in cell i of a grid at (9, 40).
    static LPARAM Cell(INT i) { return MAKELPARAM(9 + (i % 6) * 37 + 10, 40 + (i / 6) * 35 + 10); }
};

TEST_F(SkillWndTest, OpeningAsksForTheSkillListOnceAndClearsTheGrids) {
    KtMagicSkillWnd* wnd = MakeWindow();
    ASSERT_NE(wnd->GetContent(), nullptr);
    KtSkillItemWnd* grid = wnd->GetContent()->GetGrid(0);
    ASSERT_NE(grid, nullptr);
    Fill(grid, {11, 12});
    TakeSent();
    wnd->ShowWindow();
    wnd->ShowWindow();
    EXPECT_EQ(SentNamed("RequestSkillList").size(), 1u);
    EXPECT_EQ(grid->GetItemNum(), 0);
    Fill(grid, {11});
    wnd->HideWindow();
    EXPECT_EQ(grid->GetItemNum(), 0);
    // In the console-only mode the window opens without asking.
    TakeSent();
    GIsOnlyQxConsole = 1;
    wnd->ShowWindow();
    GIsOnlyQxConsole = 0;
    EXPECT_TRUE(wnd->IsShowWindow(0));
    EXPECT_EQ(SentNamed("RequestSkillList").size(), 0u);
}

TEST_F(SkillWndTest, AReleaseUsesTheSkillOnlyOnItsOwnIcon) {
    KtMagicSkillWnd* wnd = MakeWindow();
    wnd->ShowWindow();
    KtSkillItemWnd* grid = wnd->GetContent()->GetGrid(0);
    Fill(grid, {11, 12, 13});
    KtShortcutItemWnd* slot = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtShortcutItemWnd>(), "Slot", 400, 300, 34.f,
                                                       34.f, KWS_VISIBLE, Console->GetRootWnd());
    slot->SetItem(21);
    TakeSent();
    struct Case {
        INT Press;
        LPARAM Release;
        const char* Request;
        std::string Values;
    } cases[] = {
        {1, Cell(1), "RequestUseSkill", "12, 0, 0"},
        {1, Cell(2), "", ""},  // another icon: nothing
        {2, MAKELPARAM(410, 310), "RequestShortCutReg", "2, 21, 13, 1"},
    };
    for (const Case& c : cases) {
        grid->SetFocus();
        grid->OnLButtonDown(MK_LBUTTON, Cell(c.Press));
        EXPECT_EQ(grid->IsPressedLook(), 1);
        grid->OnLButtonUp(0, c.Release);
        EXPECT_EQ(grid->IsPressedLook(), 0);
        const std::vector<std::string> sent = SentNamed("Request");
        if (!*c.Request) {
            EXPECT_TRUE(sent.empty()) << c.Press;
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.Press;
            EXPECT_NE(sent[0].find(c.Request), std::string::npos) << sent[0];
            EXPECT_NE(sent[0].find(c.Values), std::string::npos) << sent[0];
        }
        EXPECT_EQ(grid->GetSelectedIndex(), -1);
    }
    // 6 columns of 37 pixels: the far edge still hits the last column.
    EXPECT_EQ(grid->GetIndexAt(9 + 222, 40), 5);
    EXPECT_EQ(grid->GetIndexAt(9 + 223, 40), -1);
}

TEST_F(SkillWndTest, AGridDrawsOutlinesThePressedLookAndTheLockInOrder) {
    for (const TCHAR* name : {u"Icons.Spark", u"qxui.kwindow.icon_back", u"qxui.kwindow.icon_click", u"Default.ChatBack",
                              u"qxui.kwindow.item_click"})
        UTexture::Declare(name, 32, 32);
    KtSkillItemWnd* grid = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtSkillItemWnd>(6, 1, 32, 5, 3), "Skills", 100, 100,
                                                    239.f, 40.f, KWS_VISIBLE, Console->GetRootWnd());
    for (INT i = 0; i < 2; ++i) {
        KtItemInfo info;
        info.ClassID = 40 + i;
        info.ItemType = i;  // only a skill of item type 0 has the outline
        info.Lock = i;
        KtCopyItemText(info.IconName, u"Icons.Spark");
        grid->AddItem(info);
    }
    auto tiles = [&] {
        KtGDevice* device = Console->GetWndMain()->GetGDevice();
        device->SetCanvas(World->Canvas);
        World->Canvas->ClearCalls();
        grid->OnPaint(device);
        device->ReleaseCanvas();
        std::vector<std::string> out;
        for (const FCanvasCall& call : World->Canvas->Calls) {
            std::string d = call.Describe().ToUtf8();
            for (char& c : d) c = (char)std::tolower((unsigned char)c);
            const size_t tex = d.find("tex=");
            if (d.rfind("tile", 0) != 0 || tex == std::string::npos) continue;
            const size_t place = d.find(' ') + 1;
            out.push_back(d.substr(place, d.find(' ', d.find(' ', place) + 1) - place) + " " +
                          d.substr(tex + 4, d.find(' ', tex) - tex - 4));
        }
        return out;
    };
    const std::vector<std::string> resting = {"101,101 32x32 icons.spark", "100,100 34x34 qxui.kwindow.icon_back",
                                              "138,101 32x32 icons.spark", "138,101 32x32 default.chatback"};
    EXPECT_EQ(tiles(), resting);
    grid->SetFocus();
    grid->OnLButtonDown(MK_LBUTTON, MAKELPARAM(110, 110));
    // The selected skill's selected texture comes first, under its icon.
    const std::vector<std::string> pressed = {"101,101 32x32 qxui.kwindow.item_click", "101,101 32x32 icons.spark", "100,100 34x34 qxui.kwindow.icon_back",
                                              "100,100 34x34 qxui.kwindow.icon_click", "138,101 32x32 icons.spark",
                                              "138,101 32x32 default.chatback"};
    EXPECT_EQ(tiles(), pressed);
}

// The grid's cool-time icons follow its skills: a deleted skill takes its icon along, a swap swaps
// them, a skill set in a place gets an icon of its own.
TEST_F(SkillWndTest, TheCoolTimeIconsFollowTheSkillsThroughDeleteSwapAndSet) {
    KtSkillItemWnd* grid = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtSkillItemWnd>(6, 1, 32, 5, 3), "Skills", 100, 100,
                                                    239.f, 40.f, KWS_VISIBLE, Console->GetRootWnd());
    Fill(grid, {77, 78, 79});
    KtCoolTimeIcon* icons[3] = {grid->GetCoolTimeIcon(0), grid->GetCoolTimeIcon(1), grid->GetCoolTimeIcon(2)};
    ASSERT_TRUE(grid->SwapItems(0, 2));
    EXPECT_EQ(grid->GetCoolTimeIcon(0), icons[2]);
    EXPECT_EQ(grid->GetCoolTimeIcon(2), icons[0]);
    ASSERT_TRUE(grid->DeleteItem(0));
    EXPECT_EQ(grid->GetItemAt(0)->ClassID, 78);
    EXPECT_EQ(grid->GetCoolTimeIcon(0), icons[1]);
    EXPECT_EQ(grid->GetCoolTimeIcon(1), icons[0]);
    EXPECT_EQ(grid->GetCoolTimeIcon(2), nullptr);
    FItemInfo info;
    grid->GetItemInfo(1, info);
    info.ClassID = 80;
    ASSERT_TRUE(grid->SetItem(1, info));
    EXPECT_NE(grid->GetCoolTimeIcon(1), nullptr);
    EXPECT_NE(grid->GetCoolTimeIcon(1), icons[0]);
    EXPECT_EQ(grid->GetCoolTimeIcon(0), icons[1]);
    // Out of range: nothing changes.
    EXPECT_FALSE(grid->DeleteItem(5));
    EXPECT_FALSE(grid->SwapItems(0, 5));
    EXPECT_EQ(grid->GetCoolTimeIcon(0), icons[1]);
}

// A skill's cool time started by the server after the list arrived is taken over by the grid's
// own icon for the skill: the rotation, then the tinted end effect with one sound, shown once.
TEST_F(SkillWndTest, AGridShowsASkillsCoolTimeOnceWithItsEndEffect) {
    for (INT i = 0; i < KtCoolTimeIcon::RotationCount; ++i)
        UTexture::Declare(*FString::Printf(u"Qx_SkillTime.Rotation_Type.cooltime%d", i), 32, 32);
    for (INT i = 1; i <= KtCoolTimeIcon::EndCount; ++i)
        UTexture::Declare(*FString::Printf(u"Qx_SkillTime.CooltimeEnd.CooltimeEnd00%d", i), 32, 32);
    appSetFakeSeconds(100.0);
    KtSkillItemWnd* grid = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtSkillItemWnd>(6, 1, 32, 5, 3), "Skills", 100, 100,
                                                    239.f, 40.f, KWS_VISIBLE, Console->GetRootWnd());
    Fill(grid, {77, 78});
    ASSERT_NE(grid->GetCoolTimeIcon(1), nullptr);
    EXPECT_EQ(grid->GetCoolTimeIcon(2), nullptr);
    auto paint = [&] {
        KtGDevice* device = Console->GetWndMain()->GetGDevice();
        device->SetCanvas(World->Canvas);
        World->Canvas->ClearCalls();
        grid->OnPaint(device);
        device->ReleaseCanvas();
        std::string out;
        for (const FCanvasCall& call : World->Canvas->Calls) out += call.Describe().ToUtf8() + "\n";
        return out;
    };
    EXPECT_EQ(paint().find("Qx_SkillTime.Rotation"), std::string::npos);
    Console->GetCooltimeManager()->CoolTimeStart(78, KtCooltimeManager::TYPE_Skill, 60, 15);
    std::string tiles = paint();
    // The second cell (x 138) turns; 45 of 60 seconds have passed.
    EXPECT_NE(tiles.find("138,101 32x32 tex=Qx_SkillTime.Rotation_Type.cooltime270 "), std::string::npos) << tiles;
    EXPECT_EQ(tiles.find("101,101 32x32 tex=Qx_SkillTime.Rotation"), std::string::npos) << tiles;
    appSetFakeSeconds(115.3);
    paint();
    appSetFakeSeconds(115.35);
    tiles = paint();
    EXPECT_NE(tiles.find("tex=Qx_SkillTime.CooltimeEnd.CooltimeEnd001"), std::string::npos) << tiles;
    EXPECT_NE(tiles.find("color=FF008080"), std::string::npos) << tiles;
    EXPECT_EQ(TakeEngineLines().find(SoundLine(9)) != std::string::npos, true);
    // Over: the cool time the grid took is not shown again, and no second sound plays.
    appSetFakeSeconds(117.0);
    tiles = paint();
    EXPECT_EQ(tiles.find("Qx_SkillTime"), std::string::npos) << tiles;
    EXPECT_EQ(TakeEngineLines().find(SoundLine(9)), std::string::npos);
}

// The skill list reaches the native window: a new list empties it, an active skill goes to the first
// grid, a passive one to the second, a skill of level 0 nowhere.
TEST_F(SkillWndTest, TheSkillListPacketsFillBothGrids) {
    KtMagicSkillWnd* wnd = MakeWindow();
    KtSkillWnd* content = wnd->GetContent();
    ASSERT_NE(content, nullptr);
    Fill(content->GetGrid(0), {5});
    Console->OnSkillListBegin();
    for (std::initializer_list<INT> entry : {std::initializer_list<INT>{0, 3, 56, 0}, {1, 1, 77, 1}, {0, 2, 58, 0}, {0, 0, 59, 0}}) {
        QxParamStack stack;
        for (INT v : entry) stack.PushBack(v);
        Console->SkillListPacket(stack);
    }
    auto ids = [&](INT second) {
        std::vector<INT> out;
        for (INT i = 0; i < content->GetGrid(second)->GetItemNum(); ++i) out.push_back(content->GetGrid(second)->GetItemAt(i)->ClassID);
        return out;
    };
    EXPECT_EQ(ids(0), (std::vector<INT>{56, 58}));
    EXPECT_EQ(ids(1), (std::vector<INT>{77}));
    EXPECT_EQ(content->GetGrid(1)->GetItemAt(0)->Lock, 1);
    EXPECT_EQ(content->GetGrid(0)->GetItemAt(0)->Level, 3);
}

}  // namespace
