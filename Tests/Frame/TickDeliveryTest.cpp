// What the frame's tick delivers over a mixed tree of definition windows, frame by frame: fades,
// timed moves, a sliding drawer, a UI timer, scripts with a tick, a tick handler that destroys
// and hides windows further on in the walk, and one that creates windows (a fading child and a
// new definition window) which the same walk still reaches. The transcript holds every script
// call (with its window) and, after each frame, the alpha and position of every window that
// still lives; idle windows beside the busy ones must stay as they are.
#include "FrameWorld.h"

#include "KtDrawerWindowInfo.h"
#include "XMLUIManager.h"

#include <map>

namespace {

class TickDeliveryTest : public FrameTest {
protected:
    // A plain window (no script, no tick of its own) under parent.
    KtWnd* MakePlain(const char* name, INT x, INT y, KtWnd* parent) {
        return KtProbeWnd::PlaceTestWnd(ConstructObject<KtWnd>(), name, x, y, 10.f, 10.f, KWS_VISIBLE, parent);
    }
    // A definition window: a frame in the manager's name map (unless it has a parent), in the
    // current UI state; loaded later.
    KtFrameTestFrameWnd* MakeDefinition(const char* name, INT x, INT y, const char* script, KtWnd* parent = nullptr,
                                        DWORD style = KWS_VISIBLE | KWS_SHOWINSTATE) {
        KtFrameTestFrameWnd* w = MakeFrame(name, x, y, 40.f, 40.f, script, style, parent);
        if (!parent) XMLUIManager::GetInstance()->GetWindowMap().Set(FString::FromUtf8(name), w);
        // A hidden one stays out of the UI state, which would show it.
        if (style & KWS_VISIBLE) Console->GetUIGameStateManager().RegisterUIState(w, u"GamingState");
        Watch(w);
        return w;
    }
    void Watch(KtWnd* w) { Watched.push_back(KtWndRef(w->GetHandle())); }
    void NameScript(KtWnd* w) {
        if (UUIScript* s = w->GetUIScript()) ScriptNames[s] = w->GetWindowName().ToUtf8();
    }

    // The script calls since the last frame, then "name alpha x,y" of every watched window alive.
    std::string Frame(FLOAT dt) {
        Console->Tick(dt);
        std::string s;
        const TArray<FScriptEventRecord>& calls = UTestScript::Calls();
        for (INT i = FirstCall; i < calls.Num(); ++i) {
            auto found = ScriptNames.find(calls(i).Object);
            s += (found != ScriptNames.end() ? found->second : std::string("?")) + "." + calls(i).ToString().ToUtf8() + " ";
        }
        FirstCall = calls.Num();
        s += "|";
        for (const KtWndRef& ref : Watched)
            if (KtWnd* w = ref.Live())
                s += " " + w->GetWindowName().ToUtf8() + " " + std::to_string(w->GetAlpha()) + " " +
                     std::to_string(w->GetRect().position.x) + "," + std::to_string(w->GetRect().position.y) +
                     (w->KtWnd::IsShowWindow(0) ? "" : " hidden");
        return s;
    }

