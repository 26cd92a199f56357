/*
 * Runs the drill boss as a chain of timed steps, in which a step does its part and then invokes
 * the next by name. start places the walls, cube ground and drill, the intro steps lead to the
 * round start, and from ActivateRustling on the drill cycle repeats itself. The placed objects are
 * shared by all steps through the `local` references; a step tests them before use, so the chain
 * keeps its timing even when one is gone. `counter` links the cycle to the walls, which part and
 * return on a timeline of their own beside it.
 */
#include "campaign/bosses/LevelBoss01Script.h"

#include "campaign/bosses/BossFrame.h"
#include "controller/GameManager.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"
#include "player/RotateYScript.h"

using engine::Tween;

namespace {

// The drill's hidden height; start, both descents and each new rise use it, so they have to agree.
constexpr float kDrillDepth = -1.1f;
constexpr float kDrillTop = 1.0f;
constexpr float kRustlingHeight = 0.5f;
constexpr engine::Vec3 kRustlingRotation{90, 0, 0};
constexpr int kCyclesTillWallsPart = 3;

}  // namespace

// Maps the strings given to invoke to methods, so a new timed step needs a row here. MoveWallsAway
// has none because it is called directly.
const engine::MethodTable<LevelBoss01Script>& LevelBoss01Script::methods() {
    static const engine::MethodTable<LevelBoss01Script> t{
        {"BeginPhase1", &LevelBoss01Script::BeginPhase1},
        {"StartMoveUp", &LevelBoss01Script::StartMoveUp},
        {"StopYRotationStart", &LevelBoss01Script::StopYRotationStart},
        {"StartAnimation", &LevelBoss01Script::StartAnimation},
        {"StopAnimation", &LevelBoss01Script::StopAnimation},
        {"FlipAndMoveBackStart", &LevelBoss01Script::FlipAndMoveBackStart},
        {"MoveDownAndStartRotationStart", &LevelBoss01Script::MoveDownAndStartRotationStart},
        {"DestroyRustlingAndRotateNormalStart", &LevelBoss01Script::DestroyRustlingAndRotateNormalStart},
        {"ActivateRustling", &LevelBoss01Script::ActivateRustling},
        {"DrillMoveUp", &LevelBoss01Script::DrillMoveUp},
        {"StopYRotation", &LevelBoss01Script::StopYRotation},
        {"FlipAndMoveBack", &LevelBoss01Script::FlipAndMoveBack},
        {"MoveDownAndStartRotation", &LevelBoss01Script::MoveDownAndStartRotation},
        {"DestroyRustlingAndRotateNormal", &LevelBoss01Script::DestroyRustlingAndRotateNormal},
        {"MoveGroundWall01Up", &LevelBoss01Script::MoveGroundWall01Up},
        {"MoveGroundWall01Down", &LevelBoss01Script::MoveGroundWall01Down},
        {"MoveWallsBack", &LevelBoss01Script::MoveWallsBack},
    };
    return t;
}

void LevelBoss01Script::start() {
    counter = 0;
    if (GameManager* gm = bosses::Controller()) gm->SwitchTimeLeftInLevelSliderOff();
    // These wall positions are the ones MoveWallsBack returns to; change both together.
    localLeftWall = bosses::Place(*this, wallLeft, {-3, 0, 1}, {}, "wallLeft");
    localRightWall = bosses::Place(*this, wallRight, {3, 0, 1}, {}, "wallRight");
    localUpWall = bosses::Place(*this, wallUp, {0, 0, 4}, {}, "wallUp");
    localDownWall = bosses::Place(*this, wallDown, {0, 0, -2}, {}, "wallDown");
    localGroundWalls01 = bosses::Place(*this, cubeGroundWalls, {0, -1.5f, 0}, {}, "cubeGroundWalls");
    localBossDrill = bosses::Place(*this, bossDrill, {0, kDrillDepth, 2}, {}, "bossDrill");
    invoke("BeginPhase1", 1);
}

