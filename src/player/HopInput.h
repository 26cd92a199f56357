#pragma once
// What the three movement components share: the four board directions, the keys and swipes that
// choose them, and the hop itself (a turn, then a one-cell jump).
#include <cstdint>
#include <optional>

#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class GameObject;
}

// The board directions, named from the player's view of the board.
enum class HopDirection { Left, Forwards, Right, Backwards };

class HopInput {
public:
    // The other way on the same axis.
    static HopDirection opposite(HopDirection d);
    // Yaw in degrees: left 0, forwards 90, right 180, backwards 270.
    static float yaw(HopDirection d);
    // The character's orientation after turning to `d`: Euler (-90, yaw, 0).
    static engine::Vec3 facing(HopDirection d);
    // One cell along the direction: left -x, forwards +z, right +x, backwards -z.
    static engine::Vec3 step(HopDirection d);

    // The first of A, D, S, W (in this order) that went down this frame, as the direction it
    // means with normal controls.
    static std::optional<HopDirection> keyPressed();

    // The swipe from `start` to `end` in screen pixels (y grows upwards).
    static float verticalDistance(engine::Vec2 start, engine::Vec2 end);
    static float horizontalDistance(engine::Vec2 start, engine::Vec2 end);
    // True when the swipe travelled more than `minDistance` along either axis.
    static bool distanceMet(engine::Vec2 start, engine::Vec2 end, float minDistance);
    // Vertical only when it moved strictly more up or down than sideways; ties are horizontal.
    static HopDirection swipeDirection(engine::Vec2 start, engine::Vec2 end);

    // What a movement component keeps of the swipe under way between frames.
    struct SwipeTrack {
        bool started = false;    // a press in the play area is being followed
        uint64_t lastFrame = 0;  // the last frame the touches were read
    };

    // Visits this frame's touches in the engine's order: a touch that began in the play area writes
    // both points, one that ended there writes the end point and then reports through `ended`. A
    // press that a control takes (Start, a colour button, pause) is no swipe, nor is one that ends
    // on a control, one whose beginning was not seen (the reader was off, or the press came before
    // the scene), or a cancelled one.
    template <class OnEnded>
    static void readTouches(engine::Vec2& start, engine::Vec2& end, SwipeTrack& track, OnEnded&& ended);

    // Turns `character` to face `d` over `rotationTime` (at once for 0) and jumps it to `target`
    // (a world point) with one arc of `power` over `jumpTime`; answers the jump.
    static engine::TweenHandle turnAndJump(engine::GameObject& character, HopDirection d, engine::Vec3 target,
                                           float power, float rotationTime, float jumpTime);
    static void turn(engine::GameObject& character, HopDirection d, float rotationTime);

private:
    static int touchCount();
    static void touchAt(int i, engine::Vec2& position, bool& began, bool& endedNow, bool& cancelled);
    static bool onControl(engine::Vec2 position);
    static uint64_t currentFrame();
};

template <class OnEnded>
void HopInput::readTouches(engine::Vec2& start, engine::Vec2& end, SwipeTrack& track, OnEnded&& ended) {
    // A frame without a read may have held the press's beginning.
    if (track.lastFrame + 1 != currentFrame()) track.started = false;
    track.lastFrame = currentFrame();
    const int n = touchCount();
    for (int i = 0; i < n; ++i) {
        engine::Vec2 p;
        bool began = false, endedNow = false, cancelled = false;
        touchAt(i, p, began, endedNow, cancelled);
        if (cancelled) track.started = false;
        if (began) {
            track.started = !onControl(p);
            if (track.started) {
                start = p;
                end = p;
            }
        }
        if (endedNow && track.started) {
            track.started = false;
            if (onControl(p)) continue;
            end = p;
            ended();
        }
    }
}
