#include "campaign/bosses/LevelBoss03HeadLookAtPlayerScript.h"

#include <cmath>

#include "campaign/bosses/BossFrame.h"
#include "platform/core/Transform.h"

float LevelBoss03HeadLookAtPlayerScript::HeadingOf(engine::Vec3 d) {
    if (d.x == 0 && d.z == 0) return 0;
    float h = std::atan2(d.x, d.z) * 180.0f / 3.14159265358979f;
    if (h < 0) h += 360;
    return h;
}

void LevelBoss03HeadLookAtPlayerScript::update() {
    engine::GameObject* character = bosses::Character();
    if (!character) return;
    const engine::Vec3 d = character->transform().position() - transform().position();
    const engine::Vec3 now = transform().eulerAngles();
    transform().setEulerAngles({now.x, HeadingOf(d), now.z});
}
