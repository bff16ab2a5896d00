// The root's walks over its top-level windows and over a window's children when a handler adds
// or removes windows during the walk: each walk visits the windows as they stood when it began,
// skips those gone since, and does not visit those added since.
#include "FrameworkWorld.h"

#include <functional>
#include <map>

namespace {
struct FWalkCase;

class TopWindowWalkTest : public FrameworkTest, public ::testing::WithParamInterface<FWalkCase> {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        for (const char* name : {"A", "B", "C"}) Tops[name] = MakeTopWnd(name, 0, 0, 100, 100, KWS_VISIBLE);
        Tops["A1"] = MakeWnd("A1", 0, 0, 10, 10, KWS_VISIBLE, Tops["A"]);
        Tops["A2"] = MakeWnd("A2", 20, 0, 10, 10, KWS_VISIBLE, Tops["A"]);
    }
    // Unregisters and deletes a window made by the fixture.
    void Remove(const char* name) {
        KtProbeWnd* w = Tops[name];
        if (KtWnd* parent = w->GetParentWnd()) parent->UnRegisterChildWindow(w->GetHandle());
        else Root->UnRegisterKWindow(w->GetHandle());
        delete w;
        Tops.erase(name);
    }
    std::string Paint() {
        World->Canvas->ClearCalls();
        Root->SetGDevice(World->Canvas);
        Dispatch(WM_PAINT, 0, 0);
        Root->ReleaseGDevice();
        return JournalText();
    }
    std::map<std::string, KtProbeWnd*> Tops;
};

struct FWalkCase {
    const char* What;
    UINT Message;      // what is dispatched (a paint pass, a key, a language change)
    const char* Actor; // the window whose handler of that message changes the tree
    // The change; for a key, the window that gets the focus afterwards ("" for none).
    enum EChange { RemoveTop, AddTop, RemoveSibling } Change;
    const char* Removed;
    const char* FocusAfter;
    const char* Expected;
    const char* NextPass;  // the journal of a second paint pass ("" when not asked)
};

const FWalkCase WalkCases[] = {
    {"a paint that removes a later top-level window", WM_PAINT, "A", FWalkCase::RemoveTop, "C", "",
     "A paint; A2 paint; A1 paint; B paint", "A paint; A2 paint; A1 paint; B paint"},
    {"a paint that adds a top-level window", WM_PAINT, "A", FWalkCase::AddTop, "", "",
     "A paint; A2 paint; A1 paint; B paint; C paint", "A paint; A2 paint; A1 paint; B paint; C paint; N paint"},
    {"a paint that removes an earlier top-level window", WM_PAINT, "B", FWalkCase::RemoveTop, "A", "",
     "A paint; A2 paint; A1 paint; B paint; C paint", "B paint; C paint"},
    {"a key that removes the next top-level window and moves the focus past it", WM_KEYDOWN, "C",
     FWalkCase::RemoveTop, "B", "A1", "C key; A1 key", ""},
    {"a key that adds a top-level window and gives it the focus", WM_KEYDOWN, "C", FWalkCase::AddTop, "", "N",
     "C key", ""},
    {"a language change that removes a later top-level window", KWM_LANGCHANGED, "A", FWalkCase::RemoveTop, "B",
     "", "A1 lang; A2 lang; A lang; C lang", ""},
    {"a language change that adds a top-level window", KWM_LANGCHANGED, "A", FWalkCase::AddTop, "", "",
     "A1 lang; A2 lang; A lang; B lang; C lang", ""},
    {"a language change that removes the next sibling", KWM_LANGCHANGED, "A1", FWalkCase::RemoveSibling, "A2", "",
     "A1 lang; A lang; B lang; C lang", ""},
    {"a wheel turn that removes the next sibling", WM_MOUSEWHEEL, "A1", FWalkCase::RemoveSibling, "A2", "",
     "A wheel; A1 wheel", ""},
};

TEST_P(TopWindowWalkTest, HandlersThatChangeTheTreeLeaveTheWalkOnTheWindowsAsTheyStood) {
    {
        const FWalkCase& c = GetParam();
        SCOPED_TRACE(c.What);
        if (c.Message == WM_KEYDOWN) Tops["C"]->SetFocus();
        if (c.Message == WM_MOUSEWHEEL) Tops["A"]->SetFocus();
        bool done = false;
        KtProbeWnd::MessageHook = [&](KtProbeWnd& probe, UINT message, WPARAM, LPARAM) -> std::optional<INT> {
            if (message != c.Message) return std::nullopt;
            if (message == WM_KEYDOWN) probe.Note("key");
            if (message == KWM_LANGCHANGED) probe.Note("lang");
            if (!done && Tops.count(c.Actor) && &probe == Tops[c.Actor]) {
                done = true;
                if (c.Change == FWalkCase::AddTop) Tops["N"] = MakeTopWnd("N", 0, 0, 100, 100, KWS_VISIBLE);
                else Remove(c.Removed);
                if (*c.FocusAfter) Tops[c.FocusAfter]->SetFocus();
            }
            if (message == WM_PAINT) return std::nullopt;
            return message == WM_MOUSEWHEEL ? std::optional<INT>() : std::optional<INT>(0);
        };
        if (c.Message == WM_PAINT) {
            EXPECT_EQ(Paint(), c.Expected);
        } else {
            Dispatch(c.Message, c.Message == WM_MOUSEWHEEL ? 120 << 16 : 'K', 0);
            EXPECT_EQ(JournalText(), c.Expected);
        }
        EXPECT_TRUE(done);
        if (*c.NextPass) {
            KtProbeWnd::MessageHook = nullptr;
            KtProbeWnd::Journal().clear();
            EXPECT_EQ(Paint(), c.NextPass);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Walks, TopWindowWalkTest, ::testing::ValuesIn(WalkCases));
}  // namespace
