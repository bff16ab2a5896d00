// Wall-clock helpers of the benchmarks that report a ratio of two medians timed side by side.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

inline double BenchSeconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double BenchMedian(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
