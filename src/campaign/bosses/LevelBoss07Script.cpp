/*
 * Plays the boss's intro as a string of delayed calls in which each step starts its tweens and
 * schedules the next, up to StartRound. The electric chains branch off in ScaleUp and from then on
 * reschedule themselves, whatever the intro is doing. Steps that move the boss or a holder check
 * for it first, so a missing object skips the movement and the schedule still runs on.
 */
#include "campaign/bosses/LevelBoss07Script.h"

#include "campaign/bosses/BossFrame.h"
#include "controller/GameManager.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"

using engine::Tween;

engine::Singleton<LevelBoss07Script> LevelBoss07Script::instance;

namespace {

constexpr int kFirstPrevious = 3;  // so the first chain is never the fourth
constexpr float kFirstInterval = 4;
constexpr engine::Vec3 kBossStart{-10, 1, 3};
constexpr engine::Vec3 kBossUpsideDown{0, 0, 180};
constexpr engine::Vec3 kBossOnBoard{0, 1, 3};
constexpr engine::Vec3 kFarEnd{0, 1, 20.1f};
constexpr engine::Vec3 kNearEnd{0, 1, -3.1f};
constexpr engine::Vec3 kHolderLowered{0, -1.5f, 0};
constexpr engine::Vec3 kChainStart{0, -3, 17};
constexpr float kRollJumpPower = 3;

}  // namespace

const engine::MethodTable<LevelBoss07Script>& LevelBoss07Script::methods() {
    using S = LevelBoss07Script;
    static const engine::MethodTable<S> t{
        {"BeginPhase1", &S::BeginPhase1},
        {"BossJumpIn", &S::BossJumpIn},
        {"ScaleUp", &S::ScaleUp},
        {"ShockPlayer", &S::ShockPlayer},
        {"ShakeAndScale", &S::ShakeAndScale},
        {"MoveElectorBack", &S::MoveElectorBack},
        {"CubeHolder01Rise", &S::CubeHolder01Rise},
        {"CameraBack", &S::CameraBack},
        {"StartRound", &S::StartRound},
        {"InstantiateElectorChain", &S::InstantiateElectorChain},
        {"JumpBack", &S::JumpBack},
        {"JumpForward", &S::JumpForward},
        {"CubeHolder02Rise", &S::CubeHolder02Rise},
    };
    return t;
}

void LevelBoss07Script::awake() { instance.claim(this); }

void LevelBoss07Script::start() {
    previousChain = kFirstPrevious;
    chainIntervallTime = kFirstInterval;
    if (GameManager* gm = bosses::Controller()) gm->SwitchTimeLeftInLevelSliderOff();
    localboss07 = bosses::Place(*this, boss07, kBossStart, kBossUpsideDown, "boss07");
    localCubeHolder01 = bosses::Place(*this, cubeHolder01, kHolderLowered, {}, "cubeHolder01");
    localCubeHolder02 = bosses::Place(*this, cubeHolder02, kHolderLowered, {}, "cubeHolder02");
    invoke("BeginPhase1", 1);
}

// Looked up afresh on each call. Null covers both a missing boss and a body without children, so
// callers need a single check.
engine::GameObject* LevelBoss07Script::Elector() const {
    engine::GameObject* boss = localboss07.get();
    return boss && boss->childCount() > kElector ? &boss->child(kElector) : nullptr;
}

// ---- the intro -----------------------------------------------------------------------------

void LevelBoss07Script::BeginPhase1() {
    bosses::BeginVideo(&CameraFollowScript::boss07Begin);
    invoke("BossJumpIn", 1);
}

void LevelBoss07Script::BossJumpIn() {
    if (engine::GameObject* boss = localboss07.get()) {
        // Jump and rotation share 1.5 s, so the boss lands upright; ScaleUp follows half a second
        // after the landing.
        Tween::jump(*boss, kBossOnBoard, 4, 1, 1.5f);
        Tween::rotate(*boss, {0, 0, 0}, 1.5f);
    }
    invoke("ScaleUp", 2);
}

