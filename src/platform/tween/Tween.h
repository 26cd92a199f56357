#pragma once
// The tween makers game code calls. Each starts a tween in the world of its target and returns
// its handle for the delay, ease, snapping and completion action:
//
//   Tween::jump(player, target, 0.5f, 1, 0.12f);
//   Tween::moveLocalY(obj, 0.7f, moveTime).delay(delay);
//   Tween::rotateBy(holder, {0, 10, 0}, 0.5f);
//   Tween::value(image, [&] { return image.alpha(); }, [&](float a) { image.setAlpha(a); }, 0.0f, 0.3f);
//
// Times are game seconds. Every tween uses the default ease unless one is set. Angles are
// degrees. Tweens on templates (objects outside any world) are refused with a log line.
#include <cstdint>
#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

class Entity;
class GameObject;

class Tween {
public:
    // Positions: world, local (relative to the parent), or one coordinate of either; the other
    // coordinates are left to whatever else moves them.
    static TweenHandle move(GameObject& g, Vec3 to, float duration);
    static TweenHandle moveLocal(GameObject& g, Vec3 to, float duration);
    static TweenHandle moveX(GameObject& g, float to, float duration);
    static TweenHandle moveY(GameObject& g, float to, float duration);
    static TweenHandle moveZ(GameObject& g, float to, float duration);
    static TweenHandle moveLocalX(GameObject& g, float to, float duration);
    static TweenHandle moveLocalY(GameObject& g, float to, float duration);
    static TweenHandle moveLocalZ(GameObject& g, float to, float duration);

    // To absolute Euler angles, the shortest way round; world or local rotation.
    static TweenHandle rotate(GameObject& g, Vec3 toEuler, float duration, bool local = false);
    // Relative turns that add up with every other relative turn on the object: by Euler angles,
    // or about an axis (world axes, or the parent's with `local`).
    static TweenHandle rotateBy(GameObject& g, Vec3 deltaEuler, float duration, bool local = false);
    static TweenHandle rotateAround(GameObject& g, Vec3 axis, float degrees, float duration, bool local = false);

    // Local scale: uniform, per vector, or one axis.
    static TweenHandle scale(GameObject& g, float to, float duration);
    static TweenHandle scale(GameObject& g, Vec3 to, float duration);
    static TweenHandle scaleX(GameObject& g, float to, float duration);
    static TweenHandle scaleY(GameObject& g, float to, float duration);
    static TweenHandle scaleZ(GameObject& g, float to, float duration);

    // `numJumps` arcs, each rising `power` above the straight path, ending exactly on `end`
    // (a world point, or a local one with `local`).
    static TweenHandle jump(GameObject& g, Vec3 end, float power, int numJumps, float duration, bool local = false);

    // Shakes of the local position or the local scale around the rest pose; see ShakeTween.
    static TweenHandle shakePosition(GameObject& g, float duration, float strength = 1, int vibrato = 10,
                                     float randomness = 90, bool snapping = false, bool fadeOut = true);
    static TweenHandle shakePosition(GameObject& g, float duration, Vec3 strength, int vibrato = 10,
                                     float randomness = 90, bool snapping = false, bool fadeOut = true);
    static TweenHandle shakeScale(GameObject& g, float duration, float strength = 1, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    static TweenHandle shakeScale(GameObject& g, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                                  bool fadeOut = true);

    // A value read and written through functions, ending with its owner (an object or a
    // component): fades, volumes, rectangle positions.
    static TweenHandle value(Entity& owner, std::function<float()> get, std::function<void(float)> set, float to,
                             float duration);
    static TweenHandle value(Entity& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                             float duration);
    static TweenHandle value(Entity& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                             float duration);
    static TweenHandle value(Entity& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                             float duration);
    // A shake of such a value. Shakes that name the same `property` of one owner share a rest
    // pose (for example the address of the field they shake); without one a shake stands alone.
    static TweenHandle shakeValue(Entity& owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                                  float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                                  bool snapping = false, bool fadeOut = true, const void* property = nullptr);
    static TweenHandle shakeValue(Entity& owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                                  float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                                  bool snapping = false, bool fadeOut = true, const void* property = nullptr);

    // Stops every tween of `target` where it stands, without completion actions.
    static int kill(Entity& target);
    static bool isTweening(const Entity& target);
};

}  // namespace engine
