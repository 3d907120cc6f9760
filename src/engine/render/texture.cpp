#include "engine/render/texture.h"

#include <atomic>
#include <future>
#include <map>

#include "engine/platform/diagnostics.h"
#include "engine/platform/pending_calls.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::optional<Image> readPicture(const std::filesystem::path& file, bool withPixels) {
    const auto bytes = readWholeFile(file);
    if (!bytes) return std::nullopt;
    return withPixels ? Image::decode(*bytes) : Image::measure(*bytes);
}

}  // namespace

Texture::Texture(Renderer& renderer, const Image& image, std::string key)
    : renderer_(renderer),
      key_(std::move(key)),
      pixelSize_{static_cast<float>(image.width), static_cast<float>(image.height)},
      id_(renderer.createTexture(image)) {}

Texture::~Texture() {
    renderer_.destroyTexture(id_);
}

struct TextureCache::State {
    bool needsPixels() const { return renderer.getSurfaceSize().has_value(); }

    Renderer& renderer;
    bool loadOnThread;
    std::map<std::string, RefPtr<Texture>> textures;
    PendingCalls<std::optional<Image>> calls;
    /// Tells the decoders that have not begun that nobody will take their pictures.
    std::atomic<bool> closing = false;
    /// Files and pictures from elsewhere decode in two lines, so that the game's own never wait for downloads to be
    /// saved. In a line each decoder waits for the one before it, and destroying the last waits for them all.
    std::future<void> lastLoader;
    std::future<void> lastDecoder;

    /// Runs `decode` in the background, after the decoders before it in the line, or else at once.
    void startDecoder(std::future<void>& line, std::function<void()> decode) {
        if (!loadOnThread) return decode();
        line = std::async(std::launch::async, [this, decode = std::move(decode), before = std::move(line)]() mutable {
            if (before.valid()) before.get();
            if (!closing) decode();
        });
    }
};

TextureCache::TextureCache(Renderer& renderer, bool loadOnThread)
    : state_(std::make_unique<State>(renderer, loadOnThread)) {}

TextureCache::~TextureCache() {
    state_->closing = true;
}

Texture* TextureCache::find(const std::string& key) const {
    const auto found = state_->textures.find(key);
    return found == state_->textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::load(const std::string& path) {
    if (Texture* texture = find(path)) return texture;
    const auto file = files().locate(path);
    if (!file) {
        diagnostics::reportMissing("file", path);
        return nullptr;
    }
    if (const auto image = readPicture(*file, state_->needsPixels())) return add(path, *image);
    diagnostics::reportDamaged(path, "not a whole PNG or JPEG picture");
    return nullptr;
}

void TextureCache::loadAsync(const std::string& path, std::function<void(Texture*)> done) {
    // Whatever no thread has decoded is left to load(), which also reports what is wrong with it.
    auto report = state_->calls.add([this, path, done = std::move(done)](const std::optional<Image>& image) {
        Texture* texture = image && !find(path) ? add(path, *image) : load(path);
        if (done) done(texture);
    });
    const auto file = files().locate(path);
    if (!state_->loadOnThread || !file || find(path)) return report(std::nullopt);

    state_->startDecoder(state_->lastLoader, [report, file, withPixels = state_->needsPixels()] {
        report(readPicture(*file, withPixels));
    });
}

void TextureCache::decodeAsync(std::string key, std::string bytes, int longestSide,
                               std::function<void(const Image&)> keep, std::function<void(Texture*)> done) {
    auto report =
        state_->calls.add([this, key = std::move(key), done = std::move(done)](const std::optional<Image>& image) {
            Texture* texture = image ? add(key, *image) : nullptr;
            if (done) done(texture);
        });
    // The last decoder is kept until the next one starts, and its bytes need not be.
    state_->startDecoder(state_->lastDecoder,
                         [report, bytes = std::move(bytes), longestSide, keep = std::move(keep)]() mutable {
                             std::optional<Image> image = Image::decode(std::exchange(bytes, {}), longestSide);
                             if (image && keep) keep(*image);
                             report(std::move(image));
                         });
}

Texture* TextureCache::add(const std::string& key, const Image& image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    return (state_->textures[key] = create<Texture>(state_->renderer, image, key)).get();
}

void TextureCache::remove(const std::string& key) {
    state_->textures.erase(key);
}

}  // namespace engine
