/*
 * Turns a level's solid colliders into one height and compares the character's height with it on
 * each update of an undecided level run. Measure has to come first, as floorY is 0 until then.
 */
#include "campaign/WorldFloorScript.h"

#include <algorithm>

#include "controller/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/PlayerInteraction.h"

void WorldFloorScript::Measure(float startY) {
    float lowest = startY;
    for (const engine::Collider* c : gameObject().getComponentsInChildren<engine::Collider>(true)) {
        if (c->isTrigger()) continue;
        // Centres count, not lower edges: centres at 0 and -4 with startY 1 give -7.
        lowest = std::min(lowest, c->gameObject().transform().transformPoint(c->shapeCenter()).y);
    }
    floorY = lowest - kDepth;
}

void WorldFloorScript::update() {
    PlayerInteraction* player = PlayerInteraction::instance.get();
    if (!player || player->playerDied) return;
    const GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->levelGame || gm->HasRunEnded()) return;
    if (player->transform().position().y < floorY) player->FellOutOfTheWorld();
}
