#pragma once
// Figures for a shared, noisy machine: percentiles of many samples, and the
// min / median / max of a figure over repeated runs.
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// The q-quantile (0..1) of the samples, nearest rank; 0 when there are none.
inline double percentile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    auto rank = static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(rank, samples.size() - 1)];
}

// Prints "<label>: min <a> / median <b> / max <c> <unit>".
inline void printSpread(const char* label, const std::vector<double>& values, const char* unit,
                        const char* format = "%.2f") {
    char line[160];
    std::snprintf(line, sizeof line, "%%-50s min %s / median %s / max %s %%s\n", format, format, format);
    std::printf(line, label, percentile(values, 0), percentile(values, 0.5), percentile(values, 1), unit);
}

} // namespace bench
