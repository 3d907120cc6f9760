#pragma once

#include <optional>
#include <ostream>

#include "engine/platform/window.h"
#include "tests/support/engine_test.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& stream, Color color) {
    return stream << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

/// The engine on a real OpenGL surface that nobody sees.
class WindowTest : public testing::Test {
protected:
    /// An empty scene of the `design` size, on a surface of `pixels`.
    void start(Size pixels, Size design) {
        director_.reset();
        window.reset();
        auto opened = Window::open({.size = pixels, .offscreen = true});
        if (!opened.window) throw std::runtime_error(opened.error);
        window = std::move(opened.window);
        director_.emplace(Platform{.renderer = window->getRenderer(),
                                   .audio = speaker_,
                                   .store = store_,
                                   .java = java_,
                                   .resourceDir = TRESK_RESOURCE_DIR,
                                   .frameSize = design});
        director().runScene(create<Scene>());
    }

    static Scene& scene() { return *director().getRunningScene(); }

    /// Draws a frame and keeps its pixels.
    void render() {
        director().draw();
        picture = window->capture();
    }

    /// From the bottom left, like the world.
    Color pixel(int x, int y) const {
        const std::uint8_t* at = &picture.pixels.at(((picture.height - 1 - y) * picture.width + x) * Image::kChannels);
        return {at[0], at[1], at[2], at[3]};
    }

    std::unique_ptr<Window> window;
    Image picture;

private:
    SilentAudio speaker_;
    KeyValueStore store_;
    FakeJava java_;
    std::optional<Director> director_;
};

}  // namespace engine