    std::vector<KtWndRef> Watched;
    std::map<UObject*, std::string> ScriptNames;
    INT FirstCall = 0;
};

TEST_F(TickDeliveryTest, EveryFrameReachesWhatRunsInTreeOrderAndLeavesTheRestAlone) {
    XMLUIManager::GetInstance();
    Console->GetUIGameStateManager().SetState(u"GamingState");
    Log->ExpectLine(u"script not found ,event id : 150");
    Log->ExpectLine(u"script not found ,event id : 160");
    Log->ExpectLine(u"script not found ,event id : 1500");

    // A (script): a fading child with an idle grandchild, a moving child, a child frame with
    // its own script, and an idle child.
    KtFrameTestFrameWnd* a = MakeDefinition("A", 0, 0, "TickA");
    KtWnd* a1 = MakePlain("A1", 1, 1, a);
    KtWnd* a1a = MakePlain("A1a", 2, 2, a1);
    KtWnd* a2 = MakePlain("A2", 3, 3, a);
    KtFrameTestFrameWnd* a3 = MakeDefinition("A3", 4, 4, "TickA3", a);
    KtWnd* a4 = MakePlain("A4", 5, 5, a);
    for (KtWnd* w : {a1, a1a, a2, a4}) Watch(w);
    // B: idle, with an idle child; the owner of a drawer D, which slides out below it. D stays
    // in the name map when it moves under B, so it ticks twice a frame (as map entry and child).
    KtFrameTestFrameWnd* b = MakeDefinition("B", 100, 0, nullptr);
    Watch(MakePlain("B1", 1, 1, b));
    KtFrameTestFrameWnd* drawer = MakeDefinition("D", 0, 0, nullptr, nullptr, KWS_SHOWINSTATE);
    drawer->SetDrawerWnd(FString(u"B"), 4, 0, 1);
    // C (script): its tick handler destroys E1 and hides E2 on the second frame, creates a
    // fading child of E and a new definition window on the third, and destroys the definition
    // window F (with its child) on the fourth.
    KtFrameTestFrameWnd* c = MakeDefinition("C", 200, 0, "TickC");
    // E: a fading child E1, a moving child E2, an idle E3; E itself owns a UI timer whose
    // script handler starts a fade of E3.
    KtFrameTestFrameWnd* e = MakeDefinition("E", 300, 0, "TickE");
    KtWnd* e1 = MakePlain("E1", 1, 1, e);
    KtWnd* e2 = MakePlain("E2", 2, 2, e);
    KtWnd* e3 = MakePlain("E3", 3, 3, e);
    for (KtWnd* w : {e1, e2, e3}) Watch(w);
    // F: idle definition window without a script.
    KtFrameTestFrameWnd* f = MakeDefinition("F", 400, 0, nullptr);
    Watch(MakePlain("F1", 1, 1, f));

    for (KtFrameTestFrameWnd* w : {a, a3, b, drawer, c, e, f}) w->DispatchWndMsg(KWM_XMLLOADED, 0, 0);
    ASSERT_EQ(drawer->GetDrawerInfo()->GetOwnerWnd(), b);
    for (KtWnd* w : {(KtWnd*)a, (KtWnd*)a3, (KtWnd*)c, (KtWnd*)e}) NameScript(w);
    UTestScript::Reset();

    a1->SetAlpha(0, 0.05f, 0);
    a2->MoveChildWindow(40, 0, 0.04f);
    e1->SetAlpha(100, 0.03f, 0);
    e2->MoveChildWindow(0, 20, 0.02f);
    drawer->ShowWindow();
    ASSERT_EQ(Console->KSetTimer(9, 15, e), 9);

    INT frame = 0;
    KtWnd* made = nullptr;
    UTestScript::SetHandler(u"OnTick", [&](UObject* self, const TArray<FScriptValue>&) {
        if (self != c->GetUIScript()) return;
        if (frame == 2) {
            e->UnRegisterChildWindow(e1->GetHandle());
            delete e1;
            e2->HideWindow();
        }
        if (frame == 3) {
            made = MakePlain("E4", 4, 4, e);
            Watch(made);
            made->SetAlpha(50, 0.02f, 0);
            KtFrameTestFrameWnd* g = MakeDefinition("G", 500, 0, "TickG");
            g->DispatchWndMsg(KWM_XMLLOADED, 0, 0);
            NameScript(g);
        }
        if (frame == 4) {
            RootWnd->UnRegisterChildWindow(f->GetHandle());
            delete f;
        }
    });
    UTestScript::SetHandler(u"OnTimer", [&](UObject* self, const TArray<FScriptValue>&) {
        if (self == e->GetUIScript()) e3->SetAlpha(0, 0.02f, 0);
    });

    std::vector<std::string> frames;
    for (frame = 1; frame <= 6; ++frame) {
        frames.push_back(Frame(0.01f));
        // The walk drops the destroyed definition window from the name map as it passes.
        EXPECT_EQ(XMLUIManager::GetInstance()->GetWindow(u"F") != nullptr, frame < 4) << "frame " << frame;
    }

    const std::vector<std::string> expected = {
        "A3.OnTick() A.OnTick() C.OnTick() E.OnTick() | A 255 0,0 A3 255 4,4 A1 204 1,1 A1a 204 3,3 A2 255 13,3 A4 255 5,5 B 255 100,0 B1 255 101,1 D 255 100,10 C 255 200,0 E 255 300,0 E1 203 301,1 E2 255 302,12 E3 255 303,3 F 255 400,0 F1 255 401,1",
        "E.OnTimer(9) A3.OnTick() A.OnTick() C.OnTick() E.OnTick() | A 255 0,0 A3 255 4,4 A1 153 1,1 A1a 153 3,3 A2 255 23,3 A4 255 5,5 B 255 100,0 B1 255 101,1 D 255 100,20 C 255 200,0 E 255 300,0 E2 255 302,22 hidden E3 127 303,3 F 255 400,0 F1 255 401,1",
        "A3.OnTick() A.OnTick() C.OnTick() G.OnLoad() G.OnShow() E.OnTick() G.OnTick() | A 255 0,0 A3 255 4,4 A1 102 1,1 A1a 102 3,3 A2 255 33,3 A4 255 5,5 B 255 100,0 B1 255 101,1 D 255 100,30 C 255 200,0 E 255 300,0 E2 255 302,22 hidden E3 0 303,3 F 255 400,0 F1 255 401,1 E4 152 304,4 G 255 500,0",
        "E.OnTimer(9) A3.OnTick() A.OnTick() C.OnTick() E.OnTick() G.OnTick() | A 255 0,0 A3 255 4,4 A1 51 1,1 A1a 51 3,3 A2 255 43,3 A4 255 5,5 B 255 100,0 B1 255 101,1 D 255 100,40 C 255 200,0 E 255 300,0 E2 255 302,22 hidden E3 0 303,3 E4 50 304,4 G 255 500,0",
        "E.OnTimer(9) A3.OnTick() A.OnTick() C.OnTick() E.OnTick() G.OnTick() | A 255 0,0 A3 255 4,4 A1 0 1,1 A1a 0 3,3 A2 255 43,3 A4 255 5,5 B 255 100,0 B1 255 101,1 D 255 100,40 C 255 200,0 E 255 300,0 E2 255 302,22 hidden E3 0 303,3 E4 50 304,4 G 255 500,0",
        "A3.OnTick() A.OnTick() C.OnTick() E.OnTick() G.OnTick() | A 255 0,0 A3 255 4,4 A1 0 1,1 A1a 0 3,3 A2 255 43,3 A4 255 5,5 B 255 100,0 B1 255 101,1 D 255 100,40 C 255 200,0 E 255 300,0 E2 255 302,22 hidden E3 0 303,3 E4 50 304,4 G 255 500,0",
    };
    ASSERT_EQ(frames.size(), expected.size());
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], expected[i]) << "frame " << i + 1;
}

}  // namespace

