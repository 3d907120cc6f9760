#pragma once

namespace tresk {

/// The game server inside the app: it answers the client's requests as a remote one would.
class ServerOffline {
public:
    /// Creating the server loads its tables and registers it for the requests.
    static ServerOffline* getInstance();
    /// Also forgets everything that the services hold in memory.
    static void destroyInstance();

    ServerOffline();
    ~ServerOffline();
    ServerOffline(const ServerOffline&) = delete;
    ServerOffline& operator=(const ServerOffline&) = delete;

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
