// Amounts in words, as the windows show them on every frame: once from the cache and once
// spelled afresh (two texts that share a cache slot, shown in turn).
#include "FQxGameData.h"
#include "KModuleState.h"
#include "KWndUtil.h"

#include <benchmark/benchmark.h>

namespace {

void SetAmountWords() {
    GQxGameData->SystemStrings.Set(1278, u"d1,d2,d3,d4,d5,d6,d7,d8,d9");
    GQxGameData->SystemStrings.Set(1279, u"p10,p100,p1000");
    GQxGameData->SystemStrings.Set(1280, u"g1,g2,g3");
    GQxGameData->SystemStrings.Set(469, u"crowns");
}

void Spell(const TCHAR* digits) {
    TCHAR in[16], out[128];
    appStrncpy(in, digits, 16);
    KWndUtil::ConvertNumToText(out, 128, in, 0);
    benchmark::DoNotOptimize(out);
}

} // namespace

static void BM_AmountInWordsCached(benchmark::State& state) {
    SetAmountWords();
    KModule().Reset();
    for (auto _ : state) Spell(u"123456789012");
    KModule().Reset();
}
BENCHMARK(BM_AmountInWordsCached);

static void BM_AmountInWordsSpelled(benchmark::State& state) {
    SetAmountWords();
    KModule().Reset();
    // Both texts fall into the same slot, so each call spells its text again.
    for (auto _ : state) {
        Spell(u"123456789012");
        Spell(u"123456789021");
    }
    KModule().Reset();
}
BENCHMARK(BM_AmountInWordsSpelled);
