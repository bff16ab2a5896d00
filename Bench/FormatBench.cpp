/*
 * Times printf-style formatting two ways: into a reused stack buffer, and into an FString made
 * anew each iteration.
 */
#include "Core.h"

#include <benchmark/benchmark.h>

static void BM_FormatParamText(benchmark::State& state) {
    TCHAR buf[256];
    for (auto _ : state) {
        // 5000000000 exceeds 32 bits, hence %I64d rather than %d.
        INT n = appSprintf(buf, u"ServerID=%d Name=\x7f%s\x7f Rate=%f Id=%I64d", 7, u"Mirwold", 1.5, 5000000000LL);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FormatParamText);

static void BM_FStringPrintf(benchmark::State& state) {
    for (auto _ : state) {
        FString s = FString::Printf(u"%s_%d", u"Window", 42);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FStringPrintf);
