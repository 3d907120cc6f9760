#pragma once

#include <functional>
#include <string>

#include "bridge/prelude.h"
#include "engine/scene/node.h"

/// Small pieces of interface and platform glue that several screens share. Given no parent, a dialog is not shown.
namespace tresk::GameUtils {

std::string getGameName();
std::string getDeveloperName();
/// The title for a player with this much gold.
std::string getMoneyRangeName(double gold);
/// Offers the game's name and link to the device's share sheet.
void shareGame();
/// Opens the game's page in the store.
void rateInStore();
/// Ends the application if the player confirms.
void askToExit(Node* parent);

void pauseGame();
void resumeGame();
/// Switches the music on again if it went off for another app's audio, and that has ended.
void checkToRestoreSoundBackground();

/// Covers `parent`, or else the running scene, with the loading overlay and runs the callback after `seconds`.
void showAdsLoading(Node* parent, float seconds, std::function<void()> callback);

/// Starts the store's review, or posts EventID::ShowRating for the game's own prompt.
void showRatingAndReview(int ratingState, const std::string& condition);
/// The body is in app/, which knows the prompt's class.
void showRatingPopup(Node* parent, int ratingState, const std::string& condition);

/// The rules of the jackpot room, and those of one of its tables.
void showJackpotExplain(Node* parent, std::function<void()> callback = {});
void showJackpotExplain2(Node* parent, std::function<void()> callback, double bet, double fee);

}  // namespace tresk::GameUtils
