#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context. pumpEvents feeds the
// window's events into a world: keys, the mouse as touch 0 (pixels of the drawable, y growing
// upwards), typed text, and the drawable's size as the world's screen size.
#include <memory>
#include <string>

#include "platform/input/Input.h"

namespace engine {

class World;

class Window {
public:
    struct Options {
        std::string title = "Cubiloom";
        int width = 540;
        int height = 960;
        bool resizable = true;
        bool vsync = true;
    };

    // False (and why) when there is no display to open a window on.
    static bool displayAvailable(std::string& why);
    // Null, and why in `error`, when no display or no OpenGL 3.3 context is available.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event; false once the window was asked to close.
    bool pumpEvents(World& world);
    void swap();
    // Typed text arrives only while text input is on (a text field has the keyboard).
    void setTextInput(bool on);
    bool textInput() const { return textInput_; }

    int width() const;  // window size in screen points
    int height() const;
    int drawableWidth() const;  // in pixels
    int drawableHeight() const;
    const char* videoDriver() const;
    const char* glVersion() const;

    // The engine key for an SDL key code, or Key::Count when the game has no use for it.
    static Key keyFor(int sdlKeycode);

private:
    Window() = default;
    void* window_ = nullptr;   // SDL_Window*
    void* context_ = nullptr;  // SDL_GLContext
    bool mouseDown_ = false;
    bool textInput_ = true;
    bool videoStarted_ = false;
};

}  // namespace engine
