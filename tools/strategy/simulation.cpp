/*
 * Deals hands to four seats and arranges each twice, greedily and by a strategy, so that any
 * arrangement can be scored against three opponents of either kind. For learning, each seat's
 * candidates are grouped by strategy key and every group becomes one option of a sample. For
 * measuring, the bot's and the greedy arrangement of the same cards face the same greedy
 * opponents, and the differences are averaged over the deals.
 */
#include "simulation.h"

#include <cmath>
#include <map>

#include "rules/bot_choice.h"
#include "rules/bot_hand.h"
#include "rules/deal.h"
#include "rules/scoring.h"

namespace tresk::strategy {
namespace {

using namespace SvrHelper;

constexpr int kSeats = 4;

/// The hands of one deal, all arranged in one way.
using Table = std::vector<HandCombines>;

// Both tables are filled in the order of the hands, so one seat number finds the same cards in all
// three members.
struct PlayedDeal {
    Deal hands = simpleTreskDealCard(kSeats);
    Table greedy;
    Table bots;

    explicit PlayedDeal(const BotStrategy& strategy) {
        for (const CardList& hand : hands) {
            greedy.push_back(getHandCombines(simpleBotHand(hand)));
            bots.push_back(getHandCombines(aiBotHand(hand, strategy)));
        }
    }
};

/// The mean points of a hand at a seat against each of the other seats.
double pointsAt(int seat, const HandCombines& hand, const Table& table) {
    // The table's own entry for the seat is skipped, so the hand may be any arrangement of that
    // seat's cards. Scores of 6, -3 and 3 give 6 / 3 = 2.
    double points = 0;
    for (int other = 0; other < kSeats; ++other) {
        if (other != seat) points += getPoints(compareHandCombineCards(hand, table[other]));
    }
    return points / (kSeats - 1);
}

Sample sampleSeat(int seat, const PlayedDeal& deal) {
    // The map gives each key one option in a sample, which the fit relies on when it looks an
    // option up by its key.
    std::map<CategoryTriple, Shortlist> shortlists;
    forEachBotCandidate(deal.hands[seat], [&](const AiInfoCompare& candidate) {
        shortlists[getStrategyKey(candidate)].consider(candidate);
    });

    Sample sample;
    for (const auto& [key, shortlist] : shortlists) {
        // A candidate that makes 2 points against the greedy table and 4 against the bots counts
        // as 3, and the option gets the mean over its shortlist.
        double points = 0;
        for (const AiInfoCompare& candidate : shortlist.candidates()) {
            const HandCombines hand = getHandCombines(candidate.cards());
            points += (pointsAt(seat, hand, deal.greedy) + pointsAt(seat, hand, deal.bots)) / 2;
        }
        sample.push_back({key, static_cast<float>(points / static_cast<double>(shortlist.candidates().size()))});
    }
    return sample;
}

double gainOfDeal(const PlayedDeal& deal) {
    double gain = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        gain += pointsAt(seat, deal.bots[seat], deal.greedy) - pointsAt(seat, deal.greedy[seat], deal.greedy);
    }
    return gain / kSeats;
}

// The error is the root of the variance over the count: values 1 and 3 have mean 2, mean square 5
// and variance 1, so the error is about 0.71. There must be at least one value, or the division
// gives no number.
Estimate estimate(const std::vector<double>& values) {
    const auto count = static_cast<double>(values.size());
    double mean = 0;
    double meanSquare = 0;
    for (const double value : values) {
        mean += value / count;
        meanSquare += value * value / count;
    }
    return {mean, std::sqrt((meanSquare - mean * mean) / count)};
}

}  // namespace

std::vector<Sample> simulateOptions(int deals, const BotStrategy& opponents) {
    std::vector<Sample> samples;
    for (int i = 0; i < deals; ++i) {
        const PlayedDeal deal(opponents);
        for (int seat = 0; seat < kSeats; ++seat) {
            // A greedy arrangement that is a single combine gives no sample, though that hand
            // still plays as an opponent of the other seats.
            const bool isSpecial = deal.greedy[seat].size() == 1;
            if (!isSpecial) samples.push_back(sampleSeat(seat, deal));
        }
    }
    return samples;
}

Estimate measureGain(int deals, const BotStrategy& strategy) {
    std::vector<double> gains(deals);
    for (double& gain : gains) gain = gainOfDeal(PlayedDeal(strategy));
    return estimate(gains);
}

}  // namespace tresk::strategy
