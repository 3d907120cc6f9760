#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// For running without a window: takes everything and keeps nothing.
class NullRenderer : public Renderer {
public:
    std::optional<Size> getSurfaceSize() const override { return std::nullopt; }

    unsigned createTexture(const Image&) override { return ++lastId_; }
    unsigned createAtlas(int) override { return ++lastId_; }
    void updateAtlas(unsigned, int, int, const Image&) override {}
    void destroyTexture(unsigned) override {}

    void clear() override {}
    void draw(const DrawCall&) override {}

private:
    unsigned lastId_ = 0;
};

}  // namespace engine
