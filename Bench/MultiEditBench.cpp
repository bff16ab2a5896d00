// One paint of a multi-line edit that shows a page of its rows, over texts of 1000 and 4000
// lines: the rows in view come from one walk over the text, so the cost grows with the text
// once, not once per shown row.
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtMultiEdit.h"
#include "KtVirtualWndMain.h"
#include "UCanvas.h"

#include <benchmark/benchmark.h>

namespace {
void BM_MultiEditPaint(benchmark::State& state) {
    KModule().Reset();
    KtVirtualWndMain* root = ConstructObject<KtVirtualWndMain>();
    KtMultiEdit* edit = ConstructObjectWith<KtMultiEdit>(1, 1, 16);
    edit->SetWindowSize(300.f, 600.f);
    for (INT i = 0; i < (INT)state.range(0); ++i) edit->SetString(TEXT("a line of the memo, wrapped at the edge of the field\n"));
    UCanvas canvas;
    KModule().Canvas = &canvas;
    root->SetGDevice(&canvas);
    for (auto _ : state) {
        canvas.ClearCalls();
        benchmark::DoNotOptimize(edit->OnPaint(root->GetGDevice()));
    }
    root->ReleaseGDevice();
    state.counters["rows"] = edit->GetTotalRows();
    state.SetComplexityN(state.range(0));
    KModule().Canvas = nullptr;
    delete edit;
    delete root;
    KModule().Reset();
}
BENCHMARK(BM_MultiEditPaint)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Complexity();
}  // namespace
