#pragma once

#include "core/singleton.h"

namespace tresk {

/// The game server inside the app: it answers the client's requests as a remote one would.
class ServerOffline : public Singleton<ServerOffline> {
public:
    /// Also forgets everything that the services hold in memory.
    static void destroyInstance();

    /// Loads the server's tables and registers for the requests.
    ServerOffline();
    ~ServerOffline();

    /// Sets up a fresh install, and opens every city unless remote configuration says otherwise.
    void resetUserData();

    // How play has gone in this run. The match manager writes these, and the rating conditions read them.
    static inline int _consecutiveWin = 0;
    static inline int _consecutiveLose = 0;
    static inline float _winBetMultiple = 0;   ///< The gold won in the last match, in bets.
    static inline bool _getBonusGold = false;  ///< Free gold was given since the last deal.
    static inline int _matchCountPerOneTimeEnterRoom = 0;
    static inline int _winJackpotRound = 0;  ///< The rounds of the pot that was just won.
};

}  // namespace tresk
