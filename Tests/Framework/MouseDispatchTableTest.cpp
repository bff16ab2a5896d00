// Which windows hear of the mouse, in which order and how often: a table of
// window trees, each with a run of moves and clicks and, for every step, the
// exact line of messages the probes got and the pointer-over-interface flag
// after a move. The root visits every shown top-level window from the top of
// the z-order down; every captured window gets the move once per shown
// top-level window, before the window under the pointer in that top-level
// window does.
#include "FrameworkWorld.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One message sent through the root, and what must follow. Over is the pointer
// flag after a move (-1: not looked at).
struct FMouseStep {
    UINT Msg;
    WPARAM WParam;
    INT X, Y;
    const char* Expect;
    INT Over = -1;
};

struct FMouseCase;

class MouseDispatchFixture : public FrameworkTest {
public:
    void SetUp() override {
        FrameworkTest::SetUp();
        KtProbeWnd::MessageHook = [this](KtProbeWnd& probe, UINT msg, WPARAM wParam, LPARAM lParam) {
            return Hear(probe, msg, wParam, lParam);
        };
    }

    // Notes the mouse messages; hover probes ("Hover...") note entering and
    // leaving and capture themselves while the pointer is over them, as buttons
    // do; the step's action for the probe runs once, at its first move.
    std::optional<INT> Hear(KtProbeWnd& probe, UINT msg, WPARAM wParam, LPARAM lParam) {
        const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
        switch (msg) {
        case WM_MOUSEMOVE: {
            probe.Note("move");
            if (probe.GetWindowName().ToUtf8().rfind("Hover", 0) == 0) {
                const bool inside = probe.HitTest(x, y) != 0;
                if (inside && !Hovering.count(&probe)) {
                    probe.Note("enter");
                    Hovering.insert(&probe);
                    probe.SetCapture();
                } else if (!inside && Hovering.count(&probe)) {
                    probe.Note("leave");
                    Hovering.erase(&probe);
                    probe.ReleaseCapture();
                }
            }
            auto action = OnMove.find(probe.GetWindowName().ToUtf8());
            if (action != OnMove.end()) {
                std::function<void()> run = action->second;
                OnMove.erase(action);
                run();
            }
            break;
        }
        case KWM_DRAGOVER: probe.Note("dragover"); break;
        case WM_LBUTTONDOWN: probe.Note("ldown"); break;
        case WM_LBUTTONUP: probe.Note("lup"); break;
        case WM_RBUTTONDOWN: probe.Note("rdown"); break;
        default: break;
        }
        return std::nullopt;
    }

    KtProbeWnd* Top(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style = KWS_VISIBLE) {
        return MakeTopWnd(name, x, y, w, h, style);
    }
    KtProbeWnd* Child(KtWnd* parent, const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style = KWS_VISIBLE) {
        return MakeWnd(name, x, y, w, h, style, parent);
    }
    KtWnd* NativeRoot() const { return RootWnd; }
    void Destroy(KtWnd* w) {
        Root->UnRegisterKWindow(w->GetHandle());
        delete w;
    }

    void Run(const std::vector<FMouseStep>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const FMouseStep& s = steps[i];
            KtProbeWnd::Journal().clear();
            Dispatch(s.Msg, s.WParam, At(s.X, s.Y));
            EXPECT_EQ(JournalText(), s.Expect) << "step " << i << " at " << s.X << "," << s.Y;
            if (s.Over >= 0) {
                EXPECT_EQ(Root->IsPointerOverInterface(), s.Over) << "step " << i;
            }
        }
    }

    std::set<KtProbeWnd*> Hovering;
    std::map<std::string, std::function<void()>> OnMove;
};

struct FMouseCase {
    const char* Name;
    std::function<void(MouseDispatchFixture&)> Build;
    std::vector<FMouseStep> Steps;
};

class MouseDispatchTableTest : public MouseDispatchFixture, public ::testing::WithParamInterface<FMouseCase> {};

