/*
 * Takes one chain through rise, sweep, sink and removal. Tweens do the rise and the sinking, while
 * the sweep is stepped by update for as long as moveTowardsStart is set. A delayed call sets that
 * flag once the rise is done, and arriving near the target clears it and starts the sinking.
 */
#include "campaign/bosses/LevelBoss07ElectroChainScript.h"

#include "campaign/bosses/BossFrame.h"
#include "campaign/obstacles/ObstacleMotion.h"
#include "controller/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

using engine::Tween;

namespace {

// From z 19.1, where the rise leaves the chain, to -2.1 is 21.2 units, about 21 seconds at kSpeed.
constexpr engine::Vec3 kSweepEnd{0, 1, -2.1f};
constexpr float kArrived = 0.01f;

}  // namespace

const engine::MethodTable<LevelBoss07ElectroChainScript>& LevelBoss07ElectroChainScript::methods() {
    using S = LevelBoss07ElectroChainScript;
    static const engine::MethodTable<S> t{
        {"Movement", &S::Movement},
        {"SetToActive", &S::SetToActive},
        {"MoveDown", &S::MoveDown},
    };
    return t;
}

void LevelBoss07ElectroChainScript::start() {
    target = kSweepEnd;
    moveTowardsStart = false;
    // The count at the chain's making decides; it is not looked at again.
    GameManager* gm = bosses::Controller();
    engine::GameObject& self = gameObject();
    if (gm && gm->cubeNumberTillWin <= kShownFrom && self.childCount() > 0) self.child(0).setActive(true);
    Movement();
}

void LevelBoss07ElectroChainScript::update() {
    if (moveTowardsStart) SweepStep(engine::Time::deltaTime());
}

void LevelBoss07ElectroChainScript::SweepStep(float dt) {
    engine::Transform& t = gameObject().transform();
    obstacles::MoveTowards(t, target, kSpeed * dt);
    if (engine::distance(t.position(), target) < kArrived) {
        // Cleared before the sinking starts, or update would call MoveDown again on the next
        // frames and pull against its tweens.
        moveTowardsStart = false;
        MoveDown();
    }
}

void LevelBoss07ElectroChainScript::Movement() {
    engine::GameObject& self = gameObject();
    Tween::moveZ(self, 19.1f, 1);
    Tween::moveY(self, 1, 2).delay(1);
    // The rise ends 1 + 2 = 3 seconds in; the extra 0.1 keeps it from overlapping the sweep.
    invoke("SetToActive", 3.1f);
}

void LevelBoss07ElectroChainScript::SetToActive() { moveTowardsStart = true; }

void LevelBoss07ElectroChainScript::MoveDown() {
    engine::GameObject& self = gameObject();
    Tween::moveY(self, -3, 2);
    Tween::moveZ(self, 0, 1).delay(2);
    // The tweens end 2 + 1 = 3 seconds in, just before this.
    bosses::Remove(engine::Ref<engine::GameObject>(&self), 3.1f);
}
