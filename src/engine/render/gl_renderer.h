#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/render/renderer.h"

namespace engine {

/// Draws with OpenGL ES 2. Its context must be current for as long as it lives.
class GlRenderer : public Renderer {
public:
    explicit GlRenderer(std::function<Size()> surfaceSize);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    std::optional<Size> getSurfaceSize() const override { return surfaceSize_(); }
    unsigned createTexture(const Image& image) override;
    unsigned createAtlas(int side) override;
    void updateAtlas(unsigned atlas, int x, int y, const Image& piece) override;
    void destroyTexture(unsigned texture) override;
    void clear() override;
    void draw(const DrawCall& call) override;

    /// What has been drawn since clear().
    Image readPixels() const;

private:
    struct Program {
        unsigned id = 0;
        int pixelSize = 0;
        int alphaThreshold = 0;
    };

    static Program link(std::size_t textureCount, bool isMask);

    std::function<Size()> surfaceSize_;
    Size frameSize_;
    /// By number of textures and whether it draws a mask. Software rasterisers pay for every branch of a shader, taken
    /// or not, so each draw call gets one with no more than it needs.
    std::map<std::pair<std::size_t, bool>, Program> programs_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    bool hasMipmaps_ = false;
};

}  // namespace engine
