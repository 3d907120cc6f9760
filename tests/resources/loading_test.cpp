/*
 * Walks the resource directory and sends every file through the engine code that reads its kind.
 * load() picks a helper by extension and folder; pictures, sheets, data and sounds are checked
 * directly, while particles, fonts and layouts go through play(), which runs and draws them in the
 * scene first.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "core/json.h"
#include "engine/net/open_url.h"
#include "engine/render/image.h"
#include "engine/scene/particle_system.h"
#include "engine/storage/files.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

namespace fs = std::filesystem;

/// Besides its own checks, each loader fails the test with whatever the engine reports as missing or damaged.
class Resources : public ScreenTest {
protected:
    // The dummy driver lets the device open on a machine without sound hardware. The variable is
    // set just around the opening and does not stay in the environment.
    Resources() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer = openAudioDevice();
        ::unsetenv("SDL_AUDIODRIVER");
    }

    // The order matters for ui/styles.json, which has to be caught before the general .json case.
    // A kind with no branch passes if openUrl() accepts the name.
    void load(const std::string& name) {
        const fs::path kind = fs::path(name).extension();
        if (kind == ".png" || kind == ".jpg") return loadPicture(name);
        if (kind == ".plist") return name.starts_with("particle/") ? loadParticles(name) : loadSheet(name);
        if (kind == ".fnt") return loadFont(name);
        if (kind == ".csb") return loadScreen(name);
        if (kind == ".mp3") return loadSound(name);
        if (name == "ui/styles.json") return;  // Read with the first layout.
        if (kind == ".json") return loadData(name);
        EXPECT_TRUE(openUrl(name)) << "nothing loads a file of this kind";
    }

    std::unique_ptr<AudioDevice> mixer;

private:
    /// Without a window the texture cache only measures a picture.
    static void loadPicture(const std::string& name) {
        // A file that cannot be read becomes empty data, which fails to decode; the assertion then
        // returns before the image is dereferenced.
        const std::optional<Image> image = Image::decode(files().require(name).value_or(""));
        ASSERT_TRUE(image);
        EXPECT_GT(std::ranges::max(image->pixels), 0) << "blank";
    }

    static void loadSheet(const std::string& name) {
        EXPECT_THAT(ResourcesManager::kSpriteSheets, testing::Contains(name)) << "the splash does not load it";
        EXPECT_TRUE(spriteFrames().addSheet(name));
    }

    static void loadData(const std::string& name) { EXPECT_FALSE(JsonHelper::getDocumentFromFilename(name).IsNull()); }

    void loadParticles(const std::string& name) {
        EXPECT_GT(play(create<ParticleSystem>(name))->getParticleCount(), 0);
    }

    void loadFont(const std::string& name) { EXPECT_GT(play(create<Text>(name, "Sảnh rồng"))->getTextSize().width, 0); }

    void loadScreen(const std::string& name) {
        const RefPtr<Node> layout = loadLayout(name);
        // A layout may have no timeline. One that exists is started before play(), so that it
        // advances during the wait.
        if (const std::optional<Action> timeline = loadTimeline(name)) layout->run(*timeline);
        EXPECT_FALSE(play(layout)->getChildren().empty());
    }

    /// As an effect the file is decoded whole, and as music it is streamed.
    void loadSound(const std::string& name) {
        if (name.starts_with("sound/effect/")) return mixer->preloadEffect(name);
        mixer->playMusic(name, false);
        EXPECT_TRUE(mixer->isMusicPlaying());
    }

    /// Runs and draws the node for a moment.
    template <class T>
    RefPtr<T> play(RefPtr<T> node) {
        // The parameter holds its own reference, so the node survives its removal from the scene
        // and the caller can still question it.
        scene().addChild(node);
        wait(0.3f);
        director().draw();
        node->removeFromParent();
        return node;
    }
};

TEST_F(Resources, EveryFileLoadsThroughTheEngine) {
    // Stops before the walk if the opened device is a SilentAudio, since the sound checks are
    // meant for the mixer itself.
    ASSERT_FALSE(dynamic_cast<SilentAudio*>(mixer.get()));
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(TRESK_RESOURCE_DIR)) {
        if (entry.is_directory()) continue;
        // The path relative to the resource root, such as ui/styles.json, is the form that the
        // prefixes in load() are compared with.
        const std::string name = entry.path().lexically_relative(TRESK_RESOURCE_DIR);
        SCOPED_TRACE(name);
        load(name);
        ++count;
    }
    // An empty directory would otherwise pass without a single file checked.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace tresk
