#pragma once

#include <memory>

#include "rules/match_records.h"

namespace tresk {

class TableVisit;

/// The server's side of a table: from `joinGame` until the player leaves it answers the table's requests.
class TreskGameMatchManager {
public:
    /// Creating the manager resets the statistics of a visit.
    static TreskGameMatchManager* getInstance();
    static void destroyInstance();

    TreskGameMatchManager();
    ~TreskGameMatchManager();

    /// Begins a visit on these terms, in place of any that is still going on.
    void joinGame(const GameMatchBundle& bundle);

private:
    void onStartRequest();
    void endGame();

    std::unique_ptr<TableVisit> visit_;
};

}  // namespace tresk
