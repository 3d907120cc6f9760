#pragma once

#include <vector>

#include "rules/bot_candidates.h"

namespace tresk {

/// Keeps, of candidates with equal scores, the finest one of each triple of categories; of equals, the first.
class Shortlist {
public:
    void consider(const AiInfoCompare& candidate);
    void clear() { candidates_.clear(); }

    /// In ascending order of triples.
    const std::vector<AiInfoCompare>& candidates() const { return candidates_; }

private:
    std::vector<AiInfoCompare> candidates_;
};

/// How a bot weighs the arrangements that it considers.
namespace SvrHelper {

/// The entry of the strategy that scores a candidate: its own categories, unless its leading cards make it play like
/// another triple.
CategoryTriple getStrategyKey(const AiInfoCompare& candidate);

/// The shortlist of the candidates with the best score, a whole number. Empty when every score is below -1.
std::vector<AiInfoCompare> getBestCandidates(CardSet hand, const BotStrategy& strategy);

}  // namespace SvrHelper
}  // namespace tresk
