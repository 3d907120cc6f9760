/*
 * Produces the good saves and the options that cases start from. playSaves drives a Tour through
 * real play in one temporary folder, and readSave takes that folder's database and files into
 * memory. A case later puts them into its own folder with Save::writeTo, while chooseOptions
 * points the game there and varies the seed, the clock and the services.
 */
#include "tools/fuzz/save.h"

#include <stdexcept>

#include "core/message_sender.h"
#include "engine/storage/files.h"
#include "server/services/svr_user_profile.h"
#include "tools/drive/temp_dir.h"
#include "tools/fuzz/tour.h"

namespace tresk::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr double kDay = 86'400;
constexpr double kFortune = 50'000'000;

void require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

DriverOptions exampleOptions(const fs::path& dataDir) {
    return {.desktop = {.dataDir = dataDir,
                        .remoteConfig = readSample("../examples/remote-config.json"),
                        .demoServices = true}};
}

Save readSave(const fs::path& dataDir) {
    Save save;
    StoreDatabase().open(dataDir / Save::kDatabaseName, save.values, save.journal);
    for (const fs::path& file : fs::directory_iterator(dataDir)) {
        // "store.db" and "store.db-wal" both have the stem "store"; the database was already read
        // through StoreDatabase above.
        if (const auto content = readWholeFile(file); content && file.stem() != "store") {
            save.files[file.filename()] = *content;
        }
    }
    return save;
}

}  // namespace

void Save::writeTo(const fs::path& dataDir) const {
    fs::create_directories(dataDir);
    StoreDatabase database;
    TextMap none;
    // Opening takes maps to load into; whatever the folder held goes into `none` and is dropped.
    database.open(dataDir / kDatabaseName, none, none);
    require(database.write(values, journal), "cannot write a save");
    for (const auto& [name, content] : files) replaceFile(dataDir / name, content);
}

std::vector<Save> playSaves() {
    const TempDir folder;
    Dice dice(1);
    const auto play = [&](const auto& steps) {
        {
            Tour tour(exampleOptions(folder.path()), dice);
            require(tour.reachLobby(), "the tour does not reach the lobby");
            steps(tour);
        }
        // Read only once the block has ended the tour, not while the game still runs on the
        // folder.
        return readSave(folder.path());
    };
    const Save inLobby = play([](Tour& tour) {
        SvrUserProfile::setMoney("fuzz", kFortune);
        MessageSender::requestUnlockTable(2);
        MessageSender::requestClaimMailboxReward("reward", "sample_gift");
        MessageSender::requestVideoRewardClaim(false);
        require(tour.seeEverything() && tour.reachLobby(), "the tour does not get through a match");
    });
    // Plays on in the same folder, so this match starts from what the first play saved.
    const Save inMatch = play([](Tour& tour) {
        require(tour.reachTable(), "the tour does not reach a table");
        tour.arrangeHand();
    });
    return {inLobby, inMatch};
}

DriverOptions chooseOptions(Case& thisCase) {
    Dice& dice = thisCase.dice;
    DriverOptions options = exampleOptions(thisCase.folder / "data");
    options.seed = dice.between(1, 1'000'000);
    // Moves the clock on by anything from 0.01 day, which is 864 seconds, to 50 days, so times in
    // a save may be just past or long gone.
    options.time += dice.oneOf({0.01, 1.0, 2.0, 10.0, 50.0}) * kDay;
    options.offline = dice.oneIn(8);
    options.desktop.demoServices = !dice.oneIn(3);
    return options;
}

}  // namespace tresk::fuzz
