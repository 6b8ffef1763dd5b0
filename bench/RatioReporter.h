#pragma once
// Console output of Google Benchmark, plus the ratio of two benchmarks of the
// same run: "how much does the engine add to Box2D alone". Each benchmark's
// fastest repetition is used, the one least disturbed by the machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const std::string& name = r.run_name.function_name;
            double t = r.GetAdjustedRealTime();
            auto it = best_.find(name);
            if (it == best_.end() || t < it->second) best_[name] = t;
        }
    }

    // Prints "<label>: <ratio>"; false when either benchmark did not run.
    bool printRatio(const std::string& numerator, const std::string& denominator, const char* label) const {
        auto n = best_.find(numerator), d = best_.find(denominator);
        if (n == best_.end() || d == best_.end() || d->second <= 0) return false;
        std::printf("%s: %.2f (%s %.1f us / %s %.1f us per frame)\n", label, n->second / d->second, numerator.c_str(),
                    n->second, denominator.c_str(), d->second);
        return true;
    }

private:
    std::map<std::string, double> best_; // function name -> time per iteration, benchmark's time unit
};

} // namespace bench
