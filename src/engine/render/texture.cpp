#include "engine/render/texture.h"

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
    /// Each decoder waits for the one before it, and destroying the last waits for them all.
    std::future<void> lastDecoder;
};

TextureCache::TextureCache(Renderer& renderer, bool loadOnThread)
    : state_(std::make_unique<State>(State{renderer, loadOnThread})) {}

TextureCache::~TextureCache() = default;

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

    auto decode = [report, file, withPixels = state_->needsPixels(),
                   before = std::move(state_->lastDecoder)]() mutable {
        if (before.valid()) before.get();
        report(readPicture(*file, withPixels));
    };
    state_->lastDecoder = std::async(std::launch::async, std::move(decode));
}

Texture* TextureCache::add(const std::string& key, const Image& image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    return (state_->textures[key] = create<Texture>(state_->renderer, image, key)).get();
}

void TextureCache::remove(const std::string& key) {
    state_->textures.erase(key);
}

}  // namespace engine
