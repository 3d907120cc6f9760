#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

/// What tresk-bench prints last: every figure beside its target.
///
///     Timings timings;
///     for (auto _ : state) timings.measure([&] { work(); });
///     report("work, mean", timings.mean(), Unit::Microseconds, 100);
namespace tresk::bench {

enum class Unit { Nanoseconds, Microseconds, Milliseconds, Seconds, Megabytes, Count };

/// Notes a figure, in place of an earlier one of that name. `measured` is in seconds, bytes or pieces; `atMost`, the
/// target if there is one, is in the unit.
void report(const std::string& name, double measured, Unit unit, std::optional<double> atMost = {});

/// Prints the table of figures and tells whether every target is met.
bool printFigures();

/// The processor time that this thread has used, in seconds. Unlike the wall clock it ignores a busy machine.
double threadSeconds();
/// The same for every thread of the process.
double processSeconds();

/// The processor times of repeated runs, in seconds.
class Timings {
public:
    /// Reading the clock costs a fraction of a microsecond: time shorter work in batches.
    void measure(auto&& work) {
        const double start = threadSeconds();
        work();
        add(threadSeconds() - start);
    }

    void add(double seconds) { samples_.push_back(seconds); }

    double mean() const;
    /// `percent` is 0 to 100.
    double percentile(double percent) const;
    double worst() const { return percentile(100); }

private:
    std::vector<double> samples_;
};

}  // namespace tresk::bench
