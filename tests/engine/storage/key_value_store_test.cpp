/*
 * Tests a store that keeps values and small files in one folder and must survive kills, full disks
 * and damage. Changes are visible to the running store at once but reach the disk on commit or
 * when the store is closed. Most tests compare the live store with what a second store finds on
 * disk, opened on a copy because the folder itself admits one store at a time.
 */
#include "engine/storage/key_value_store.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/full_disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

class Store : public testing::Test {
protected:
    std::unique_ptr<KeyValueStore> open() { return KeyValueStore::open(folder).store; }

    /// A copy of the folder as it is now: what a kill at this moment would leave.
    fs::path copyFolder() {
        // The old copy goes first, so nothing stale mixes in. Without the recursive option
        // fs::copy takes only the files directly in the folder and leaves subfolders out.
        const fs::path copy = root.path() / "copy";
        fs::remove_all(copy);
        fs::copy(folder, copy);
        return copy;
    }
    std::unique_ptr<KeyValueStore> openAsIfKilled() { return KeyValueStore::open(copyFolder()).store; }

    TempDir root;
    fs::path folder = root.path() / "new/data";
};

TEST_F(Store, ValuesOfEveryTypeSurviveARestartExactly) {
    const std::string odd = "'); DROP TABLE entries;\0\xff"s;
    {
        // There is no commit here: closing the store at the end of this block has to save the
        // values.
        const auto store = open();
        store->setBool("bool", false);
        store->setInt("int", -7);
        store->setDouble("double", 999'999'999'999.1);
        store->setString(odd, odd);
        store->setString("empty", "");
    }
    const auto store = open();
    EXPECT_FALSE(store->getBool("bool", true));
    EXPECT_EQ(store->getInt("int", 0), -7);
    EXPECT_EQ(store->getDouble("double", 0), 999'999'999'999.1);
    EXPECT_EQ(store->getString(odd), odd);
    EXPECT_EQ(store->getString("empty", "fallback"), "");
    // Text that is no number gives the fallback, just as a missing key does.
    EXPECT_EQ(store->getInt(odd, 5), 5);
    EXPECT_TRUE(store->getBool("absent", true));
}

TEST_F(Store, AKillLeavesAFramesValuesAndFilesWholeOrAbsent) {
    const auto store = open();
    store->setInt("gold", 100);
    store->writeFile("claimed", "mail 1");
    EXPECT_EQ(store->readFile("claimed"), "mail 1");
    EXPECT_FALSE(openAsIfKilled()->find("gold"));
    EXPECT_FALSE(openAsIfKilled()->readFile("claimed"));

    ASSERT_TRUE(store->commit());
    EXPECT_EQ(openAsIfKilled()->find("gold"), "100");
    EXPECT_EQ(readWholeFile(folder / "claimed"), "mail 1");

    // A folder in the way of the draft stops the commit between the transaction and the file.
    fs::create_directory(folder / "claimed.new");
    store->setInt("gold", 200);
    store->writeFile("claimed", "mail 2");
    EXPECT_FALSE(store->commit());
    // The copy leaves out the blocking claimed.new folder, so opening it can finish the
    // interrupted write. The old file must be read before that, since opening replaces it with
    // "mail 2".
    const fs::path copy = copyFolder();
    EXPECT_EQ(readWholeFile(copy / "claimed"), "mail 1");
    EXPECT_EQ(KeyValueStore::open(copy).store->find("gold"), "200");
    EXPECT_EQ(readWholeFile(copy / "claimed"), "mail 2");
}

TEST_F(Store, AFailedCommitIsToldOnceKeepsTheLastGoodStateAndIsTriedAgain) {
    const auto store = open();
    int complaints = 0;
    store->setErrorHandler([&](const std::string&) { ++complaints; });
    store->setInt("gold", 0);
    store->commit();
    // In each spell two commits fail but only one complaint is made; the success at its end arms
    // the handler again. Memory holds the new value while the disk keeps the one before, so in
    // spell 2 they read 2 and 1.
    for (int spell = 1; spell <= 2; ++spell) {
        store->setInt("gold", spell);
        bool committed = false;
        {
            const FullDisk full;
            committed = store->commit() || store->commit();
        }
        EXPECT_FALSE(committed);
        EXPECT_EQ(complaints, spell);
        EXPECT_EQ(store->getInt("gold", -1), spell);
        EXPECT_EQ(openAsIfKilled()->getInt("gold", -1), spell - 1);
        // Nothing is set again here, so the failed change must have stayed pending.
        EXPECT_TRUE(store->commit());
        EXPECT_EQ(openAsIfKilled()->getInt("gold", -1), spell);
    }
}

TEST_F(Store, AFrameThatChangesNothingTouchesNoDisk) {
    const auto store = open();
    store->setInt("gold", 1);
    store->writeFile("claimed", "mail");
    store->commit();

    // The watch starts after the first commit, so earlier events are not seen. Being non-blocking,
    // read() returns -1 at once when nothing has happened.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_ALL_EVENTS), 0);
    const auto isTouchedBySetting = [&](int gold) {
        store->setInt("gold", gold);
        store->commit();
        char events[4096];
        return read(watch, events, sizeof events) > 0;
    };
    EXPECT_FALSE(isTouchedBySetting(1));
    // Shows that the watch does notice a real change, without which the check above would prove
    // nothing.
    EXPECT_TRUE(isTouchedBySetting(2));
    close(watch);
}

TEST_F(Store, EachDamagedStoreIsSetAsideUntouched) {
    open()->setString("long", std::string(20'000, 'x'));
    const std::string sound = *readWholeFile(folder / "store.db");
    const std::vector<std::string> damaged{"this is not a database at all", sound.substr(0, sound.size() / 2),
                                           std::string(sound).replace(4096, 64, 64, '\xff'),
                                           std::string(sound).replace(18, 1, "\x7f")};
    std::vector<fs::path> kept;
    for (const std::string& content : damaged) {
        replaceFile(folder / "store.db", content);
        // Each opened store is closed at the end of its round, which frees the folder for the next
        // damaged file.
        const auto opened = KeyValueStore::open(folder);
        ASSERT_TRUE(opened.store && opened.setAside) << opened.error;
        EXPECT_FALSE(opened.store->find("long"));
        kept.push_back(*opened.setAside);
    }
    // Compared only after all rounds, so a later set-aside file that overwrote an earlier one
    // would be caught.
    for (std::size_t index = 0; index < kept.size(); ++index) EXPECT_TRUE(readWholeFile(kept[index]) == damaged[index]);
    EXPECT_FALSE(KeyValueStore::open(folder).setAside);
}

TEST_F(Store, AFolderThatIsTakenOrCannotBeMadeIsRefused) {
    auto first = open();
    EXPECT_THAT(KeyValueStore::open(folder).error, HasSubstr("already running"));
    // store.db is a file, so no folder can be made below it.
    EXPECT_THAT(KeyValueStore::open(folder / "store.db/below").error, HasSubstr("cannot write"));
    first->writeFile("../outside", "text");
    first.reset();
    // Closing the first store releases the folder. The name that points outside it must not have
    // produced a file, even on closing.
    EXPECT_TRUE(open());
    EXPECT_FALSE(fs::exists(folder / "../outside"));
}

}  // namespace
}  // namespace engine
