#include "campaign/bosses/LevelBoss03MoveTowardsPlayerScript.h"

#include "campaign/bosses/BossFrame.h"
#include "platform/core/Log.h"

void LevelBoss03MoveTowardsPlayerScript::update() {
    engine::NavAgent* a = agent.get();
    engine::GameObject* character = bosses::Character();
    if (!a) {
        engine::Log::once("owl without agent", "LevelBoss03MoveTowardsPlayerScript: no navigation agent");
        return;
    }
    if (character) a->setDestination(character->transform().position());
}

void LevelBoss03MoveTowardsPlayerScript::IncreaseSpeed(float inscreaseSpeed) {
    if (engine::NavAgent* a = agent.get()) a->speed += inscreaseSpeed;
}
