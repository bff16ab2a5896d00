// A 20 KB NPC page with a table, links and a form: tokenized, laid out and drawn into runs
// (argument 0), and the same page laid out again after one changed word (argument 1), which
// is a new page to the viewer: its layout is kept until the page changes.
#include "HtmlFixedMetrics.h"
#include "KtHtmlLayoutHost.h"
#include "KtHtmlLayoutState.h"
#include "KtHtmlPageLayout.h"
#include "KtHtmlTextMetrics.h"
#include "ListParser.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {


class BenchHost : public KtHtmlLayoutHost {
public:
    FixedHtmlMetrics Metrics;
    INT Registered = 0;
    KtHtmlTextMetrics& GetTextMetrics() override { return Metrics; }
    UTexture* RegisterImage(const TCHAR*) override { return ++Registered, nullptr; }
    void RegisterLinker(const KtHtmlLinkPlace&, const TCHAR*, const TCHAR*) override { ++Registered; }
    void RegisterAction(const KtHtmlLinkPlace&, const TCHAR*, const TCHAR*) override { ++Registered; }
    void RegisterButton(INT, INT, INT, INT, const TCHAR*, const TCHAR*, const TCHAR*, const TCHAR*) override { ++Registered; }
    void RegisterMultiEdit(INT, INT, INT, INT, const TCHAR*) override { ++Registered; }
    void RegisterEdit(INT, INT, INT, INT, const TCHAR*, INT, const TCHAR*, INT) override { ++Registered; }
    void RegisterComboBox(INT, INT, INT, INT, const TCHAR*, const TCHAR*, const TCHAR*) override { ++Registered; }
};

}  // namespace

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
    const FString page = MakeBenchNpcPage();
    FString changed = page;
    changed.Std().replace(changed.Std().find(u"fresh"), 5, u"stale");
    bool flip = false;
    INT runs = 0;
    for (auto _ : state) {
        const FString& text = state.range(0) == 1 && (flip = !flip) ? changed : page;
        KtHtmlLayoutState::Get().Clear();
        KtHtmlLayoutState::Get().EnsureBottoms();
        ListParser parser;
        std::unique_ptr<HtmlElementList> list(parser.CreateElementList(*text));
        BenchHost host;
        KtHtmlPageLayout layout;
        layout.Build(*list, &host, 0, 284, 400);
        runs = (INT)layout.GetRuns().size();
        benchmark::DoNotOptimize(layout.GetMaxHeight());
    }
    KtHtmlLayoutState::Get().Clear();
    state.counters["bytes"] = page.Len() * 2;
    state.counters["runs"] = runs;
}
BENCHMARK(BM_HtmlPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
