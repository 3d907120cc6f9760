/*
 * Checks the encoding between the game's values and the store: text plus a closing NUL, in Base64.
 * Tests compare the raw stored form, plant damaged forms and read them back through the getters.
 * The last one builds an engine on a real folder to see what a full disk leaves behind.
 */
#include "core/encoded_storage.h"

#include <climits>

#include "engine/render/null_renderer.h"
#include "engine/storage/files.h"
#include "tests/support/full_disk.h"
#include "tests/support/game_test.h"

namespace tresk {
namespace {

using namespace GameUtils;
using EncodedStorage = GameTest;

TEST_F(EncodedStorage, TheStoredFormIsBase64WithAClosingNul) {
    setIntegerForKeyUserDefault("int", 100);
    // Doubles are stored as rounded whole numbers: 1499.6 becomes "1500", five bytes with its NUL.
    setDoubleForKeyUserDefault("double", 1499.6);
    // The view has seven bytes, but storing stops at the inner NUL, so the result equals that of
    // "[]".
    setStringForKeyUserDefault("cut", std::string_view("[]\0more", 7));
    setStringForKeyUserDefault("empty", "");
    writeStringToFileEncode("file", "[]");
    EXPECT_EQ(savedState.find("int"), "MTAwAA==");
    EXPECT_EQ(savedState.find("double"), "MTUwMAA=");
    EXPECT_EQ(savedState.find("cut"), "W10A");
    EXPECT_EQ(savedState.find("empty"), "AA==");
    EXPECT_EQ(savedState.readFile("file"), "W10A");
    EXPECT_EQ(getIntegerForKeyUserDefault("int", 5), 100);
    EXPECT_EQ(getDoubleForKeyUserDefault("double", 5), 1500);
}

TEST_F(EncodedStorage, EmptyAndDamagedValuesGiveDefaults) {
    for (const char* stored : {"", "AA==", "A="}) {
        savedState.setString("key", stored);
        savedState.writeFile("file", stored);
        EXPECT_EQ(getStringForKeyUserDefault("key", "default"), "default");
        EXPECT_EQ(getIntegerForKeyUserDefault("key", 5), 5);
        // Files and keys differ here: an encoded empty text is a valid empty file, but for a key
        // it counts as no value. The comparison uses std::string because two char pointers would
        // compare addresses.
        EXPECT_EQ(readStringFromFileDecode("file", "default"), stored == std::string("AA==") ? "" : "default");
    }
    // The default stands in for empty values, not for bad numbers: leading digits count, text
    // without digits gives 0 and too large a number stops at INT_MAX.
    for (const auto& [content, number] : {std::pair{"12abc", 12}, {"abc", 0}, {"99999999999999999999", INT_MAX}}) {
        encodeUserDefault("key", content);
        EXPECT_EQ(getIntegerForKeyUserDefault("key", 5), number);
    }
    encodeUserDefault("key", "nan");
    EXPECT_EQ(getDoubleForKeyUserDefault("key", 5), 0);
}

TEST(EncodedStorageOnDisk, AFailedWriteIsReportedAndLeavesTheEarlierState) {
    const TempDir folder;
    NullRenderer renderer;
    SilentAudio speaker;
    FakeJava javaSide;
    std::unique_ptr<KeyValueStore> saved = KeyValueStore::open(folder.path()).store;
    int errors = 0;
    saved->setErrorHandler([&](const std::string&) { ++errors; });
    std::optional<Director> engine;
    // The platform refers to the store and the fakes, so they are made before the engine and must
    // outlive it.
    engine.emplace(Platform{renderer, speaker, *saved, javaSide, {}, {}, folder.path(), folder.path(), {1280, 720}});

    setIntegerForKeyUserDefault("gold", 100);
    writeStringToFileEncode("mrd", "[]");
    // Lets the first values reach the disk while there is still room.
    engine->step(0);
    {
        const FullDisk full;
        setIntegerForKeyUserDefault("gold", 7);
        writeStringToFileEncode("mrd", "[7]");
        engine->step(0);
        // The engine goes before the store it uses. Both close while the disk is still full, so
        // shutting down may not damage the saved state either.
        engine.reset();
        saved.reset();
    }
    // Several writes fail, but the handler hears of it once.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(readWholeFile(folder.path() / "mrd"), "W10A");
    EXPECT_EQ(KeyValueStore::open(folder.path()).store->find("gold"), "MTAwAA==");
}

}  // namespace
}  // namespace tresk
