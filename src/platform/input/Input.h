#pragma once
// Per-frame input snapshot: touches (the mouse acts as touch 0), keys that went down this frame
// and typed text. Back ends and tests inject events between frames; the world takes the snapshot
// at the start of each frame. Positions are pixels with y growing upwards.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    Escape,
    Space,
    Return,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    Tab,
    Delete,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Game-side queries (current world's snapshot).
    static bool getKeyDown(Key k);
    static bool getKey(Key k);
    static int touchCount();
    static Touch getTouch(int i);
    static const std::string& textTyped();
    // The primary pointer (touch 0 or the mouse): down this frame, held, up this frame, position.
    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    static Vec2 pointerPosition();

    // Injection (back ends, test driver).
    void keyDown(Key k);
    void keyUp(Key k);
    void touchBegan(int finger, Vec2 pos);
    void touchMoved(int finger, Vec2 pos);
    void touchEnded(int finger, Vec2 pos);
    void touchCancelled(int finger);
    void typeText(const std::string& utf8);

    // Called by the world at the start of each frame.
    void snapshot();
    void clear();

    const std::vector<Touch>& touches() const { return touches_; }
    bool keyDownThisFrame(Key k) const { return down_[static_cast<int>(k)]; }
    bool keyHeld(Key k) const { return held_[static_cast<int>(k)]; }
    const std::string& text() const { return text_; }

private:
    struct Event {
        enum Kind { KeyDown, KeyUp, Began, Moved, Ended, Cancelled } kind;
        Key key = Key::A;
        int finger = 0;
        Vec2 pos;
    };
    std::vector<Event> pending_;
    std::string pendingText_;
    std::vector<Touch> touches_;
    bool down_[static_cast<int>(Key::Count)] = {};
    bool held_[static_cast<int>(Key::Count)] = {};
    std::string text_;
};

}  // namespace engine
