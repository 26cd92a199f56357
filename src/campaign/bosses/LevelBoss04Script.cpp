#include "campaign/bosses/LevelBoss04Script.h"

#include <cmath>

#include "campaign/bosses/BossFrame.h"
#include "campaign/obstacles/LevelRotateYScript.h"
#include "controller/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerLevelMovement.h"

using engine::Tween;

namespace {

constexpr float kBossHeight = 1;
constexpr engine::Vec3 kCentre{0, kBossHeight, 5};
constexpr float kCentreZ = 5;
constexpr engine::Vec3 kArmsRest{0, 0, 90};
constexpr engine::Vec3 kArmsRaised{30, 0, 90};
constexpr engine::Vec3 kArmsSlam{-90, 0, 90};

// The rotation a fraction `t` (at most 1) of the way from `a` to `b`, along the shorter arc.
engine::Quat Nlerp(engine::Quat a, engine::Quat b, float t) {
    t = std::fmin(t, 1.0f);
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float s = dot < 0 ? -1.0f : 1.0f;
    engine::Quat q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                   a.w + (s * b.w - a.w) * t};
    return q.normalized();
}

void TurnToward(engine::GameObject* g, engine::Vec3 euler, float t) {
    if (!g) return;
    g->transform().setRotation(Nlerp(g->transform().rotation(), engine::Quat::euler(euler), t));
}

// One of two quadrants by a draw over 1 to 2: 2 takes the first, 1 the second.
int Either(int first, int second) { return engine::Random::range(1, 3) == 2 ? first : second; }

}  // namespace

const engine::MethodTable<LevelBoss04Script>& LevelBoss04Script::methods() {
    using S = LevelBoss04Script;
    static const engine::MethodTable<S> t{
        {"BeginPhase1", &S::BeginPhase1},
        {"BossMoveDown", &S::BossMoveDown},
        {"StartShaking", &S::StartShaking},
        {"TongueOut", &S::TongueOut},
        {"XEyesOn", &S::XEyesOn},
        {"StartAnimation", &S::StartAnimation},
        {"StopAnimation", &S::StopAnimation},
        {"TongueInEyesOn", &S::TongueInEyesOn},
        {"JumpBack", &S::JumpBack},
        {"CameraBackWallsUp", &S::CameraBackWallsUp},
        {"PrepareTutorialAttack", &S::PrepareTutorialAttack},
        {"SetShouldersPrepareAttackFalse", &S::SetShouldersPrepareAttackFalse},
        {"TutorialAttack", &S::TutorialAttack},
        {"SetShouldersAttackFalse", &S::SetShouldersAttackFalse},
        {"BackFromTutorialAttack", &S::BackFromTutorialAttack},
        {"HeroJumpMoveHeroHelper", &S::HeroJumpMoveHeroHelper},
        {"JumpLeft", &S::JumpLeft},
        {"StartRound", &S::StartRound},
        {"PrepareAttack", &S::PrepareAttack},
        {"Attack", &S::Attack},
        {"BackFromHit", &S::BackFromHit},
        {"JumpVerticalOrHorizontal", &S::JumpVerticalOrHorizontal},
        {"Transformation", &S::Transformation},
        {"EnableOtherArms", &S::EnableOtherArms},
        {"StartSpinning", &S::StartSpinning},
        {"SpinningSpeedUp", &S::SpinningSpeedUp},
        {"MoveArmExtensionsBackAndWallsUp", &S::MoveArmExtensionsBackAndWallsUp},
        {"DisableArmExtensionsAndRotateBack", &S::DisableArmExtensionsAndRotateBack},
        {"PrepareColorAttack", &S::PrepareColorAttack},
        {"JumpRotateAttack", &S::JumpRotateAttack},
        {"ColorCubesUp", &S::ColorCubesUp},
        {"MoveBossBack", &S::MoveBossBack},
        {"ColorCubesBack", &S::ColorCubesBack},
    };
    return t;
}

int LevelBoss04Script::SafeQuadrantFor(float x, float z) {
    if (x > 0) {
        if (z > kCentreZ) return kLeftBottom;
        if (z < kCentreZ) return kLeftTop;
        return Either(kLeftBottom, kLeftTop);
    }
    if (x < 0) {
        if (z > kCentreZ) return kRightBottom;
        if (z < kCentreZ) return kRightTop;
        return Either(kRightBottom, kRightTop);
    }
    if (z > kCentreZ) return Either(kLeftBottom, kRightBottom);
    return Either(kLeftTop, kRightTop);
}

