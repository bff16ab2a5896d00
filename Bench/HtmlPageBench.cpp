// A 20 KB NPC page with a table, links and a form shown in an HTML viewer: tokenized, laid out
// (its links and controls made) and painted (argument 0); and the same page painted again after
// the player typed one character into its edit field (argument 1): the page's layout is kept
// until the page changes, so a paint replays the laid-out runs without measuring again.
// BM_HtmlPageLoad is the viewer's load of the page alone (tokenize, layout, its links and
// controls made as windows); BM_HtmlTokenizeLayout the page core's share of it (tokenize and
// layout with the same metrics, no window made), so that their ratio is what the windows cost.
#include "HtmlElement.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtHtmlDeviceMetrics.h"
#include "KtHtmlEdit.h"
#include "KtHtmlGameNames.h"
#include "KtHtmlPageLayout.h"
#include "KtHtmlViewer.h"
#include "KtVirtualWndMain.h"
#include "ListParser.h"
#include "UCanvas.h"

#include <benchmark/benchmark.h>

#include <memory>

// The NPC page of the benchmark: about 20 KB of text (UTF-16 characters) with a price table,
// action links and a form.
static FString MakeBenchNpcPage() {
    FString page = u"<html><title>Miller Orin</title><body>";
    INT i = 0;
    while (page.Len() < 8000) {
        page += FString::Printf(u"Miller Orin looks up from the sacks of grain. &quot;Good day, traveller number %d!"
                                u" <font color=\"LEVEL\">Flour</font> is fresh today.&quot;<br>",
                                i);
        page += FString::Printf(u"<a action=\"bypass -h npc_%d_buy %d\" msg=\"1234;Flour\">Buy a sack of flour (%d)</a><br1>",
                                i, i, i);
        ++i;
    }
    page += u"<table border=1 width=100%><tr><td>Goods</td><td>Price</td><td>Stock</td></tr>";
    for (INT r = 0; page.Len() < 10000; ++r)
        page += FString::Printf(u"<tr><td><a link=\"goods_%d.htm\">Sack %d</a></td><td align=right>%d</td>"
                                u"<td>%d left</td></tr>",
                                r, r, 100 + r, 50 - r % 50);
    page += u"</table><br>Name: <edit var=\"name\" width=120 length=16><br>Grain: "
            u"<combobox var=\"grain\" list=\"wheat;rye;barley;oat\" sel=\"rye\"><br>"
            u"<multiedit var=\"note\" width=200 height=60><br>"
            u"<button value=\"Order\" action=\"bypass -h npc_order $name $grain\" width=60 height=20>"
            u"</body></html>";
    return page;
}

namespace {

// A viewer in a root window over the recording canvas, for the page benchmarks.
struct FHtmlBenchViewer {
    FHtmlBenchViewer() {
        KModule().Reset();
        Root = ConstructObject<KtVirtualWndMain>();
        KModule().Canvas = &Canvas;
        Root->SetGDevice(&Canvas);
        Viewer = ConstructObject<KtHtmlViewer>();
        Viewer->SetPosition(0, 0, 0, 0, 0, 0, 0);
        Viewer->SetWindowSize(300.f, 400.f);
        Viewer->SetHandle(Root->RegisterKWindow(Viewer, KWS_VISIBLE, nullptr));
    }
    ~FHtmlBenchViewer() {
        Root->ReleaseGDevice();
        KModule().Canvas = nullptr;
        Root->UnRegisterKWindow(Viewer->GetHandle());
        delete Viewer;
        delete Root;
        KModule().Reset();
    }
    FHtmlBenchViewer(const FHtmlBenchViewer&) = delete;
    FHtmlBenchViewer& operator=(const FHtmlBenchViewer&) = delete;
    UCanvas Canvas;
    KtVirtualWndMain* Root = nullptr;
    KtHtmlViewer* Viewer = nullptr;
};

}  // namespace

