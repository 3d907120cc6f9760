/*
 * Works out a bot's choices the slow way. The hand, sorted downward, goes through Enumeration,
 * which picks a bottom, a weaker middle and a weaker top, fills the gaps with loose cards and
 * keeps valid results without repeats. Each result is scored through the strategy, those below the
 * best score are dropped, and one is chosen per triple of categories. Two orders must survive: the
 * hand stays descending up to the fill, which deals from the front, and the order of building
 * settles ties at the end.
 */
#include "tests/rules/plain_bot.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "rules/enumeration.h"
#include "rules/game_rule_helper.h"

namespace tresk {
namespace {

using GameRuleHelper::convertToCardHand;
using GameRuleHelper::getHighestCombination;

/// Bottom, middle, top.
using Rows = std::array<CardList, kRowCount>;

// One finished arrangement. The hands are category numbers and the leads are the card ids that
// open each row, so they equal cards[0], cards[5] and cards[10].
struct Candidate {
    int bottomHand, middleHand, topHand;
    int bottomLead, middleLead, topLead;
    int score;
    CardList cards;

    auto triple() const { return std::tuple(bottomHand, middleHand, topHand); }
};

std::vector<CardList> allCombines(const CardList& cards, int category) {
    std::vector<CardList> lists;
    for (const CardGroup& group : GameRuleHelper::getAllCombine(cards, convertToCardHand(category))) {
        lists.push_back(group.list());
    }
    return lists;
}

CardList descending(CardList cards) {
    std::ranges::sort(cards, std::greater());
    return cards;
}

// Erasing keeps the order of what is left, so a descending hand stays descending.
CardList without(CardList cards, const CardList& taken) {
    for (const int id : taken) std::erase(cards, id);
    return cards;
}

// Compares category first, then the ranks card by card, then the suits. Within one category both
// lists have the same length, so the keys line up.
bool beats(int categoryA, const CardList& a, int categoryB, const CardList& b) {
    const auto strength = [](int category, const CardList& cards) {
        std::vector<int> keys{category};
        for (const int id : cards) keys.push_back(id / 4);
        for (const int id : cards) keys.push_back(id % 4);
        return keys;
    };
    return strength(categoryA, a) > strength(categoryB, b);
}

// Rows that are still empty get one card each, top row first, and only then are the rows filled
// up, again from the top. With a pair at the bottom, a pair in the middle and nine cards left, the
// top gets the three highest, the middle the next three and the bottom the last three. The started
// rows and the remaining cards must add up to a full hand.
Rows aiFillHighCard(Rows rows, const CardList& remaining) {
    auto next = remaining.begin();
    for (const int row : {2, 1, 0}) {
        if (rows[row].empty()) rows[row].push_back(*next++);
    }
    for (const int row : {2, 1, 0}) {
        while (std::ssize(rows[row]) < kRowSizes[row]) rows[row].push_back(*next++);
    }
    return rows;
}

// A lower row may not be weaker than a higher one, judged by category and then by the leading card
// alone.
bool checkValid(const Rows& rows) {
    for (const auto& [i, j] : {std::pair{1, 2}, {0, 1}, {0, 2}}) {
        const Combination earlier = getHighestCombination(rows[i]);
        const Combination later = getHighestCombination(rows[j]);
        if (earlier[0] < later[0] || (earlier[0] == later[0] && earlier[1] < later[1])) return false;
    }
    return true;
}

class Enumeration {
public:
    explicit Enumeration(const CardList& hand)
        : lowest_(allCombines(hand, 3).size() >= 4 && allCombines(hand, 7).empty() ? 3 : 1) {
        for (int n = 9; n >= lowest_; --n) {
            const std::vector<CardList> bottoms = allCombines(hand, n);
            for (const CardList& p : bottoms) tryMiddles(n, p, without(hand, p));
            // Once a category from 7 up has been found, weaker bottoms are not tried.
            if (!bottoms.empty() && n >= 7) break;
        }
    }

    // Kept in the order of building, which plainBotChoices relies on to settle ties.
    std::vector<Rows> kept;

private:
    // Tries middles from the category of the bottom downward, and passes on those that the bottom
    // beats.
    void tryMiddles(int n, const CardList& p, const CardList& rest) {
        bool used = false;
        for (int i = n; i >= lowest_; --i) {
            const std::vector<CardList> middles = allCombines(rest, i);
            for (const CardList& q : middles) {
                if (!beats(n, p, i, q)) continue;
                used = true;
                tryTops(p, i, q, without(rest, q));
            }
            if (!middles.empty() && i >= 7) break;
        }
        // With no usable middle, the highest loose card opens the middle and the second highest
        // the top. Left to the fill, the top would get the highest and outrank the middle.
        if (!used) build({p, {rest[0]}, {rest[1]}}, {rest.begin() + 2, rest.end()});
    }

    void tryTops(const CardList& p, int i, const CardList& q, const CardList& rest) {
        bool found = false;
        // Three cards hold at most three of a kind, and two pairs need four cards, hence the start
        // at 3 and the skipped 2.
        for (int j = std::min(i, 3); j >= lowest_; --j) {
            if (j == 2) continue;
            for (const CardList& s : allCombines(rest, j)) {
                if (!beats(i, q, j, s)) continue;
                found = true;
                build({p, q, s}, without(rest, s));
            }
        }
        if (!found) build({p, q, {}}, rest);
    }

