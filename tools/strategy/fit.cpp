#include "fit.h"

#include <algorithm>
#include <map>

namespace tresk::strategy {
namespace {

/// The triples, least wanted first.
using Ranking = std::vector<CategoryTriple>;

constexpr int kMaxSweeps = 12;

/// A move must gain more than this many points over all samples, or rare triples would follow the noise.
constexpr double kLeastGain = 25;

/// Points are cut to whole numbers and must stay above -1.
constexpr float kLowestPoint = 100;
constexpr float kPointStep = 10;

/// Each entry's point is its place in the ranking times `step`, above `lowest`.
BotStrategy pointsByPlace(const Ranking& ranking, float lowest = 0, float step = 1) {
    BotStrategy strategy;
    for (std::size_t place = 0; place < ranking.size(); ++place) {
        strategy.setPoint(ranking[place], lowest + step * static_cast<float>(place));
    }
    return strategy;
}

/// Stands in for one observation, to place the triples that are too rare to be seen.
double guessPoints(CategoryTriple triple) {
    return toInt(triple.bottom) + 1.5 * toInt(triple.middle) + 2 * toInt(triple.top) - 9;
}

Ranking rankByMeanPoints(const std::vector<Sample>& samples) {
    struct Tally {
        double points = 0;
        int count = 0;
    };
    std::map<CategoryTriple, Tally> tallies;
    for (const Sample& sample : samples) {
        for (const Option& option : sample) {
            tallies[option.key].points += option.points;
            ++tallies[option.key].count;
        }
    }
    Ranking ranking = possibleTriples();
    std::ranges::stable_sort(ranking, {}, [&](CategoryTriple triple) {
        return (tallies[triple].points + guessPoints(triple)) / (tallies[triple].count + 1);
    });
    return ranking;
}

/// What the samples would gain from `key` standing at each place among the `others`, compared with standing lowest.
std::vector<double> gainsByPlace(CategoryTriple key, const Ranking& others, const std::vector<const Sample*>& samples) {
    BotStrategy places = pointsByPlace(others);
    places.setPoint(key, -1);
    const auto placeOf = [&](const Option& option) { return places.point(option.key); };

    std::vector<double> gains(others.size() + 1);
    for (const Sample* sample : samples) {
        const Option& own = *std::ranges::find(*sample, key, &Option::key);
        const Option& rival = *std::ranges::max_element(*sample, {}, placeOf);
        gains[static_cast<std::size_t>(placeOf(rival) + 1)] += own.points - rival.points;
    }
    for (std::size_t place = 1; place < gains.size(); ++place) gains[place] += gains[place - 1];
    return gains;
}

/// Moves the key to the nearest of its best places; false when it is about as well off where it is.
bool improvePlace(CategoryTriple key, Ranking& ranking, const std::vector<const Sample*>& samples) {
    const auto current = std::ranges::find(ranking, key) - ranking.begin();
    ranking.erase(ranking.begin() + current);
    const std::vector<double> gains = gainsByPlace(key, ranking, samples);

    auto best = current;
    for (std::ptrdiff_t place = 0; place < std::ssize(gains); ++place) {
        const bool nearer = std::abs(place - current) < std::abs(best - current);
        if (gains[place] > gains[best] || (gains[place] == gains[best] && nearer)) best = place;
    }
    if (gains[best] - gains[current] <= kLeastGain) best = current;
    ranking.insert(ranking.begin() + best, key);
    return best != current;
}

}  // namespace

std::vector<CategoryTriple> possibleTriples() {
    std::vector<CategoryTriple> triples;
    for (int bottom = 0; bottom < kRowCategoryCount; ++bottom) {
        for (int middle = 0; middle <= bottom; ++middle) {
            for (const CardHand top : {CardHand::HighCard, CardHand::OnePair, CardHand::ThreeOfAKind}) {
                if (toInt(top) <= middle) triples.push_back({CardHand{bottom}, CardHand{middle}, top});
            }
        }
    }
    return triples;
}

BotStrategy fitStrategy(const std::vector<Sample>& samples) {
    std::map<CategoryTriple, std::vector<const Sample*>> samplesByKey;
    for (const Sample& sample : samples) {
        for (const Option& option : sample) samplesByKey[option.key].push_back(&sample);
    }

    Ranking ranking = rankByMeanPoints(samples);
    bool moved = true;
    for (int sweep = 0; sweep < kMaxSweeps && moved; ++sweep) {
        moved = false;
        for (const auto& [key, itsSamples] : samplesByKey) moved |= improvePlace(key, ranking, itsSamples);
    }
    return pointsByPlace(ranking, kLowestPoint, kPointStep);
}

}  // namespace tresk::strategy
