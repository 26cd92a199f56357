#include "campaign/bosses/LevelBoss02Script.h"

#include <typeinfo>

#include "campaign/bosses/BossFrame.h"
#include "campaign/bosses/LevelRotateZBoss2ExtraScript.h"
#include "campaign/obstacles/LevelRotateZScript.h"
#include "campaign/obstacles/ObstacleMotion.h"
#include "controller/GameManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"

using engine::Tween;

namespace {

constexpr float kTankHeight = 1.17f;
constexpr float kShotHeight = 1.101f;
constexpr float kBallLife = 7;
constexpr float kSpitLife = 2;
constexpr int kFirstRoundDrives = 9;
constexpr int kMoreDrivesEachRound = 3;
constexpr int kCubesForTheFirstGround = 15;
// A character this close to the tank's x makes a drive that turns no wheel.
constexpr float kStandStill = 0.1f;

// A push of one physics step's force.
void Push(engine::GameObject& g, engine::Vec3 force) {
    if (auto* body = g.getComponent<engine::Rigidbody>()) body->addForce(force);
}

}  // namespace

const engine::MethodTable<LevelBoss02Script>& LevelBoss02Script::methods() {
    static const engine::MethodTable<LevelBoss02Script> t{
        {"BeginPhase1", &LevelBoss02Script::BeginPhase1},
        {"BossMoveDown", &LevelBoss02Script::BossMoveDown},
        {"StartShaking", &LevelBoss02Script::StartShaking},
        {"StartAnimation", &LevelBoss02Script::StartAnimation},
        {"Spit", &LevelBoss02Script::Spit},
        {"StopAnimation", &LevelBoss02Script::StopAnimation},
        {"JumpBack", &LevelBoss02Script::JumpBack},
        {"CameraBack", &LevelBoss02Script::CameraBack},
        {"StartRound", &LevelBoss02Script::StartRound},
        {"AttackFirstTime", &LevelBoss02Script::AttackFirstTime},
        {"DriveToPlayerXPos", &LevelBoss02Script::DriveToPlayerXPos},
        {"MoveWallBack", &LevelBoss02Script::MoveWallBack},
        {"ActivateMoveWallBack", &LevelBoss02Script::ActivateMoveWallBack},
        {"MoveCubesDown", &LevelBoss02Script::MoveCubesDown},
    };
    return t;
}

void LevelBoss02Script::start() {
    if (GameManager* gm = bosses::Controller()) gm->SwitchTimeLeftInLevelSliderOff();
    counter = 0;
    shotsInRounds = kFirstRoundDrives;
    speed = 0.5f;
    target = {0, 0, 1};
    localGroundSpikesWall = bosses::Place(*this, groundSpikesWall, {0, 0, 1}, {0, 90, 0}, "groundSpikesWall");
    localBoss = bosses::Place(*this, boss02, {0, 20, 3}, {0, 180, 0}, "boss02");
    localCubesGround01 = bosses::Place(*this, cubesGround01, {0, -1.5f, 0}, {0, -90, 0}, "cubesGround01");
    localCubesGround02 = bosses::Place(*this, cubesGround02, {0, -1.5f, 0}, {0, -90, 0}, "cubesGround02");
    invoke("BeginPhase1", 1);
}

void LevelBoss02Script::update() { CreepWall(engine::Time::deltaTime()); }

void LevelBoss02Script::CreepWall(float dt) {
    if (!moveWallBackNow) return;
    engine::GameObject* wall = localGroundSpikesWall.get();
    if (!wall) return;
    obstacles::MoveTowards(wall->transform(), target, speed * dt);
    if (wall->transform().position().z <= 1) moveWallBackNow = false;
}

engine::GameObject* LevelBoss02Script::AnimatedPart() const {
    engine::GameObject* tank = localBoss.get();
    return tank && tank->childCount() > 0 ? &tank->child(0) : nullptr;
}

void LevelBoss02Script::SetWheels(bool plus, bool on) {
    engine::GameObject* tank = localBoss.get();
    if (!tank) return;
    for (int i = kFirstWheel; i <= kLastWheel && i < tank->childCount(); ++i)
        for (LevelRotateZScript* r : tank->child(i).getComponents<LevelRotateZScript>()) {
            // The wheel's second rotator is a kind of the first; each is told apart by its own type.
            const bool extra = typeid(*r) == typeid(LevelRotateZBoss2ExtraScript);
            if (extra != plus) r->setEnabled(on);
        }
}

// ---- the intro -----------------------------------------------------------------------------

