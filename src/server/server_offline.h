#pragma once

#include "core/singleton.h"

namespace tresk {

/// The game server inside the app: it answers the client's requests as a remote one would.
class ServerOffline : public Singleton<ServerOffline> {
public:
    /// Also gives every value that the services keep in memory for the server back its value at load.
    static void destroyInstance();

    /// Loads the server's tables and registers for the requests.
    ServerOffline();
    ~ServerOffline();

    /// Sets up a fresh install, and opens every city unless remote configuration says otherwise.
    void resetUserData();

    // How play has gone in this run. The match manager writes these, and the rating conditions read them.
    static int _consecutiveWin;
    static int _consecutiveLose;
    static float _winBetMultiple;  ///< The gold won in the last match, in bets.
    static bool _getBonusGold;     ///< Free gold was given since the last deal.
    static int _matchCountPerOneTimeEnterRoom;
    static int _winJackpotRound;  ///< The rounds of the pot that was just won.
};

}  // namespace tresk
