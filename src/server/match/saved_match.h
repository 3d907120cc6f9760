#pragma once

#include <optional>

namespace tresk {

/// The note of a match that is dealt and has no results yet, so that closing the app does not escape it.
struct SavedMatch {
    int cityId = 1;
    double bet = 0;
    float bonusMulti = 1;  ///< Written, but not read back: the penalty does not depend on it.
};

void saveMatch(const SavedMatch& match);
void deleteSavedMatch();

/// Removes the note and returns it; nothing when there is none or it cannot be read.
std::optional<SavedMatch> takeSavedMatch();

}  // namespace tresk
