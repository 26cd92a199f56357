/*
 * Builds the job behind each kind of tween and hands it to the tween system of the target's world.
 * Absolute moves, turns and scales become value tweens over a getter and a setter; jumps and
 * relative turns have jobs of their own. Shakes first get a layer from the system, picked by owner
 * and channel, so their offsets can be summed instead of overwriting each other. When a tween
 * cannot be started, the reason is logged and an empty handle comes back, so callers need no check
 * before the call.
 */
#include "platform/tween/Tween.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TurnByTween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/ValueTween.h"

namespace engine {

namespace {

// Shake layer channels. Odd, so they never equal the address of a field a caller names.
constexpr uintptr_t kLocalPositionChannel = 1;
constexpr uintptr_t kLocalScaleChannel = 3;
// Goes up in twos (5, 7, 9, ...), which keeps it odd and clear of the two fixed channels.
uintptr_t gNextLoneChannel = 5;

// An entity that is placed in worlds answers with its own world, even when it has none at the
// moment. Only other entities fall back on the current world, if there is one.
World* worldOf(const Entity& e) {
    if (e.placedInWorlds()) return e.placedWorld();
    return World::hasCurrent() ? &World::current() : nullptr;
}

TweenSystem* systemFor(Entity& e) {
    World* w = worldOf(e);
    if (!w) {
        // Only a game object has a name to log; another entity is reported as "value".
        auto* g = dynamic_cast<GameObject*>(&e);
        Log::error("tween: '" + (g ? g->name() : std::string("value")) + "' is not in a world");
        return nullptr;
    }
    return &TweenSystem::of(*w);
}

// The job is already built when the world is looked up; without a world it is simply dropped.
TweenHandle start(Entity& target, std::shared_ptr<TweenJob> job) {
    TweenSystem* s = systemFor(target);
    return s ? s->add(std::move(job)) : TweenHandle{};
}

template <class T>
TweenHandle valueOf(Entity& target, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    // Checked here because calling an empty std::function throws, and that would only show up
    // later, in the middle of an update.
    if (!get || !set) {
        Log::error("tween: a value tween needs a getter and a setter");
        return {};
    }
    return start(target, std::make_shared<ValueTween<T>>(target, std::move(get), std::move(set), to, duration));
}

// The handle passed to a getter or setter below is alive whenever the system calls them: it
// ends a tween before it would call either on a destroyed target.
TweenHandle position(GameObject& g, bool local, Vec3 to, float duration) {
    Ref<GameObject> r(&g);
    if (local)
        return valueOf<Vec3>(
            g, [r] { return r->transform().localPosition(); }, [r](Vec3 v) { r->transform().setLocalPosition(v); }, to,
            duration);
    return valueOf<Vec3>(
        g, [r] { return r->transform().position(); }, [r](Vec3 v) { r->transform().setPosition(v); }, to, duration);
}

// Each write reads the whole position again and replaces one component: at (1, 2, 3), writing 5 to
// axis 1 gives (1, 5, 3). So tweens on different axes of one object can run side by side, and
// whatever else moves the other axes is not undone.
TweenHandle positionAxis(GameObject& g, bool local, int axis, float to, float duration) {
    Ref<GameObject> r(&g);
    auto read = [r, local] { return local ? r->transform().localPosition() : r->transform().position(); };
    return valueOf<float>(
        g, [read, axis] { return read()[axis]; },
        [r, read, local, axis](float v) {
            Vec3 p = read();
            p[axis] = v;
            if (local)
                r->transform().setLocalPosition(p);
            else
                r->transform().setPosition(p);
        },
        to, duration);
}

// Reads the scale afresh for each write, as positionAxis does, so the other two axes keep their
// current values.
TweenHandle scaleAxis(GameObject& g, int axis, float to, float duration) {
    Ref<GameObject> r(&g);
    return valueOf<float>(
        g, [r, axis] { return r->transform().localScale()[axis]; },
        [r, axis](float v) {
            Vec3 s = r->transform().localScale();
            s[axis] = v;
            r->transform().setLocalScale(s);
        },
        to, duration);
}

TweenHandle shake(Entity& owner, uintptr_t channel, std::function<Vec3()> get, std::function<void(Vec3)> set,
                  float duration, Vec3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    // The system is needed before the job can be made, since the layer comes from it. A missing
    // world is therefore reported ahead of a missing function, the reverse of valueOf.
    TweenSystem* s = systemFor(owner);
    if (!s) return {};
    if (!get || !set) {
        Log::error("tween: a shake needs a getter and a setter");
        return {};
    }
    auto layer = s->shakeLayer(owner, channel, std::move(get), std::move(set));
    auto job = std::make_shared<ShakeTween>(owner, std::move(layer), duration, strength, vibrato, randomness, fadeOut);
    // Set while the job is still held here; the next line moves it away.
    job->snap = snapping;
    return s->add(std::move(job));
}

// Every position shake comes through here with the same channel, so shakes of one object's
// position match one layer and add up.
TweenHandle shakeLocalPosition(GameObject& g, float duration, Vec3 strength, int vibrato, float randomness,
                               bool snapping, bool fadeOut) {
    Ref<GameObject> r(&g);
    return shake(
        g, kLocalPositionChannel, [r] { return r->transform().localPosition(); },
        [r](Vec3 v) { r->transform().setLocalPosition(v); }, duration, strength, vibrato, randomness, snapping,
        fadeOut);
}

// Has its own channel, so shaking the scale and the position of one object does not mix their
// offsets. Scale shakes offer no snapping, hence the fixed false.
TweenHandle shakeLocalScale(GameObject& g, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    Ref<GameObject> r(&g);
    return shake(
        g, kLocalScaleChannel, [r] { return r->transform().localScale(); },
        [r](Vec3 v) { r->transform().setLocalScale(v); }, duration, strength, vibrato, randomness, false, fadeOut);
}

// The address serves only as a number and is never read through. Shakes that name the same
// property of an owner get the same channel and match one layer. Without a property each call gets
// a new channel, so two such shakes do not know of each other even if they write the same value.
uintptr_t channelFor(const void* property) {
    if (property) return reinterpret_cast<uintptr_t>(property);
    uintptr_t c = gNextLoneChannel;
    gNextLoneChannel += 2;
    return c;
}

}  // namespace

// In this group `to` is the position to reach, not a distance to cover. The flag passed on is
// false for world space and true for the parent's space.
TweenHandle Tween::move(GameObject& g, Vec3 to, float d) { return position(g, false, to, d); }
TweenHandle Tween::moveLocal(GameObject& g, Vec3 to, float d) { return position(g, true, to, d); }
TweenHandle Tween::moveX(GameObject& g, float to, float d) { return positionAxis(g, false, 0, to, d); }
TweenHandle Tween::moveY(GameObject& g, float to, float d) { return positionAxis(g, false, 1, to, d); }
TweenHandle Tween::moveZ(GameObject& g, float to, float d) { return positionAxis(g, false, 2, to, d); }
TweenHandle Tween::moveLocalX(GameObject& g, float to, float d) { return positionAxis(g, true, 0, to, d); }
TweenHandle Tween::moveLocalY(GameObject& g, float to, float d) { return positionAxis(g, true, 1, to, d); }
TweenHandle Tween::moveLocalZ(GameObject& g, float to, float d) { return positionAxis(g, true, 2, to, d); }

TweenHandle Tween::rotate(GameObject& g, Vec3 toEuler, float d, bool local) {
    Ref<GameObject> r(&g);
    // The target is an orientation, not an amount of turning: 370 degrees about an axis ends in
    // the same pose as 10. For whole turns use rotateBy or rotateAround, which keep the angles and
    // scale them by the progress.
    Quat to = Quat::euler(toEuler);
    if (local)
        return valueOf<Quat>(
            g, [r] { return r->transform().localRotation(); }, [r](Quat q) { r->transform().setLocalRotation(q); }, to,
            d);
    return valueOf<Quat>(
        g, [r] { return r->transform().rotation(); }, [r](Quat q) { r->transform().setRotation(q); }, to, d);
}

// No target rotation is stored; every update multiplies a small step onto whatever rotation the
// object has by then, so this can run together with other relative turns.
TweenHandle Tween::rotateBy(GameObject& g, Vec3 deltaEuler, float d, bool local) {
    return start(g, TurnByTween::byEuler(g, deltaEuler, d, local));
}

TweenHandle Tween::rotateAround(GameObject& g, Vec3 axis, float degrees, float d, bool local) {
    return start(g, TurnByTween::aboutAxis(g, axis, degrees, d, local));
}

TweenHandle Tween::scale(GameObject& g, float to, float d) { return scale(g, Vec3{to, to, to}, d); }

TweenHandle Tween::scale(GameObject& g, Vec3 to, float d) {
    Ref<GameObject> r(&g);
    return valueOf<Vec3>(
        g, [r] { return r->transform().localScale(); }, [r](Vec3 v) { r->transform().setLocalScale(v); }, to, d);
}

TweenHandle Tween::scaleX(GameObject& g, float to, float d) { return scaleAxis(g, 0, to, d); }
TweenHandle Tween::scaleY(GameObject& g, float to, float d) { return scaleAxis(g, 1, to, d); }
TweenHandle Tween::scaleZ(GameObject& g, float to, float d) { return scaleAxis(g, 2, to, d); }

// JumpTween's constructor evens out odd input: fewer than one jump counts as one, and a power that
// is not finite gives a flat path.
TweenHandle Tween::jump(GameObject& g, Vec3 end, float power, int numJumps, float d, bool local) {
    return start(g, std::make_shared<JumpTween>(g, end, power, numJumps, d, local));
}

// Shakes the local position, so the offsets follow the parent's axes. A single strength applies to
// all three axes, z included; pass a Vec3 with zeros to hold an axis still.
TweenHandle Tween::shakePosition(GameObject& g, float d, float strength, int vibrato, float randomness, bool snapping,
                                 bool fadeOut) {
    return shakeLocalPosition(g, d, {strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}

TweenHandle Tween::shakePosition(GameObject& g, float d, Vec3 strength, int vibrato, float randomness, bool snapping,
                                 bool fadeOut) {
    return shakeLocalPosition(g, d, strength, vibrato, randomness, snapping, fadeOut);
}

// The strength is added to the scale, not multiplied with it: one shake of 0.2 on a scale of 1
// keeps each axis between 0.8 and 1.2.
TweenHandle Tween::shakeScale(GameObject& g, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return shakeLocalScale(g, d, {strength, strength, strength}, vibrato, randomness, fadeOut);
}

TweenHandle Tween::shakeScale(GameObject& g, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return shakeLocalScale(g, d, strength, vibrato, randomness, fadeOut);
}

// The owner decides which world runs the tween, and kill() and isTweening() are asked by it. The
// functions may work on something else, but whatever they capture has to stay valid as long as the
// tween can call them.
TweenHandle Tween::value(Entity& owner, std::function<float()> get, std::function<void(float)> set, float to, float d) {
    return valueOf<float>(owner, std::move(get), std::move(set), to, d);
}
TweenHandle Tween::value(Entity& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float d) {
    return valueOf<Vec2>(owner, std::move(get), std::move(set), to, d);
}
TweenHandle Tween::value(Entity& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float d) {
    return valueOf<Vec3>(owner, std::move(get), std::move(set), to, d);
}
TweenHandle Tween::value(Entity& owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float d) {
    return valueOf<Color>(owner, std::move(get), std::move(set), to, d);
}

TweenHandle Tween::shakeValue(Entity& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, float d,
                              Vec2 strength, int vibrato, float randomness, bool snapping, bool fadeOut,
                              const void* property) {
    // Must come before the wrapping below: the lambdas are never empty themselves, so shake()
    // could not tell that the function inside one is. Passing null lets shake() log the error.
    if (!get || !set) return shake(owner, 0, nullptr, nullptr, d, {}, vibrato, randomness, snapping, fadeOut);
    // The layer works on Vec3, so the value travels with z = 0. A z strength of 0 masks that axis,
    // and the setter drops it again.
    return shake(
        owner, channelFor(property),
        [get] {
            Vec2 v = get();
            return Vec3{v.x, v.y, 0};
        },
        [set](Vec3 v) {
            set({v.x, v.y});
        },
        d, {strength.x, strength.y, 0}, vibrato, randomness, snapping, fadeOut);
}

TweenHandle Tween::shakeValue(Entity& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, float d,
                              Vec3 strength, int vibrato, float randomness, bool snapping, bool fadeOut,
                              const void* property) {
    // The functions already have the layer's type and go on unwrapped, so shake() itself notices
    // an empty one.
    return shake(owner, channelFor(property), std::move(get), std::move(set), d, strength, vibrato, randomness,
                 snapping, fadeOut);
}

// Looks for a tween system without insisting on one: with no world or no system there is nothing
// to kill, so the answer is 0 and nothing is logged here, unlike when a tween is started.
int Tween::kill(Entity& target) {
    World* w = worldOf(target);
    TweenSystem* s = w ? w->subsystem<TweenSystem>() : nullptr;
    return s ? s->kill(target) : 0;
}

// Uses the same quiet lookup as kill(), so a target without a world or a tween system counts as
// not tweening.
bool Tween::isTweening(const Entity& target) {
    World* w = worldOf(target);
    TweenSystem* s = w ? w->subsystem<TweenSystem>() : nullptr;
    return s && s->isTweening(target);
}

}  // namespace engine