engine::GameObject* LevelBoss04Script::Wall(int n) const {
    switch (n) {
        case kLeftBottom: return localwallLeftBottom.get();
        case kRightBottom: return localwallRightBottom.get();
        case kRightTop: return localwallRightTop.get();
        case kLeftTop: return localwallLeftTop.get();
        default: return nullptr;
    }
}

engine::GameObject* LevelBoss04Script::Spikes(int n) const {
    switch (n) {
        case kLeftBottom: return localspikesLeftBottom.get();
        case kRightBottom: return localspikesRightBottom.get();
        case kRightTop: return localspikesRightTop.get();
        case kLeftTop: return localspikesLeftTop.get();
        default: return nullptr;
    }
}

engine::GameObject* LevelBoss04Script::Cubes(int n) const {
    switch (n) {
        case kLeftBottom: return localcubesLeftBottom.get();
        case kRightBottom: return localcubesRightBottom.get();
        case kRightTop: return localcubesRightTop.get();
        case kLeftTop: return localcubesLeftTop.get();
        default: return nullptr;
    }
}

engine::GameObject* LevelBoss04Script::Part(int i) const {
    engine::GameObject* boss = localboss04.get();
    return boss && i < boss->childCount() ? &boss->child(i) : nullptr;
}

void LevelBoss04Script::MoveWalls(float y, float duration) {
    for (int n = kLeftBottom; n <= kLeftTop; ++n)
        if (engine::GameObject* w = Wall(n)) Tween::moveY(*w, y, duration);
}

void LevelBoss04Script::MoveSpikesOtherThan(int n, float y, float duration) {
    for (int q = kLeftBottom; q <= kLeftTop; ++q)
        if (q != n)
            if (engine::GameObject* s = Spikes(q)) Tween::moveY(*s, y, duration);
}

void LevelBoss04Script::TurnArms(engine::Vec3 euler, float duration) {
    for (int i : {kArmA, kArmB})
        if (engine::GameObject* arm = Part(i)) Tween::rotate(*arm, euler, duration, true);
}

void LevelBoss04Script::start() {
    hitCounter = 0;
    moveArmsBack = false;
    moveShouldersPrepareAttack = false;
    firstHit = true;
    timer = 0;
    if (GameManager* gm = bosses::Controller()) gm->SwitchTimeLeftInLevelSliderOff();
    localwallLeftBottom = bosses::Place(*this, wallLeftBottom, {-4.5f, -1.5f, 4}, {0, 0, 0}, "wallLeftBottom");
    localwallRightBottom = bosses::Place(*this, wallRightBottom, {4.5f, -1.5f, 4}, {180, 180, 0}, "wallRightBottom");
    localwallLeftTop = bosses::Place(*this, wallLeftTop, {-4.5f, -1.5f, 6}, {180, 0, 0}, "wallLeftTop");
    localwallRightTop = bosses::Place(*this, wallRightTop, {4.5f, -1.5f, 6}, {0, 180, 0}, "wallRightTop");
    localboss04 = bosses::Place(*this, boss04, {0, 20, 3}, {}, "boss04");
    localheroHelperAt0 = bosses::Place(*this, heroHelperAt0, {}, {}, "heroHelperAt0");
    constexpr engine::Vec3 kBelow{0, -1.5f, 0};
    localspikesLeftBottom = bosses::Place(*this, spikesLeftBottom, kBelow, {}, "spikesLeftBottom");
    localspikesRightBottom = bosses::Place(*this, spikesRightBottom, kBelow, {}, "spikesRightBottom");
    localspikesLeftTop = bosses::Place(*this, spikesLeftTopHolder, kBelow, {}, "spikesLeftTopHolder");
    localspikesRightTop = bosses::Place(*this, spikesRightTopHolder, kBelow, {}, "spikesRightTopHolder");
    localcubesLeftBottom = bosses::Place(*this, cubesLeftBottom, kBelow, {}, "cubesLeftBottom");
    localcubesRightBottom = bosses::Place(*this, cubesRightBottom, kBelow, {}, "cubesRightBottom");
    localcubesLeftTop = bosses::Place(*this, cubesLeftTop, kBelow, {}, "cubesLeftTop");
    localcubesRightTop = bosses::Place(*this, cubesRightTop, kBelow, {}, "cubesRightTop");
    invoke("BeginPhase1", 1);
}