static void BM_HtmlPage(benchmark::State& state) {
    const FString page = MakeBenchNpcPage();
    FHtmlBenchViewer world;
    KtHtmlViewer* viewer = world.Viewer;
    const bool typing = state.range(0) == 1;
    if (typing) viewer->LoadHtmlFormString(*page);
    KtHtmlEdit* edit = nullptr;
    for (const auto& pair : viewer->GetControlMap())
        if (!edit) edit = Cast<KtHtmlEdit>(pair.Value);
    for (auto _ : state) {
        world.Canvas.ClearCalls();
        if (typing) {
            if (edit) edit->AddString(u"a", 1);
        } else {
            viewer->LoadHtmlFormString(*page);
        }
        benchmark::DoNotOptimize(viewer->OnPaint(world.Root->GetGDevice()));
    }
    state.counters["bytes"] = page.Len() * 2;
    state.counters["runs"] = (double)viewer->GetPage().GetRuns().size();
    state.counters["controls"] = viewer->GetControlMap().Num();
}
BENCHMARK(BM_HtmlPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

namespace {

// The page core's answers without a window: the viewer's metrics, no images, nothing made for
// links and controls.
class FNullHtmlHost : public KtHtmlLayoutHost {
public:
    KtHtmlTextMetrics& GetTextMetrics() override { return Metrics; }
    UTexture* RegisterImage(const TCHAR*) override { return nullptr; }
    void RegisterLinker(const KtHtmlLinkPlace&, const TCHAR*, const TCHAR*) override { ++Zones; }
    void RegisterAction(const KtHtmlLinkPlace&, const TCHAR*, const TCHAR*) override { ++Zones; }
    void RegisterButton(INT, INT, INT, INT, const TCHAR*, const TCHAR*, const TCHAR*, const TCHAR*) override { ++Zones; }
    void RegisterMultiEdit(INT, INT, INT, INT, const TCHAR*) override { ++Zones; }
    void RegisterEdit(INT, INT, INT, INT, const TCHAR*, INT, const TCHAR*, INT) override { ++Zones; }
    void RegisterComboBox(INT, INT, INT, INT, const TCHAR*, const TCHAR*, const TCHAR*) override { ++Zones; }
    KtHtmlDeviceMetrics Metrics;
    INT Zones = 0;
};

// One load of the timed loop, out of line so that an instruction count can be taken of it alone
// (valgrind --tool=callgrind --toggle-collect='*TimedPageLoad*').
[[gnu::noinline]] bool TimedPageLoad(KtHtmlViewer* viewer, const FString& page) {
    return viewer->LoadHtmlFormString(*page);
}

// What the process holds: its live objects and the names in the name table.
std::pair<INT, INT> HeldObjectsAndNames() {
    INT objects = 0;
    for (TObjectIterator<UObject> it; it; ++it) ++objects;
    return {objects, FName::GetMaxNames()};
}

// The counters objects_added and names_added are what the timed loads left behind in the object
// system and the name table (after the first load): 0 when each page takes its windows, script
// handles and made names with it.
void BM_HtmlPageLoad(benchmark::State& state) {
    const FString page = MakeBenchNpcPage();
    FHtmlBenchViewer world;
    TimedPageLoad(world.Viewer, page);
    const auto before = HeldObjectsAndNames();
    for (auto _ : state) benchmark::DoNotOptimize(TimedPageLoad(world.Viewer, page));
    const auto after = HeldObjectsAndNames();
    state.counters["bytes"] = page.Len() * 2;
    state.counters["controls"] = world.Viewer->GetControlMap().Num();
    state.counters["objects"] = after.first;
    state.counters["objects_added"] = after.first - before.first;
    state.counters["names_added"] = after.second - before.second;
}
BENCHMARK(BM_HtmlPageLoad)->Unit(benchmark::kMicrosecond);

// The page core's part of one load: tokenized and laid out as the viewer does it; answers the
// links and controls the layout placed.
[[gnu::noinline]] INT TimedTokenizeLayout(const FString& page) {
    KtHtmlGameNames names;
    ListParser parser(&names);
    std::unique_ptr<HtmlElementList> list(parser.CreateElementList(*page));
    if (!list) return 0;
    FNullHtmlHost host;
    KtHtmlPageLayout layout;
    benchmark::DoNotOptimize(layout.Build(*list, &host, 0, 300 - KtHtmlViewer::BarWidth, 400));
    return host.Zones;
}

void BM_HtmlTokenizeLayout(benchmark::State& state) {
    const FString page = MakeBenchNpcPage();
    FHtmlBenchViewer world;  // the canvas that the metrics measure with
    INT zones = 0;
    for (auto _ : state) zones = TimedTokenizeLayout(page);
    state.counters["bytes"] = page.Len() * 2;
    state.counters["zones"] = zones;
}
BENCHMARK(BM_HtmlTokenizeLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