    // The validity check has to follow the fill, as loose cards can change what a row is worth.
    // Rows are sorted for the lookup, so the same cards in another order count as a repeat and the
    // first version built stays.
    void build(const Rows& started, const CardList& remaining) {
        const Rows rows = aiFillHighCard(started, remaining);
        if (checkValid(rows) && seen_.insert({descending(rows[0]), descending(rows[1]), descending(rows[2])}).second) {
            kept.push_back(rows);
        }
    }

    int lowest_;
    std::set<Rows> seen_;
};

// Puts the first listed combination in front and the loose cards behind it, so that the first card
// is the lead. The category must be one that the row really lists, or at(0) throws.
CardList sortCardFollowCombine(const CardList& row, int category) {
    if (category == 0) return descending(row);
    CardList sorted = allCombines(row, category).at(0);
    for (const int id : without(row, sorted)) sorted.push_back(id);
    return sorted;
}

// Chooses which triple's points a candidate borrows, and the first matching line wins. Leads are
// ids of rank times four plus suit, so 36 and up means a jack or better and 31 and down a nine or
// lower. A full house led by a ten over a pair and a queen-high top misses the first line and
// matches the fourth.
std::array<int, 3> strategyKey(const Candidate& info) {
    const int B = info.bottomHand, M = info.middleHand, T = info.topHand;
    const int b = info.bottomLead, m = info.middleLead, t = info.topLead;
    if (T == 0 && M == 1 && B == 6 && b >= 36) return {3, 1, 1};
    if (T == 1 && M == 3 && B == 5 && t >= 40 && m >= 32) return {6, 5, 0};
    if (T == 0 && M == 4 && B == 5 && t <= 31 && m <= 31) return {5, 2, 1};
    if (T == 0 && M == 1 && B == 6 && t >= 40 && b >= 32) return {3, 1, 1};
    if (T == 0 && M == 1 && B == 6 && t >= 36 && m >= 36) return {3, 1, 1};
    if (T == 0 && M == 2 && B >= 4 && B <= 6 && t >= 32 && m >= 28) return {B, 1, 1};
    if (T == 1 && M == 2 && B == 3 && t >= 32 && b <= 19) return {6, 1, 1};
    if (T == 1 && M == 1 && B == 6 && t <= 19) return {6, 2, 0};
    if (T == 0 && M == 2 && B == 2 && m <= 23) return {2, 1, 1};
    return {B, M, T};
}

Candidate calculateInfoCompare(const Rows& rows, const BotStrategy& strategy) {
    CardList cards;
    std::vector<int> categories;
    for (const CardList& row : rows) {
        categories.push_back(getHighestCombination(row)[0]);
        for (const int id : sortCardFollowCombine(row, categories.back())) cards.push_back(id);
    }
    Candidate info{categories[0], categories[1], categories[2], cards[0], cards[5], cards[10], 0, cards};
    // Only the points come from the borrowed triple. The candidate keeps its own categories, which
    // later decide its group.
    const auto [bottom, middle, top] = strategyKey(info);
    info.score = static_cast<int>(
        strategy.point({convertToCardHand(bottom), convertToCardHand(middle), convertToCardHand(top)}));
    return info;
}

// Sorts the preferred candidate of a triple to the end of its run. Leads rise from bottom to top,
// except that two triples look at the top row first.
bool comesBefore(const Candidate& a, const Candidate& b) {
    if (a.triple() != b.triple()) return a.triple() < b.triple();
    const bool topFirst = a.triple() == std::tuple(2, 2, 1) || a.triple() == std::tuple(5, 4, 0);
    if (topFirst && a.topLead != b.topLead) return a.topLead < b.topLead;
    if (a.bottomLead != b.bottomLead) return a.bottomLead < b.bottomLead;
    if (a.middleLead != b.middleLead) return a.middleLead < b.middleLead;
    if (a.topLead != b.topLead) return a.topLead < b.topLead;
    // In a full house cards[3] opens the pair. The comparison is turned round, so the lower pair
    // ends up last and is preferred.
    return a.bottomHand == 6 && a.cards[3] > b.cards[3];
}

}  // namespace

std::vector<CardList> plainBotChoices(CardList hand, const BotStrategy& strategy) {
    const Enumeration enumeration(descending(std::move(hand)));
    std::vector<Candidate> infos;
    for (const Rows& rows : enumeration.kept) infos.push_back(calculateInfoCompare(rows, strategy));

    int best = -1;
    for (const Candidate& info : infos) best = std::max(best, info.score);
    std::erase_if(infos, [best](const Candidate& info) { return info.score != best; });

    // Reversed, so that of wholly equal candidates the one built first ends its run.
    std::ranges::reverse(infos);
    // The sort must be stable, or the reversal above would not decide between equal candidates.
    std::ranges::stable_sort(infos, comesBefore);

    std::vector<CardList> choices;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // Equal triples now stand together, and the last of each run is taken.
        if (i + 1 == infos.size() || infos[i + 1].triple() != infos[i].triple()) choices.push_back(infos[i].cards);
    }
    return choices;
}

}  // namespace tresk
