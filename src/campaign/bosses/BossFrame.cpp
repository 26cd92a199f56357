/*
 * Looks the controller, camera and character up anew on each call, so no pointer is kept from one
 * scene to the next, and a step whose partner is missing skips just its own part. An intro runs
 * from BeginVideo through CameraBack to StartRound, which undoes the hidden interface before it
 * starts the round.
 */
#include "campaign/bosses/BossFrame.h"

#include <string>

#include "controller/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/ClipPlayer.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerLevelMovement.h"

namespace bosses {

GameManager* Controller() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) engine::Log::once("boss without controller", "boss: the scene has no GameManager");
    return gm;
}

CameraFollowScript* Camera() {
    CameraFollowScript* camera = CameraFollowScript::instance.get();
    if (!camera) engine::Log::once("boss without camera", "boss: the scene has no CameraFollowScript");
    return camera;
}

engine::GameObject* Character() {
    GameManager* gm = Controller();
    engine::GameObject* character = gm ? gm->playerInformation.get() : nullptr;
    // Logged only when there is a controller; without one, Controller has already reported the
    // cause.
    if (gm && !character) engine::Log::once("boss without character", "boss: no character is registered");
    return character;
}

bool RunEnded() {
    // Asks the instance directly, so a scene without a controller counts as not ended and logs
    // nothing.
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->HasRunEnded();
}

void SetCharacterMovement(bool on) {
    // Only switching on is refused; switching off still works after the end.
    if (on && RunEnded()) return;
    engine::GameObject* character = Character();
    if (!character) return;
    if (auto* movement = character->getComponent<PlayerLevelMovement>()) movement->setEnabled(on);
}

engine::Vec3 CharacterPosition() {
    engine::GameObject* character = Character();
    return character ? character->transform().position() : engine::Vec3{};
}

engine::Ref<engine::GameObject> Place(engine::Component& boss, const engine::Ref<engine::GameObject>& source,
                                      engine::Vec3 position, engine::Vec3 rotation, std::string_view what) {
    engine::World* world = boss.gameObject().world();
    const engine::GameObject* from = source.get();
    if (!from || !world) {
        // The key holds the template's name but not the boss's, so two bosses lacking a template
        // of the same name share one log entry. A boss without a world ends here too.
        engine::Log::once(std::string("boss template ") + std::string(what),
                          std::string(boss.typeName()) + ": no template " + std::string(what) + " to place");
        return {};
    }
    return engine::Ref<engine::GameObject>(&world->instantiate(*from, position, engine::Quat::euler(rotation)));
}

void Remove(const engine::Ref<engine::GameObject>& obj, float delay) {
    engine::GameObject* g = obj.get();
    if (g && g->world()) g->world()->destroy(*g, delay);
}

void BeginVideo(bool CameraFollowScript::*introFlag) {
    SetCharacterMovement(false);
    if (GameManager* gm = Controller()) gm->SwitchUIOffForBossVideo();
    if (CameraFollowScript* camera = Camera()) {
        camera->isLevelFollowing = false;
        // The member pointer lets each boss raise its own intro flag through this one function.
        camera->*introFlag = true;
    }
}

void CameraBack() {
    if (CameraFollowScript* camera = Camera()) camera->backToNormalFromBoss = true;
}

void StartRound() {
    GameManager* gm = Controller();
    if (!gm) return;
    // The interface comes back first, so the round starts with it in place.
    gm->SwitchUIOnAfterBossVideo();
    gm->StartLevelButton_isClicked();
}

void SetAnimation(engine::GameObject* obj, bool on, std::string_view what) {
    auto* player = obj ? obj->getComponent<engine::ClipPlayer>() : nullptr;
    if (!player) {
        engine::Log::once(std::string("boss animation ") + std::string(what),
                          "boss: " + std::string(what) + " has no animation player");
        return;
    }
    player->setEnabled(on);
}

}  // namespace bosses