void LevelBoss02Script::BeginPhase1() {
    bosses::BeginVideo(&CameraFollowScript::boss02Begin);
    invoke("BossMoveDown", 1);
}

void LevelBoss02Script::BossMoveDown() {
    if (engine::GameObject* tank = localBoss.get()) Tween::moveY(*tank, kTankHeight, 0.6f);
    invoke("StartShaking", 0.6f);
    invoke("StartAnimation", 2.2f);
}

void LevelBoss02Script::StartShaking() {
    if (CameraFollowScript* camera = bosses::Camera()) camera->cameraShake = true;
}

void LevelBoss02Script::StartAnimation() {
    bosses::SetAnimation(AnimatedPart(), true, "the tank's child 0");
    invoke("Spit", 2.4f);
    invoke("StopAnimation", 5.5f);
}

void LevelBoss02Script::Spit() {
    localSpit = bosses::Place(*this, spitCube, {0, kShotHeight, 2.48f}, {}, "spitCube");
    if (engine::GameObject* spit = localSpit.get()) {
        Push(*spit, {0, 0, -7});
        bosses::Remove(localSpit, kSpitLife);
    }
}

void LevelBoss02Script::StopAnimation() {
    bosses::SetAnimation(AnimatedPart(), false, "the tank's child 0");
    invoke("JumpBack", 0.2f);
}

void LevelBoss02Script::JumpBack() {
    if (engine::GameObject* tank = localBoss.get()) Tween::jump(*tank, {0, kTankHeight, 7}, 2, 1, 1.4f);
    invoke("CameraBack", 1);
}

void LevelBoss02Script::CameraBack() {
    bosses::CameraBack();
    invoke("StartRound", 1);
}

void LevelBoss02Script::StartRound() {
    bosses::StartRound();
    invoke("AttackFirstTime", 0.3f);
}

// ---- the rounds ----------------------------------------------------------------------------

void LevelBoss02Script::AttackFirstTime() {
    SetWheels(true, false);
    SetWheels(false, false);
    if (engine::GameObject* tank = localBoss.get()) {
        const engine::Vec3 at = tank->transform().position();
        localSpikedBall = bosses::Place(*this, spikedBall, {at.x, kShotHeight, at.z - 0.52f}, {}, "spikedBall");
        if (engine::GameObject* ball = localSpikedBall.get()) {
            Push(*ball, {0, 0, -100});
            bosses::Remove(localSpikedBall, kBallLife);
        }
    }
    invoke("DriveToPlayerXPos", 0.5f);
}

void LevelBoss02Script::DriveToPlayerXPos() {
    if (counter >= shotsInRounds) {
        // The round is over: the wall slides away and a cube ground rises.
        if (engine::GameObject* wall = localGroundSpikesWall.get()) Tween::moveZ(*wall, 6, 1);
        GameManager* gm = bosses::Controller();
        const bool many = gm && gm->cubeNumberTillWin >= kCubesForTheFirstGround;
        if (engine::GameObject* ground = (many ? localCubesGround01 : localCubesGround02).get())
            Tween::moveY(*ground, 0, 0.5f);
        invoke("MoveWallBack", 4);
        return;
    }
    ++counter;
    const float px = bosses::CharacterPosition().x;
    engine::GameObject* tank = localBoss.get();
    if (tank) Tween::moveX(*tank, px, 1);
    invoke("AttackFirstTime", 1.01f);
    if (!tank) return;
    // The tank has not moved yet: its wheels turn by where it is going.
    const float bx = tank->transform().position().x;
    if (px > bx + kStandStill)
        SetWheels(true, true);
    else if (px < bx - kStandStill)
        SetWheels(false, true);
}

void LevelBoss02Script::MoveWallBack() {
    if (engine::GameObject* wall = localGroundSpikesWall.get()) Tween::moveZ(*wall, 6.1f, 1);
    counter = 0;
    shotsInRounds += kMoreDrivesEachRound;
    invoke("ActivateMoveWallBack", 1.1f);
    invoke("DriveToPlayerXPos", 6);
    invoke("MoveCubesDown", 11);
}

void LevelBoss02Script::ActivateMoveWallBack() { moveWallBackNow = true; }

void LevelBoss02Script::MoveCubesDown() {
    if (engine::GameObject* g = localCubesGround01.get()) Tween::moveY(*g, -1.5f, 0.5f);
    if (engine::GameObject* g = localCubesGround02.get()) Tween::moveY(*g, -1.5f, 0.5f);
}
