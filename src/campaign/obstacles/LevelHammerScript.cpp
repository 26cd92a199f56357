/*
 * Runs the hammer as a chain of delayed calls, in which each stage starts its tween and schedules
 * what follows by its name in `methods()`. `HammerGetMomentum` leads to `RotateXForwards`, which
 * schedules both the spikes' rise and `RotateXBackwards`; that one schedules the spikes' fall and
 * the next wind-up. One round thus takes 1.01 + `rotationSpeed` + 0.5 + `TimeBetweenHammerHit`
 * seconds.
 */
#include "campaign/obstacles/LevelHammerScript.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<LevelHammerScript>& LevelHammerScript::methods() {
    static const engine::MethodTable<LevelHammerScript> t{
        {"HammerGetMomentum", &LevelHammerScript::HammerGetMomentum},
        {"RotateXForwards", &LevelHammerScript::RotateXForwards},
        {"MoveSpikesUp", &LevelHammerScript::MoveSpikesUp},
        {"RotateXBackwards", &LevelHammerScript::RotateXBackwards},
        {"MoveSpikesDown", &LevelHammerScript::MoveSpikesDown},
    };
    return t;
}

void LevelHammerScript::start() { invoke("HammerGetMomentum", pauseBeforeStart); }

void LevelHammerScript::HammerGetMomentum() {
    // Without a hammer child nothing more is scheduled, so the chain ends here and the later
    // stages can use child 0 untested.
    if (gameObject().childCount() < 1) return;
    engine::Tween::rotate(gameObject().child(0), {-25, YRotationOfHammer, 0}, 1, true);
    invoke("RotateXForwards", 1.01f);
}

// `rotationSpeed` is a duration, so a larger value swings more slowly. At 0.8 the spikes start to
// rise after 0.6 s and the hammer turns back after 1.3 s.
void LevelHammerScript::RotateXForwards() {
    engine::Tween::rotate(gameObject().child(0), {90, YRotationOfHammer, 0}, rotationSpeed, true);
    invoke("RotateXBackwards", rotationSpeed + 0.5f);
    invoke("MoveSpikesUp", rotationSpeed - 0.2f);
}

void LevelHammerScript::MoveSpikesUp() {
    if (gameObject().childCount() > 1) engine::Tween::moveLocalY(gameObject().child(1), -0.35f, 0.3f);
}

void LevelHammerScript::RotateXBackwards() {
    engine::Tween::rotate(gameObject().child(0), {0, YRotationOfHammer, 0}, 1, true);
    invoke("MoveSpikesDown", 0.5f);
    invoke("HammerGetMomentum", TimeBetweenHammerHit);
}

void LevelHammerScript::MoveSpikesDown() {
    if (gameObject().childCount() > 1) engine::Tween::moveLocalY(gameObject().child(1), -1, 0.3f);
}

std::string LevelHammerScript::Problem(const LevelHammerScript& h) {
    return h.gameObject().childCount() >= 2 ? std::string()
                                            : "the hammer needs child 0 (the hammer) and child 1 (the spikes)";
}
