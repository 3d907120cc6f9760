#pragma once

#include <string>

/// Chooses the moments at which to ask for a rating, and remembers that the player has given one.
namespace tresk::SvrRating {

void initStateRating();
int getStateRating();
/// How often the prompt has been offered.
int getCountShowRatingPopup();

/// Whether to show the prompt now in the lobby (1) or at the table (2): the name of the first group of conditions
/// that holds, or an empty text. A name counts as one showing.
std::string offerRatingPopup(int openAt);
/// After one to five stars the player is never asked again; any other number changes nothing.
void submitRating(int stars);

}  // namespace tresk::SvrRating
