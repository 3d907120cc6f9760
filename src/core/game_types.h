#pragma once

namespace tresk {

enum class Language : int { Vietnamese = 0, English = 1 };

/// The lobby's rooms.
enum class CityType : int { TwoPlayers = 1, ThreePlayers = 2, FourPlayers = 3, Jackpot = 4 };

/// A table of the shop. The numbers count up from the first, as far as the shop's data goes.
enum class TableType : int { First = 1 };

}  // namespace tresk