void LevelBoss04Script::update() { Swing(engine::Time::deltaTime()); }

void LevelBoss04Script::Swing(float dt) {
    if (moveArmsBack) {
        timer += dt;
        TurnToward(Part(kShoulders), {90, 0, 0}, 4 * dt);
        TurnToward(Part(kArmA), kArmsRest, 4 * dt);
        TurnToward(Part(kArmB), kArmsRest, 4 * dt);
        if (timer > kSwingBack) {
            timer = 0;
            for (int i : {kArmA, kArmB})
                if (engine::GameObject* arm = Part(i)) arm->transform().setEulerAngles(kArmsRest);
            moveArmsBack = false;
            if (hitCounter <= 3) invoke("PrepareAttack", 1);
        }
    }
    if (moveShouldersPrepareAttack) TurnToward(Part(kShoulders), {140, 0, 0}, dt);
    if (moveShouldersAttack) TurnToward(Part(kShoulders), {0, 0, 0}, 4 * dt);
}

// ---- the intro, with the tutorial attack ---------------------------------------------------

void LevelBoss04Script::BeginPhase1() {
    bosses::BeginVideo(&CameraFollowScript::boss04Begin);
    invoke("BossMoveDown", 1);
}

void LevelBoss04Script::BossMoveDown() {
    if (engine::GameObject* boss = localboss04.get()) Tween::moveY(*boss, kBossHeight, 0.6f);
    invoke("StartShaking", 0.6f);
    invoke("TongueOut", 2.2f);
    invoke("XEyesOn", 2.4f);
}

void LevelBoss04Script::StartShaking() {
    if (CameraFollowScript* camera = bosses::Camera()) camera->cameraShake = true;
}

void LevelBoss04Script::TongueOut() {
    if (engine::GameObject* tongue = Part(kTongue)) Tween::moveLocalZ(*tongue, -1, 0.5f);
}

void LevelBoss04Script::XEyesOn() {
    if (engine::GameObject* eyes = Part(kEyes)) eyes->setActive(false);
    if (engine::GameObject* x = Part(kXEyes)) x->setActive(true);
    invoke("StartAnimation", 0.1f);
}

void LevelBoss04Script::StartAnimation() {
    bosses::SetAnimation(localboss04.get(), true, "boss04");
    invoke("StopAnimation", 2.168f);
}

void LevelBoss04Script::StopAnimation() {
    bosses::SetAnimation(localboss04.get(), false, "boss04");
    invoke("TongueInEyesOn", 0.1f);
}

void LevelBoss04Script::TongueInEyesOn() {
    if (engine::GameObject* eyes = Part(kEyes)) eyes->setActive(true);
    if (engine::GameObject* x = Part(kXEyes)) x->setActive(false);
    if (engine::GameObject* tongue = Part(kTongue)) Tween::moveLocalZ(*tongue, 0, 0.5f);
    invoke("JumpBack", 0.3f);
    invoke("CameraBackWallsUp", 0.7f);
}

void LevelBoss04Script::JumpBack() {
    if (engine::GameObject* boss = localboss04.get()) Tween::jump(*boss, kCentre, 1, 1, 0.7f);
}

void LevelBoss04Script::CameraBackWallsUp() {
    bosses::CameraBack();
    MoveWalls(kWallUp, 0.25f);
    invoke("PrepareTutorialAttack", 1);
}

void LevelBoss04Script::PrepareTutorialAttack() {
    TurnArms(kArmsRaised, 1);
    if (engine::GameObject* w = Wall(kLeftBottom)) Tween::moveY(*w, kWallDown, 0.1f);
    moveShouldersPrepareAttack = true;
    invoke("SetShouldersPrepareAttackFalse", 1);
    invoke("TutorialAttack", 2.5f);
}

void LevelBoss04Script::SetShouldersPrepareAttackFalse() { moveShouldersPrepareAttack = false; }

