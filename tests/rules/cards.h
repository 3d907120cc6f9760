#pragma once

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "rules/card.h"

namespace tresk {

/// Card ids from a text such as "Ah Td 2s".
inline CardList cards(const std::string& text) {
    constexpr std::string_view kRanks = "23456789TJQKA";
    constexpr std::string_view kSuits = "scdh";
    CardList ids;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        ids.push_back(static_cast<int>(kRanks.find(word[0]) * kSuitCount + kSuits.find(word[1])));
    }
    return ids;
}

inline Combination combination(CardHand category, const std::string& text) {
    Combination result = cards(text);
    result.insert(result.begin(), toInt(category));
    return result;
}

/// Random cards from the top `ranks` ranks of the top `suits` suits. A small deck makes rare hands common.
inline CardList randomCards(std::mt19937& random, int count, int ranks = kRankCount, int suits = kSuitCount) {
    CardList deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::erase_if(deck,
                  [&](int id) { return id / kSuitCount < kRankCount - ranks || id % kSuitCount < kSuitCount - suits; });
    std::ranges::shuffle(deck, random);
    deck.resize(count);
    return deck;
}

}  // namespace tresk
