#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/director.h"
#include "engine/input/input_dispatcher.h"
#include "engine/platform/sdl_handle.h"
#include "engine/render/canvas.h"
#include "engine/render/gl_renderer.h"

#ifdef __SANITIZE_ADDRESS__
// A graphics driver keeps tables for as long as it is loaded; were it unloaded, the leak check would find them
// ownerless.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr int kStencilBits = 8;
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 200;
/// How long a window keeps its size before it is shown by copying only what changed.
constexpr Uint64 kSettlingMilliseconds = 500;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would settle for a driver that shows nothing. Wayland is first for its sharp scaling.
std::string chooseDrivers(bool offscreen) {
    if (offscreen) return "offscreen";
    if (isSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    std::vector<std::string_view> drivers;
    if (isSet("WAYLAND_DISPLAY")) drivers.push_back("wayland");
    if (isSet("DISPLAY")) drivers.push_back("x11");
    return fmt::to_string(fmt::join(drivers, ","));
}

void requestContext(const GLContextAttrs& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, std::max(attributes.stencil, kStencilBits));
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisampling > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

Size measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

std::optional<Key> toKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

/// Copies parts of a window's back buffer to the screen, which leaves the back buffer as it was: what a frame did not
/// change need not be drawn, nor shown, again. Mesa's GLX offers it.
class SubBufferCopy {
public:
    /// Nothing unless the window draws through GLX and it offers the copy.
    static std::optional<SubBufferCopy> find(SDL_Window* window) {
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
        Display* display = system.info.x11.display;
        const auto currentContext = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
        const auto extensions =
            reinterpret_cast<const char* (*)(Display*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        if (!currentContext || !extensions || !copy || !currentContext()) return std::nullopt;
        const char* offered = extensions(display, DefaultScreen(display));
        if (!offered || !hasWord(offered, "GLX_MESA_copy_sub_buffer")) return std::nullopt;
        return SubBufferCopy(display, system.info.x11.window, copy);
    }

    void show(Rect area) const {
        copy_(display_, drawable_, static_cast<int>(area.left()), static_cast<int>(area.bottom()),
              static_cast<int>(area.size.width), static_cast<int>(area.size.height));
    }

private:
    using Copy = void (*)(Display*, ::Window, int, int, int, int);

    SubBufferCopy(Display* display, ::Window drawable, Copy copy)
        : display_(display), drawable_(drawable), copy_(copy) {}

    static bool hasWord(std::string_view words, std::string_view word) {
        for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
        }
        return false;
    }

    Display* display_;
    ::Window drawable_;
    Copy copy_;
};

struct VideoSystem {
    ~VideoSystem() {
        if (isUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool isUp = false;
};

}  // namespace

struct Window::State {
    void handle(const SDL_Event& event);
    void handleWindowEvent(Uint8 change);
    void postTouch(TouchPhase phase, int x, int y) const;

    VideoSystem video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    SdlHandle<void, SDL_GL_DeleteContext> context;
    std::optional<GlRenderer> renderer;
    /// How frames are shown once the window keeps its size, unless by swapping the whole of them.
    std::optional<SubBufferCopy> subBufferCopy;
    /// Whether the frame being drawn is kept on the back buffer and shown by copying its changes.
    bool showsCopies = false;
    Size shownSize;
    /// When the window last changed its size, in milliseconds.
    Uint64 resizedAt = 0;
    bool isMinimised = false;
    bool isClosing = false;
    /// What the window showed may have been lost, or never been there.
    bool needsShowing = true;
    int shownFrames = 0;
};

// SDL reports the first finger on a touch screen as the mouse.
void Window::State::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: isClosing = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        case SDL_TEXTINPUT: input().postText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            postTouch(event.button.state ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) postTouch(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Keys act when released, but for backspace, which repeats while it is held.
            const auto key = toKey(event.key.keysym.sym);
            if (key && (key == Key::Backspace) == (event.type == SDL_KEYDOWN)) input().postKey(*key);
            break;
        }
        default: break;
    }
}

