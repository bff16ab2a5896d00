// The core's own speed, for the side-by-side runner: a fixed run of register arithmetic (eight
// independent chains, no memory read or written) whose time changes only with what the core gives
// the program. The runner reads its fastest run in a process to tell whether that process met the
// core at its full speed.
#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

[[gnu::noinline]] uint64_t RegisterArithmetic(uint64_t seed) {
    uint64_t a = seed, b = seed + 1, c = seed + 2, d = seed + 3, e = seed + 4, f = seed + 5, g = seed + 6,
             h = seed + 7;
    for (uint64_t i = 0; i < 100000; ++i) {
        a += b ^ i;
        b += c >> 1;
        c += d ^ a;
        d += e + i;
        e += f ^ d;
        f += g >> 2;
        g += h ^ b;
        h += a + c;
    }
    return a + b + c + d + e + f + g + h;
}

void BM_CoreSpeed(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(seed);
        seed = RegisterArithmetic(seed);
    }
    benchmark::DoNotOptimize(seed);
}
BENCHMARK(BM_CoreSpeed)->Unit(benchmark::kMicrosecond);

}  // namespace