void LevelBoss07Script::ScaleUp() {
    if (engine::GameObject* boss = localboss07.get()) Tween::scale(*boss, 1, 1.5f);
    invoke("ShockPlayer", 2);
    // The first chain comes 1.5 s before the shock. Its sweep starts about 3.1 s after it is made,
    // which is 3.6 s from here, while the shaking of ShakeAndScale is still under way.
    invoke("InstantiateElectorChain", 0.5f);
}

void LevelBoss07Script::ShockPlayer() {
    if (engine::GameObject* elector = Elector()) Tween::moveZ(*elector, 0, 0.25f);
    invoke("ShakeAndScale", 0.25f);
}

void LevelBoss07Script::ShakeAndScale() {
    if (engine::GameObject* boss = localboss07.get()) {
        Tween::scale(*boss, 0.5f, 3);
        Tween::shakePosition(*boss, 3, 0.5f, 10, 90, false, true);
    }
    if (CameraFollowScript* cam = bosses::Camera()) cam->cameraShake = true;
    // The elector holds at z 0 while the body shrinks behind it.
    if (engine::GameObject* elector = Elector()) Tween::moveZ(*elector, 0, 3);
    if (GameManager* gm = bosses::Controller()) gm->PlayerInteractionShakePlayer(3);
    // Shrinking, shaking and the elector's hold all last 3 s, so half a second of rest is left
    // before the elector goes back.
    invoke("MoveElectorBack", 3.5f);
}

void LevelBoss07Script::MoveElectorBack() {
    if (engine::GameObject* elector = Elector()) Tween::moveZ(*elector, 3, 0.1f);
    // JumpBack waits for the elector's 0.1 s return. It then needs 0.5 s to turn and 2 s to jump,
    // so the boss lands 2.6 s from here, 1.5 s before the camera goes back.
    invoke("JumpBack", 0.1f);
    invoke("CubeHolder01Rise", 0.5f);
    invoke("CameraBack", 4.1f);
}

void LevelBoss07Script::CubeHolder01Rise() {
    if (engine::GameObject* holder = localCubeHolder01.get()) Tween::moveY(*holder, 0, 0.5f);
}

void LevelBoss07Script::CameraBack() {
    bosses::CameraBack();
    invoke("StartRound", 1);
}

void LevelBoss07Script::StartRound() { bosses::StartRound(); }

// ---- the chains ----------------------------------------------------------------------------

void LevelBoss07Script::InstantiateElectorChain() {
    // After chain 3, draws of 3, 3 and 1 give 1. The redraw needs at least two chains to choose
    // from, or it would never end.
    const int i = NextChain(previousChain, [] { return engine::Random::range(0, kChains); });
    previousChain = i;
    // Holds the newest chain only. One chain lives about 27 s, so at an interval of 4 s several
    // are on the board together, and each removes itself.
    localElectroChain = bosses::Place(*this, electroChain[i], kChainStart, {}, "electroChain");
    // The interval as it stands now: a hook's change acts from the next chain on.
    invoke("InstantiateElectorChain", chainIntervallTime);
}

// ---- the set pieces ------------------------------------------------------------------------

void LevelBoss07Script::JumpTo(engine::Vec3 facing, engine::Vec3 to, float jumpTime, float rollTime, float secondRoll) {
    engine::GameObject* boss = localboss07.get();
    if (!boss) return;
    // The turn fills the first half second; the jump and the first half roll are delayed until it
    // is over.
    Tween::rotate(*boss, facing, 0.5f);
    Tween::jump(*boss, to, kRollJumpPower, 1, jumpTime).delay(0.5f);
    Tween::rotateBy(*boss, {180, 0, 0}, rollTime).delay(0.5f);
    // Two rolls of 180 degrees make the full one. In JumpForward the first runs from 0.5 to 2.5 s
    // and the second from 2.5 to 4.5 s, where the jump ends too.
    Tween::rotateBy(*boss, {180, 0, 0}, rollTime).delay(secondRoll);
}

void LevelBoss07Script::JumpBack() { JumpTo({0, 0, 0}, kFarEnd, 2, 1, 1); }

void LevelBoss07Script::JumpForward() { JumpTo({0, 180, 0}, kNearEnd, 4, 2, 2.5f); }

void LevelBoss07Script::CubeHolder02Rise() {
    if (engine::GameObject* holder = localCubeHolder02.get()) Tween::moveY(*holder, 0, 0.5f);
}
