/*
 * Works out the whole turn due at the current progress and applies only what is missing from the
 * turn made so far, leaving other changes to the rotation in place.
 */
#include "platform/tween/TurnByTween.h"

namespace engine {

std::shared_ptr<TurnByTween> TurnByTween::byEuler(GameObject& target, Vec3 deltaDeg, float duration, bool local) {
    std::shared_ptr<TurnByTween> t(new TurnByTween(target, duration, local));
    t->euler_ = deltaDeg;
    return t;
}

std::shared_ptr<TurnByTween> TurnByTween::aboutAxis(GameObject& target, Vec3 axis, float degrees, float duration,
                                                    bool local) {
    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<TurnByTween> t(new TurnByTween(target, duration, local));
    t->byAxis_ = true;
    Vec3 n = axis.normalized();
    // An axis without a direction falls back to up.
    t->axis_ = n.sqrMagnitude() > 0 ? n : Vec3::up();
    t->degrees_ = degrees;
    return t;
}

Quat TurnByTween::partial(float p) const {
    return byAxis_ ? Quat::axisAngle(axis_, degrees_ * p) : Quat::euler(euler_ * p);
}

void TurnByTween::apply(float p) {
    Quat now = partial(p);
    // From 22.5 to 45 degrees about one axis this is a turn of 22.5; normalizing keeps rounding
    // from building up.
    Quat step = (now * done_.inverse()).normalized();
    done_ = now;
    Transform& t = static_cast<GameObject*>(target())->transform();
    if (local_)
        t.setLocalRotation(step * t.localRotation());
    else
        t.setRotation(step * t.rotation());
}

}  // namespace engine
