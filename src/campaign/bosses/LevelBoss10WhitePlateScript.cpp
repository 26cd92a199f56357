/*
 * Swaps the plate for one randomly drawn cube at the plate's x and z when a "Death" object enters
 * its trigger.
 */
#include "campaign/bosses/LevelBoss10WhitePlateScript.h"

#include "campaign/bosses/BossFrame.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

void LevelBoss10WhitePlateScript::start() { touched = false; }

const LevelBoss10WhitePlateScript::Object& LevelBoss10WhitePlateScript::CubeOfDraw(int draw) const {
    switch (draw) {
        case 2: return greenCube;
        case 3: return blueCube;
        case 4: return yellowCube;
        case 5: return tourquoiseCube;
        default: return redCube;
    }
}

void LevelBoss10WhitePlateScript::onTriggerEnter(engine::Collider& other) {
    if (touched || !other.gameObject().compareTag("Death")) return;
    // Set before anything is placed, so a further contact cannot bring a second cube.
    touched = true;
    // The upper bound is exclusive, so the draw is 1 to 5, and 1 reaches redCube through the
    // default case.
    const Object& cube = CubeOfDraw(engine::Random::range(1, 6));
    const engine::Vec3 at = gameObject().transform().position();
    bosses::Place(*this, cube, {at.x, 0.1f, at.z}, {}, "white plate cube");
    gameObject().setActive(false);
}
