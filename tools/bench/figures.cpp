/*
 * Keeps the benchmarks' figures in one list, prints them as a table and reads the processor clocks
 * behind the timings. Timings holds samples in seconds; report() scales a result to its unit and
 * files it by name, and printFigures() shows what has been reported up to then and gives the
 * verdict.
 */
#include "figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace tresk::bench {
namespace {

struct Figure {
    std::string name;
    double value;
    const char* symbol;
    std::optional<double> atMost;

    // Written as a negation so that NaN, such as the mean of no samples, counts as missed when
    // there is a target.
    bool missed() const { return atMost && !(value <= *atMost); }
};

struct Scale {
    double factor;
    const char* symbol;
};

/// In the order of `Unit`.
constexpr Scale kScales[] = {{1e9, "ns"}, {1e6, "us"}, {1e3, "ms"}, {1, "s"}, {1.0 / (1 << 20), "MB"}, {1, ""}};

std::vector<Figure> figures;

}  // namespace

void report(const std::string& name, double measured, Unit unit, std::optional<double> atMost) {
    // The unit's place in the enum is the index: 0.0005 seconds as Milliseconds takes the factor
    // 1e3 and is kept as 0.5.
    const auto [factor, symbol] = kScales[static_cast<int>(unit)];
    std::erase_if(figures, [&](const Figure& figure) { return figure.name == name; });
    figures.push_back({name, measured * factor, symbol, atMost});
}

bool printFigures() {
    fmt::print("\n{:<60} {:>13} {:>13}\n{:-<96}\n", "Figure", "Measured", "At most", "");
    for (const Figure& figure : figures) {
        fmt::print("{:<60} {:>10.2f} {:<2}", figure.name, figure.value, figure.symbol);
        if (figure.atMost) {
            fmt::print(" {:>10g} {:<2}  {}", *figure.atMost, figure.symbol, figure.missed() ? "MISSED" : "met");
        }
        fmt::print("\n");
    }
    return std::ranges::none_of(figures, &Figure::missed);
}

double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double processSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double Timings::mean() const {
    return std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
}

double Timings::percentile(double percent) const {
    if (samples_.empty()) return NAN;
    std::vector<double> sorted = samples_;
    // The nearest rank: for 50 percent of 9 samples, ceil(4.5) = 5 picks the fifth smallest, at
    // index 4. The clamp turns rank 0, from 0 percent, into the smallest sample.
    const auto rank = std::lround(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    const auto nth = sorted.begin() + std::clamp(rank - 1, 0L, std::ssize(sorted) - 1);
    std::ranges::nth_element(sorted, nth);
    return *nth;
}

}  // namespace tresk::bench
