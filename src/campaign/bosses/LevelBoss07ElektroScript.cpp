/*
 * Keeps two separate cycles going, each a pair of methods that invoke one another by name. The
 * blink begins in start; the turn begins only when RotateTo60 or RotateBack is called. Nothing in
 * these methods ends either cycle.
 */
#include "campaign/bosses/LevelBoss07ElektroScript.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using engine::Tween;

namespace {
constexpr float kTurnTime = 0.5f;
// Longer than the turn by 0.05 s, so one rotation is finished before the opposite one starts.
// There and back takes 1.1 s.
constexpr float kTurnPause = 0.55f;
}  // namespace

const engine::MethodTable<LevelBoss07ElektroScript>& LevelBoss07ElektroScript::methods() {
    using S = LevelBoss07ElektroScript;
    static const engine::MethodTable<S> t{
        {"MeshRendererOff", &S::MeshRendererOff},
        {"MeshRendererOn", &S::MeshRendererOn},
        {"RotateTo60", &S::RotateTo60},
        {"RotateBack", &S::RotateBack},
    };
    return t;
}

void LevelBoss07ElektroScript::start() {
    mR = engine::Ref<engine::MeshRenderer>(gameObject().getComponent<engine::MeshRenderer>());
    invoke("MeshRendererOff", kBlink);
}

// The holder of the renderer goes off and on; the schedule runs on while it is off.
void LevelBoss07ElektroScript::MeshRendererOff() {
    // Without a renderer nothing is switched, but the two halves go on invoking each other.
    if (engine::MeshRenderer* r = mR.get()) r->gameObject().setActive(false);
    invoke("MeshRendererOn", kBlink);
}

void LevelBoss07ElektroScript::MeshRendererOn() {
    if (engine::MeshRenderer* r = mR.get()) r->gameObject().setActive(true);
    invoke("MeshRendererOff", kBlink);
}

void LevelBoss07ElektroScript::RotateTo60() {
    Tween::rotate(gameObject(), {0, 180, 0}, kTurnTime);
    invoke("RotateBack", kTurnPause);
}

void LevelBoss07ElektroScript::RotateBack() {
    Tween::rotate(gameObject(), {0, 0, 0}, kTurnTime);
    invoke("RotateTo60", kTurnPause);
}