void Window::State::handleWindowEvent(Uint8 change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimised = true; break;
        // Wayland tells of a restored window only by giving it the focus.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            isMinimised = false;
            needsShowing = true;
            break;
        // An uncovered or resized window may have lost what it showed.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            needsShowing = true;
            resizedAt = SDL_GetTicks64();
            break;
        default: break;
    }
}

void Window::State::postTouch(TouchPhase phase, int x, int y) const {
    const Size design = director().getWinSize();
    const Size surface = measure(window.get(), SDL_GetWindowSize);
    const Rect shown = letterbox(design, surface);
    const Vec2 point{static_cast<float>(x), surface.height - static_cast<float>(y)};
    // What waits beyond the edge of the game is not drawn on the black bars, and must not be pressed there.
    if (phase == TouchPhase::Began && !shown.contains(point)) return;
    input().postTouch(phase, (point - shown.origin) * (design.height / std::max(shown.size.height, 1.f)));
}

Window::Opened Window::open(const Settings& settings) {
    const auto failure = [](std::string_view problem) {
        return Opened{.error = fmt::format("{}: {}", problem, SDL_GetError())};
    };
    const std::string drivers = chooseDrivers(settings.offscreen);
    if (drivers.empty()) return {.error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"};
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, settings.offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    auto state = std::make_unique<State>();
    state->video.isUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!state->video.isUp) return failure("no display");

    requestContext(settings.attributes);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_DisplayMode area{.w = static_cast<int>(settings.size.width), .h = static_cast<int>(settings.size.height)};
    if (settings.fullscreen) SDL_GetDesktopDisplayMode(0, &area);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags);
    state->window.reset(window);
    if (!window) return failure("cannot open a window");
    state->context.reset(SDL_GL_CreateContext(window));
    if (!state->context) return failure("cannot use OpenGL ES 2");

    if (!settings.offscreen) SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    state->renderer.emplace([window] { return measure(window, SDL_GL_GetDrawableSize); });
    // A multisampled back buffer is resolved when it is swapped.
    if (!settings.offscreen && settings.attributes.multisampling == 0)
        state->subBufferCopy = SubBufferCopy::find(window);
    return {std::make_unique<Window>(std::move(state))};
}

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

Window::~Window() = default;

Renderer& Window::getRenderer() {
    return *state_->renderer;
}

Size Window::getPixelSize() const {
    return *state_->renderer->getSurfaceSize();
}

void Window::setIcon(const Image& icon) {
    SDL_SetWindowIcon(state_->window.get(), viewAsSurface(icon).get());
}

bool Window::copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

Image Window::capture() const {
    return state_->renderer->readPixels();
}

void Window::present() {
    State& state = *state_;
    // The back buffer takes a new size only when it is swapped, and copying beyond it fails, so a window that is
    // being resized is swapped whole until its size has settled.
    const Size size = *state.renderer->getSurfaceSize();
    if (std::exchange(state.shownSize, size) != size) state.resizedAt = SDL_GetTicks64();
    const bool isSettled = SDL_GetTicks64() - state.resizedAt >= kSettlingMilliseconds;

    // A frame that changed nothing is not shown: the window goes on showing the one before.
    const std::vector<Rect> changes = state.renderer->showFrame(std::exchange(state.needsShowing, false));
    if (!changes.empty()) {
        if (state.showsCopies && isSettled) {
            for (const Rect& change : changes) state.subBufferCopy->show(change);
        } else {
            SDL_GL_SwapWindow(state.window.get());
        }
        ++state.shownFrames;
    }
    if (state.subBufferCopy && isSettled != state.showsCopies) {
        state.showsCopies = isSettled;
        state.renderer->setShownSurfaceKeepsFrames(isSettled);
    }
}

int Window::countShownFrames() const {
    return state_->shownFrames;
}

void Window::pollEvents(std::chrono::milliseconds patience) {
    const bool wantsText = input().getTextTarget() != nullptr;
    if (wantsText != static_cast<bool>(SDL_IsTextInputActive())) (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();

    if (patience.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
    for (SDL_Event event; SDL_PollEvent(&event);) state_->handle(event);
}

bool Window::isMinimised() const {
    return state_->isMinimised;
}

bool Window::isClosing() const {
    return state_->isClosing;
}

}  // namespace engine
