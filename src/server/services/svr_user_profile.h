#pragma once

#include <string>
#include <string_view>

#include "core/protocol.h"

namespace tresk {

inline constexpr std::string_view kDefaultUserName = "Bạn";
inline constexpr std::string_view kDefaultUserAvatar = "BotAvatar/54.png";

/// The gift that one start of the game brings.
struct LogInBonus {
    using Kind = LogInBonusKind;

    Kind kind = Kind::None;
    double amount = 0;
    double nextAmount = 0;  ///< Tomorrow's gift, after a daily one.
    int daysAway = 0;       ///< The step of the welcome-back table that was paid.
};

/// The stored record of the player. It is the only code that writes the gold.
namespace SvrUserProfile {

void initUserMoney();
double getMoney();
/// Adds a signed amount, keeps the balance between 0 and the ceiling, and logs the change that was really made.
void setMoney(std::string_view reason, double amount);

/// Decides and pays the bonus of this start.
LogInBonus getLogInBonus();

std::string getName();
void setName(std::string_view name);
std::string getAvatar();
void setAvatar(std::string_view path);

/// The seats at a table of the city, the player's included; 0 for an unknown city.
int getNumberPlayer(int city);
void addMatchCount(int city, int count);
int getMatchCount(int city);
int getTotalMatchCount();

int getCountWinMatchUser();
void setCountWinMatchUser(int count);
int getCountLoseMatchUser();
void setCountLoseMatchUser(int count);

/// The app version that the client last reported.
int getVersionCode();
void setVersionCode(int versionCode);

bool getInterferingAdsEnable();

}  // namespace SvrUserProfile
}  // namespace tresk