void LevelBoss01Script::SetDrillSpin(bool on) {
    engine::GameObject* drill = localBossDrill.get();
    if (auto* spin = drill ? drill->getComponent<RotateYScript>() : nullptr) spin->setEnabled(on);
}

// ---- the intro -----------------------------------------------------------------------------

void LevelBoss01Script::BeginPhase1() {
    bosses::BeginVideo(&CameraFollowScript::boss01Begin);
    localRustlingGround =
        bosses::Place(*this, rustlingGround, {0, kRustlingHeight, 2}, kRustlingRotation, "rustlingGround");
    // Both delays count from here: the rise lasts from 2 to 4 seconds, so the spin stops at 3.5,
    // half a second before the top. The later steps add up to the round start at about 8.8
    // seconds.
    invoke("StartMoveUp", 2);
    invoke("StopYRotationStart", 3.5f);
}

void LevelBoss01Script::StartMoveUp() {
    if (engine::GameObject* drill = localBossDrill.get()) Tween::moveY(*drill, kDrillTop, 2);
}

void LevelBoss01Script::StopYRotationStart() {
    SetDrillSpin(false);
    if (engine::GameObject* drill = localBossDrill.get()) Tween::rotate(*drill, {0, -90, 0}, 0.6f);
    invoke("StartAnimation", 0.6f);
}

void LevelBoss01Script::StartAnimation() {
    bosses::SetAnimation(localBossDrill.get(), true, "the drill");
    invoke("StopAnimation", 2.17f);
}

void LevelBoss01Script::StopAnimation() {
    bosses::SetAnimation(localBossDrill.get(), false, "the drill");
    invoke("FlipAndMoveBackStart", 0.2f);
}

void LevelBoss01Script::FlipAndMoveBackStart() {
    if (engine::GameObject* drill = localBossDrill.get()) {
        Tween::jump(*drill, {0, 0.9f, 2}, 2, 1, 1);
        Tween::rotate(*drill, {0, 0, 180}, 1);
    }
    invoke("MoveDownAndStartRotationStart", 1.2f);
}

void LevelBoss01Script::MoveDownAndStartRotationStart() {
    SetDrillSpin(true);
    if (engine::GameObject* drill = localBossDrill.get()) Tween::moveY(*drill, kDrillDepth, 2);
    // The descent takes 2 seconds, so the ground is removed and the round begins while the drill
    // is still sinking for another 0.9.
    invoke("DestroyRustlingAndRotateNormalStart", 1.1f);
}

void LevelBoss01Script::DestroyRustlingAndRotateNormalStart() {
    bosses::Remove(localRustlingGround);
    if (engine::GameObject* drill = localBossDrill.get()) Tween::rotate(*drill, {0, 0, 0}, 0.1f);
    bosses::CameraBack();
    bosses::StartRound();
    invoke("ActivateRustling", 2);
}

// ---- the drill cycle -----------------------------------------------------------------------

void LevelBoss01Script::ActivateRustling() {
    const engine::Vec3 at = bosses::CharacterPosition();
    // The former ground was removed a second earlier, so overwriting the reference leaves none
    // behind.
    localRustlingGround =
        bosses::Place(*this, rustlingGround, {at.x, kRustlingHeight, at.z}, kRustlingRotation, "rustlingGround");
    invoke("DrillMoveUp", 1);
}

void LevelBoss01Script::DrillMoveUp() {
    engine::GameObject* drill = localBossDrill.get();
    if (drill) {
        // The drill comes up where the rustling ground lies, not where the character is now.
        if (engine::GameObject* rustling = localRustlingGround.get()) {
            const engine::Vec3 mark = rustling->transform().position();
            // The last descent began 0.7 + 1 + 1 = 2.7 seconds ago and took 2, so no tween still
            // moves the drill when it is set here. Shorter delays would let the two collide.
            drill->transform().setPosition({mark.x, kDrillDepth, mark.z});
        }
        Tween::moveY(*drill, kDrillTop, 2);
    }
    // Timed to the 2 second rise: the spin ends at the top and the flip follows 0.1 later.
    invoke("StopYRotation", 2);
    invoke("FlipAndMoveBack", 2.1f);
}