void LevelBoss04Script::TutorialAttack() {
    TurnArms(kArmsSlam, 0.25f);
    moveShouldersAttack = true;
    MoveSpikesOtherThan(kLeftBottom, 0, 0.5f);
    invoke("SetShouldersAttackFalse", 0.25f);
    invoke("StartShaking", 0.25f);
    invoke("BackFromTutorialAttack", 2.5f);
}

void LevelBoss04Script::SetShouldersAttackFalse() { moveShouldersAttack = false; }

void LevelBoss04Script::BackFromTutorialAttack() {
    moveArmsBack = true;
    MoveSpikesOtherThan(kLeftBottom, kSpikesDown, 0.5f);
    if (engine::GameObject* w = Wall(kLeftBottom)) Tween::moveY(*w, kWallUp, 0.5f);
    invoke("HeroJumpMoveHeroHelper", 1);
}

void LevelBoss04Script::HeroJumpMoveHeroHelper() {
    if (GameManager* gm = bosses::Controller()) gm->PlayerLevelJumpForwardPlusEnable();
    if (engine::GameObject* helper = localheroHelperAt0.get()) {
        Tween::moveY(*helper, -2.5f, 1);
        Tween::moveZ(*helper, 3, 1).delay(1);
    }
    invoke("JumpLeft", 0.2f);
    invoke("StartRound", 0.5f);
}

void LevelBoss04Script::JumpLeft() {
    if (bosses::RunEnded()) return;
    if (engine::GameObject* character = bosses::Character())
        if (auto* movement = character->getComponent<PlayerLevelMovement>()) movement->JumpLeft();
}

void LevelBoss04Script::StartRound() { bosses::StartRound(); }

// ---- the hammer attacks --------------------------------------------------------------------

void LevelBoss04Script::PrepareAttack() {
    TurnArms(kArmsRaised, 1);
    moveShouldersPrepareAttack = true;
    invoke("SetShouldersPrepareAttackFalse", 1);
    int n = kLeftBottom;
    if (firstHit) {
        firstHit = false;
    } else {
        const engine::Vec3 at = bosses::CharacterPosition();
        n = SafeQuadrantFor(at.x, at.z);
    }
    wallDownNumber = n;
    if (engine::GameObject* w = Wall(n)) Tween::moveY(*w, kWallDown, 0.1f);
    invoke("Attack", 4.5f);
}

void LevelBoss04Script::Attack() {
    TurnArms(kArmsSlam, 0.25f);
    moveShouldersAttack = true;
    invoke("SetShouldersAttackFalse", 0.25f);
    MoveSpikesOtherThan(wallDownNumber, 0, 0.5f);
    ++hitCounter;
    invoke("BackFromHit", 1.5f);
    invoke("StartShaking", 0.25f);
}

void LevelBoss04Script::BackFromHit() {
    moveArmsBack = true;
    MoveSpikesOtherThan(wallDownNumber, kSpikesDown, 0.5f);
    if (engine::GameObject* w = Wall(wallDownNumber)) Tween::moveY(*w, kWallUp, 0.1f);
    if (hitCounter >= 4) invoke("JumpVerticalOrHorizontal", 1.3f);
}

// ---- the spin and the colour attack --------------------------------------------------------

void LevelBoss04Script::JumpVerticalOrHorizontal() {
    const int draw = engine::Random::range(1, 5);
    const float a = draw == 2 ? 90.0f : draw == 4 ? 270.0f : 180.0f;
    if (engine::GameObject* boss = localboss04.get()) {
        Tween::jump(*boss, kCentre, 3, 1, 0.75f);
        Tween::rotate(*boss, {0, a, 0}, 0.75f);
    }
    invoke("StartShaking", 0.75f);
    invoke("Transformation", 1.3f);
}

void LevelBoss04Script::Transformation() {
    if (engine::GameObject* arm = Part(kArmA)) Tween::rotate(*arm, {0, 0, 0}, 1, true);
    if (engine::GameObject* arm = Part(kArmB)) Tween::rotate(*arm, {0, 0, 180}, 1, true);
    invoke("EnableOtherArms", 0.51f);
}

