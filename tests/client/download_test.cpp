/*
 * Follows a picture from its web address to a sprite, through the loopback server, the saved files
 * in DownloadFolder and the texture cache. The fixture serves a small PNG; request() starts a
 * download for a new sprite, and fetch() also runs frames until it is settled. The manager holds a
 * sprite while its request is open, so a weak pointer that goes empty marks the end of that
 * request. The tests then compare the sprite's frame, the server's list of requests, the saved
 * file and the cached texture, also for damaged, oversized and late pictures.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <md5.h>
#include <zlib.h>

#include <fstream>
#include <thread>

#include "client/avatar.h"
#include "client/download_manager.h"
#include "engine/render/image.h"
#include "engine/storage/files.h"
#include "tests/support/screen_test.h"
#include "tools/drive/loopback_server.h"

namespace tresk {
namespace {

using testing::ElementsAre;

constexpr Size kPixels{8, 4};
constexpr Size kShown{50, 30};
constexpr const char* kPlaceholder = "ui/ImagesCommon/coin.png";

// The MD5 digest of the address as hexadecimal text, which names both the saved file and the
// cached texture. MD5Data returns a pointer into the local buffer, so the text is copied out
// before the buffer goes.
std::string keyOf(const std::string& url) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(url.data()), url.size(), digest);
}

// PNG stores its numbers with the highest byte first: 8192, or 0x2000, becomes the bytes 00 00 20
// 00.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A chunk is the length, the type, the data and a checksum. The length counts the data alone,
// while the checksum covers type and data, so the empty IEND has length 0 but still a checksum of
// its four letters.
std::string pngChunk(std::string_view type, std::string_view data) {
    std::string chunk = std::string(type) + std::string(data);
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + chunk + bigEndian(static_cast<std::uint32_t>(checksum));
}

// Four times the longest side that is accepted. At four bytes a pixel the decoded picture would
// take 8192 x 8192 x 4 / 1024 = 262144 kilobytes.
constexpr std::size_t kBombSide = 8192;
/// What the decoded pixels alone would take.
constexpr long kBombKilobytes = kBombSide * kBombSide * Image::kChannels / 1024;

/// A valid PNG of 8192 x 8192 transparent pixels, packed into a few hundred kilobytes, made a row at a time.
std::string decompressionBomb() {
    const std::string row(1 + kBombSide * Image::kChannels, '\0');  // no filter, then the pixels
    std::string packed;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::array<Bytef, 1 << 16> output{};
    for (std::size_t y = 0; y < kBombSide; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row finishes the stream. Before that, zlib may keep input back to pack it
        // better, so a row can yield no output at all.
        const int flush = y + 1 == kBombSide ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer means that more output may be waiting, so deflate runs again
        // with the same flush value until it leaves some room.
        do {
            stream.next_out = output.data();
            stream.avail_out = output.size();
            deflate(&stream, flush);
            packed.append(reinterpret_cast<const char*>(output.data()), output.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    // After width and height come 8 bits a channel and colour type 6, which is RGBA, then three
    // zero bytes for compression, filter and interlacing. The zeros are added as a sized string
    // because a literal would stop at the first of them.
    const std::string header = bigEndian(kBombSide) + bigEndian(kBombSide) + "\x08\x06" + std::string(3, '\0');
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

/// A line of the process's status in kilobytes, such as the resident memory "VmRSS" or its peak "VmHWM".
long statusKilobytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow directly, so a name does not match a longer one that begins with
        // it. stol skips the blanks before the number and stops at the unit after it.
        if (line.starts_with(name) && line[name.size()] == ':') return std::stol(line.substr(name.size() + 1));
    }
    // Tells that the status has no such line.
    return -1;
}

/// Starts the peak of resident memory again from what is resident now.
bool resetPeakMemory() {
    std::ofstream control("/proc/self/clear_refs");
    // The flush makes the write happen here, so a refusal by the kernel shows in the returned
    // state.
    return static_cast<bool>(control << "5" << std::flush);
}

class Download : public ScreenTest {
protected:
    Download() {
        Image{8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 200)}.savePng(source);
        // Served under the escaped path, while some tests ask for "/a b.png". Those work only if
        // the manager escapes the space.
        server.serve("/a%20b.png", *readWholeFile(source));
    }

    // The caller gets its own reference. Storing the result in a WeakPtr drops that at once and
    // leaves the sprite to the manager alone.
    static RefPtr<Sprite> request(const std::string& url) {
        const RefPtr<Sprite> sprite = create<Sprite>();
        DownloadManager::getInstance().downloadImage(sprite.get(), url, kPlaceholder, kShown);
        return sprite;
    }
    /// Runs frames until every request for the URL has had its answer.
    static RefPtr<Sprite> fetch(const std::string& url) {
        const RefPtr<Sprite> sprite = request(url);
        // Asked for second and held by the manager only, so once it is gone the sprite before it
        // has had its answer too.
        const WeakPtr<Sprite> lastInLine = request(url);
        EXPECT_TRUE(stepUntil([&] { return !lastInLine; })) << url;
        return sprite;
    }
    // Tells the picture from the placeholder by its size in pixels, not by the size it is shown
    // at.
    static bool hasPicture(const Sprite& sprite, Size pixels = kPixels) {
        return sprite.getFrame() && sprite.getFrame()->getPixels().size == pixels;
    }
    std::string pictureOf(int width, int height) const {
        const auto file = dataDir.path() / "made.png";
        Image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * Image::kChannels, 90)}.savePng(
            file);
        return *readWholeFile(file);
    }
    std::filesystem::path fileOf(const std::string& url) const {
        return dataDir.path() / "DownloadFolder" / (keyOf(url) + ".png");
    }
    static void expectShownSize(const Sprite& sprite) {
        EXPECT_FLOAT_EQ(sprite.getBoundingBox().size.width, kShown.width);
        EXPECT_FLOAT_EQ(sprite.getBoundingBox().size.height, kShown.height);
    }
    // The key is made from the escaped address, even when the request had a plain space in it.
    std::filesystem::path cachedFile() const { return fileOf(server.url("/a%20b.png")); }

    const std::filesystem::path source = dataDir.path() / "source.png";
    LoopbackServer server;
};

TEST_F(Download, APictureIsFetchedOnceAndThenComesFromTheCaches) {
    const std::string url = server.url("/a b.png");
    {
        // Both requests are made before a frame runs, so they must share one download.
        const RefPtr<Sprite> first = request(url), second = request(url);
        EXPECT_EQ(first->getFrame()->getName(), kPlaceholder);
        ASSERT_TRUE(stepUntil([&] { return hasPicture(*first) && hasPicture(*second); }));
        expectShownSize(*second);
        // No frame runs between the request and the check, so the texture has to come straight
        // from memory.
        EXPECT_EQ(&request(url)->getFrame()->getTexture(), &first->getFrame()->getTexture());
    }
    restartGame();
    // Again there is no wait: after the restart the saved file must supply the picture at once,
    // and the server has still seen one request.
    EXPECT_TRUE(hasPicture(*request(url)));
    EXPECT_THAT(server.requests(), ElementsAre("/a%20b.png"));
}

TEST_F(Download, ADamagedSavedPictureIsReplaced) {
    // Puts an unreadable file where the saved picture belongs. The download must overwrite it, or
    // each later start would meet the same damage.
    replaceFile(cachedFile(), "not a picture");
    const RefPtr<Sprite> sprite = request(server.url("/a b.png"));
    ASSERT_TRUE(stepUntil([&] { return hasPicture(*sprite); }));
    EXPECT_TRUE(Image::decode(*readWholeFile(cachedFile())));
}

TEST_F(Download, AFailureKeepsThePlaceholderSavesNothingAndIsTriedAgain) {
    server.serve("/text", "not a picture");
    // "/text" comes twice because a failed address must not be remembered as failed: the server
    // has to see it a second time.
    for (const char* path : {"/absent", "/text", "/text"}) {
        // The manager lets go of the sprite when its request has ended.
        const WeakPtr<Sprite> waiting = request(server.url(path));
        ASSERT_TRUE(waiting);
        EXPECT_EQ(waiting->getFrame()->getName(), kPlaceholder);
        expectShownSize(*waiting.get());
        ASSERT_TRUE(stepUntil([&] { return !waiting; }));
    }
    EXPECT_THAT(server.requests(), ElementsAre("/absent", "/text", "/text"));
    // Not even the folder is made when there is nothing to save.
    EXPECT_FALSE(std::filesystem::exists(dataDir.path() / "DownloadFolder"));
}

TEST_F(Download, APictureLongerThan2048PixelsIsRefusedLikeADamagedOne) {
    struct Case {
        int width;
        int height;
        bool isShown;
    };
    // The limit holds for each side by itself, and 2048 is still allowed. The other side is 3 to
    // keep the pictures small.
    for (const auto [width, height, isShown] : {Case{2048, 3, true}, Case{2049, 3, false}, Case{3, 2049, false}}) {
        const std::string path = fmt::format("/{}x{}.png", width, height);
        server.serve(path, pictureOf(width, height));
        const std::string url = server.url(path);
        const RefPtr<Sprite> sprite = fetch(url);
        EXPECT_EQ(hasPicture(*sprite, {static_cast<float>(width), static_cast<float>(height)}), isShown) << path;
        EXPECT_EQ(sprite->getFrame()->getName() == kPlaceholder, !isShown) << path;
        expectShownSize(*sprite);
        EXPECT_EQ(textures().find(keyOf(url)) != nullptr, isShown) << path;
        EXPECT_EQ(std::filesystem::exists(fileOf(url)), isShown) << path;
    }
}

TEST_F(Download, ASavedPictureLongerThan2048PixelsCountsAsAbsent) {
    const std::string tooLong = pictureOf(3, 2049);
    server.serve("/long.png", tooLong);
    const std::string good = server.url("/a%20b.png"), bad = server.url("/long.png");
    // Both addresses start with an oversized saved file, but the server has a proper picture for
    // only one of them.
    for (const std::string& url : {good, bad}) replaceFile(fileOf(url), tooLong);

    EXPECT_TRUE(hasPicture(*fetch(good)));
    EXPECT_EQ(Image::decode(*readWholeFile(fileOf(good))).value().width, kPixels.width);
    // Refused again each time it is asked for, and only then: nothing is kept but the file that was there.
    for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(fetch(bad)->getFrame()->getName(), kPlaceholder);
    // Gives an unwanted retry time to show up in the server's list.
    frames(60);
    EXPECT_THAT(server.requests(), ElementsAre("/a%20b.png", "/long.png", "/long.png"));
    EXPECT_FALSE(textures().find(keyOf(bad)));
    // The refused download has neither replaced nor removed the old file.
    EXPECT_EQ(readWholeFile(fileOf(bad)), tooLong);
}

TEST_F(Download, APictureThatWouldTakeHundredsOfMegabytesCostsLittleAndTheGameGoesOnDrawing) {
    server.serve("/bomb.png", decompressionBomb());
    const std::string url = server.url("/bomb.png");
    // Placed in the scene so that there is something to draw in every frame while the large
    // picture is dealt with.
    Avatar* avatar = scene().addChild(create<Avatar>());
    avatar->setFrameUrl("BotAvatar/54.png", kShown);
    const SpriteFrame* shown = avatar->getPicture().getFrame();

    // Reset only after the large PNG has been built, so that the memory used for building it does
    // not count as the peak.
    ASSERT_TRUE(resetPeakMemory());
    const long before = statusKilobytes("VmRSS");
    avatar->setFrameUrl(url, kShown);
    // A second request for the same address, in line behind the avatar's, whose end tells that
    // both are settled.
    const WeakPtr<Sprite> lastInLine = request(url);
    ASSERT_TRUE(stepUntil([&] {
        director().draw();
        EXPECT_GT(director().getDrawCalls(), 0);
        EXPECT_EQ(avatar->getPicture().getFrame(), shown);
        return !lastInLine;
    }));
    const long peak = statusKilobytes("VmHWM");
    // An eighth of the decoded size is 32768 kilobytes, so decoding the whole picture even once
    // would go past it.
    EXPECT_LT(peak - before, kBombKilobytes / 8) << "kilobytes at the start " << before << ", at the peak " << peak;

    EXPECT_EQ(avatar->getPicture().getFrame(), shown);
    EXPECT_FALSE(textures().find(keyOf(url)));
    EXPECT_FALSE(std::filesystem::exists(fileOf(url)));
    EXPECT_THAT(server.requests(), ElementsAre("/bomb.png"));
}

TEST_F(Download, InTheBackgroundAPictureOutlivesItsRequesterAndTheGameMayCloseMeanwhile) {
    // Set before the restart, so the game that comes up has it from the beginning.
    loadOnThread = true;
    restartGame();
    const std::string url = server.url("/a%20b.png");
    WeakPtr<const Sprite> picture;
    {
        const RefPtr<Avatar> avatar = create<Avatar>();
        avatar->setFrameUrl(url, kShown);
        // The avatar goes at the end of this block and only a weak pointer to its sprite stays.
        // The manager must keep the sprite until the work in the background is over.
        picture = &avatar->getPicture();
    }
    ASSERT_TRUE(stepUntil([&] { return !picture; }));
    EXPECT_TRUE(textures().find(keyOf(url)));
    EXPECT_TRUE(Image::decode(*readWholeFile(fileOf(url))));

    // The largest picture that is accepted, so that decoding takes a while.
    server.serve("/large.png", pictureOf(2048, 2048));
    const WeakPtr<Sprite> waiting = request(server.url("/large.png"));
    ASSERT_TRUE(stepUntil([&] { return server.requests().size() == 2; }));
    // The picture is on its way, and probably being decoded, when the game closes.
    for (int frame = 0; frame < 5; ++frame) {
        frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Closing the game in the middle of a load must also let go of the waiting sprite.
    restartGame();
    EXPECT_FALSE(waiting);
}

TEST_F(Download, OnlyWebAddressesAreFetched) {
    // substr(4) cuts off "http", so the second address differs from a working one in its scheme
    // alone.
    for (const std::string& url : {"file://" + source.string(), "ftp" + server.url("/a%20b.png").substr(4)}) {
        const WeakPtr<Sprite> waiting = request(url);
        // The sprite is already gone without a frame having run: a refused address is never put in
        // line.
        EXPECT_FALSE(waiting) << url;
        EXPECT_FALSE(hasPicture(*request(url)));
    }
}

TEST_F(Download, ALateDownloadDoesNotReplaceAnAvatarsNewerPicture) {
    const RefPtr<Avatar> kept = create<Avatar>(), changed = create<Avatar>();
    for (const auto& avatar : {kept, changed}) avatar->setFrameUrl(server.url("/a%20b.png"), kShown);
    changed->setFrameUrl("BotAvatar/54.png", kShown);
    // A picture that does not exist must change neither the frame nor the size, so the avatar
    // keeps the 50 x 30 of the call before and not 1 x 1.
    changed->setFrameUrl("BotAvatar/no such picture.png", {1, 1});
    // The other avatar waits for the same address. Once it has its picture, the late download has
    // arrived and could have reached the changed one.
    ASSERT_TRUE(stepUntil([&] { return hasPicture(kept->getPicture()); }));
    EXPECT_FALSE(hasPicture(changed->getPicture()));
    expectShownSize(changed->getPicture());
}

}  // namespace
}  // namespace tresk
