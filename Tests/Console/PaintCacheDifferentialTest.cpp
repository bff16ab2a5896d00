// The paint cache changes nothing that is drawn: the same frames, with the same input and
// changes, are painted once with the cache switched off and once with it on, and every frame's
// canvas operations are compared line by line. The interface is the sample's definition
// documents, a window with one control of every kind, and two grids of windows like the
// benchmarks' (text boxes, buttons, textures, bars; and text boxes, buttons, list boxes with rows,
// progress bars and item grids with items);
// between frames the mouse moves, clicks and keys arrive and texts, values, colours, alpha,
// positions and visibility change. The cached run also checks the change marks: each replay
// the marks allow takes the whole key too, and none may differ from its recording's. A second
// test goes through the setters that mark, one at a time, each after the windows were replayed.
#include "AppTime.h"
#include "ConsoleWorld.h"

#include "ControlGridInterface.h"
#include "ControlKindElements.h"
#include "KtAuthWnd.h"
#include "KtConsole.h"
#include "KtMessageWnd.h"
#include "KtBarCtrl.h"
#include "KtButton.h"
#include "KtCheckBox.h"
#include "ImeDriver.h"
#include "KtComboBox.h"
#include "KtDrawPanel.h"
#include "KtEditBox.h"
#include "KtHtmlComboBox.h"
#include "KtHtmlEdit.h"
#include "KtHtmlMultiEdit.h"
#include "KtMultiEdit.h"
#include "KtHtmlViewer.h"
#include "KtVIPShopItemInfoWnd.h"
#include "KtVIPShopNeededItemWnd.h"
#include "KtProbeWnd.h"
#include "KtWndDefs.h"
#include "Win32Window.h"
#include "KtEffectButton.h"
#include "KtNameCtrl.h"
#include "KtRadioButton.h"
#include "KtShortcutItemWnd.h"
#include "KtSliderCtrl.h"
#include "KtStatusBarCtrl.h"
#include "KtStatusIconCtrl.h"
#include "KtTextBox.h"
#include "KtTextureCtrl.h"
#include "KtTVItem.h"
#include "KtTree.h"
#include "KtTreeCtrl.h"
#include "KtXMLTree.h"
#include "KtXMLTreeCtrl.h"
#include "KtXMLTreeNode.h"
#include "KtItem.h"
#include "KtItemWnd.h"
#include "KtHeaderCtrl.h"
#include "KtLVRecord.h"
#include "KtListBox.h"
#include "KtListCtrl.h"
#include "KtProgressCtrl.h"
#include "KtWndPaintCache.h"
#include "GameDataBuilder.h"
#include "KtCoolTimeIcon.h"
#include "KtCooltimeManager.h"
#include "KtFishViewportWnd.h"
#include "KtMinimapWnd.h"
#include "KtPartyMemberInfo.h"
#include "KtRadarWnd.h"
#include "KtShortCutItem.h"
#include "KtShortcutItemManager.h"
#include "KtSkillItemWnd.h"
#include "RecordingNetwork.h"
#include "GameDataItemRecord.h"
#include "KtDataManager.h"
#include "KWndUtil.h"
#include "MixedControlsInterface.h"
#include "ScriptStructs.h"
#include "UMaterial.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace {

constexpr INT GridWindows = 12;
constexpr INT MixedWindows = 6;
constexpr INT Frames = 90;
// A skill that the game data makes a toggle skill.
constexpr INT ToggleSkill = 730;

class PaintCacheDifferentialTest : public ConsoleTest {
protected:
    struct FRun {
        std::vector<std::vector<std::string>> Frames;
        std::vector<INT> ReplayedIn;
        INT Replayed = 0;
        INT ReplayedByMarks = 0;
        INT RecordedAfterFirst = 0;
        INT MarkMisses = 0;
        INT InnerReplayed = 0;
        INT InnerRecordedAfterFirst = 0;
    };
    using FAct = std::function<void(INT)>;

