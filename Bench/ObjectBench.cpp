/*
 * Times three engine basics: finding an object by path, constructing and collecting objects, and
 * splitting a line into tokens. The two object cases end by resetting the object system, since the
 * library may call a function several times while choosing its iteration count.
 */
#include "Core.h"

#include <benchmark/benchmark.h>

// Look-up of a texture-like object by its path among many loaded objects.
static void BM_StaticFindObjectByPath(benchmark::State& state) {
    UPackage* pkg = UObject::CreatePackage(nullptr, u"BenchPkg.Group");
    for (INT i = 0; i < state.range(0); ++i)
        UObject::StaticConstructObject(UObject::StaticClass(), pkg, FName(*FString::Printf(u"Item%d", i)));
    for (auto _ : state) {
        // Item7 exists at both sizes (100 and 10,000), so only the crowd around it differs.
        UObject* o = UObject::StaticFindObject(UObject::StaticClass(), ANY_PACKAGE, u"BenchPkg.Group.Item7");
        benchmark::DoNotOptimize(o);
    }
    appResetObjects();
}
BENCHMARK(BM_StaticFindObjectByPath)->Arg(100)->Arg(10000);

// Construction and collection of short-lived objects.
static void BM_ConstructAndCollect(benchmark::State& state) {
    for (auto _ : state) {
        // One iteration is 100 constructions plus one collection, so the reported time is per
        // batch.
        for (INT i = 0; i < 100; ++i) UObject::StaticConstructObject(UObject::StaticClass());
        benchmark::DoNotOptimize(UObject::CollectGarbage(0));
    }
    appResetObjects();
}
BENCHMARK(BM_ConstructAndCollect);

static void BM_FParserTokens(benchmark::State& state) {
    FParser parser;
    parser.SetSperator(u" ,\t\n");
    for (auto _ : state) {
        INT n = 0;
        // SetString already yields the first token; null ends the count.
        for (TCHAR* t = parser.SetString(u"/invite Someone, with some more words\tand a tab"); t; t = parser.GetNextToken()) ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FParserTokens);
