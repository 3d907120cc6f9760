#include <gmock/gmock.h>
#include <md5.h>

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

class Download : public ScreenTest {
protected:
    Download() {
        Image{8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 200)}.savePng(source);
        server.serve("/a%20b.png", *readWholeFile(source));
    }

    static RefPtr<Sprite> request(const std::string& url) {
        const RefPtr<Sprite> sprite = create<Sprite>();
        DownloadManager::getInstance().downloadImage(sprite.get(), url, kPlaceholder, kShown);
        return sprite;
    }
    static bool hasPicture(const Sprite& sprite) {
        return sprite.getFrame() && sprite.getFrame()->getPixels().size == kPixels;
    }
    static void expectShownSize(const Sprite& sprite) {
        EXPECT_FLOAT_EQ(sprite.getBoundingBox().size.width, kShown.width);
        EXPECT_FLOAT_EQ(sprite.getBoundingBox().size.height, kShown.height);
    }
    std::filesystem::path cachedFile() const {
        const std::string url = server.url("/a%20b.png");
        char digest[MD5_DIGEST_STRING_LENGTH];
        MD5Data(reinterpret_cast<const std::uint8_t*>(url.data()), url.size(), digest);
        return dataDir.path() / "DownloadFolder" / (std::string(digest) + ".png");
    }

    const std::filesystem::path source = dataDir.path() / "source.png";
    LoopbackServer server;
};

TEST_F(Download, APictureIsFetchedOnceAndThenComesFromTheCaches) {
    const std::string url = server.url("/a b.png");
    {
        const RefPtr<Sprite> first = request(url), second = request(url);
        EXPECT_EQ(first->getFrame()->getName(), kPlaceholder);
        ASSERT_TRUE(stepUntil([&] { return hasPicture(*first) && hasPicture(*second); }));
        expectShownSize(*second);
        EXPECT_EQ(&request(url)->getFrame()->getTexture(), &first->getFrame()->getTexture());
    }
    restartGame();
    EXPECT_TRUE(hasPicture(*request(url)));
    EXPECT_THAT(server.requests(), ElementsAre("/a%20b.png"));
}

TEST_F(Download, ADamagedSavedPictureIsReplaced) {
    replaceFile(cachedFile(), "not a picture");
    const RefPtr<Sprite> sprite = request(server.url("/a b.png"));
    ASSERT_TRUE(stepUntil([&] { return hasPicture(*sprite); }));
    EXPECT_TRUE(Image::decode(*readWholeFile(cachedFile())));
}

TEST_F(Download, AFailureKeepsThePlaceholderSavesNothingAndIsTriedAgain) {
    server.serve("/text", "not a picture");
    for (const char* path : {"/absent", "/text", "/text"}) {
        // The manager lets go of the sprite when its request has ended.
        const WeakPtr<Sprite> waiting = request(server.url(path));
        ASSERT_TRUE(waiting);
        EXPECT_EQ(waiting->getFrame()->getName(), kPlaceholder);
        expectShownSize(*waiting.get());
        ASSERT_TRUE(stepUntil([&] { return !waiting; }));
    }
    EXPECT_THAT(server.requests(), ElementsAre("/absent", "/text", "/text"));
    EXPECT_FALSE(std::filesystem::exists(dataDir.path() / "DownloadFolder"));
}

TEST_F(Download, OnlyWebAddressesAreFetched) {
    for (const std::string& url : {"file://" + source.string(), "ftp" + server.url("/a%20b.png").substr(4)}) {
        const WeakPtr<Sprite> waiting = request(url);
        EXPECT_FALSE(waiting) << url;
        EXPECT_FALSE(hasPicture(*request(url)));
    }
}

TEST_F(Download, ALateDownloadDoesNotReplaceAnAvatarsNewerPicture) {
    const RefPtr<Avatar> kept = create<Avatar>(), changed = create<Avatar>();
    for (const auto& avatar : {kept, changed}) avatar->setFrameUrl(server.url("/a%20b.png"), kShown);
    changed->setFrameUrl("BotAvatar/54.png", kShown);
    changed->setFrameUrl("BotAvatar/no such picture.png", {1, 1});
    ASSERT_TRUE(stepUntil([&] { return hasPicture(kept->getPicture()); }));
    EXPECT_FALSE(hasPicture(changed->getPicture()));
    expectShownSize(changed->getPicture());
}

}  // namespace
}  // namespace tresk
