#include "campaign/bosses/LevelBoss03Script.h"

#include <string>

#include "campaign/bosses/BossFrame.h"
#include "campaign/bosses/LevelBoss03MoveTowardsPlayerScript.h"
#include "controller/GameManager.h"
#include "platform/core/Log.h"
#include "platform/physics/NavAgent.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"

using engine::Tween;

namespace {

constexpr float kGroupDepth = -1.5f;
constexpr float kGroupRiseTime = 4;
constexpr float kGroupInterval = 8;
constexpr float kGroundEffectLife = 3.3f;
constexpr float kChaseSpeedUp = 0.1f;
// The roll of the ground effect at child 0 to 4 of a group.
constexpr std::array<float, LevelBoss03Script::kMostCubesInAGroup> kEffectRoll = {0, 90, 180, 270, 270};

}  // namespace

const engine::MethodTable<LevelBoss03Script>& LevelBoss03Script::methods() {
    static const engine::MethodTable<LevelBoss03Script> t{
        {"BeginPhase1", &LevelBoss03Script::BeginPhase1},
        {"BossMoveUp", &LevelBoss03Script::BossMoveUp},
        {"StartAnimation", &LevelBoss03Script::StartAnimation},
        {"StopAnimation", &LevelBoss03Script::StopAnimation},
        {"MoveBack", &LevelBoss03Script::MoveBack},
        {"CameraBack", &LevelBoss03Script::CameraBack},
        {"StartRound", &LevelBoss03Script::StartRound},
        {"SwitchComponentsOn", &LevelBoss03Script::SwitchComponentsOn},
        {"ColorCubes", &LevelBoss03Script::ColorCubes},
    };
    return t;
}

void LevelBoss03Script::start() {
    counter = 0;
    if (GameManager* gm = bosses::Controller()) gm->SwitchTimeLeftInLevelSliderOff();
    for (int k = 0; k < kGroups; ++k)
        localcoloredCubes[k] =
            bosses::Place(*this, coloredCubes[k], {0, kGroupDepth, 0}, {}, "coloredCubes" + std::to_string(k + 1));
    localboss03 = bosses::Place(*this, boss03, {0, -2, 4}, {}, "boss03");
    localLiftForBoss = bosses::Place(*this, liftForBoss, {0, -2.42f, 4}, {}, "liftForBoss");
    invoke("BeginPhase1", 1);
}

void LevelBoss03Script::BeginPhase1() {
    bosses::BeginVideo(&CameraFollowScript::boss02Begin);
    invoke("BossMoveUp", 1);
}

void LevelBoss03Script::BossMoveUp() {
    if (engine::GameObject* boss = localboss03.get()) {
        Tween::moveZ(*boss, 5, 0.5f);
        Tween::moveY(*boss, 0.58f, 2).delay(0.5f);
        Tween::moveZ(*boss, 3, 1).delay(2.5f);
    }
    if (engine::GameObject* lift = localLiftForBoss.get()) {
        Tween::moveZ(*lift, 5, 0.5f);
        Tween::moveY(*lift, 0, 2).delay(0.5f);
        Tween::moveY(*lift, -2, 2).delay(3);
        Tween::moveZ(*lift, 4, 0.5f).delay(4.5f);
    }
    invoke("StartAnimation", 3.8f);
}

void LevelBoss03Script::StartAnimation() {
    bosses::SetAnimation(localboss03.get(), true, "the owl");
    invoke("StopAnimation", 3.084f);
}

void LevelBoss03Script::StopAnimation() {
    bosses::SetAnimation(localboss03.get(), false, "the owl");
    invoke("MoveBack", 0.5f);
}

void LevelBoss03Script::MoveBack() {
    if (engine::GameObject* boss = localboss03.get()) Tween::moveZ(*boss, 4, 1);
    invoke("CameraBack", 1);
}

void LevelBoss03Script::CameraBack() {
    bosses::CameraBack();
    invoke("StartRound", 1);
}

void LevelBoss03Script::StartRound() {
    bosses::StartRound();
    invoke("SwitchComponentsOn", 0.3f);
}

void LevelBoss03Script::SwitchComponentsOn() {
    if (engine::GameObject* boss = localboss03.get()) {
        if (auto* agent = boss->getComponent<engine::NavAgent>()) agent->setEnabled(true);
        if (auto* chase = boss->getComponent<LevelBoss03MoveTowardsPlayerScript>()) chase->setEnabled(true);
    }
    invoke("ColorCubes", 6);
}

void LevelBoss03Script::ColorCubes() {
    const int k = counter;
    if (k >= kGroups) return;
    const int n = CubesInGroup(k);
    if (engine::GameObject* group = localcoloredCubes[k].get()) {
        Tween::moveY(*group, 0, kGroupRiseTime);
        for (int c = n - 1; c >= 0; --c) {
            if (c >= group->childCount()) {
                engine::Log::once("owl group " + std::to_string(k), "LevelBoss03Script: group " +
                                                                        std::to_string(k + 1) + " has fewer than " +
                                                                        std::to_string(n) + " cubes");
                continue;
            }
            const engine::Vec3 at = group->child(c).transform().position();
            localrustlingGround[c] =
                bosses::Place(*this, rustlingGround, {at.x, 0.5f, at.z}, {-90, 0, kEffectRoll[c]}, "rustlingGround");
            bosses::Remove(localrustlingGround[c], kGroundEffectLife);
        }
    }
    if (engine::GameObject* boss = localboss03.get())
        if (auto* chase = boss->getComponent<LevelBoss03MoveTowardsPlayerScript>()) chase->IncreaseSpeed(kChaseSpeedUp);
    counter = k + 1;
    if (counter < kGroups) invoke("ColorCubes", kGroupInterval);
}
