// The paint cache changes nothing that is drawn: the same frames, with the same input and
// changes, are painted once with the cache switched off and once with it on, and every frame's
// canvas operations are compared line by line. The interface is the sample's definition
// documents and a grid of windows like the benchmark's (text boxes, buttons, textures, bars);
// between frames the mouse moves, clicks and keys arrive and texts, values, colours, alpha,
// positions and visibility change.
#include "AppTime.h"
#include "ConsoleWorld.h"

#include "ControlGridInterface.h"
#include "KtBarCtrl.h"
#include "KtTextBox.h"
#include "KtTextureCtrl.h"
#include "KtWndPaintCache.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr INT GridWindows = 12;
constexpr INT Frames = 90;

class PaintCacheDifferentialTest : public ConsoleTest {
protected:
    struct FRun {
        std::vector<std::vector<std::string>> Frames;
        INT Replayed = 0;
        INT RecordedAfterFirst = 0;
    };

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
        Console->InitForXMLConvert();
        ASSERT_EQ(Console->XMLConvert(), 1);
        Console->DestroyForXMLConvert();
        KModule().Console = nullptr;
        Log->Clear();
    }

    KtWnd* Find(const char* name) { return Console->FindXMLControl(FString::FromUtf8(name)); }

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
        if (KtWnd* grid = Find("G8")) {
            if (f == 65) grid->SetWindowSize(30.f, 20.f);
            if (f == 70) grid->SetWindowSize(48.f, 24.f);
        }
        // Every window of the interface shown for a while, then the sample's own state again.
        if (KtWnd* rootWnd = Console->GetRootWnd()) {
            TArray<KtWnd*> windows;
            rootWnd->GetChildren(windows);
            if (f == 10)
                for (KtWnd* w : windows) w->ShowWindow();
            if (f == 80)
                for (INT i = 0; i < windows.Num(); i += 2) windows(i)->HideWindow();
        }
    }

    FRun Paint(UBOOL cache) {
        FRun run;
        // The debug window stamps its lines with the wall clock: both runs see the same time.
        appSetFakeSystemTime(2026, 12, 1, 28, 8, 0, 0, 0);
        InstallSample();
        Start();
        KtWndPaintCache& paintCache = Console->GetWndMain()->GetPaintCache();
        paintCache.SetEnabled(cache);
        for (INT f = 0; f < Frames; ++f) {
            Act(f);
            World->Canvas->ClearCalls();
            Console->Tick(1.f / 60.f);
            Console->ConsolePostRender(World->Canvas);
            std::vector<std::string> lines;
            for (const FString& line : World->Canvas->Describe()) lines.push_back(line.ToUtf8());
            run.Frames.push_back(std::move(lines));
            run.Replayed += paintCache.GetReplayed();
            if (f > 0) run.RecordedAfterFirst += paintCache.GetRecorded();
        }
        return run;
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
    ASSERT_EQ(live.Frames.size(), cached.Frames.size());
    for (size_t f = 0; f < live.Frames.size(); ++f) {
        ASSERT_GT(live.Frames[f].size(), 0u) << "frame " << f;
        ASSERT_EQ(live.Frames[f].size(), cached.Frames[f].size()) << "frame " << f;
        for (size_t i = 0; i < live.Frames[f].size(); ++i)
            ASSERT_EQ(live.Frames[f][i], cached.Frames[f][i]) << "frame " << f << ", operation " << i;
    }
    appClearFakeSystemTime();
}

}  // namespace
