/*
 * Turns keys and swipes into board directions and starts the tweens of a hop. The direction
 * helpers are pure functions, and the small touch wrappers at the end serve the `readTouches`
 * template in the header, which keeps the input, UI and clock types out of it. No state is held
 * here; callers own the swipe points and the track.
 */
#include "player/HopInput.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiSystem.h"

HopDirection HopInput::opposite(HopDirection d) {
    switch (d) {
        case HopDirection::Left: return HopDirection::Right;
        case HopDirection::Right: return HopDirection::Left;
        case HopDirection::Forwards: return HopDirection::Backwards;
        case HopDirection::Backwards: return HopDirection::Forwards;
    }
    return d;
}

float HopInput::yaw(HopDirection d) {
    switch (d) {
        case HopDirection::Left: return 0.0f;
        case HopDirection::Forwards: return 90.0f;
        case HopDirection::Right: return 180.0f;
        case HopDirection::Backwards: return 270.0f;
    }
    return 0.0f;
}

// Only the yaw varies, so a turn to the right ends at (-90, 180, 0).
engine::Vec3 HopInput::facing(HopDirection d) { return {-90.0f, yaw(d), 0.0f}; }

// Must agree with `yaw`, or the character would face one way and hop another.
engine::Vec3 HopInput::step(HopDirection d) {
    switch (d) {
        case HopDirection::Left: return {-1, 0, 0};
        case HopDirection::Forwards: return {0, 0, 1};
        case HopDirection::Right: return {1, 0, 0};
        case HopDirection::Backwards: return {0, 0, -1};
    }
    return {};
}

std::optional<HopDirection> HopInput::keyPressed() {
    using engine::Input;
    using engine::Key;
    if (Input::getKeyDown(Key::A)) return HopDirection::Left;
    if (Input::getKeyDown(Key::D)) return HopDirection::Right;
    if (Input::getKeyDown(Key::S)) return HopDirection::Backwards;
    if (Input::getKeyDown(Key::W)) return HopDirection::Forwards;
    return std::nullopt;
}

float HopInput::verticalDistance(engine::Vec2 start, engine::Vec2 end) { return std::fabs(end.y - start.y); }

float HopInput::horizontalDistance(engine::Vec2 start, engine::Vec2 end) { return std::fabs(end.x - start.x); }

bool HopInput::distanceMet(engine::Vec2 start, engine::Vec2 end, float minDistance) {
    // Each axis is tested alone and strictly: with a minimum of 100, a move of 80 by 80 fails
    // although its diagonal is about 113, and so does exactly 100 along one axis.
    return verticalDistance(start, end) > minDistance || horizontalDistance(start, end) > minDistance;
}

HopDirection HopInput::swipeDirection(engine::Vec2 start, engine::Vec2 end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // A move of 60 right and 150 up gives Forwards; 80 by 80 is a tie and gives Right. A move of
    // zero length would come out as Left, so check the distance first.
    if (std::fabs(dy) > std::fabs(dx)) return dy > 0 ? HopDirection::Forwards : HopDirection::Backwards;
    return dx > 0 ? HopDirection::Right : HopDirection::Left;
}

void HopInput::turn(engine::GameObject& character, HopDirection d, float rotationTime) {
    engine::Tween::rotate(character, facing(d), rotationTime);
}

engine::TweenHandle HopInput::turnAndJump(engine::GameObject& character, HopDirection d, engine::Vec3 target,
                                          float power, float rotationTime, float jumpTime) {
    // Both tweens start in the same call, so the character turns while it jumps. Only the jump's
    // handle is returned; a longer rotation time would outlast it.
    turn(character, d, rotationTime);
    return engine::Tween::jump(character, target, power, 1, jumpTime);
}

int HopInput::touchCount() { return engine::Input::touchCount(); }

void HopInput::touchAt(int i, engine::Vec2& position, bool& began, bool& endedNow, bool& cancelled) {
    const engine::Touch t = engine::Input::getTouch(i);
    position = t.position;
    began = t.phase == engine::TouchPhase::Began;
    endedNow = t.phase == engine::TouchPhase::Ended;
    cancelled = t.phase == engine::TouchPhase::Cancelled;
}

bool HopInput::onControl(engine::Vec2 position) {
    const engine::UiSystem* ui = engine::World::current().subsystem<engine::UiSystem>();
    return ui && ui->controlAt(position);
}

uint64_t HopInput::currentFrame() { return engine::Time::frameCount(); }
