// A 20 KB NPC page with a table, links and a form shown in an HTML viewer: tokenized, laid out
// (its links and controls made) and painted (argument 0); and the same page painted again after
// the player typed one character into its edit field (argument 1): the page's layout is kept
// until the page changes, so a paint replays the laid-out runs without measuring again.
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtHtmlEdit.h"
#include "KtHtmlViewer.h"
#include "KtVirtualWndMain.h"
#include "UCanvas.h"

#include <benchmark/benchmark.h>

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

static void BM_HtmlPage(benchmark::State& state) {
    KModule().Reset();
    const FString page = MakeBenchNpcPage();
    KtVirtualWndMain* root = ConstructObject<KtVirtualWndMain>();
    UCanvas canvas;
    KModule().Canvas = &canvas;
    root->SetGDevice(&canvas);
    KtHtmlViewer* viewer = ConstructObject<KtHtmlViewer>();
    viewer->SetPosition(0, 0, 0, 0, 0, 0, 0);
    viewer->SetWindowSize(300.f, 400.f);
    viewer->SetHandle(root->RegisterKWindow(viewer, KWS_VISIBLE, nullptr));
    const bool typing = state.range(0) == 1;
    if (typing) viewer->LoadHtmlFormString(*page);
    KtHtmlEdit* edit = nullptr;
    for (const auto& pair : viewer->GetControlMap())
        if (!edit) edit = Cast<KtHtmlEdit>(pair.Value);
    for (auto _ : state) {
        canvas.ClearCalls();
        if (typing) {
            if (edit) edit->AddString(u"a", 1);
        } else {
            viewer->LoadHtmlFormString(*page);
        }
        benchmark::DoNotOptimize(viewer->OnPaint(root->GetGDevice()));
    }
    state.counters["bytes"] = page.Len() * 2;
    state.counters["runs"] = (double)viewer->GetPage().GetRuns().size();
    state.counters["controls"] = viewer->GetControlMap().Num();
    root->ReleaseGDevice();
    KModule().Canvas = nullptr;
    root->UnRegisterKWindow(viewer->GetHandle());
    delete viewer;
    delete root;
    KModule().Reset();
}
BENCHMARK(BM_HtmlPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