    // The sample's documents and the grid, converted.
    void InstallSample() {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& e : fs::directory_iterator(SourceDir() + "/Data/Sample/Interface")) {
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            WriteGameFile("Interface/" + e.path().filename().string(), bytes.str());
        }
        WriteGameFile("Interface/PaintGrid.xml", FControlGridInterface::Document(GridWindows, 4, "G"));
        WriteGameFile("Interface/PaintMixed.xml", FMixedControlsInterface::Document(MixedWindows, 3, "X"));
        WriteGameFile("Interface/PaintEdits.xml", EditControlsDocument());
        // One control of every kind, in one window away from where the mouse goes.
        WriteGameFile("Interface/PaintKinds.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QxUI "
                                                  "xmlns=\"urn:kwindow:interface\">\n" +
                                                      FControlKindElements::HostWindow("K", 240, 120, 7, 9) +
                                                      ReplayedKindsWindow() + "</QxUI>\n");
        WriteGameFile("Interface/PaintTrees.xml", TreesPagesShopsDocument());
        Console->InitForXMLConvert();
        ASSERT_EQ(Console->XMLConvert(), 1);
        Console->DestroyForXMLConvert();
        KModule().Console = nullptr;
        Log->Clear();
        // The sweep's clicks reach the name boxes of the lobby and creation screens too, whose
        // focus turns the input method on: UI event 1500, which no script of the sample hears.
        Log->ExpectLine(u"script not found ,event id : 1500");
    }

    // A window "R" of the kinds whose paint the cache replays, away from where the mouse goes.
    static std::string ReplayedKindsWindow() {
        std::string controls;
        int n = 0;
        for (const char* kind : {"Window", "Button", "TextBox", "Texture", "Tab", "ItemWindow", "CheckBox", "Progress",
                                 "ListBox", "StatusBar", "SliderCtrl", "EffectButton", "TextListBox", "RadioButton",
                                 "BarCtrl", "ScrollArea", "NameCtrl", "ShortcutItemWindow", "StatusIconCtrl"}) {
            controls += FControlKindElements::OneElement("R", kind, n % 4 * 48, n / 4 * 24);
            ++n;
        }
        return FControlKindElements::Window("R", 460, 120, controls);
    }

    // A window "T" of trees and a draw panel and a window "U" of an HTML page and the shop's
    // lists, away from where the mouse goes (a tree of native owners joins "T" at the start of
    // the test that uses it).
    static std::string TreesPagesShopsDocument() {
        const auto element = [](const char* kind, const char* name, int x, int y, int w, int h) {
            return std::string("    <") + kind + "><DefaultProperty name=\"" + name +
                   "\"><Size><AbsoluteSize width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                   "\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"" + std::to_string(x) +
                   "\" offsetY=\"" + std::to_string(y) + "\"/></DefaultProperty></" + kind + ">\n";
        };
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QxUI xmlns=\"urn:kwindow:interface\">\n" +
               FControlKindElements::Window("T", 240, 240,
                                            element("TreeCtrl", "TXmlTree", 0, 0, 96, 60) +
                                                element("DrawPanel", "TPanel", 0, 64, 90, 34)) +
               FControlKindElements::Window("U", 240, 360,
                                            element("HtmlCtrl", "UPage", 0, 0, 96, 60) +
                                                element("MultiSellItemInfo", "UInfo", 100, 0, 96, 48) +
                                                element("MUltiSellNeededItem", "UNeeded", 100, 50, 96, 48)) +
               // A window "V" with a title bar whose title is a game's string.
               "  <Window frame=\"true\" title=\"5103\">\n    <DefaultProperty name=\"V\"><Size><AbsoluteSize "
               "width=\"120\" height=\"40\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"460\" "
               "offsetY=\"480\"/></DefaultProperty>\n    <Frame size=\"Big\" direction=\"Top\" exitbutton=\"true\"/>\n"
               "  </Window>\n"
               "</QxUI>\n";
    }

    // A window "E" of text inputs and a combo box, and an empty window "H" that the page's form
    // controls are put in at run time, both away from where the mouse goes.
    static std::string EditControlsDocument() {
        const auto place = [](const char* name, int w, int h, int x, int y) {
            return std::string("<DefaultProperty name=\"") + name + "\"><Size><AbsoluteSize width=\"" +
                   std::to_string(w) + "\" height=\"" + std::to_string(h) +
                   "\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"" + std::to_string(x) +
                   "\" offsetY=\"" + std::to_string(y) + "\"/></DefaultProperty>";
        };
        const std::string edits =
            "    <EditBox>" + place("EEdit", 80, 17, 4, 4) + "</EditBox>\n" +
            "    <EditBox editBoxType=\"Password\">" + place("EPassword", 80, 17, 4, 24) + "</EditBox>\n" +
            "    <EditBox editBoxType=\"Number\" maxLength=\"12\">" + place("ENumber", 80, 17, 4, 44) + "</EditBox>\n" +
            "    <EditBox>" + place("EHint", 80, 17, 4, 64) + "</EditBox>\n" +
            "    <MultiEdit>" + place("EMulti", 96, 40, 96, 4) + "</MultiEdit>\n" +
            "    <ComboBox>" + place("ECombo", 80, 21, 96, 50) +
            "<ComboItem text=\"Low\" reserved=\"1\"/><ComboItem sysstring=\"1103\" reserved=\"2\"/>"
            "<ComboItem text=\"High\" reserved=\"3\"/></ComboBox>\n";
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QxUI xmlns=\"urn:kwindow:interface\">\n" +
               FControlKindElements::Window("E", 460, 240, edits) + FControlKindElements::Window("H", 680, 240, "") +
               "</QxUI>\n";
    }

    KtWnd* Find(const char* name) { return Console->FindXMLControl(FString::FromUtf8(name)); }
    KtWnd* Find(const std::string& name) { return Find(name.c_str()); }
    KtListBox* List(INT w) { return dynamic_cast<KtListBox*>(Find(Mixed(w, FMixedControlsInterface::ListControl))); }
    KtItemWnd* Grid(INT w) { return dynamic_cast<KtItemWnd*>(Find(Mixed(w, FMixedControlsInterface::GridControl))); }
    KtProgressCtrl* Progress(INT w) {
        return dynamic_cast<KtProgressCtrl*>(Find(Mixed(w, FMixedControlsInterface::ProgressControl)));
    }
    template <class T> T* Kind(const char* kind) { return dynamic_cast<T*>(Find(std::string("R.RKind") + kind)); }
    static std::string Mixed(INT w, INT c) {
        return "X" + std::to_string(w) + ".X" + std::to_string(w) + "C" + std::to_string(c);
    }

    void Move(INT x, INT y) {
        World->Viewport->MouseX = (FLOAT)x;
        World->Viewport->MouseY = (FLOAT)y;
        Console->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    }

    // What changes before frame f is painted.
    void Act(INT f) {
        // The mouse sweeps over the grid and the sample's windows.
        const INT x = (f * 17) % 220, y = (f * 7) % 90;
        Move(x, y);
        if (f % 7 == 3) Console->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        if (f % 7 == 4) Console->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        if (f % 11 == 5) {
            Console->DispatchWndMsg(WM_KEYDOWN, 'A', 0);
            Console->DispatchWndMsg(WM_CHAR, 'a', 0);
            Console->DispatchWndMsg(WM_KEYUP, 'A', 0);
        }
        if (f % 5 == 0)
            if (KtTextBox* box = dynamic_cast<KtTextBox*>(Find("G1.G1C0")))
                box->SetText(FString::Printf(u"Count %d", f));
        if (f % 9 == 2)
            if (KtTextBox* box = dynamic_cast<KtTextBox*>(Find("G2.G2C4"))) box->SetTextColor(0xFF000000u + (DWORD)f);
        if (f % 6 == 1)
            if (KtBarCtrl* bar = dynamic_cast<KtBarCtrl*>(Find("G3.G3C3"))) bar->SetValue(100, f % 100);
        if (f % 8 == 6)
            if (KtTextureCtrl* tex = dynamic_cast<KtTextureCtrl*>(Find("G4.G4C2"))) tex->SetU(f % 3);
        KtWnd* moving = Find("G5");
        if (moving && f == 20) moving->HideWindow();
        if (moving && f == 30) moving->ShowWindow();
        if (moving && f == 40) moving->MoveWindow(3, 1, 0.f);
        if (KtWnd* fading = Find("G6")) {
            if (f == 45) fading->SetAlpha(100, 0.f, 1);
            if (f == 55) fading->SetAlpha(255, 0.f, 1);
        }
        if (KtWnd* child = Find("G7.G7C1")) {
            if (f == 50) child->HideWindow();
            if (f == 60) child->ShowWindow();
        }
        // The mixed grid's controls: rows arrive, the selection and the scroll move, a bar runs
        // and stops, items change in place (as packets change them) and are selected.
        if (f % 4 == 1) List(0)->AddString(*FString::Printf(u"Arrived %d", f), 0xFF00FF00u, f);
        if (f == 12) List(1)->SetSelectedRow(2);
        if (f == 24) List(1)->OnDownBtnClick();
        if (f == 36) List(1)->OnMouseWheel(MAKEWPARAM(0, 120), 0);
        if (f == 14) Progress(2)->SetProgressTime(1000);
        if (f == 15) Progress(2)->Start();
        if (f == 25) Progress(2)->Stop();
        if (f == 33) Progress(2)->SetPos(250);
        if (f % 10 == 7)
            if (KtItem* item = Grid(3)->GetItemAt(f % FMixedControlsInterface::GridItems)) item->SetItemNum(f);
        if (f == 22) Grid(4)->GetItemAt(1)->SetSelected();
        if (f == 42) Grid(4)->GetItemAt(1)->SetDisabled(1);
        if (f == 52) Grid(4)->ClearSelect();
        if (KtWnd* grid = Find("G8")) {
            if (f == 65) grid->SetWindowSize(30.f, 20.f);
            if (f == 70) grid->SetWindowSize(48.f, 24.f);
        }
        // Every window of the interface shown for a while, then the sample's own state again.
        if (KtWnd* rootWnd = Console->GetRootWnd()) {
            TArray<KtWnd*> windows;
            rootWnd->GetChildren(windows);
            // Shown, the pawn viewer's pages lie under the sweep: a click focuses one of their
            // edit boxes, whose input method announces its change to scripts the sample lacks.
            if (f == 10) Log->ExpectLine(u"script not found ,event id : 1500");
            // The credit roll is left out: shown outside its state it ends at once and goes
            // back to the login screen.
            if (f == 10)
                for (KtWnd* w : windows)
                    if (w != Console->GetConsoleWnd()->GetCreditWnd()) w->ShowWindow();
            if (f == 80)
                for (INT i = 0; i < windows.Num(); i += 2) windows(i)->HideWindow();
        }
    }

    FRun Paint(UBOOL cache) { return Paint(cache, Frames, [this](INT f) { Act(f); }); }

    FRun Paint(UBOOL cache, INT frames, const FAct& act) {
        FRun run;
        // The debug window stamps its lines with the wall clock: both runs see the same time.
        appSetFakeSystemTime(2026, 12, 1, 28, 8, 0, 0, 0);
        InstallSample();
        Start();
        EXPECT_EQ(FMixedControlsInterface::Fill(MixedWindows, "X", [this](const std::string& n) { return Find(n); }),
                  MixedWindows);
#define CONTROL_KIND(Element, Record, Control, Handle, ByName) \
    EXPECT_NE(Find("K.KKind" #Element), nullptr) << #Element;
#include "ControlKinds.def"
#undef CONTROL_KIND
        KtWndPaintCache& paintCache = Console->GetWndMain()->GetPaintCache();
        paintCache.SetEnabled(cache);
        paintCache.SetVerifyMarks(cache);
        for (INT f = 0; f < frames; ++f) {
            act(f);
            World->Canvas->ClearCalls();
            Console->Tick(1.f / 60.f);
            Console->ConsolePostRender(World->Canvas);
            std::vector<std::string> lines;
            for (const FString& line : World->Canvas->Describe()) lines.push_back(line.ToUtf8());
            run.Frames.push_back(std::move(lines));
            run.ReplayedIn.push_back(paintCache.GetReplayed());
            run.Replayed += paintCache.GetReplayed();
            run.ReplayedByMarks += paintCache.GetReplayedByMarks();
            if (f > 0) run.RecordedAfterFirst += paintCache.GetRecorded();
            run.InnerReplayed += paintCache.GetInnerReplayed();
            if (f > 0) run.InnerRecordedAfterFirst += paintCache.GetInnerRecorded();
        }
        run.MarkMisses = paintCache.GetMarkMisses();
        return run;
    }

    // The changes made two quiet frames apart (the third frame after the last change, or after
    // the set-up at frame 0), painted with the cache off, then in a fresh world (install first
    // in each) with it on: before each change some window replayed, each change that shows
    // changed the live frame, no mark was missed and both runs painted the same.
    template <class C>
    void ExpectChangesEveryThirdFrame(const std::vector<C>& changes, const std::function<void()>& install,
                                      const std::function<void()>& setUp) {
        const auto at = [](size_t i) { return (INT)(3 + 3 * i); };
        const FAct act = [&](INT f) {
            if (f == 0) setUp();
            for (size_t i = 0; i < changes.size(); ++i)
                if (f == at(i)) changes[i].Apply();
        };
        const INT frames = at(changes.size());
        install();
        const FRun live = Paint(0, frames, act);
        TearDown();
        SetUp();
        install();
        const FRun cached = Paint(1, frames, act);
        for (size_t i = 0; i < changes.size(); ++i) {
            const INT f = at(i);
            EXPECT_GT(cached.ReplayedIn[(size_t)f - 1], 0) << changes[i].Name;
            if (changes[i].Shows) {
                EXPECT_NE(live.Frames[(size_t)f], live.Frames[(size_t)f - 1]) << changes[i].Name;
            }
        }
        EXPECT_EQ(cached.MarkMisses, 0);
        ExpectSameFrames(live, cached);
    }
    // A change made after quiet frames, for the tests of kinds that replay.
    struct FShownChange {
        const char* Name;
        std::function<void()> Apply;
        bool Shows = true;     // the paint shows it (else only the key tells)
        bool Hovered = false;  // the mouse was on the kind before it: its window painted every frame
    };
    // Before each change (made at frame at(i)) every window that replays when all is quiet
    // replayed (quiet of them), and each change that shows changed the live frame.
    static void ExpectChangesShown(const FRun& live, const FRun& cached, const std::vector<FShownChange>& changes,
                                   INT (*at)(size_t), INT quiet) {
        for (size_t i = 0; i < changes.size(); ++i) {
            const INT f = at(i);
            if (!changes[i].Hovered) {
                EXPECT_EQ(cached.ReplayedIn[(size_t)f - 1], quiet) << changes[i].Name;
            }
            if (changes[i].Shows) {
                EXPECT_NE(live.Frames[(size_t)f], live.Frames[(size_t)f - 1]) << changes[i].Name;
            }
        }
    }
    // Three quiet frames before each change: a change of a tree's height is painted, then the
    // tree control takes the new scroll height in its paint, then the window is recorded.
    static INT EveryFourth(size_t i) { return (INT)(4 + 4 * i); }
    // The set-up at frame 0, each change at its frame (EveryFourth), and the test's own steps.
    static FAct ChangesAt(const std::vector<FShownChange>& changes, const std::function<void()>& setUp, const FAct& own) {
        return [&changes, setUp, own](INT f) {
            if (f == 0) setUp();
            for (size_t i = 0; i < changes.size(); ++i)
                if (f == EveryFourth(i)) changes[i].Apply();
            own(f);
        };
    }
    // The frames painted with the cache off, then, in a fresh world, with it on.
    std::pair<FRun, FRun> PaintBoth(INT frames, const FAct& act) {
        FRun live = Paint(0, frames, act);
        TearDown();
        SetUp();
        FRun cached = Paint(1, frames, act);
        return {std::move(live), std::move(cached)};
    }

    // Two runs of the same frames and changes, with the cache off and on: the same operations.
    void ExpectSameFrames(const FRun& live, const FRun& cached) {
        ASSERT_EQ(live.Frames.size(), cached.Frames.size());
        for (size_t f = 0; f < live.Frames.size(); ++f) {
            ASSERT_GT(live.Frames[f].size(), 0u) << "frame " << f;
            ASSERT_EQ(live.Frames[f].size(), cached.Frames[f].size()) << "frame " << f;
            for (size_t i = 0; i < live.Frames[f].size(); ++i)
                ASSERT_EQ(live.Frames[f][i], cached.Frames[f][i]) << "frame " << f << ", operation " << i;
        }
    }
};

TEST_F(PaintCacheDifferentialTest, FramesPaintTheSameWithTheCacheAsWithout) {
    const FRun live = Paint(0);
    EXPECT_EQ(live.Replayed, 0);
    // A fresh world for the second run, as the first was made.
    TearDown();
    SetUp();
    const FRun cached = Paint(1);
    // The cache took part: windows were replayed, and changes made windows record again.
    EXPECT_GT(cached.Replayed, Frames * GridWindows / 2);
    EXPECT_GT(cached.RecordedAfterFirst, 0);
    // Most replays were allowed by the marks alone, and no key differed from what they said.
    EXPECT_GT(cached.ReplayedByMarks, cached.Replayed / 2);
    EXPECT_EQ(cached.MarkMisses, 0);
    ExpectSameFrames(live, cached);
    appClearFakeSystemTime();
}

// Each setter whose change a paint shows marks the window: after the windows were replayed, the
// change is made and the next frame must paint it (the same as without the cache), and the
// whole key must agree with the marks. A change that no paint shows still changes the key.
TEST_F(PaintCacheDifferentialTest, EachMarkingSetterShowsInTheNextFrame) {
    struct FChange {
        const char* Name;
        bool Shows;  // the paint shows it (else only the key tells)
        std::function<void()> Apply;
    };
    const auto find = [this](const char* n) { return Find(n); };
    const auto box = [this](const char* n) { return dynamic_cast<KtTextBox*>(Find(n)); };
    const auto button = [this](const char* n) { return dynamic_cast<KtButton*>(Find(n)); };
    const auto texture = [this](const char* n) { return dynamic_cast<KtTextureCtrl*>(Find(n)); };
    const auto bar = [this](const char* n) { return dynamic_cast<KtBarCtrl*>(Find(n)); };
    // A selected item with a tooltip line: a dragged item draws its tooltip in its cell.
    const auto selectWithTooltip = [](KtItemWnd* grid, INT i, const TCHAR* text) {
        KtItem* item = grid->GetItemAt(i);
        item->SetSelected();
        KtDrawItem* line = new KtDrawItem;
        line->m_nKind = KtDrawItem::KIND_Text;
        line->m_strText = text;
        item->GetTooltipInfo().AddDrawItem(line);
    };
    const auto drag = [this](KtItemWnd* grid, INT i) {
        KtItem* item = grid->GetItemAt(i);
        Console->SetDragDropState(KConsoleServices::DDS_Item, item, item->GetIconTexture(), grid);
    };
    const std::vector<FChange> changes = {
        {"hide", true, [=] { find("G1.G1C0")->HideWindow(); }},
        {"show", true, [=] { find("G1.G1C0")->ShowWindow(); }},
        {"style", true, [=] { find("G1.G1C1")->RemoveWindowStyle(KWS_VISIBLE); }},
        {"enable", false, [=] { find("G1.G1C5")->SetEnable(0); }},
        {"alpha", true, [=] { find("G2")->SetAlpha(100, 0.f, 1); }},
        {"move", true, [=] { find("G2.G2C2")->MoveWindow(1, 1, 0.f); }},
        {"move window", true, [=] { find("G3")->MoveWindow(2, 0, 0.f); }},
        {"size", true, [=] { find("G2.G2C3")->SetWindowSize(20.f, 10.f); }},
        {"leave state", true, [=] { find("G3.G3C0")->ExitState(); }},
        {"enter state", true, [=] { find("G3.G3C0")->EnterState(); }},
        {"to the head", true, [=] { find("G3")->SetHeadWindow(find("G3.G3C9")->GetHandle()); }},
        {"frame size", false, [=] { find("G4")->SetFrameSize(1); }},
        {"text", true, [=] { box("G4.G4C0")->SetText(u"Changed"); }},
        {"text colour", true, [=] { box("G4.G4C4")->SetTextColor(0xFF102030u); }},
        {"align", false, [=] { box("G4.G4C8")->SetAlign(KtTextBox::Align_Right); }},
        {"button state", true, [=] { button("G5.G5C1")->SetState(KtButton::BS_Pushed); }},
        {"button name", true, [=] { button("G5.G5C5")->SetButtonName(FString(u"Go")); }},
        {"text offset", true, [=] { button("G5.G5C5")->SetTextOffset(2, 1); }},
        {"foreground", true, [=] { button("G5.G5C9")->SetForeground(u"Default.BlackTexture"); }},
        {"texture u", true, [=] { texture("G6.G6C2")->SetU(2); }},
        {"texture v", true, [=] { texture("G6.G6C2")->SetV(3); }},
        {"texture size", true, [=] { texture("G6.G6C6")->SetTextureSize(2, 2); }},
        {"texture alpha", true, [=] { texture("G6.G6C6")->SetTextureAlpha(40); }},
        {"texture kind", true, [=] { texture("G6.G6C6")->SetTextureCtrlType(KtTextureCtrl::TYPE_Tile); }},
        {"texture", true, [=] { texture("G7.G7C2")->SetTexture(FString(u"Default.BlackTexture")); }},
        {"bar value", true, [=] { bar("G7.G7C3")->SetValue(100, 50); }},
        {"bar clear", true, [=] { bar("G7.G7C3")->Clear(); }},
        {"list row", true, [this] { List(0)->AddString(u"One more", 0xFF808080u, 0); }},
        {"list selection", true, [this] { List(1)->SetSelectedRow(1); }},
        {"list scroll", true, [this] { List(1)->OnDownBtnClick(); }},
        {"list text offset", true, [this] { List(1)->SetTextOffset(3, 1); }},
        {"list clear", true, [this] { List(2)->Clear(); }},
        {"progress time", false, [this] { Progress(0)->SetProgressTime(500); }},
        {"progress position", true, [this] { Progress(0)->SetPos(100); }},
        {"progress reset", true, [this] { Progress(0)->Reset(); }},
        // The items' drawn fields, through each path that changes an item a grid shows.
        {"item count", true, [this] { Grid(3)->GetItemAt(1)->SetItemNum(77); }},
        {"item count shown", true, [this] { Grid(3)->GetItemAt(2)->SetShowCount(1); }},
        {"item disabled", true, [this] { Grid(3)->GetItemAt(3)->SetDisabled(1); }},
        {"item locked", true, [this] { Grid(3)->GetItemAt(4)->SetLock(1); }},
        {"item icon", true, [this] { Grid(3)->GetItemAt(0)->SetIconTexture(nullptr); }},
        {"item fore texture", true, [this] { Grid(3)->GetItemAt(5)->SetForeTexture(KtObject::LoadTexture(u"Default.GrayTexture", 1)); }},
        {"item icon loaded", true, [this] {
             KtItem* item = Grid(3)->GetItemAt(6);
             KtCopyItemText(item->IconName, u"Default.BlackTexture");
             item->LoadIconTex(1);
         }},
        {"item selected", true, [this] { Grid(3)->GetItemAt(7)->SetSelected(); }},
        {"selection cleared", true, [this] { Grid(3)->ClearSelect(); }},
        {"item cleared", true, [this] { Grid(4)->GetItemAt(2)->Clear(); }},
        {"item set from a record", true, [this] {
             KtItemInfo info;
             info.ItemNum = 5;
             info.ShowCount = 1;
             KtCopyItemText(info.IconName, u"Default.GrayTexture");
             info.LoadIconTex(1);
             Grid(4)->GetItemAt(2)->Init(info);
         }},
        {"item copied", true, [this] { Grid(4)->GetItemAt(3)->CopyItem(*Grid(4)->GetItemAt(2)); }},
        {"item replaced", true, [this] {
             FItemInfo info;
             info.ItemNum = 9;
             info.ShowCount = true;
             info.IconName = u"Default.BlackTexture";
             Grid(4)->SetItem(4, info);
         }},
        {"replaced item's count", true, [this] { Grid(4)->GetItemAt(4)->SetItemNum(10); }},
        {"items swapped", true, [this] { Grid(4)->SwapItems(0, 1); }},
        {"item added", true, [this] {
             for (INT i = 0; i < 3; ++i) {
                 KtItemInfo info;
                 info.ItemNum = 20 + i;
                 info.ShowCount = 1;
                 KtCopyItemText(info.IconName, u"Default.GrayTexture");
                 Grid(5)->AddItem(info);
             }
         }},
        {"grid scrolled", true, [this] { Grid(5)->OnDownBtnClick(); }},
        {"grid wheel", true, [this] { Grid(5)->OnMouseWheel(MAKEWPARAM(0, 120), 0); }},
        {"grid scroll bar", true, [this] { Grid(5)->OnScrollMove(1); }},
        {"added item's count", true, [this] { Grid(5)->GetItemAt(9)->SetItemNum(99); }},
        {"item removed", true, [this] { Grid(5)->DeleteItem(0); }},
        {"grid rows", true, [this] { Grid(5)->SetRow(1); }},
        {"grid offset", true, [this] { Grid(2)->SetOffset(2, 1); }},
        {"grid faded", true, [this] { Grid(2)->SetFaded(1); }},
        {"grid background", true, [this] { Grid(2)->SetBackgroundTexture(u"Default.GrayTexture", 16, 16); }},
        {"grid unselected", true, [this] { Grid(2)->SetUnselectedTexture(u"Default.BlackTexture", 8, 8); }},
        {"grid disabled texture", true, [this] {
             Grid(3)->SetDisableTex(u"Default.WhiteTexture");
         }},
        {"grid cleared", true, [this] { Grid(1)->Clear(); }},
        // The other kinds that replay, in the window "R".
        {"check box checked", true, [this] { Kind<KtCheckBox>("CheckBox")->SetChecked(1); }},
        {"check box clicked", true, [this] { Kind<KtCheckBox>("CheckBox")->OnLButtonDown(0, 0); }},
        {"check box disabled", true, [this] { Kind<KtCheckBox>("CheckBox")->SetEnable(0); }},
        {"radio button clicked", true, [this] { Kind<KtRadioButton>("RadioButton")->OnLButtonDown(0, 0); }},
        {"effect blink", true, [this] { Kind<KtEffectButton>("EffectButton")->OnTimer(KtEffectButton::BlinkTimerID); }},
        {"status bar points", true, [this] { Kind<KtStatusBarCtrl>("StatusBar")->SetPoint(30, 100); }},
        {"status bar percent", true, [this] { Kind<KtStatusBarCtrl>("StatusBar")->SetPointPercent(40, 20, 80); }},
        {"status bar regen", false, [this] { Kind<KtStatusBarCtrl>("StatusBar")->SetRegenInfo(4000, 3, 6.f); }},
        {"slider tick", true, [this] { Kind<KtSliderCtrl>("SliderCtrl")->SetCurrentTick(2); }},
        {"name", true, [this] {
             Kind<KtNameCtrl>("NameCtrl")->SetNameData(u"Wren", KtNameCtrl::KIND_Plain, KtNameCtrl::ALIGN_Left, 0xFFFFFFFFu);
         }},
        {"name centred", true, [this] {
             Kind<KtNameCtrl>("NameCtrl")->SetNameData(u"Wren", KtNameCtrl::KIND_Plain, KtNameCtrl::ALIGN_Center, 0xFFFFFFFFu);
         }},
        {"status icon added", true, [this] {
             KtStatusIconCtrl* icons = Kind<KtStatusIconCtrl>("StatusIconCtrl");
             icons->AddRow(0);
             for (INT seconds : {40, 45}) {
                 FStatusIconInfo info;
                 info.IconName = u"Default.GrayTexture";
                 info.Size = 8;
                 info.Reserved = seconds;
                 info.ShowTooltip = true;
                 icons->AddCol(0, info);
             }
         }},
        // The countdown before any icon is in its last 30 seconds: those blink by the control's
        // own timer, which repaints it.
        {"status icon countdown", true, [this] {
             Kind<KtStatusIconCtrl>("StatusIconCtrl")->OnTimer(KtStatusIconCtrl::TIMER_Countdown);
         }},
        {"status icon set", true, [this] {
             FStatusIconInfo info;
             info.IconName = u"Default.BlackTexture";
             info.Size = 8;
             info.Reserved = 20;
             info.ShowTooltip = true;
             Kind<KtStatusIconCtrl>("StatusIconCtrl")->SetItem(0, 1, info);
         }},
        {"status icon blink", true, [this] { Kind<KtStatusIconCtrl>("StatusIconCtrl")->OnTimer(KtStatusIconCtrl::TIMER_Blink); }},
        {"status icon removed", true, [this] { Kind<KtStatusIconCtrl>("StatusIconCtrl")->DelItem(0, 1); }},
        {"quick slot outline", true, [this] { Kind<KtShortcutItemWnd>("ShortcutItemWindow")->SetAlwaysShowOutline(1); }},
        {"quick slot state", false, [this] { Kind<KtShortcutItemWnd>("ShortcutItemWindow")->SetState(KtButton::BS_Pushed); }},
        // What the console holds: the item being dragged and the toggle skills that are on.
        {"item selected for a drag", true, [=, this] { selectWithTooltip(Grid(0), 1, u"3"); }},
        {"item dragged", true, [=, this] { drag(Grid(0), 1); }},
        {"drag ended", true, [this] { Console->SetDragDropState(KConsoleServices::DDS_None, nullptr, nullptr, nullptr); }},
        // A grid without toggle skills or cool times reads only the drag state, by its number.
        {"item of a plain grid selected for a drag", true, [=, this] { selectWithTooltip(Grid(2), 0, u"4"); }},
        {"item of a plain grid dragged", true, [=, this] { drag(Grid(2), 0); }},
        {"another grid's item dragged", true, [=, this] { drag(Grid(3), 0); }},
        {"plain grid's item dragged again", true, [=, this] { drag(Grid(2), 0); }},
        {"plain grid's drag ended", true, [this] {
             Console->SetDragDropState(KConsoleServices::DDS_None, nullptr, nullptr, nullptr);
         }},
        {"toggle on", true, [this] {
             KtItem* buff = ConstructObject<KtItem>();
             buff->ClassID = ToggleSkill;
             Console->GetDataManager()->BuffAddList(buff);
         }},
        {"toggle off", true, [this] { Console->GetDataManager()->BuffClearList(); }},
        // The login screen's own windows: the login window's steps and the message bar's texts.
        // The card-key step; its prompt is not among this world's system messages, which post a
        // notice to the chat for it once in the step.
        {"card key step", true, [this] {
             Log->ExpectLine(u"script not found ,event id : 540");
             Console->GetConsoleWnd()->GetAuthWnd()->SetCardKeyMode(3, 7);
         }},
        {"account step", true, [this] { Console->GetConsoleWnd()->GetAuthWnd()->ClearCardKeyMode(); }},
        {"message bar text", true, [this] { Console->GetConsoleWnd()->GetMessageWnd()->SetMessageText(u"Realm busy"); }},
        {"message bar message", true, [this] { Console->GetConsoleWnd()->GetMessageWnd()->SetMessage(1186); }},
        {"message bar text again", true, [this] { Console->GetConsoleWnd()->GetMessageWnd()->SetMessageText(u"Wait"); }},
        {"message bar cleared", true, [this] { Console->GetConsoleWnd()->GetMessageWnd()->Clear(); }},
        // Last: its window paints every frame while the glow runs.
        {"effect started", true, [this] { Kind<KtEffectButton>("EffectButton")->StartEffect(); }},
    };
    // A toggle skill in the first grid, whose mark shows while the console holds its buff.
    const auto setUp = [this] {
        FGameDataBuilder(*GQxGameData).Skill(ToggleSkill, 1, u"Ward", u"Default.GrayTexture");
        GQxGameData->Skills.Find(FQxGameData::MakeKey(ToggleSkill, 1))->OperateType = 3;
        KtItemInfo info;
        info.ClassID = ToggleSkill;
        info.Level = 1;
        info.ItemSubType = KtItemWnd::SUBTYPE_Skill;
        KtCopyItemText(info.IconName, u"Default.GrayTexture");
        Grid(0)->AddItem(info);
        // A name asks the scripts for its tooltip, and no script listens here.
        Log->ExpectLine(u"script not found ,event id : 2920");
        // Boxes whose looks are textures that the interface has.
        for (KtCheckBox* box : {Kind<KtCheckBox>("CheckBox"), static_cast<KtCheckBox*>(Kind<KtRadioButton>("RadioButton"))})
            box->SetTexture(u"Default.WhiteTexture", u"Default.GrayTexture", u"Default.BlackTexture", u"Default.ChatBack");
    };
    // Two quiet frames before each change: one records what the last change painted, one
    // replays it; the change comes before the third.
    ExpectChangesEveryThirdFrame(changes, [] {}, setUp);
    appClearFakeSystemTime();
}

// A window that changes again and again: once it has been recorded, each change repaints the
// control that changed while its unchanged controls replay their own recordings, and the frames
// stay those painted without the cache, through changes that move what the controls after the
// changed one start from (a text of two lines, a hidden or reordered control), changes of the
// window itself (moved, faded) with its controls unchanged, and a control destroyed.
TEST_F(PaintCacheDifferentialTest, ChangedWindowsReplayTheirUnchangedControls) {
    const auto box = [this](const char* n) { return dynamic_cast<KtTextBox*>(Find(n)); };
    const FAct act = [=, this](INT f) {
        if (f % 2 == 1 && f < 34)
            if (KtTextBox* b = box("G9.G9C0"))
                b->SetText(f % 4 == 3 ? FString::Printf(u"Two\\nlines %d", f) : FString::Printf(u"Count %d", f));
        KtWnd* window = Find("G9");
        if (!window) return;
        if (f == 6) Find("G9.G9C1")->HideWindow();
        if (f == 10) Find("G9.G9C1")->ShowWindow();
        if (f == 14) window->MoveWindow(2, 1, 0.f);
        if (f == 18) box("G9.G9C8")->SetTextColor(0xFF405060u);
        if (f == 22) window->SetAlpha(120, 0.f, 1);
        if (f == 26) window->SetHeadWindow(Find("G9.G9C9")->GetHandle());
        if (f == 30) window->SetFrameSize(1);
        if (f == 34) delete Find("G9.G9C4");
        // The mixed window's list takes rows while its grid's items change.
        if (f % 3 == 0) List(0)->AddString(*FString::Printf(u"Row %d", f), 0xFF00FF00u, f);
        if (f % 6 == 3)
            if (KtItem* item = Grid(0)->GetItemAt(f % FMixedControlsInterface::GridItems)) item->SetItemNum(f);
    };
    const auto [live, cached] = PaintBoth(40, act);
    EXPECT_GT(cached.InnerReplayed, 0);
    EXPECT_GT(cached.InnerRecordedAfterFirst, 0);
    EXPECT_EQ(cached.MarkMisses, 0);
    ExpectSameFrames(live, cached);
    appClearFakeSystemTime();
}

// The trees and the draw panel replay while nothing they draw changes, and every path that
// changes what they draw shows in the next frame: the script-filled tree's nodes, items, texts,
// expanded states, clicks, the mouse over a node, scrolling and resizing; the native tree's
// items, labels, icons, selection and scrolling; the panel's items and the game's strings that
// it shows by number (read each frame, no mark reports them).
TEST_F(PaintCacheDifferentialTest, TreesAndDrawPanelsReplayUntilWhatTheyDrawChanges) {
    KtXMLTreeCtrl* xml = nullptr;
    KtTreeCtrl* plain = nullptr;
    KtDrawPanel* panel = nullptr;
    KtTVItem* plainRoot = nullptr;
    const auto node = [](const TCHAR* name, bool button) {
        FXMLTreeNodeInfo info;
        info.strName = name;
        info.OffsetX = 4;
        if (button) {
            info.HasButton = 1;
            info.ButtonValue1 = info.ButtonValue2 = 8;
            info.ButtonTexture1 = u"Default.GrayTexture";
            info.ButtonTexture2 = u"Default.WhiteTexture";
            info.ButtonTexture3 = u"Default.BlackTexture";
            info.ButtonTexture4 = u"Default.ChatBack";
        }
        return info;
    };
    const auto text = [](const TCHAR* t, INT id = 0, bool newLine = false) {
        FXMLTreeNodeItemInfo item;
        item.eType = 1;
        item.Text = t;
        item.SysStringID = id;
        item.bLineBreak = newLine;
        return item;
    };
    const auto picture = [](INT w, INT h) {
        FXMLTreeNodeItemInfo item;
        item.eType = 2;
        item.Width = w;
        item.Height = h;
        item.Texture = u"Default.GrayTexture";
        item.Texture2 = u"Default.BlackTexture";
        item.Texture3 = u"Default.WhiteTexture";
        return item;
    };
    const auto label = [](const TCHAR* t) {
        KtTVItemInfo info;
        info.SetLabel(t);
        info.m_rcIcon.width = info.m_rcIcon.height = 12.f;
        info.m_rcLabel.width = 70.f;
        info.m_rcLabel.height = 12.f;
        info.m_rcButton.width = info.m_rcButton.height = 6.f;
        info.m_pOpenButton = KtObject::LoadTexture(u"Default.WhiteTexture", 1);
        info.m_pShutButton = KtObject::LoadTexture(u"Default.GrayTexture", 1);
        return info;
    };
    const auto drawText = [](const TCHAR* t, INT id = 0, const TCHAR* param = u"") {
        FDrawItemInfo info;
        info.eType = 1;
        info.Text = t;
        info.SysStringID = id;
        info.bLineBreak = true;
        info.Param = param;
        return info;
    };
    const auto pictureItem = [](INT w) {
        FDrawItemInfo info;
        info.eType = 2;
        info.Width = w;
        info.Height = 6;
        info.Texture = u"Default.GrayTexture";
        return info;
    };
    // A point inside the node's rectangle of the last paint, in screen coordinates.
    const auto onNode = [&](const TCHAR* name) {
        KtXMLTree* tree = xml->GetTree();
        const KtXMLTreeNode* n = tree->FindNode(name);
        return MAKELPARAM(tree->GetRect().X() + n->rect.X() + 1, tree->GetRect().Y() + n->rect.Y() + 1);
    };
    const auto onItem = [&](const KtTVItem* item) {
        KtTree* tree = plain->GetTree();
        return MAKELPARAM(tree->GetRect().X() + item->m_rcLabel.X() + 2, tree->GetRect().Y() + item->m_rcLabel.Y() + 2);
    };
    const auto setUp = [&] {
        FGameDataBuilder(*GQxGameData).SystemString(5101, u"Bound").SystemString(5102, u"Stored");
        xml = dynamic_cast<KtXMLTreeCtrl*>(Find("T.TXmlTree"));
        panel = dynamic_cast<KtDrawPanel*>(Find("T.TPanel"));
        ASSERT_TRUE(xml && panel);
        xml->InsertNode(u"", node(u"Quest", false));
        xml->InsertNodeItem(u"Quest", text(u"Journal"));
        for (const TCHAR* n : {u"Main", u"Side", u"Daily"}) {
            xml->InsertNode(u"Quest", node(n, true));
            xml->InsertNodeItem(FString(u"Quest.") + n, picture(10, 10));
            xml->InsertNodeItem(FString(u"Quest.") + n, text(n, 7));
        }
        xml->InsertNode(u"Quest.Main", node(u"Step", false));
        xml->InsertNodeItem(u"Quest.Main.Step", text(u"Find the well keeper by the old mill", 0, true));
        plain = KtProbeWnd::PlaceTestWnd(ConstructObject<KtTreeCtrl>(), "TPlainTree", 100, 0, 96, 60, KWS_VISIBLE,
                                         Find("T"));
        ASSERT_TRUE(plain && plain->GetTree());
        const KtTVItemInfo root = label(u"Friends");
        plainRoot = plain->GetTree()->InsertItem(&root, nullptr);
        plainRoot->Expand();
        for (const TCHAR* n : {u"Aldo", u"Brin", u"Cora", u"Dane"}) {
            const KtTVItemInfo info = label(n);
            plain->GetTree()->InsertItem(&info, plainRoot);
        }
        panel->InsertDrawItem(drawText(u"Sword of dawn"));
        panel->InsertDrawItem(pictureItem(20));
        panel->InsertDrawItem(drawText(u"", 5101));
    };
    const std::vector<FShownChange> changes = {
        {"xml node inserted", [&] { xml->InsertNode(u"Quest", node(u"Guild", true)); }},
        {"xml item inserted", [&] { xml->InsertNodeItem(u"Quest.Guild", text(u"Guild orders")); }},
        {"xml item text", [&] { xml->SetNodeItemText(u"Quest.Side", 7, u"Side tasks"); }},
        {"xml node expanded", [&] { xml->SetExpandedNode(u"Quest.Main", 1); }},
        {"xml scrolled down", [&] { xml->OnDownBtnClick(); }},
        {"xml wheel", [&] { xml->OnMouseWheel(MAKEWPARAM(0, 120), 0); }},
        {"xml thumb", [&] { xml->OnScrollMove(5); }},
        {"xml thumb back", [&] { xml->OnScrollMove(0); }},
        {"xml node collapsed", [&] { xml->SetExpandedNode(u"Quest.Main", 0); }},
        {"xml node clicked", [&] { xml->GetTree()->OnLButtonDown(MK_LBUTTON, onNode(u"Quest.Side")); }},
        {"xml node deleted", [&] { xml->DeleteNode(u"Quest.Daily"); }},
        {"xml resized", [&] { xml->SetWindowSize(90.f, 56.f); }},
        {"xml remembers states", [&] { xml->GetTree()->SetSaveExpanded(1); }, false},
        {"xml mouse on a node", [&] { xml->GetTree()->OnMouseMove(0, onNode(u"Quest.Guild")); }},
        {"xml mouse away", [&] { xml->GetTree()->OnMouseMove(0, MAKELPARAM(900, 700)); }, true, true},
        {"tree item inserted", [&] {
             const KtTVItemInfo info = label(u"Esme");
             plain->GetTree()->InsertItem(&info, plainRoot);
         }},
        {"tree label", [&] { plainRoot->m_Children(0)->SetLabel(u"Aldous"); }},
        {"tree icon", [&] { plainRoot->m_Children(1)->SetIcon(KtObject::LoadTexture(u"Default.BlackTexture", 1)); }},
        {"tree child added", [&] {
             KtTVItem* child = new KtTVItem(-1);
             static_cast<KtTVItemInfo&>(*child) = label(u"Fenn");
             child->m_pParent = plainRoot->m_Children(2);
             plainRoot->m_Children(2)->AddChildItem(child, -1);
         }, false},
        {"tree expanded", [&] { plainRoot->m_Children(2)->Expand(); }},
        {"tree scrolled", [&] { plain->OnDownBtnClick(); }},
        {"tree scrolled back", [&] { plain->OnUpBtnClick(); }},
        {"tree clicked", [&] { plain->GetTree()->OnLButtonDown(MK_LBUTTON, onItem(plainRoot->m_Children(1))); }},
        {"tree collapsed", [&] { plainRoot->m_Children(2)->Collapse(); }},
        {"tree selected", [&] { plainRoot->m_Children(3)->SetSelected(1); }},
        {"tree item deleted", [&] {
             KtTVItem* doomed = plainRoot->m_Children(0);
             plain->GetTree()->DeleteItem(doomed);
         }},
        {"panel item inserted", [&] { panel->InsertDrawItem(pictureItem(12)); }},
        // No mark reports the game's strings: the panel reads the one it shows by number each frame.
        {"panel string changed", [&] { FGameDataBuilder(*GQxGameData).SystemString(5101, u"Unbound"); }},
        {"panel cleared and filled", [&] {
             panel->Clear();
             panel->InsertDrawItem(drawText(u"Shield of dusk"));
         }},
        {"tree cleared", [&] { plain->Clear(); }},
        {"xml cleared", [&] { xml->Clear(); }},
    };
    const auto at = &EveryFourth;
    const INT hidden = at(changes.size());
    // Last: a panel whose text follows the player's items paints every frame.
    const INT live = hidden + 6;
    const FAct act = ChangesAt(changes, setUp, [&](INT f) {
        if (f == hidden) Find("T")->HideWindow();
        if (f == hidden + 3) Find("T")->ShowWindow();
        if (f == live) panel->InsertDrawItem(drawText(u"", 0, u"Type=InventoryCount ClassID=57"));
    });
    const auto [liveRun, cached] = PaintBoth(live + 4, act);
    // Before each change every window that replays when all is quiet replayed, "T" among them:
    // hidden, it takes one replay away.
    const INT quiet = cached.ReplayedIn[(size_t)at(0) - 1];
    EXPECT_EQ(cached.ReplayedIn[(size_t)hidden + 2], quiet - 1);
    ExpectChangesShown(liveRun, cached, changes, at, quiet);
    EXPECT_EQ(cached.ReplayedIn[(size_t)live - 1], quiet);
    EXPECT_EQ(cached.ReplayedIn[(size_t)live + 3], quiet - 1);
    EXPECT_EQ(cached.MarkMisses, 0);
    ExpectSameFrames(liveRun, cached);
    appClearFakeSystemTime();
}

// The text inputs and the combo box replay while nothing they draw changes, and every way their
// looks change shows in the next frame as it does without the cache: typing, deleting, caret
// moves, selections, compositions, the show start scrolling, password and number fields, focus,
// the caret's blink, enabling, and the combo box's list; the page's form controls the same. A
// composition paints its window every frame while it lasts, and the window replays again after.
TEST_F(PaintCacheDifferentialTest, TextInputsAndComboBoxesShowEveryChange) {
    struct FChange {
        const char* Name;
        bool Shows;  // the paint shows it (else only the key tells)
        std::function<void()> Apply;
        // A window hidden by the change that was replayed in the frame before (else none).
        const char* Probe = nullptr;
    };
    const auto edit = [this](const char* n) { return dynamic_cast<KtEditBox*>(Find(std::string("E.") + n)); };
    const auto multi = [this] { return dynamic_cast<KtMultiEdit*>(Find("E.EMulti")); };
    const auto combo = [this] { return dynamic_cast<KtComboBox*>(Find("E.ECombo")); };
    KtHtmlEdit* htmlEdit = nullptr;
    KtHtmlMultiEdit* htmlMulti = nullptr;
    KtHtmlComboBox* htmlCombo = nullptr;
    FImeDriver* ime = nullptr;
    const auto type = [](KtWnd* box, const char16_t* text) {
        for (const char16_t* c = text; *c; ++c) box->OnChar((WPARAM)*c, 0);
    };
    const auto key = [](KtWnd* box, INT k, INT times = 1) {
        for (INT i = 0; i < times; ++i) box->OnKeyDown((WPARAM)k, 0);
    };
    // The mouse at x in a box (and the list's row y of a combo box).
    const auto at = [](KtWnd* w, INT x, INT y) { return (LPARAM)MAKELPARAM(w->GetRect().X() + x, w->GetRect().Y() + y); };
    const std::vector<FChange> changes = {
        {"hidden", true, [this] { Find("E")->HideWindow(); }, "E"},
        {"shown", true, [this] { Find("E")->ShowWindow(); }},
        {"page controls hidden", true, [this] { Find("H")->HideWindow(); }, "H"},
        {"page controls shown", true, [this] { Find("H")->ShowWindow(); }},
        // The edit box.
        {"focus in", true, [=] { edit("EEdit")->SetFocus(); }},
        {"typing", true, [=] { type(edit("EEdit"), u"quick brown"); }},
        {"typing past the width", true, [=] { type(edit("EEdit"), u" foxes jump"); }},
        {"caret blink", true, [=] { edit("EEdit")->OnTimer(KtEditBox::CaretTimerID); }},
        {"caret blink back", true, [=] { edit("EEdit")->OnTimer(KtEditBox::CaretTimerID); }},
        {"caret left", true, [=] { key(edit("EEdit"), VK_LEFT, 3); }},
        {"caret home", true, [=] { key(edit("EEdit"), VK_HOME); }},
        {"caret right", true, [=] { key(edit("EEdit"), VK_RIGHT, 2); }},
        {"caret end", true, [=] { key(edit("EEdit"), VK_END); }},
        {"backspace", true, [=] { key(edit("EEdit"), VK_BACK, 2); }},
        {"caret left again", true, [=] { key(edit("EEdit"), VK_LEFT, 4); }},
        // Only the text after the caret changes.
        {"delete", true, [=] { key(edit("EEdit"), VK_DELETE); }},
        {"shift selection", true, [=] {
             key(edit("EEdit"), VK_SHIFT);
             key(edit("EEdit"), VK_LEFT, 2);
             edit("EEdit")->OnKeyUp(VK_SHIFT, 0);
         }},
        {"typed over the selection", true, [=] { type(edit("EEdit"), u"Z"); }},
        {"selection to the right", true, [=] {
             key(edit("EEdit"), VK_HOME);
             key(edit("EEdit"), VK_SHIFT);
             key(edit("EEdit"), VK_RIGHT, 3);
             edit("EEdit")->OnKeyUp(VK_SHIFT, 0);
         }},
        {"all selected", true, [=] { edit("EEdit")->OnLButtonDblClick(0, 0); }},
        {"mouse pressed", true, [=] {
             KtEditBox* box = edit("EEdit");
             box->OnLButtonUp(0, at(box, 30, 5));
             box->OnLButtonDown(0, at(box, 30, 5));
         }},
        {"mouse dragged", true, [=] { edit("EEdit")->OnMouseMove(0, at(edit("EEdit"), 8, 5)); }},
        {"mouse released", false, [=] { edit("EEdit")->OnLButtonUp(0, at(edit("EEdit"), 8, 5)); }},
        {"focus out", true, [=] { edit("EEdit")->ReleaseFocus(); }},
        {"click selects all", true, [=] { edit("EEdit")->OnLButtonDown(0, at(edit("EEdit"), 20, 5)); }},
        {"focus in again", true, [=] { edit("EEdit")->SetFocus(); }},
        {"show start set", true, [=] { edit("EEdit")->SetShowStartNum(2); }},
        {"highlight", true, [=] { edit("EEdit")->SetHighLight(1); }},
        {"highlight off", true, [=] { edit("EEdit")->SetHighLight(0); }},
        {"cleared", true, [=] { edit("EEdit")->Clear(); }},
        {"text added", true, [=] { edit("EEdit")->AddString(u"Pasted", 1); }},
        {"caret left in a short text", true, [=] { key(edit("EEdit"), VK_LEFT, 2); }},
        // Nothing scrolled: only the text after the caret changes.
        {"delete in a short text", true, [=] { key(edit("EEdit"), VK_DELETE); }},
        {"composition started", true, [&] {
             ASSERT_TRUE(ime->Compose(u"하"));
         }},
        {"composition changed", true, [&] { ASSERT_TRUE(ime->Compose(u"한")); }},
        {"composition ended", true, [&] { ASSERT_TRUE(ime->Result(u"한")); }},
        {"typed at once", true, [&] {
             ASSERT_TRUE(ime->Compose(u"가"));
             ASSERT_TRUE(ime->Result(u"각"));
         }},
        {"composition replays again", true, [this] { Find("E")->HideWindow(); }, "E"},
        {"shown after the composition", true, [this] { Find("E")->ShowWindow(); }},
        {"password typing", true, [=] {
             edit("EPassword")->SetFocus();
             type(edit("EPassword"), u"secret");
         }},
        {"password blink", true, [=] { edit("EPassword")->OnTimer(KtEditBox::CaretTimerID); }},
        {"number typing", true, [=] {
             edit("ENumber")->SetFocus();
             type(edit("ENumber"), u"1234567");
         }},
        {"number caret", true, [=] { key(edit("ENumber"), VK_LEFT, 2); }},
        {"made a password box", true, [=] { edit("EEdit")->SetEditType(EBT_PASSWORD); }},
        {"hint", false, [=] { edit("EHint")->SetDefaultString(FString(u"Your name")); }},
        {"caret hidden", false, [=] { edit("EHint")->SetShowCursor(0); }},
        // No caret: only the focus changes (the hint goes, the frame is the focused one).
        {"hint focused", true, [=] { edit("EHint")->SetFocus(); }},
        {"hint unfocused", true, [=] { edit("EHint")->ReleaseFocus(); }},
        {"disabled", false, [=] { edit("EEdit")->SetEnable(0); }},
        {"blink unfocused", false, [=] { edit("EEdit")->OnTimer(KtEditBox::CaretTimerID); }},
        // The multi-line edit.
        {"lines focused", true, [=] { multi()->SetFocus(); }},
        {"lines typed", true, [=] { multi()->SetString(u"first line\r\nsecond line is longer\r\nthird"); }},
        {"lines blink", true, [=] { multi()->OnTimer(KtMultiEdit::CaretTimerID); }},
        {"lines char", true, [=] { type(multi(), u"!"); }},
        {"lines enter", true, [=] { key(multi(), VK_RETURN); }},
        {"lines caret up", true, [=] { key(multi(), VK_UP, 2); }},
        {"lines caret left", true, [=] { key(multi(), VK_LEFT, 3); }},
        {"lines home", true, [=] { key(multi(), VK_HOME); }},
        {"lines end", true, [=] { key(multi(), VK_END); }},
        {"lines backspace", true, [=] { key(multi(), VK_BACK, 2); }},
        {"lines home again", true, [=] { key(multi(), VK_HOME); }},
        // Only the text after the caret changes.
        {"lines delete", true, [=] { key(multi(), VK_DELETE); }},
        {"lines scrolled down", true, [=] { multi()->OnDownBtnClick(); }},
        {"lines scrolled up", true, [=] { multi()->OnUpBtnClick(); }},
        {"lines wheel", true, [=] { multi()->OnMouseWheel(MAKEWPARAM(0, (WORD)-120), 0); }},
        {"lines slider", true, [=] { multi()->OnSliderMove(0); }},
        {"lines composition", true, [&] { ASSERT_TRUE(ime->Compose(u"가")); }},
        {"lines composition ended", true, [&] { ASSERT_TRUE(ime->Result(u"각")); }},
        {"lines typed at once", true, [&] {
             ASSERT_TRUE(ime->Compose(u"나"));
             ASSERT_TRUE(ime->Result(u"낙"));
         }},
        {"lines unfocused", false, [=] { multi()->ReleaseFocus(); }},
        {"lines cleared", true, [=] { multi()->Clear(); }},
        // The combo box.
        {"combo opened", true, [=] { combo()->OnLButtonDown(0, at(combo(), 10, 10)); }},
        {"combo hover", true, [=] { combo()->OnMouseMove(0, at(combo(), 10, 21 + 17 + 3)); }},
        {"combo hover moved", true, [=] { combo()->OnMouseMove(0, at(combo(), 10, 21 + 3)); }},
        {"combo selected", true, [=] { combo()->OnLButtonDown(0, at(combo(), 10, 21 + 3)); }},
        {"combo opened by its button", true, [=] { combo()->DispatchWndMsg(KWM_NOTIFY, KtComboBox::DropButtonID, 0); }},
        {"combo entry added while open", true, [=] { combo()->AddString(u"Extra"); }},
        {"combo closed", true, [=] { combo()->ReleaseFocus(); }},
        {"combo selection set", true, [=] { combo()->SetSelectedNum(2); }},
        {"combo disabled", true, [=] { combo()->SetEnable(0); }},
        {"combo enabled", true, [=] { combo()->SetEnable(1); }},
        {"combo cleared", true, [=] { combo()->Clear(); }},
        {"combo filled", true, [=] {
             combo()->AddString(u"Again");
             combo()->SetSelectedNum(0);
         }},
        // The same count and selection, another text.
        {"combo refilled", true, [=] {
             combo()->Clear();
             combo()->AddString(u"Other");
             combo()->SetSelectedNum(0);
         }},
        // The page's form controls.
        {"page edit focused", true, [&] { htmlEdit->SetFocus(); }},
        {"page edit typing", true, [&] { type(htmlEdit, u"page text runs long"); }},
        {"page edit blink", true, [&] { htmlEdit->OnTimer(KtEditBox::CaretTimerID); }},
        {"page edit caret", true, [&] { key(htmlEdit, VK_HOME); }},
        {"page lines focused", true, [&] { htmlMulti->SetFocus(); }},
        {"page lines typed", true, [&] { htmlMulti->SetString(u"one\r\ntwo\r\nthree\r\nfour\r\nfive"); }},
        {"page lines blink", true, [&] { htmlMulti->OnTimer(KtMultiEdit::CaretTimerID); }},
        {"page lines scrolled", true, [&] { htmlMulti->OnUpBtnClick(); }},
        {"page combo opened", true, [&] { htmlCombo->OnLButtonDown(0, at(htmlCombo, 10, 8)); }},
        {"page combo hover", true, [&] { htmlCombo->OnMouseMove(0, at(htmlCombo, 10, 17 + 17 + 3)); }},
        {"page combo selected", true, [&] { htmlCombo->OnLButtonDown(0, at(htmlCombo, 10, 17 + 17 + 3)); }},
        {"page combo list", true, [&] { htmlCombo->SetList(u"red;green;blue", u"blue"); }},
        {"page lines unfocused", false, [&] { htmlMulti->ReleaseFocus(); }},
        {"page controls replay", true, [this] { Find("H")->HideWindow(); }, "H"},
        {"inputs replay", true, [this] { Find("E")->HideWindow(); }, "E"},
    };
    const auto setUp = [&] {
        // Focusing a text input turns the input method on: UI event 1500, which no script hears.
        Log->ExpectLine(u"script not found ,event id : 1500");
        // The game window hands its messages to the interface, as the host's window does: the
        // input method's reach the focused box.
        SetGameWindowProc(KModule().GameWindow, [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            const INT answer = Console->GetWndMain()->DispatchWndMsg(m, w, l);
            return answer ? answer : DefWindowProcW(h, m, w, l);
        });
        delete ime;
        ime = new FImeDriver();
        KtWnd* host = Find("H");
        const auto add = [host](KControl* control, INT x, INT y, INT w, INT h, DWORD style) {
            control->SetPosition(x, y, (DWORD)w, (DWORD)h, 0, 0, 0);
            control->SetWindowSize((FLOAT)w, (FLOAT)h);
            if (KtWndHandle* handle = host->RegisterChildWindow(control, style)) control->SetHandle(handle);
        };
        htmlEdit = KtHtmlEdit::Make(KtHtmlEdit::ExtraTextWidth, EBT_DEFAULT);
        add(htmlEdit, 4, 4, 80, 17, KWS_VISIBLE);
        htmlMulti = ConstructObject<KtHtmlMultiEdit>();
        add(htmlMulti, 4, 28, 96, 44, KWS_VISIBLE);
        htmlCombo = ConstructObject<KtHtmlComboBox>();
        add(htmlCombo, 104, 4, 80, 17, KWS_VISIBLE);
        htmlCombo->SetList(u"one;two;three", u"two");
    };
    // Two quiet frames before each change: one records what the last change painted, one
    // replays it; the change comes before the third.
    const auto frameOf = [](size_t i) { return (INT)(3 + 3 * i); };
    const FAct act = [&](INT f) {
        if (f == 0) setUp();
        for (size_t i = 0; i < changes.size(); ++i)
            if (f == frameOf(i)) changes[i].Apply();
    };
    const INT frames = frameOf(changes.size());
    const FRun live = Paint(0, frames, act);
    SetGameWindowProc(KModule().GameWindow, nullptr);
    TearDown();
    SetUp();
    const FRun cached = Paint(1, frames, act);
    SetGameWindowProc(KModule().GameWindow, nullptr);
    delete ime;
    for (size_t i = 0; i < changes.size(); ++i) {
        const INT f = frameOf(i);
        if (changes[i].Shows) {
            EXPECT_TRUE(live.Frames[(size_t)f] != live.Frames[(size_t)f - 1]) << changes[i].Name;
        }
        // The hidden window was replayed the frame before: one replay fewer once it is gone (the
        // frame of the change also records the window painted after it, which starts from
        // another device state).
        if (changes[i].Probe) {
            EXPECT_EQ(cached.ReplayedIn[(size_t)f - 1] - cached.ReplayedIn[(size_t)f + 1], 1) << changes[i].Name;
        }
    }
    EXPECT_EQ(cached.MarkMisses, 0);
    ExpectSameFrames(live, cached);
    appClearFakeSystemTime();
}

// The minimap, the radar, the fishing view, a skill grid and a quick slot bound to a used slot,
// each alone in a top-level window: changed through every path that changes what they draw (marks
// added, removed and moved, the town map opened and closed, the view dragged and centred, the
// player's place and facing, the party's places, the quest target, the game time, cool times
// started and run out), each change shows in the next frame exactly as without the cache. While
// something of one window moves by the clock (a turning cool time, a fading message, a flash) only
// that window is painted; the others, the still map among them, replay.
TEST_F(PaintCacheDifferentialTest, MapsRadarFishingAndCoolTimesRepaintOnlyTheirOwnWindow) {
    constexpr INT TownZone = 41;
    constexpr INT GridSkill = 812;
    constexpr INT SlotSkill = 813;
    constexpr INT ItemGridItem = 814;
    constexpr INT Slot = 17;
    struct FMaps {
        KtMinimapWnd* Map = nullptr;
        KtRadarWnd* Radar = nullptr;
        KtFishViewportWnd* Fish = nullptr;
        KtSkillItemWnd* Skills = nullptr;
        KtShortcutItemWnd* Quick = nullptr;
        KtItemWnd* Items = nullptr;
        APawn* Pawn = nullptr;
        std::unique_ptr<FRecordingNetwork> Network;
        // What the map's paint does besides drawing, at each frame: the game minute it last told
        // the scripts and the tooltip it gave the first party button.
        std::vector<std::string> SideEffects;
    } m;
    // One top-level window holding one control.
    const auto host = [this](const char* name, INT x, INT y, FLOAT w, FLOAT h) {
        return KtProbeWnd::PlaceTestWnd(ConstructObject<KtWnd>(), name, x, y, w, h, KWS_VISIBLE, Console->GetRootWnd());
    };
    const auto setUp = [&] {
        for (INT i = 0; i < KtCoolTimeIcon::RotationCount; ++i)
            UTexture::Declare(*FString::Printf(u"Qx_SkillTime.Rotation_Type.cooltime%d", i), 32, 32);
        for (INT i = 1; i <= KtCoolTimeIcon::EndCount; ++i)
            UTexture::Declare(*FString::Printf(u"Qx_SkillTime.CooltimeEnd.CooltimeEnd00%d", i), 32, 32);
        // The icons made from here on find the textures.
        KtCoolTimeIcon::StaticExit();
        // No script of the sample hears the quick slot's registration, the map's events (town
        // map, world map, game time) or the end of the radar's fade.
        for (const TCHAR* id : {u"630", u"1870", u"1880", u"1890", u"80", u"2520"})
            Log->ExpectLine(FString(u"script not found ,event id : ") + id);
        FQxZoneData zone;
        zone.ZoneID = TownZone;
        zone.Min = FVector(10000, 20000, -1000);
        zone.Max = FVector(26000, 32000, 1000);
        // No button on the world map: its moves would report every change of the view.
        zone.MapButtonX = -1;
        zone.MapButtonY = 1330;
        zone.TownMapOriginX = 10000;
        zone.TownMapOriginY = 20000;
        zone.TownMapWidth = 800;
        zone.TownMapHeight = 600;
        zone.TownMapScale = 0.05f;
        zone.TownMapName = u"harbour";
        GQxGameData->Zones.AddItem(zone);
        FGameDataBuilder(*GQxGameData)
            .Skill(ToggleSkill, 1, u"Ward", u"Default.GrayTexture")
            .SystemString(1256, u"The line slackens")
            .SystemString(1261, u"It slipped away")
            .SystemString(1259, u"Reeled in")
            .SystemMsg(1664, u"Pump now")
            .SystemMsg(1665, u"Reel now");
        GQxGameData->Skills.Find(FQxGameData::MakeKey(ToggleSkill, 1))->OperateType = 3;
        m.Network = std::make_unique<FRecordingNetwork>(World->Engine);
        m.Pawn = World->SpawnPlayerPawn(7);
        m.Pawn->Location = FVector(2000.f, 3000.f, 0.f);
        World->Engine->Level->TimeOfDay = 9.0f;
        m.Map = KtProbeWnd::PlaceTestWnd(ConstructObject<KtMinimapWnd>(), "MapsMap", 0, 0, 190.f, 140.f, KWS_VISIBLE,
                                         host("MapsMapHost", 0, 300, 190.f, 140.f));
        m.Map->GetMap().SetView(600, 1250);
        m.Radar = KtProbeWnd::PlaceTestWnd(ConstructObject<KtRadarWnd>(), "MapsRadar", 0, 0, 60.f, 60.f, KWS_VISIBLE,
                                           host("MapsRadarHost", 200, 300, 60.f, 60.f));
        m.Fish = KtProbeWnd::PlaceTestWnd(ConstructObject<KtFishViewportWnd>(), "MapsFish", 0, 0, 256.f, 290.f,
                                          KWS_VISIBLE, host("MapsFishHost", 270, 300, 256.f, 290.f));
        m.Skills = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtSkillItemWnd>(6, 1, 32, 5, 3), "MapsSkills", 0, 0,
                                            239.f, 40.f, KWS_VISIBLE, host("MapsSkillsHost", 540, 300, 239.f, 40.f));
        for (INT id : {GridSkill, ToggleSkill}) {
            KtItemInfo info;
            info.ClassID = id;
            info.Level = 1;
            info.ItemType = 0;
            info.ItemSubType = KtItemWnd::SUBTYPE_Skill;
            KtCopyItemText(info.IconName, u"Default.GrayTexture");
            m.Skills->AddItem(info);
        }
        m.Quick = KtProbeWnd::PlaceTestWnd(ConstructObject<KtShortcutItemWnd>(), "MapsQuick", 0, 0, 36.f, 36.f,
                                           KWS_VISIBLE, host("MapsQuickHost", 540, 360, 36.f, 36.f));
        // The slot holds a skill that the console's cool times know.
        KtItemInfo info;
        info.ItemSubType = KtShortCutItem::TYPE_Skill;
        info.ClassID = SlotSkill;
        info.Reserved = Slot;
        info.Level = 1;
        KtCopyItemText(info.IconName, u"Default.WhiteTexture");
        Console->GetShortcutItemManager()->AddShortcutItem(info);
        Console->GetCooltimeManager()->CoolTimeAddItem(SlotSkill, KtCooltimeManager::TYPE_Skill, -1);
        ASSERT_TRUE(m.Quick->SetItem(Slot));
        ASSERT_TRUE(m.Quick->GetShortcutItem()->IsUsed());
        // An item grid that shows cool times, with an item the console's cool times know.
        m.Items = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtItemWnd>(4, 1, 0, 32, 2, 2), "MapsItems", 0, 0, 140.f,
                                           36.f, KWS_VISIBLE, host("MapsItemsHost", 600, 360, 140.f, 36.f));
        m.Items->UseCoolTime(1);
        KtItemInfo item;
        item.ClassID = ItemGridItem;
        item.ItemSubType = KtCooltimeManager::TYPE_Item;
        KtCopyItemText(item.IconName, u"Default.GrayTexture");
        m.Items->AddItem(item);
        Console->GetCooltimeManager()->CoolTimeAddItem(ItemGridItem, KtCooltimeManager::TYPE_Item, -1);
    };
    const auto party = [&](INT creature, INT x, INT y) {
        FPartyMemberMark mark;
        mark.CreatureID = creature;
        mark.X = x;
        mark.Y = y;
        m.Network->Net.PartyMemberMarks.AddItem(mark);
    };
    struct FStep {
        const char* Name;
        bool Shows;  // the paint shows it (else only the key tells)
        std::function<void()> Apply;
        // Frames after the change in which this window alone may be painted, and whether it is
        // painted in every one of them (a cool time turning by the clock).
        INT Running = 0;
        bool EveryFrame = false;
    };
    const std::vector<FStep> steps = {
        // The map: marks, the player, the party, the quest target, the view and the town map.
        {"map target added", true, [&] { m.Map->AddTargetLoc(3000, 4000, 10); }},
        {"map target out of range", false, [&] { m.Map->AddTargetLoc(-100000, 4000, 10); }},
        {"map target replaced", true, [&] {
             m.Map->DeleteTargetLoc(3000, 4000, 10);
             m.Map->AddTargetLoc(5000, 4000, 10);
         }},
        {"map target removed", true, [&] { m.Map->DeleteTargetLoc(5000, 4000, 10); }},
        {"map targets cleared", false, [&] { m.Map->Clear(); }},
        {"player moved", true, [&] { m.Pawn->Location = FVector(4000.f, 5000.f, 0.f); }},
        {"player moved within a map pixel", false, [&] { m.Pawn->Location = FVector(4001.f, 5001.f, 0.f); }},
        {"player turned", false, [&] { m.Pawn->Rotation.Yaw += 8192; }},
        {"party member placed", true, [&] {
             KtPartyMemberInfo member;
             member.SetCreatureID(300);
             member.SetName(u"Orrin");
             Console->GetDataManager()->AddPartyMember(member);
             party(300, 6000, 2000);
         }},
        {"party member moved", true, [&] { m.Network->Net.PartyMemberMarks(0).X = 9000; }},
        {"party member renamed", false, [&] {
             Console->GetDataManager()->GetPartyMemberInfoWithCreatureID(300)->SetName(u"Orrin Vale");
         }},
        {"party member out of range", true, [&] { m.Network->Net.PartyMemberMarks(0).X = -120000; }},
        {"quest target set", false, [&] { Console->SetTargetPos(1000.f, 1000.f, 5.f); }},
        {"quest shown", true, [&] { m.Map->SetQuestOn(1); }},
        {"quest target moved", true, [&] { Console->SetTargetPos(7000.f, 2000.f, 5.f); }},
        {"quest hidden", true, [&] { m.Map->SetQuestOn(0); }},
        {"grid icon", true, [&] {
             m.Map->DrawGridIcon(u"Default.GrayTexture", u"Default.BlackTexture", 3000.f, 3000.f, 0.f, 0, 2, 2, u"Camp");
         }},
        {"grid icon overlapped", true, [&] {
             m.Map->DrawGridIcon(u"Default.GrayTexture", u"Default.BlackTexture", 3001.f, 3001.f, 0.f, 0, 2, 2, u"Camp");
         }},
        {"grid icons removed", true, [&] { m.Map->DeleteAllCursedWeaponIcon(); }},
        {"view dragged", true, [&] {
             const INT x = m.Map->GetRect().X(), y = m.Map->GetRect().Y();
             m.Map->OnLButtonDown(MK_LBUTTON, MAKELPARAM(x + 100, y + 70));
             m.Map->OnMouseMove(MK_LBUTTON, MAKELPARAM(x + 90, y + 60));
             m.Map->OnLButtonUp(0, MAKELPARAM(x + 90, y + 60));
         }},
        {"view centred", true, [&] { m.Map->AdjustMapView(-20000, -30000, 0, 1, 1); }},
        {"view on the player", true, [&] { m.Map->InitPosition(); }},
        // Focused, the map keeps the focus when a town map opens (no focus change to tell).
        {"map focused", false, [&] { m.Map->SetFocus(); }},
        {"town map opened", true, [&] { ASSERT_EQ(m.Map->OnBtnClick(KtMinimapWnd::TownMapButtonBase), 1); }},
        {"player moved on the town map", true, [&] { m.Pawn->Location = FVector(13000.f, 22000.f, 0.f); }},
        {"town map's record changed", true, [&] {
             for (INT i = 0; i < GQxGameData->Zones.Num(); ++i)
                 if (GQxGameData->Zones(i).ZoneID == TownZone) GQxGameData->Zones(i).TownMapOriginX -= 400;
         }},
        {"back to the world map", true, [&] { m.Map->ReduceBtnClick(); }},
        {"game time in the same minute", false, [&] { World->Engine->Level->TimeOfDay = 9.001f; }},
        {"game minute", false, [&] { World->Engine->Level->TimeOfDay = 9.5f; }},
        // The radar.
        {"radar target added", true, [&] { m.Radar->AddTargetLoc(20, 30, 1); }},
        {"radar second target", true, [&] { m.Radar->AddTargetLoc(5, 6, 1); }},
        {"radar target removed", true, [&] { m.Radar->DeleteTargetLoc(20, 30, 1); }},
        {"radar targets cleared", true, [&] { m.Radar->Clear(); }},
        {"radar fade step", true, [&] {
             m.Radar->SetRadarColor(0x00FF0000u, 1.f);
             m.Radar->OnTimer(KtRadarWnd::FadeTimerID);
         }},
        {"radar fade ends", true, [&] {
             for (INT i = 0; i < 9; ++i) m.Radar->OnTimer(KtRadarWnd::FadeTimerID);
         }},
        // The fishing view: the console's frame tick runs its timers (the act ticks it).
        {"new fish", false, [&] { m.Fish->InitFishStatus(100, 30, 1); }},
        {"fight started", true, [&] { m.Fish->SetFishStatus(90, 27, 0, 0, KtFishViewportWnd::ACTION_Pumping, 0, 0); }},
        {"new fish while a message shows", true, [&] { m.Fish->InitFishStatus(100, 30, 1); }},
        {"fight started again", true, [&] { m.Fish->SetFishStatus(90, 27, 0, 0, KtFishViewportWnd::ACTION_Pumping, 0, 0); }},
        // The message's first second draws nothing new; then it fades frame by frame.
        {"message fades", true, [&] { m.Fish->ShowFishString(1261, 0); }, 125},
        {"flash", true, [&] { m.Fish->ShowEffect(); }, 14},
        {"fish reset", true, [&] { m.Fish->Init(0); }},
        {"next fish", false, [&] { m.Fish->InitFishStatus(100, 30, 0); }},
        {"hint", true, [&] { m.Fish->SetFishStatus(90, 27, 0, 0, KtFishViewportWnd::ACTION_Pumping, 0, 0); }, 130},
        {"reeling hint and warning", true, [&] { m.Fish->SetFishStatus(70, 26, 0, 1, 0, 0, 1); }, 30},
        {"fish weaker", true, [&] { m.Fish->SetFishStatus(60, 26, 0, 1, 0, 0, 1); }},
        {"hint text", true, [&] { FGameDataBuilder(*GQxGameData).SystemMsg(1665, u"Reel harder"); }},
        // The skill grid: the pressed look, a lock, a toggle skill's buff, a cool time.
        {"skill selected", true, [&] { m.Skills->GetItemAt(0)->SetSelected(); }},
        {"skill pressed", true, [&] {
             const KtRect& r = m.Skills->GetRect();
             m.Skills->OnLButtonDown(MK_LBUTTON, MAKELPARAM(r.X() + 5, r.Y() + 5));
         }},
        {"skill unselected while pressed", true, [&] { m.Skills->GetItemAt(0)->ClearSelected(); }},
        {"skill released", true, [&] {
             const KtRect& r = m.Skills->GetRect();
             m.Skills->OnLButtonUp(0, MAKELPARAM(r.X() + 200, r.Y() + 5));
         }},
        {"skill locked", true, [&] { m.Skills->GetItemAt(0)->SetLock(1); }},
        {"toggle on", true, [&] {
             KtItem* buff = ConstructObject<KtItem>();
             buff->ClassID = ToggleSkill;
             Console->GetDataManager()->BuffAddList(buff);
         }},
        {"toggle off", true, [&] { Console->GetDataManager()->BuffClearList(); }},
        {"skill cool time", true, [&] {
             Console->GetCooltimeManager()->CoolTimeStart(GridSkill, KtCooltimeManager::TYPE_Skill, 1.0, 0.25);
         }, 50, true},
        // The quick slot bound to a used slot.
        {"slot cool time", true, [&] {
             Console->GetCooltimeManager()->CoolTimeStart(SlotSkill, KtCooltimeManager::TYPE_Skill, 1.0, 0.25);
         }, 50, true},
        {"item cool time", true, [&] {
             Console->GetCooltimeManager()->CoolTimeStart(ItemGridItem, KtCooltimeManager::TYPE_Item, 1.0, 0.25);
         }, 50, true},
        {"slot bound to a toggle skill", true, [&] {
             KtItemInfo info;
             info.ItemSubType = KtShortCutItem::TYPE_Skill;
             info.ClassID = ToggleSkill;
             info.Reserved = Slot + 1;
             info.Level = 1;
             KtCopyItemText(info.IconName, u"Default.GrayTexture");
             Console->GetShortcutItemManager()->AddShortcutItem(info);
             ASSERT_TRUE(m.Quick->SetItem(Slot + 1));
         }},
        {"slot's toggle on", true, [&] {
             KtItem* buff = ConstructObject<KtItem>();
             buff->ClassID = ToggleSkill;
             Console->GetDataManager()->BuffAddList(buff);
         }},
        {"slot's toggle off", true, [&] { Console->GetDataManager()->BuffClearList(); }},
        {"slot emptied", true, [&] { Console->GetShortcutItemManager()->DeleteShortcutItem(Slot + 1); }},
    };
    // A step's change comes after two quiet frames (one records what the last change painted, one
    // replays it) and after the frames it runs.
    std::vector<INT> at;
    INT next = 8;
    for (const FStep& step : steps) {
        at.push_back(next);
        next += 3 + step.Running;
    }
    const INT frames = next;
    const FAct act = [&](INT f) {
        appSetFakeSeconds(100.0 + f / 60.0);
        // The windows come once the sample's windows replay.
        if (f == 4) setUp();
        if (m.Fish) m.Fish->Tick(1.f / 60.f);
        for (size_t i = 0; i < steps.size(); ++i)
            if (f == at[i]) steps[i].Apply();
        if (m.Map)
            m.SideEffects.push_back(std::to_string(m.Map->GetLastGameMinute()) + " " +
                                    m.Map->GetPartyButton(0)->GetButtonTooltip().ToUtf8());
    };
    const FRun live = Paint(0, frames, act);
    const std::vector<std::string> liveSideEffects = m.SideEffects;
    m.Network.reset();
    m = FMaps();
    TearDown();
    SetUp();
    const FRun cached = Paint(1, frames, act);
    m.Network.reset();
    // The paints that found a new minute or a renamed party member ran in the same frames in both
    // runs.
    ASSERT_FALSE(liveSideEffects.empty());
    EXPECT_EQ(liveSideEffects.back(), "30 Orrin Vale");
    EXPECT_EQ(m.SideEffects, liveSideEffects);
    for (size_t i = 0; i < steps.size(); ++i) {
        const FStep& step = steps[i];
        const INT f = at[i];
        const INT all = cached.ReplayedIn[(size_t)f - 1];
        EXPECT_GT(all, 0) << step.Name;
        if (step.Shows) {
            EXPECT_NE(live.Frames[(size_t)f], live.Frames[(size_t)f - 1]) << step.Name;
        }
        // While it runs only this window is painted, and once it is still everything replays.
        INT painted = 0;
        for (INT g = f + 1; g <= f + step.Running; ++g) {
            const INT replayed = cached.ReplayedIn[(size_t)g];
            EXPECT_GE(replayed, all - 1) << step.Name << ", frame " << g - f;
            if (step.EveryFrame && g <= f + 40) {
                EXPECT_EQ(replayed, all - 1) << step.Name << ", frame " << g - f;
            }
            painted += replayed < all;
        }
        if (step.Running) {
            EXPECT_GT(painted, 0) << step.Name;
        }
        EXPECT_EQ(cached.ReplayedIn[(size_t)(f + step.Running + 2)], all) << step.Name;
    }
    // The six windows replay once they have recorded.
    EXPECT_EQ(cached.ReplayedIn[6], cached.ReplayedIn[3] + 6);
    EXPECT_EQ(cached.MarkMisses, 0);
    ExpectSameFrames(live, cached);
    appClearFakeSystemTime();
}