// The native root window ("Console", pass-through, the whole screen) is the
// bottom top-level window of every tree; its children are the windows made with
// Child(RootWnd...).
const FMouseCase Cases[] = {
    {"overlapping top-level windows each find their own window, top down",
     [](MouseDispatchFixture& t) {
         KtProbeWnd* low = t.Top("Low", 0, 0, 100, 100);
         t.Child(low, "LowKid", 10, 10, 20, 20);
         KtProbeWnd* high = t.Top("High", 50, 50, 100, 100);
         t.Child(high, "HighKid", 5, 5, 20, 20);
         t.Top("Far", 600, 600, 50, 50);
     },
     {{WM_MOUSEMOVE, 0, 60, 60, "HighKid move; Low move", 0},
      {WM_MOUSEMOVE, 0, 15, 15, "LowKid move", 0},
      {WM_MOUSEMOVE, 0, 120, 120, "High move", 0},
      {WM_MOUSEMOVE, 0, 120, 120, ""},
      {WM_MOUSEMOVE, 0, 610, 610, "Far move", 0},
      {WM_MOUSEMOVE, 0, 300, 300, "", 0}}},
    {"a window under the native root window and a top-level window over the same point",
     [](MouseDispatchFixture& t) {
         KtProbeWnd* a = t.Child(t.NativeRoot(), "A", 0, 0, 200, 200);
         t.Child(a, "AKid", 0, 0, 50, 50);
         t.Top("T", 0, 0, 100, 100);
     },
     {{WM_MOUSEMOVE, 0, 10, 10, "T move; AKid move", 1},
      {WM_MOUSEMOVE, 0, 150, 150, "A move", 0},
      {WM_MOUSEMOVE, 0, 900, 700, "", 0}}},
    {"pass-through, drawer and forced-dispatch windows reach children outside themselves",
     [](MouseDispatchFixture& t) {
         KtProbeWnd* pass = t.Top("Pass", 0, 0, 100, 100, KWS_VISIBLE | KWS_PASSTHROUGH);
         t.Child(pass, "PassKid", 10, 10, 20, 20);
         KtProbeWnd* drawer = t.Top("Drawer", 300, 0, 50, 50, KWS_VISIBLE | KWS_DRAWER);
         t.Child(drawer, "DrawerKid", 100, 0, 30, 30);
         KtProbeWnd* forced = t.Top("Forced", 600, 0, 10, 10, KWS_VISIBLE | KWS_FORCEDISPATCH);
         t.Child(forced, "ForcedKid", 100, 300, 30, 30);
         KtProbeWnd* plain = t.Top("Plain", 800, 0, 10, 10);
         t.Child(plain, "PlainKid", 0, 300, 30, 30);
     },
     {{WM_MOUSEMOVE, 0, 15, 15, "PassKid move", 0},
      {WM_MOUSEMOVE, 0, 50, 50, "", 0},
      {WM_MOUSEMOVE, 0, 410, 10, "DrawerKid move", 0},
      {WM_MOUSEMOVE, 0, 310, 10, "Drawer move", 0},
      {WM_MOUSEMOVE, 0, 710, 310, "ForcedKid move", 0},
      {WM_MOUSEMOVE, 0, 810, 310, "", 0},
      {WM_MOUSEMOVE, 0, 805, 5, "Plain move", 0}}},
    {"a minimised window answers through its icon, or by itself without its children",
     [](MouseDispatchFixture& t) {
         KtProbeWnd* w = t.Top("Mini", 0, 0, 100, 100, KWS_VISIBLE | KWS_ICONABLE);
         t.Child(w, "MiniKid", 10, 10, 20, 20);
         KtProbeWnd* icon = t.Child(w, "Icon", 500, 500, 32, 32);
         w->SetIcon(icon);
         t.Top("Hidden", 0, 0, 100, 100, 0);
     },
     {{WM_MOUSEMOVE, 0, 510, 510, "Icon move", 0},
      {WM_MOUSEMOVE, 0, 15, 15, "Mini move", 0},
      {WM_MOUSEMOVE, 0, 200, 200, "", 0}}},
    {"a captured window hears the move once per shown top-level window, hidden ones not counted",
     [](MouseDispatchFixture& t) {
         KtProbeWnd* cap = t.Child(t.NativeRoot(), "Cap", 700, 700, 10, 10);
         t.Top("One", 0, 0, 100, 100);
         t.Top("Two", 50, 50, 100, 100);
         t.Top("Off", 50, 50, 100, 100, 0);
         cap->SetCapture();
     },
     {{WM_MOUSEMOVE, 0, 60, 60, "Cap move; Two move; Cap move; One move; Cap move", 0},
      {WM_MOUSEMOVE, 0, 705, 705, "Cap move; Cap move; Cap move; Cap move", 0},
      {WM_MOUSEMOVE, 0, 300, 300, "Cap move; Cap move; Cap move", 0},
      // A left press empties the captured list before it reaches the window.
      {WM_LBUTTONDOWN, MK_LBUTTON, 120, 120, "Two ldown"},
      {WM_LBUTTONUP, 0, 120, 120, "Two lup"},
      {WM_MOUSEMOVE, 0, 130, 130, "Two move", 0}}},
    {"a modal window takes the moves alone; captured windows still hear them once",
     [](MouseDispatchFixture& t) {
         t.Top("Under", 0, 0, 300, 300);
         KtProbeWnd* modal = t.Top("Modal", 100, 100, 100, 100);
         t.Child(modal, "ModalKid", 0, 0, 20, 20);
         KtProbeWnd* cap = t.Top("Cap", 600, 600, 10, 10);
         cap->SetCapture();
         modal->AddModalWindow(modal->GetHandle());
     },
     {{WM_MOUSEMOVE, 0, 105, 105, "Cap move; ModalKid move"},
      {WM_MOUSEMOVE, 0, 10, 10, "Cap move"},
      {WM_MOUSEMOVE, 0, 605, 605, "Cap move"},
      {WM_LBUTTONDOWN, MK_LBUTTON, 150, 150, "Modal ldown"},
      {WM_LBUTTONDOWN, MK_LBUTTON, 10, 10, ""}}},
    {"hidden top-level windows and hidden children hear nothing",
     [](MouseDispatchFixture& t) {
         t.Top("Off", 0, 0, 100, 100, 0);
         KtProbeWnd* on = t.Top("On", 200, 0, 100, 100);
         t.Child(on, "OffKid", 10, 10, 20, 20, 0);
         KtProbeWnd* shown = t.Child(on, "OnKid", 50, 50, 20, 20);
         t.Child(shown, "UnderOffKid", 0, 0, 5, 5, 0);
     },
     {{WM_MOUSEMOVE, 0, 10, 10, "", 0},
      {WM_MOUSEMOVE, 0, 215, 15, "On move", 0},
      {WM_MOUSEMOVE, 0, 252, 52, "OnKid move", 0}}},
    {"a handler hides, destroys and creates top-level windows during the move",
     [](MouseDispatchFixture& t) {
         t.Top("Bottom", 0, 0, 100, 100);
         KtProbeWnd* victim = t.Top("Victim", 0, 0, 100, 100);
         KtProbeWnd* shy = t.Top("Shy", 0, 0, 100, 100);
         t.Top("Actor", 0, 0, 100, 100);
         t.OnMove["Actor"] = [&t, victim, shy] {
             shy->HideWindow();
             t.Top("Newcomer", 0, 0, 100, 100);
             t.Destroy(victim);
         };
     },
     {{WM_MOUSEMOVE, 0, 10, 10, "Actor move; Bottom move", 0},
      {WM_MOUSEMOVE, 0, 11, 11, "Newcomer move; Actor move; Bottom move", 0}}},
    {"a window made during the move in the record of one destroyed during it is not visited by that move",
     [](MouseDispatchFixture& t) {
         t.Top("Bottom", 0, 0, 100, 100);
         KtProbeWnd* victim = t.Top("Victim", 0, 0, 100, 100);
         t.Top("Actor", 0, 0, 100, 100);
         t.OnMove["Actor"] = [&t, victim] {
             KtWndHandle* freed = victim->GetHandle();
             t.Destroy(victim);
             KtProbeWnd* heir = t.Top("Heir", 0, 0, 100, 100);
             // The handle pool gives the freed record out again at once.
             EXPECT_EQ(heir->GetHandle(), freed);
         };
     },
     {{WM_MOUSEMOVE, 0, 10, 10, "Actor move; Bottom move", 0},
      {WM_MOUSEMOVE, 0, 11, 11, "Heir move; Actor move; Bottom move", 0}}},
    {"a captured window's handler moves a lower window under the pointer and hides another",
     [](MouseDispatchFixture& t) {
         KtProbeWnd* mover = t.Top("Mover", 500, 500, 50, 50);
         KtProbeWnd* gone = t.Top("Gone", 0, 0, 50, 50);
         t.Top("Here", 0, 0, 50, 50);
         KtProbeWnd* cap = t.Top("Cap", 900, 0, 10, 10);
         cap->SetCapture();
         t.OnMove["Cap"] = [mover, gone] {
             mover->SetPosition(0, 0, 0, 0, 0, 0, 0);
             gone->HideWindow();
         };
     },
     {{WM_MOUSEMOVE, 0, 10, 10, "Cap move; Cap move; Here move; Cap move; Mover move; Cap move", 0},
      {WM_MOUSEMOVE, 0, 12, 12, "Cap move; Cap move; Here move; Cap move; Mover move; Cap move", 0}}},
    {"a window's handler captures another, which hears the rest of the move",
     [](MouseDispatchFixture& t) {
         t.Top("A", 0, 0, 50, 50);
         t.Top("B", 0, 0, 50, 50);
         KtProbeWnd* later = t.Top("Later", 600, 0, 10, 10);
         t.Top("C", 0, 0, 50, 50);
         t.OnMove["C"] = [later] { later->SetCapture(); };
     },
     {{WM_MOUSEMOVE, 0, 10, 10, "C move; Later move; Later move; B move; Later move; A move; Later move", 0}}},
    {"a hover window enters, hears every shown top-level window's move while captured, and leaves",
     [](MouseDispatchFixture& t) {
         KtProbeWnd* panel = t.Top("Panel", 0, 0, 200, 200);
         t.Child(panel, "HoverBtn", 10, 10, 30, 30);
         t.Top("Side", 400, 0, 100, 100);
     },
     {{WM_MOUSEMOVE, 0, 100, 100, "Panel move", 0},
      {WM_MOUSEMOVE, 0, 15, 15, "HoverBtn move; HoverBtn enter; HoverBtn move", 0},
      {WM_MOUSEMOVE, 0, 16, 16, "HoverBtn move; HoverBtn move; HoverBtn move; HoverBtn move", 0},
      {WM_MOUSEMOVE, 0, 100, 100, "HoverBtn move; HoverBtn leave; Panel move", 0},
      {WM_MOUSEMOVE, 0, 410, 10, "Side move", 0}}},
    {"buttons held: the press captures, the held moves reach the captured window only, a drag reaches the window under "
     "the pointer",
     [](MouseDispatchFixture& t) {
         t.Top("Src", 0, 0, 100, 100);
         t.Top("Dst", 300, 0, 100, 100);
     },
     {{WM_LBUTTONDOWN, MK_LBUTTON, 10, 10, "Src ldown"},
      {WM_MOUSEMOVE, MK_LBUTTON, 20, 20, "Src move; Src move; Src move", 0},
      {WM_MOUSEMOVE, MK_LBUTTON, 310, 10, "Src move; Src move; Src move", 0},
      // The release goes to the focused window, which lets the capture go.
      {WM_LBUTTONUP, 0, 310, 10, "Src lup"},
      {WM_MOUSEMOVE, 0, 311, 10, "Dst move", 0},
      {WM_RBUTTONDOWN, MK_RBUTTON, 311, 10, "Dst rdown"},
      {WM_MOUSEMOVE, MK_RBUTTON, 312, 10, "Dst move", 0}}},
};

TEST_P(MouseDispatchTableTest, WhoHearsTheMouse) {
    const FMouseCase& c = GetParam();
    SCOPED_TRACE(c.Name);
    c.Build(*this);
    Run(c.Steps);
}
INSTANTIATE_TEST_SUITE_P(Trees, MouseDispatchTableTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<FMouseCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// A drag in progress: held moves send the drag-over message to the window under
// the pointer in each shown top-level window instead of the move.
TEST_F(MouseDispatchFixture, DragOverReachesTheWindowUnderThePointerOfEachTopLevelWindow) {
    KtProbeWnd* a = Top("A", 0, 0, 100, 100);
    Child(a, "AKid", 0, 0, 20, 20);
    Top("B", 0, 0, 50, 50);
    Top("C", 500, 500, 50, 50);
    Console->SetDragDropState(1, nullptr, nullptr, a);
    Run({{WM_MOUSEMOVE, MK_LBUTTON, 10, 10, "B dragover; AKid dragover", 0},
         {WM_MOUSEMOVE, MK_LBUTTON, 510, 510, "C dragover", 0},
         {WM_MOUSEMOVE, 0, 511, 511, "C move", 0}});
    Console->SetDragDropState(0, nullptr, nullptr, nullptr);
}

}  // namespace