namespace {

// The list holds what runs: a fade joins and leaves at its end, a loaded script window stays
// for as long as it lives, a destroyed window leaves; the walk passes by idle windows.
TEST_F(TickDeliveryTest, TheListHoldsOnlyWindowsWithSomethingRunning) {
    XMLUIManager::GetInstance();
    Console->GetUIGameStateManager().SetState(u"GamingState");
    Log->ExpectLine(u"script not found ,event id : 150");
    Log->ExpectLine(u"script not found ,event id : 160");
    Log->ExpectLine(u"script not found ,event id : 1500");
    ASSERT_FALSE(KtWnd::TickReachesEveryWindow());
    const INT before = KtWnd::GetTickListNum();
    KtFrameTestFrameWnd* idle = MakeDefinition("Idle", 0, 0, nullptr);
    KtWnd* child = MakePlain("Child", 1, 1, idle);
    KtWnd* other = MakePlain("Other", 2, 2, idle);
    KtFrameTestFrameWnd* scripted = MakeDefinition("Scripted", 50, 0, "TickS");
    EXPECT_EQ(KtWnd::GetTickListNum(), before);
    idle->DispatchWndMsg(KWM_XMLLOADED, 0, 0);
    scripted->DispatchWndMsg(KWM_XMLLOADED, 0, 0);
    EXPECT_EQ(KtWnd::GetTickListNum(), before + 1);

    child->SetAlpha(0, 0.02f, 0);
    EXPECT_EQ(KtWnd::GetTickListNum(), before + 2);
    Console->Tick(0.01f);
    EXPECT_TRUE(child->IsTickDue());
    EXPECT_TRUE(idle->IsTickDue());
    EXPECT_FALSE(other->IsTickDue());
    Console->Tick(0.01f);
    EXPECT_EQ(child->GetAlpha(), 0);
    EXPECT_EQ(KtWnd::GetTickListNum(), before + 1);
    Console->Tick(0.01f);
    EXPECT_FALSE(child->IsTickDue());
    EXPECT_FALSE(idle->IsTickDue());
    EXPECT_TRUE(scripted->IsTickDue());

    RootWnd->UnRegisterChildWindow(scripted->GetHandle());
    delete scripted;
    EXPECT_EQ(KtWnd::GetTickListNum(), before);
    Console->Tick(0.01f);
    EXPECT_EQ(XMLUIManager::GetInstance()->GetWindow(u"Scripted"), nullptr);
}

// Without a console every frame window's tick reports it, so the walk reaches them all.
TEST_F(TickDeliveryTest, WithoutAConsoleEveryDefinitionWindowTicksAndReports) {
    MakeDefinition("One", 0, 0, nullptr);
    KtFrameTestFrameWnd* two = MakeDefinition("Two", 50, 0, nullptr);
    MakeDefinition("TwoChild", 0, 0, nullptr, two);
    KModule().Console = nullptr;
    EXPECT_TRUE(KtWnd::TickReachesEveryWindow());
    const FString report = u"Unable to process OnTick because Console is not initialized!!";
    Log->ExpectLine(report);
    const INT before = Log->Count(report);
    XMLUIManager::GetInstance()->Tick(0.01f);
    KModule().Console = Console;
    EXPECT_EQ(Log->Count(report) - before, 3);
}

}  // namespace