void LevelBoss01Script::StopYRotation() { SetDrillSpin(false); }

void LevelBoss01Script::FlipAndMoveBack() {
    if (engine::GameObject* drill = localBossDrill.get()) {
        const engine::Vec3 at = drill->transform().position();
        Tween::jump(*drill, {at.x, 0.9f, at.z}, 2, 1, 1);
        Tween::rotate(*drill, {0, 0, 180}, 1);
    }
    invoke("MoveDownAndStartRotation", 1);
}

void LevelBoss01Script::MoveDownAndStartRotation() {
    SetDrillSpin(true);
    if (engine::GameObject* drill = localBossDrill.get()) Tween::moveY(*drill, kDrillDepth, 2);
    invoke("DestroyRustlingAndRotateNormal", 0.7f);
}

void LevelBoss01Script::DestroyRustlingAndRotateNormal() {
    bosses::Remove(localRustlingGround);
    if (engine::GameObject* drill = localBossDrill.get()) Tween::rotate(*drill, {0, 0, 0}, 0.1f);
    bosses::CameraBack();
    if (GameManager* gm = bosses::Controller()) {
        gm->SwitchCanvasOn();
        // Does nothing once the round is decided.
        gm->StartLevelButton_isClicked();
    }
    // Closes the loop; one cycle lasts 1 + 2.1 + 1 + 0.7 + 1 = 5.8 seconds.
    invoke("ActivateRustling", 1);
    // Equality makes the walls part once: the next cycle ends after 5.8 seconds and counts 4,
    // before the reset at 6.5. Counting then restarts at 1, so later partings come four cycles
    // apart, not three.
    if (++counter == kCyclesTillWallsPart) MoveWallsAway();
}

// ---- the walls and the cube ground ---------------------------------------------------------

void LevelBoss01Script::MoveWallsAway() {
    if (engine::GameObject* w = localLeftWall.get()) Tween::moveX(*w, -6, 1);
    if (engine::GameObject* w = localRightWall.get()) Tween::moveX(*w, 6, 1);
    if (engine::GameObject* w = localUpWall.get()) Tween::moveZ(*w, 7, 1);
    if (engine::GameObject* w = localDownWall.get()) Tween::moveZ(*w, -5, 1);
    // The cube ground rises from 0.5 to 1.5 seconds, when the walls are already on their way out,
    // and sinks from 6.5 to 7.5. The walls start back at 4 and take 5 seconds, so they close at 9,
    // after the ground is down.
    invoke("MoveGroundWall01Up", 0.5f);
    invoke("MoveWallsBack", 4);
}

void LevelBoss01Script::MoveGroundWall01Up() {
    if (engine::GameObject* g = localGroundWalls01.get()) Tween::moveY(*g, 0, 1);
    invoke("MoveGroundWall01Down", 6);
}

void LevelBoss01Script::MoveWallsBack() {
    if (engine::GameObject* w = localLeftWall.get()) Tween::moveX(*w, -3, 5);
    if (engine::GameObject* w = localRightWall.get()) Tween::moveX(*w, 3, 5);
    if (engine::GameObject* w = localUpWall.get()) Tween::moveZ(*w, 4, 5);
    if (engine::GameObject* w = localDownWall.get()) Tween::moveZ(*w, -2, 5);
}

void LevelBoss01Script::MoveGroundWall01Down() {
    if (engine::GameObject* g = localGroundWalls01.get()) Tween::moveY(*g, -1.5f, 1);
    // Reset only here, not when the walls part, so a new count can't begin while the cube ground
    // is up.
    counter = 0;
}
