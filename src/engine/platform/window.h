#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/geometry.h"
#include "engine/render/image.h"

namespace engine {

class Renderer;

/// A window, or a surface that nobody sees, with the renderer that draws on it. It must outlive the director.
class Window {
public:
    struct Settings {
        std::string title;
        Size size;
        bool fullscreen = false;
        /// Needs no display, and leaves the process's signals alone.
        bool offscreen = false;
        /// A stencil of 8 bits is always there.
        GLContextAttrs attributes;
    };

    struct Opened {
        /// Null when there is no display or no OpenGL ES 2; `error` is then one line on why.
        std::unique_ptr<Window> window;
        std::string error;
    };

    static Opened open(const Settings& settings);
    ~Window();

    Renderer& getRenderer();
    Size getPixelSize() const;
    void setIcon(const Image& icon);
    /// False when the clipboard could not be set.
    bool copyToClipboard(const std::string& text);

    /// What the director drew last. Call it before present().
    Image capture() const;
    /// Shows what the director drew last, unless the window shows it already.
    void present();
    /// How many frames present() has put on the screen.
    int countShownFrames() const;

    /// Passes on the player's input to the dispatcher, waiting up to `patience` for the first event.
    void pollEvents(std::chrono::milliseconds patience = {});
    bool isMinimised() const;
    /// The window was closed, or the process was asked to terminate.
    bool isClosing() const;

    struct State;
    explicit Window(std::unique_ptr<State> state);

private:
    std::unique_ptr<State> state_;
};

}  // namespace engine
