#pragma once

namespace engine {

/// Bits per channel of the drawing surface.
struct GLContextAttrs {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisampling = 0;
};

/// The game as its host sees it. The host makes the director before launching, and destroys the application after
/// Director::removeScenes() and before the director.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window, and so before the director, exists.
    virtual GLContextAttrs initGLContextAttrs() const = 0;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
