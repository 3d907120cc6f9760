#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

struct Image;
class Renderer;

/// Pictures are drawn at this many pixels to the design unit.
inline constexpr float kPictureScale = 2;

/// A picture that the renderer holds.
class Texture : public Ref {
public:
    Texture(Renderer& renderer, const Image& image, std::string key);
    ~Texture() override;

    /// The path or key under which the cache holds it.
    const std::string& getKey() const { return key_; }
    Size getPixelSize() const { return pixelSize_; }
    unsigned getId() const { return id_; }

private:
    Renderer& renderer_;
    std::string key_;
    Size pixelSize_;
    unsigned id_ = 0;
};

/// Every texture by its resource path or key, loaded once.
class TextureCache {
public:
    TextureCache(Renderer& renderer, bool loadOnThread);
    ~TextureCache();

    Texture* find(const std::string& key) const;
    /// Null when the file is missing or damaged, which is reported.
    Texture* load(const std::string& path);
    /// Decodes in the background and calls back on the engine thread, never before the next frame; null on failure.
    void loadAsync(const std::string& path, std::function<void(Texture*)> done);
    /// Decodes a picture from elsewhere in the background, refusing a side longer than `longestSide`, and adds it under
    /// `key` on the engine thread, never before the next frame; null on failure. `keep`, when given, has the pixels
    /// first, in the background too, so that they can be saved there.
    void decodeAsync(std::string key, std::string bytes, int longestSide, std::function<void(const Image&)> keep,
                     std::function<void(Texture*)> done);
    Texture* add(const std::string& key, const Image& image);
    void remove(const std::string& key);

private:
    struct State;
    std::unique_ptr<State> state_;
};

TextureCache& textures();

}  // namespace engine
