/*
 * Opens an SDL window with an OpenGL context and translates its events into a world's input.
 * open() first asks displayAvailable(), then builds the window in steps, each recorded in a member
 * so that the destructor undoes just what was reached. pumpEvents() drains the SDL queue and
 * afterwards passes on a changed drawable size. mouseDown_ ties the mouse messages together, so
 * the world sees one touch with a beginning and an end.
 */
#include "platform/render/Window.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <GL/gl.h>

#include "platform/core/HeapWarmUp.h"
#include "platform/core/World.h"

namespace engine {

// The members are plain void pointers, which lets the header do without SDL's types.
static SDL_Window* sdl(void* w) { return static_cast<SDL_Window*>(w); }

// Sanitizer builds keep the GL driver libraries mapped to the end, so that the leak report at
// exit can still name the library that made an allocation (and the suppressions below match).
static void keepGlLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The name can be null, and a std::string must not be built from a null pointer.
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            // RTLD_NOLOAD makes dlopen find only libraries that are already mapped, and
            // RTLD_NODELETE then keeps them mapped after they are closed.
            if (name.find("_dri.so") != std::string::npos || name.find("libGLX") != std::string::npos)
                dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // A value other than 0 would end the walk over the libraries early.
            return 0;
        },
        nullptr);
#endif
}

// Beyond looking at the environment this really starts SDL's video part and stops it again,
// because a display variable may be set with nothing answering behind it.
bool Window::displayAvailable(std::string& why) {
    // A driver named by SDL_VIDEODRIVER skips the display checks, and even the offscreen and dummy
    // drivers are then accepted.
    const bool forced = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as not set.
    if (!forced && (!x11 || !*x11) && (!wayland || !*wayland)) {
        why = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    // With only an X display, go straight to it rather than probing for Wayland first.
    if (!forced && (!wayland || !*wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL falls back to drivers that show nothing; only take them on request.
    bool ok = driver && (forced || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0));
    if (!ok) why = std::string("no display (only the '") + (driver ? driver : "?") + "' video driver works)";
    // SDL counts the starts of a subsystem, so this gives back only the one made above; open()
    // makes its own.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

std::unique_ptr<Window> Window::open(const Options& o, std::string& error) {
    if (!displayAvailable(error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    // Set before anything below can fail: every early return destroys w, and the destructor stops
    // the video part only if this is true.
    w->videoStarted_ = true;
    // SDL reads these attributes when it creates the window and the context, so they have to come
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed the drawable can have more pixels than the window has points;
    // pumpEvents scales the mouse for that.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
    w->window_ =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(sdl(w->window_));
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(sdl(w->window_), w->context_);
    // Only now that a context exists are the driver libraries loaded and there to be found.
    keepGlLoaded();
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    // Matches textInput_, which starts as true; otherwise the first setTextInput(false) or (true)
    // would act on a wrong state.
    SDL_StartTextInput();
    // About what the largest scene (a 100 x 100 canvas) takes on top of the menus.
    warmHeapOnce(size_t{64} << 20);
    return w;
}

Window::~Window() {
    // The order is the reverse of open(): context, window, then the video part they both need.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(sdl(window_));
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::swap() { SDL_GL_SwapWindow(sdl(window_)); }

void Window::setTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl(window_), &w, &h);
    return w;
}
int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl(window_), &w, &h);
    return h;
}
int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl(window_), &w, &h);
    return w;
}
int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl(window_), &w, &h);
    return h;
}
const char* Window::videoDriver() const { return SDL_GetCurrentVideoDriver(); }
// glGetString needs a current context, which open() leaves in place.
const char* Window::glVersion() const { return reinterpret_cast<const char*>(glGetString(GL_VERSION)); }

// Letters, digits and F1 to F8 are mapped by their distance from the first of their range, so the
// Key values of each range must stay consecutive: SDLK_c is Key::A + 2.
Key Window::keyFor(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F8) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        default: return Key::Count;
    }
}

bool Window::pumpEvents(World& world) {
    Input& in = world.input();
    bool open = true;
    // At least 1, since the window size is divided by below.
    const int winW = std::max(1, width()), winH = std::max(1, height());
    const int pixW = std::max(1, drawableWidth()), pixH = std::max(1, drawableHeight());
    // Window points to drawable pixels, turned so that y grows upwards.
    auto pixel = [&](int x, int y) {
        // For a 540 x 960 window with a 1080 x 1920 drawable both factors are 2, and the point
        // (10, 0) in the top row becomes (20, 1918).
        float sx = static_cast<float>(pixW) / static_cast<float>(winW);
        float sy = static_cast<float>(pixH) / static_cast<float>(winH);
        return Vec2{static_cast<float>(x) * sx, static_cast<float>(winH - 1 - y) * sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN:
                // Repeats sent while a key is held are dropped, so one press gives one keyDown.
                if (!e.key.repeat)
                    if (Key k = keyFor(e.key.keysym.sym); k != Key::Count) in.keyDown(k);
                break;
            case SDL_KEYUP:
                if (Key k = keyFor(e.key.keysym.sym); k != Key::Count) in.keyUp(k);
                break;
            case SDL_TEXTINPUT: in.typeText(e.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
                // Only the left button makes a touch, and moves count only between its press and
                // release.
                if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                    mouseDown_ = true;
                    in.touchBegan(0, pixel(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_) in.touchMoved(0, pixel(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    in.touchEnded(0, pixel(e.button.x, e.button.y));
                }
                break;
            case SDL_WINDOWEVENT:
                // The release may go to another window once the focus is lost, so the touch is
                // cancelled here; a release that still arrives finds mouseDown_ false and is
                // ignored.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                    mouseDown_ = false;
                    in.touchCancelled(0);
                }
                break;
            default: break;
        }
    }
    const int dw = drawableWidth(), dh = drawableHeight();
    // Checked once after the queue is empty, so a run of resize events gives one change. A
    // drawable with no area is not passed on, and the world keeps its last size.
    if (dw > 0 && dh > 0 && (dw != world.screenWidth() || dh != world.screenHeight())) world.setScreenSize(dw, dh);
    return open;
}

}  // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// SDL's D-Bus session and Mesa's GLX and drivers keep a few allocations until the process ends;
// they are not ours to free, so sanitizer builds do not count them as leaks.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its exact C name and reads one pattern per line.
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:_dri.so\n";
}
#endif
