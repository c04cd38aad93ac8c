/*
 * Opens an SDL window with an OpenGL ES 3 context, and shows or saves what is drawn in it. The
 * constructor settles the video driver first, then the context's attributes, then the size, the
 * window and the context, because each step relies on those before it. A failure on the way
 * throws, after Close has undone what was already made. Bind, SavePng and IsSoftwareRendered act
 * on whichever context is current, and the constructor leaves this window's own current.
 */
#include "platform/device/window.h"

#include <charconv>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace platform::device {
namespace {

constexpr Pixels kDefaultSize{540, 1050};
constexpr int kLeastSide = 64;
constexpr int kLongestSide = 8192;

// Call it straight after the SDL call that failed, since a later one may replace the message that
// SDL keeps.
[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

void OpenDisplay(bool offscreen) {
    const bool chosen = offscreen || SDL_getenv("SDL_VIDEODRIVER");
    // The override priority lets this win over SDL_VIDEODRIVER in the environment. SDL reads the
    // hint when the video subsystem starts, so it must come before SDL_InitSubSystem.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#ifdef __LINUX__
    // Without that folder there is no Wayland, whose library would print a complaint of its own when tried.
    if (!chosen && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    // Mesa offers OpenGL ES on every X server through EGL, but only on some through GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

    // SDL falls back to these without a word, and the player would wait for a window that never comes.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Only a driver that nobody asked for is refused: an offscreen window or one named in the
    // environment may well be invisible on purpose.
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

// Needs the video subsystem running. The height is fitted and the width follows in proportion: 768
// usable rows leave 688 after the title bar, and 688 * 540 / 1050 gives a width of 353.
Pixels FittedSize() {
    constexpr int kRoomForTitleBar = 80;
    SDL_Rect screen;
    const bool unbounded = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (unbounded || SDL_GetDisplayUsableBounds(0, &screen) != 0) return kDefaultSize;
    const int height = std::clamp(screen.h - kRoomForTitleBar, kDefaultSize.y / 4, kDefaultSize.y);
    return {height * kDefaultSize.x / kDefaultSize.y, height};
}

// Gives 0, which is below the least side, for text that is empty, overflows or has anything after
// the number, so ParseSize needs only its range check.
int ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() ? side : 0;
}

}  // namespace

Pixels ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const Pixels size(ParseSide(text.substr(0, cross)), cross == text.npos ? 0 : ParseSide(text.substr(cross + 1)));
    // Clamping changes a size with either side out of range, so one comparison covers both.
    // Without an "x" the second side is 0 and fails here too.
    if (size != glm::clamp(size, kLeastSide, kLongestSide)) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is no size: write WIDTHxHEIGHT, each from {} to {}", text, kLeastSide, kLongestSide));
    }
    return size;
}

Window::Window(const WindowOptions& options) {
    try {
        OpenDisplay(options.offscreen);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
        // The world is drawn into a picture of its own, and only flat layers over it into the window.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

        const Pixels size = options.size.value_or(FittedSize());
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window) context = SDL_GL_CreateContext(window);
        // Without a window the context stays null, so this one check covers both failures.
        if (!context) Fail("Romp needs OpenGL ES 3, which this display does not offer");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the cleanup has
        // to happen here.
        Close();
        throw;
    }
    SDL_SetWindowMinimumSize(window, kLeastSide, kLeastSide);
    // A software renderer does not wait for the screen's refresh. The check reads the renderer's
    // name, so the context must exist by now.
    SDL_GL_SetSwapInterval(IsSoftwareRendered() ? 0 : 1);
    glDisable(GL_DITHER);
}

Window::~Window() {
    Close();
}

// Copes with a half-built window, as either pointer may still be null. The context goes before the
// window it was made for.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Pixels Window::Size() const {
    Pixels size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 by 1, so that callers can divide by it.
    return glm::max(size, 1);
}

bool Window::IsSoftwareRendered() const {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return name.find(mark) != name.npos; });
}

void Window::Bind() const {
    const Pixels size = Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Window::SavePng(const std::filesystem::path& file) const {
    const Pixels size = Size();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL returns the bottom row first and a PNG starts at the top, so rows trade places. Of 5
    // rows, 0 swaps with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        const auto row = pixels.begin() + y * size.x;
        std::swap_ranges(row, row + size.x, pixels.end() - (y + 1) * size.x);
    }
    // The surface borrows `pixels` without copying, so the vector must outlive it. On a
    // little-endian machine this format reads the bytes as red, green, blue and an ignored fourth,
    // which leaves alpha out of the file.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) Fail("cannot write " + file.string());
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

}  // namespace platform::device