void LevelBoss04Script::EnableOtherArms() {
    constexpr float kOut[] = {4.1f, -4.1f, 6.23f, -6.23f};
    for (int i = kFirstExtension; i <= kLastExtension; ++i)
        if (engine::GameObject* ext = Part(i)) {
            ext->setActive(true);
            Tween::moveLocalX(*ext, kOut[i - kFirstExtension], 0.5f);
        }
    MoveWalls(kWallDown, 0.25f);
    invoke("StartSpinning", 1.5f);
}

void LevelBoss04Script::StartSpinning() {
    engine::GameObject* boss = localboss04.get();
    auto* spinner = boss ? boss->getComponent<LevelRotateYScript>() : nullptr;
    const bool forward = engine::Random::range(1, 3) == 2;
    if (!spinner) return;
    spinner->setEnabled(true);
    spinner->startY = forward ? 0.5f : -0.5f;
    spinner->maxY = forward ? 1.5f : -1.5f;
    spinner->y = spinner->startY;
    spinner->rotateForwardOrLeftside = forward;
    invoke("SpinningSpeedUp", 3);
    invoke("MoveArmExtensionsBackAndWallsUp", 13);
}

void LevelBoss04Script::SpinningSpeedUp() {
    engine::GameObject* boss = localboss04.get();
    auto* spinner = boss ? boss->getComponent<LevelRotateYScript>() : nullptr;
    if (!spinner) return;
    const float s = spinner->rotateForwardOrLeftside ? 1.0f : -1.0f;
    spinner->startY = s;
    spinner->maxY = 2 * s;
    spinner->y = s;
}

void LevelBoss04Script::MoveArmExtensionsBackAndWallsUp() {
    constexpr float kIn = 1.91347f;
    for (int i = kFirstExtension; i <= kLastExtension; ++i)
        if (engine::GameObject* ext = Part(i)) Tween::moveLocalX(*ext, (i == 7 || i == 9) ? kIn : -kIn, 0.5f);
    MoveWalls(kWallUp, 0.25f);
    invoke("DisableArmExtensionsAndRotateBack", 0.5f);
}

void LevelBoss04Script::DisableArmExtensionsAndRotateBack() {
    for (int i = kFirstExtension; i <= kLastExtension; ++i)
        if (engine::GameObject* ext = Part(i)) ext->setActive(false);
    TurnArms(kArmsRest, 1);
    if (engine::GameObject* boss = localboss04.get())
        if (auto* spinner = boss->getComponent<LevelRotateYScript>()) spinner->setEnabled(false);
    invoke("PrepareColorAttack", 1);
}

void LevelBoss04Script::PrepareColorAttack() {
    TurnArms(kArmsRaised, 1);
    wallDownNumber = engine::Random::range(1, 5);
    if (engine::GameObject* w = Wall(wallDownNumber)) Tween::moveY(*w, kWallDown, 0.1f);
    invoke("JumpRotateAttack", 3.5f);
}

void LevelBoss04Script::JumpRotateAttack() {
    if (engine::GameObject* boss = localboss04.get()) {
        Tween::jump(*boss, kCentre, 3, 1, 0.75f);
        Tween::rotate(*boss, {0, 0, 0}, 0.75f);
    }
    TurnArms(kArmsSlam, 0.5f);
    invoke("ColorCubesUp", 0.75f);
}

void LevelBoss04Script::ColorCubesUp() {
    if (CameraFollowScript* camera = bosses::Camera()) camera->superCameraShake = true;
    for (int q = kLeftBottom; q <= kLeftTop; ++q)
        if (q != wallDownNumber)
            if (engine::GameObject* c = Cubes(q)) Tween::moveY(*c, 0, 0.25f);
    MoveWalls(kWallDown, 0.25f);
    invoke("MoveBossBack", 1);
    invoke("ColorCubesBack", 14);
}

void LevelBoss04Script::MoveBossBack() { moveArmsBack = true; }

void LevelBoss04Script::ColorCubesBack() {
    for (int q = kLeftBottom; q <= kLeftTop; ++q)
        if (engine::GameObject* c = Cubes(q)) Tween::moveY(*c, kCubesDown, 0.25f);
    MoveWalls(kWallUp, 0.25f);
    hitCounter = 0;
    invoke("PrepareAttack", 1);
}