// The list control replays, and each path that changes what it draws shows in the next frame:
// records inserted (with a colour, a centred texture, a strip), added, modified and deleted, the
// selection by index and by a press, sorting by a header, scrolling by the arrows, the wheel and
// the bar, the offsets, the header's state, and emptying the list.
TEST_F(PaintCacheDifferentialTest, ListControlChangesShowInTheNextFrame) {
    struct FChange {
        const char* Name;
        bool Shows;
        std::function<void()> Apply;
    };
    // A window "L" of one list control: two columns, three records shown, a scroll bar.
    const auto install = [this] {
        WriteGameFile("Interface/PaintListCtrl.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QxUI xmlns=\"urn:kwindow:interface\">\n" +
                          FControlKindElements::Window(
                              "L", 460, 260,
                              "    <ListCtrl maxRow=\"20\" showRow=\"3\" useScroll=\"true\" contentsHeight=\"17\" "
                              "headerHeight=\"15\"><DefaultProperty name=\"LList\"><Size><AbsoluteSize width=\"190\" "
                              "height=\"80\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"4\" offsetY=\"4\"/>"
                              "</DefaultProperty><ListColumn string=\"1215\" width=\"90\" bClickEnable=\"true\"/>"
                              "<ListColumn string=\"1216\" width=\"80\" bNumber=\"true\" bClickEnable=\"true\"/>"
                              "</ListCtrl>\n") +
                          "</QxUI>\n");
    };
    const auto list = [this] { return dynamic_cast<KtListCtrl*>(Find("L.LList")); };
    const auto row = [](const TCHAR* a, const TCHAR* b) {
        FLVDataRecord r;
        for (const TCHAR* text : {a, b}) {
            FLVData d;
            d.szData = text;
            r.LVDataList.AddItem(d);
        }
        return r;
    };
    const auto insert = [=](FLVDataRecord r) { list()->InsertRecord(r); };
    // A point inside the record shown at place r (screen coordinates).
    const auto recordAt = [=](INT r) {
        const KtRect& rect = list()->GetRect();
        return MAKELPARAM(rect.X() + 20, rect.Y() + list()->GetHeaderHeight() + r * list()->GetRowHeight() + 3);
    };
    const std::vector<FChange> changes = {
        {"record inserted", true, [=] { insert(row(u"oak", u"12")); }},
        {"record with a colour", true, [=] {
             FLVDataRecord r = row(u"elm", u"7");
             r.LVDataList(0).bUseTextColor = 1;
             r.LVDataList(0).TextColor = FColor(0xFF20C040u);
             insert(r);
         }},
        {"record with a texture", true, [=] {
             FLVDataRecord r = row(u"ash", u"30");
             r.LVDataList(1).szTexture = u"Default.GrayTexture";
             r.LVDataList(1).nTextureWidth = 8;
             r.LVDataList(1).nTextureHeight = 8;
             insert(r);
         }},
        {"record with a strip", true, [=] {
             FLVDataRecord r = row(u"yew", u"4");
             FLVTexture t;
             t.objTex = KtObject::LoadTexture(u"Default.WhiteTexture", 1)->GetIndex();
             t.Width = t.Height = 6;
             r.LVDataList(0).arrTexture.AddItem(t);
             insert(r);
         }},
        {"record added", true, [=] {
             KtLVRecord* record = new KtLVRecord(2);
             record->GetData(0)->SetText(u"fir");
             record->GetData(1)->SetTexture(KtObject::LoadTexture(u"Default.BlackTexture", 1), 10, 10);
             record->GetData(1)->AddTexture(KtObject::LoadTexture(u"Default.GrayTexture", 1), 1, 1, 4, 4, 0, 0, 0, 0);
             list()->AddLVRecord(record);
         }},
        {"record modified", true, [=] { list()->ModifyRecord(0, row(u"oak tree", u"13")); }},
        {"selected by index", true, [=] { list()->SetSelectedIndex(1, 0); }},
        {"selected by a press", true, [=] { list()->OnLButtonDown(MK_LBUTTON, recordAt(2)); }},
        {"sorted by a header", true, [=] { list()->DispatchWndMsg(KWM_NOTIFY, KtHeaderCtrl::HeaderID, 1); }},
        {"sorted back", true, [=] { list()->DispatchWndMsg(KWM_NOTIFY, KtHeaderCtrl::HeaderID, 1); }},
        {"scrolled by the arrow", true, [=] { list()->OnDownBtnClick(); }},
        {"scrolled by the wheel", true, [=] { list()->OnMouseWheel(MAKEWPARAM(0, 120), 0); }},
        {"scrolled by the bar", true, [=] { list()->OnScrollMove(2); }},
        {"scrolled up", true, [=] { list()->OnUpBtnClick(); }},
        {"selected and shown", true, [=] { list()->SetSelectedIndex(4, 1); }},
        {"record offset", true, [=] { list()->SetRecordOffset(3, 5); }},
        {"header pressed", false, [=] {
             const KtRect& r = list()->GetColumn(0)->GetRect();
             list()->GetColumn(0)->OnLButtonDown(MK_LBUTTON, MAKELPARAM(r.X() + 2, r.Y() + 2));
         }},
        {"record deleted", true, [=] { list()->DeleteRecord(0); }},
        {"all deleted", true, [=] { list()->DeleteAllItems(); }},
        {"record again", true, [=] { insert(row(u"birch", u"2")); }},
        {"cleared", true, [=] { list()->Clear(); }},
    };
    ExpectChangesEveryThirdFrame(changes, install, [=] {
        insert(row(u"pine", u"5"));
        insert(row(u"cedar", u"21"));
    });
    appClearFakeSystemTime();
}

