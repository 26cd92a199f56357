#include "player/CoinScript.h"

#include "controller/GameManager.h"
#include "platform/core/GameObject.h"

void CoinScript::onEnable() { following = false; }

void CoinScript::fixedUpdate() {
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->CoinMovesTowardsPlayer() && !following) {
        following = true;
        return;
    }
    if (!following || !gm) return;
    // Per step, not per second: the pull does not depend on the frame time.
    if (const engine::GameObject* player = gm->playerInformation.get()) {
        const engine::Vec3 here = transform().position();
        transform().setPosition(here + (player->transform().position() - here) * kPullPerStep);
    }
}
