/*
 * Plays a match, quits and checks that every entry of RunState is back at its load value, then
 * plays again in the same process. The entries known to change are required to have changed before
 * the quit; without that, the empty list afterwards would prove nothing.
 */
#include "core/run_state.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

/// The library starts the game again inside the same process, so nothing that one run changes may reach the next.
class Restart : public TableVisit {
protected:
    static std::vector<std::string_view> changedSinceLoad() {
        std::vector<std::string_view> names;
        // One entry can carry several names, and all of them are listed when it has changed.
        for (const RunState::Entry& entry : RunState::entries()) {
            if (!entry.isAtLoad()) std::ranges::copy(entry.names(), std::back_inserter(names));
        }
        return names;
    }
};

TEST_F(Restart, FindsEveryKeptValueAsAtTheFirstStartAfterAMatch) {
    sitDown(CityType::TwoPlayers);
    playMatch();
    doubleTap("ButtonCloseState");
    waitForScene(SceneID::Lobby, kMatchPatience);
    // A superset, because a match may change other entries as well.
    EXPECT_THAT(
        changedSinceLoad(),
        IsSupersetOf<std::string_view>(
            {"s_betRange", "s_jackpotRequire", "_listMailbox", "ServerOffline::_matchCountPerOneTimeEnterRoom",
             "listName", "mapBotStrategyData", "s_listPlace", "s_startMatchCount", "LobbyScene::_backFromGameScene",
             "GPInterfaceLayer::_speedType", "GPTRCardResultNode::_compareSpeedRate"}));

    quit();
    EXPECT_THAT(changedSinceLoad(), IsEmpty());

    sitDown(CityType::TwoPlayers);
    playMatch();
}

}  // namespace
}  // namespace tresk