// An HTML page replays while it neither changes nor scrolls, and the shop's lists while their
// items stay; each path that changes what they draw shows in the next frame: a page loaded,
// scrolled by arrow, wheel and thumb, its background, a page released; a product set (drawn in
// detail, whose labels are the game's strings, read each frame), a second product (drawn as
// rows), scrolling, clearing; needed items added, scrolled and cleared.
TEST_F(PaintCacheDifferentialTest, PagesAndShopListsReplayUntilWhatTheyDrawChanges) {
    KtHtmlViewer* page = nullptr;
    KtVIPShopItemInfoWnd* info = nullptr;
    KtVIPShopNeededItemWnd* needed = nullptr;
    KtItem* kept = nullptr;
    std::string longPage = "<html><body>";
    for (INT i = 0; i < 12; ++i) longPage += "Line " + std::to_string(i) + " of the notice board<br>";
    longPage += "<a action=\"bypass -h board_next\">Next</a><br><button value=\"OK\" action=\"bypass ok\"></body></html>";
    const auto product = [](INT classID, INT itemType, const TCHAR* icon = u"Default.GrayTexture") {
        FItemInfo item;
        item.ClassID = classID;
        item.ItemType = itemType;
        item.ItemNum = 1;
        item.Name = u"Product";
        item.IconName = icon;
        return item;
    };
    const auto entry = [](INT count) {
        MultiSellNeededItemRecord record;
        KtCopyItemText(record.Name, u"Ember shard");
        record.ID = 301;
        record.Count = count;
        return record;
    };
    const auto setUp = [&] {
        FGameDataBuilder(*GQxGameData)
            .Item(301, u"Ember shard", u"Default.GrayTexture")
            .Item(302, u"Tin buckler", u"Default.BlackTexture", u"", u"Light and dented.")
            .SystemString(52, u"Weight")
            .SystemString(95, u"P. Def.");
        GQxGameData->ItemRecords.Find(302)->Kind = GameDataItemRecord::KIND_Armor;
        page = dynamic_cast<KtHtmlViewer*>(Find("U.UPage"));
        info = dynamic_cast<KtVIPShopItemInfoWnd*>(Find("U.UInfo"));
        needed = dynamic_cast<KtVIPShopNeededItemWnd*>(Find("U.UNeeded"));
        ASSERT_TRUE(page && info && needed);
        FGameDataBuilder(*GQxGameData).SystemString(5103, u"Ledger");
        Find("V")->ShowWindow();
        // The lists' item names ask the scripts for their tooltips, and no script listens here.
        Log->ExpectLine(u"script not found ,event id : 2920");
    };
    std::string plainPage = "<html><body>";
    for (INT i = 0; i < 12; ++i) plainPage += "Entry " + std::to_string(i) + " of the ledger<br>";
    plainPage += "</body></html>";
    const std::vector<FShownChange> changes = {
        // A first page of text alone: nothing but the page changes.
        {"page loaded", [&] { page->LoadHtmlFormString(u"<body>Welcome, traveller.</body>"); }},
        {"page replaced", [&] { page->LoadHtmlFormString(*FString::FromUtf8(plainPage.c_str())); }},
        // The thumb's drag moves only the offset of a page without controls.
        {"plain page thumb", [&] { page->OnScrollMove(30); }},
        {"page with controls", [&] { page->LoadHtmlFormString(*FString::FromUtf8(longPage.c_str())); }},
        {"page scrolled down", [&] { page->OnDownBtnClick(); }},
        {"page wheel", [&] { page->OnMouseWheel(MAKEWPARAM(0, (WORD)-120), 0); }},
        {"page thumb", [&] { page->OnScrollMove(40); }},
        {"page scrolled up", [&] { page->OnUpBtnClick(); }},
        {"page background", [&] { page->SetBGTexture(u"Default.GrayTexture"); }},
        {"page released", [&] { page->ReleaseHtml(); }},
        {"page again", [&] { page->LoadHtmlFormString(u"<html><body>Farewell.</body></html>"); }},
        {"product set", [&] { info->SetItemInfo(0, product(302, 1)); }},
        // No mark reports the game's strings: the detail's labels are read each frame.
        {"product's label changed", [&] { FGameDataBuilder(*GQxGameData).SystemString(95, u"Defence"); }},
        {"product set again", [&] { info->SetItemInfo(0, product(301, 5)); }},
        {"second product", [&] { info->SetItemInfo(1, product(302, 1)); }},
        // From an item the caller keeps (nothing is freed): the slot's name control stays, only the
        // row's icon changes.
        {"an item to copy from made", [&] {
             kept = ConstructObjectWith<KtItem>(product(301, 5, u"Default.WhiteTexture"));
             kept->Textures[0] = KtObject::LoadTexture(u"Default.WhiteTexture", 0);
         }, false},
        {"second product set from it", [&] { info->SetItemInfo(1, kept); }},
        {"third product", [&] { info->SetItemInfo(2, product(301, 5)); }},
        {"products scrolled", [&] { info->OnDownBtnClick(); }},
        {"products cleared", [&] { info->Clear(); }},
        {"needed item added", [&] { needed->AppendEntry(entry(3)); }},
        {"needed items added", [&] {
             needed->AppendEntry(entry(4));
             needed->AppendEntry(entry(5));
         }},
        {"needed items scrolled", [&] { needed->OnMouseWheel(MAKEWPARAM(0, (WORD)-120), 0); }},
        {"needed items cleared", [&] { needed->Clear(); }},
        // The title bar: a title by id is the game's string, read each frame.
        {"title string changed", [&] { FGameDataBuilder(*GQxGameData).SystemString(5103, u"Accounts"); }},
        {"title set", [&] { Find("V")->SetWindowTitle(u"Receipts"); }},
        {"title set again", [&] { Find("V")->SetWindowTitle(u"Invoices"); }},
        {"title by id", [&] { Find("V")->SetWindowTitle(5103); }},
    };
    const auto at = &EveryFourth;
    const INT hidden = at(changes.size());
    const FAct act = ChangesAt(changes, setUp, [&](INT f) {
        if (f == hidden) Find("U")->HideWindow();
    });
    const auto [liveRun, cached] = PaintBoth(hidden + 3, act);
    const INT quiet = cached.ReplayedIn[(size_t)at(0) - 1];
    EXPECT_EQ(cached.ReplayedIn[(size_t)hidden + 2], quiet - 1);
    ExpectChangesShown(liveRun, cached, changes, at, quiet);
    EXPECT_EQ(cached.MarkMisses, 0);
    ExpectSameFrames(liveRun, cached);
    appClearFakeSystemTime();
}

}  // namespace
