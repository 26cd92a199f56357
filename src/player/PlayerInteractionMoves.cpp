// The character's teleport, shake and snap onto a cell, which obstacle contacts and bosses use.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"

namespace {

// Holds the character by handle: the routine may run on another component (a boss) and outlive
// the character.
engine::Routine TeleportSteps(engine::Ref<engine::GameObject> character, engine::Vec3 pos, float delayTime) {
    co_await engine::wait(delayTime);
    engine::GameObject* c = character.get();
    if (!c) co_return;
    if (auto* movement = c->getComponent<PlayerLevelMovement>()) movement->StopHop();
    c->transform().setPosition(pos);
    if (CameraFollowScript* camera = CameraFollowScript::instance.get()) camera->TeleportCamToPlayerPos();
}

}  // namespace

engine::Routine PlayerInteraction::Teleportation(engine::Vec3 pos, float delayTime) {
    return TeleportSteps(engine::Ref<engine::GameObject>(&gameObject()), pos, delayTime);
}

void PlayerInteraction::ShakePlayer(float d) {
    engine::Tween::shakePosition(gameObject(), d, 0.2f, 5, 45, false, true);
}

void PlayerInteraction::SnapOntoCell(const engine::GameObject& cell) {
    engine::Tween::kill(gameObject());
    const engine::Vec3 at = cell.transform().position();
    engine::Tween::move(gameObject(), {at.x, transform().position().y, at.z}, 0.01f);
}
