/*
 * Drives a boss that carries a piece of ground from place to place and sets down cube holders,
 * with two larger fights in between. The steps run as a chain of invoke calls, and the number of
 * cubes left till the win decides which carry and which holder come next. In a big fight the
 * ground goes away, a big holder rises and a spiked ball is dropped again and again while
 * bigFightActive is set. StartRoundTwo clears that flag, brings new ground and returns to the
 * carries through RiseArm. Positions are absolute, so each carry relies on the boss and the ground
 * being where the step before left them.
 */
#include "campaign/bosses/LevelBoss06Script.h"

#include "campaign/bosses/BossFrame.h"
#include "campaign/obstacles/ObstacleMotion.h"
#include "controller/GameManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"

using engine::Tween;

engine::Singleton<LevelBoss06Script> LevelBoss06Script::instance;

namespace {

// Height of the boss when it stands; the jumps of the later fights end at it too.
constexpr float kBossHeight = 1;
constexpr float kBallHeight = 5;
constexpr float kArmRaised = 1.68f;  // a world height
constexpr engine::Vec3 kArmRest{0, 0, 0};
constexpr engine::Vec3 kArmUp{45, 0, 0};
constexpr engine::Vec3 kArmDown{-90, 0, 0};

// Where each small holder goes, by the cubes left when the arm puts it down: the spot where the
// ground comes to rest after the carry of the same count.
struct HolderSpot {
    int cubesLeft;
    int holder;  // index into cubeHolder
    engine::Vec3 at;
};
constexpr HolderSpot kHolderSpots[] = {
    {96, 0, {13, 0, 0}},  {88, 1, {13, 0, 13}}, {80, 2, {26, 0, 13}},
    {48, 3, {36, 0, 28}}, {40, 4, {6, 0, 28}},  {32, 5, {6, 0, 42}},
};

// The carry that each count starts.
struct CarryStep {
    int cubesLeft;
    const char* step;
};
constexpr CarryStep kCarries[] = {
    {96, "MoveToPos1"}, {88, "MoveToPos2"}, {80, "MoveToPos3"},
    {48, "MoveToPos4"}, {40, "MoveToPos5"}, {32, "MoveToPos6"},
};

// Gives -1 without a game manager. No table holds that count, so neither a carry nor a small
// holder follows.
int CubesLeft() {
    GameManager* gm = bosses::Controller();
    return gm ? gm->cubeNumberTillWin : -1;
}

// Axis 0 is x and any other value is z; the carries pass 2 for z.
void MoveAxis(engine::GameObject& g, int axis, float to, float duration, float delay) {
    (axis == 0 ? Tween::moveX(g, to, duration) : Tween::moveZ(g, to, duration)).delay(delay);
}

}  // namespace

// The steps named in kCarries and those handed to PrepareForBig are looked up by string as well,
// so those names must match entries here.
const engine::MethodTable<LevelBoss06Script>& LevelBoss06Script::methods() {
    using S = LevelBoss06Script;
    static const engine::MethodTable<S> t{
        {"BeginPhase1", &S::BeginPhase1},
        {"BossMoveUp", &S::BossMoveUp},
        {"StartAnimation", &S::StartAnimation},
        {"StopAnimation", &S::StopAnimation},
        {"CameraBack", &S::CameraBack},
        {"StartRound", &S::StartRound},
        {"RiseArm", &S::RiseArm},
        {"MoveToPos1", &S::MoveToPos1},
        {"MoveToPos2", &S::MoveToPos2},
        {"MoveToPos3", &S::MoveToPos3},
        {"MoveToPos4", &S::MoveToPos4},
        {"MoveToPos5", &S::MoveToPos5},
        {"MoveToPos6", &S::MoveToPos6},
        {"RotateArm", &S::RotateArm},
        {"SpawnCubeHolderSmall", &S::SpawnCubeHolderSmall},
        {"MoveArmBackToNormal", &S::MoveArmBackToNormal},
        {"PrepareForBigOne", &S::PrepareForBigOne},
        {"PrepareForBigTwo", &S::PrepareForBigTwo},
        {"BigOneColorCubesSpawnAndAttack", &S::BigOneColorCubesSpawnAndAttack},
        {"BigTwoColorCubesSpawnAndAttack", &S::BigTwoColorCubesSpawnAndAttack},
        {"CreateSpikedBallOnBigOne", &S::CreateSpikedBallOnBigOne},
        {"FollowPlayerTrue", &S::FollowPlayerTrue},
        {"UnfollowPlayer", &S::UnfollowPlayer},
        {"FallDown", &S::FallDown},
        {"ColliderOff", &S::ColliderOff},
        {"JustDestroyBall", &S::JustDestroyBall},
        {"StartRoundTwo", &S::StartRoundTwo},
        {"JumpToRound2", &S::JumpToRound2},
    };
    return t;
}

void LevelBoss06Script::awake() { instance.claim(this); }

void LevelBoss06Script::start() {
    if (GameManager* gm = bosses::Controller()) gm->SwitchTimeLeftInLevelSliderOff();
    ballFollowPlayer = false;
    localboss06 = bosses::Place(*this, boss06, {0, -3.5f, 0}, {}, "boss06");
    localground3x3 = bosses::Place(*this, ground3x3, {0, 0, 0}, {}, "ground3x3");
    invoke("BeginPhase1", 1);
}

// The ball's pursuit is the one thing done frame by frame; the rest runs on tweens and timed
// steps.
void LevelBoss06Script::update() {
    if (ballFollowPlayer) FollowStep(engine::Time::deltaTime());
}

// Moves the ball level: the target takes x and z from the character but the ball's own y, so it
// hovers until FallDown. Scaling by `dt` keeps its speed the same at any frame rate.
void LevelBoss06Script::FollowStep(float dt) {
    engine::GameObject* ball = localspikedBall.get();
    if (!ball) return;
    const engine::Vec3 c = bosses::CharacterPosition();
    const engine::Vec3 at = ball->transform().position();
    obstacles::MoveTowards(ball->transform(), {c.x, at.y, c.z}, kBallSpeed * dt);
}

// Null when the boss is gone or has too few children. The callers then skip the arm's movement but
// still schedule their next step.
engine::GameObject* LevelBoss06Script::Arm() const {
    engine::GameObject* boss = localboss06.get();
    return boss && boss->childCount() > kArm ? &boss->child(kArm) : nullptr;
}

// ---- the intro -----------------------------------------------------------------------------

void LevelBoss06Script::BeginPhase1() {
    bosses::BeginVideo(&CameraFollowScript::boss04Begin);
    invoke("BossMoveUp", 1);
}

void LevelBoss06Script::BossMoveUp() {
    if (engine::GameObject* boss = localboss06.get()) {
        // The boss slides to z 3 while still below the ground and rises after that. This sets the
        // lead of 3 over the ground's z that the carries keep.
        Tween::moveZ(*boss, 3, 0.2f);
        Tween::moveY(*boss, kBossHeight, 1.2f).delay(0.2f);
    }
    invoke("StartAnimation", 1.6f);
}

void LevelBoss06Script::StartAnimation() {
    bosses::SetAnimation(localboss06.get(), true, "boss06");
    invoke("StopAnimation", 3);
}

void LevelBoss06Script::StopAnimation() {
    bosses::SetAnimation(localboss06.get(), false, "boss06");
    invoke("CameraBack", 0.5f);
}

void LevelBoss06Script::CameraBack() {
    bosses::CameraBack();
    invoke("StartRound", 1);
}

void LevelBoss06Script::StartRound() {
    bosses::StartRound();
    invoke("RiseArm", 0.3f);
}

// ---- the small holders ---------------------------------------------------------------------

void LevelBoss06Script::RiseArm() {
    bosses::Remove(localcubeHolder);
    if (engine::GameObject* arm = Arm()) {
        Tween::moveY(*arm, kArmRaised, 1);
        Tween::rotate(*arm, kArmUp, 1, true);
        Tween::shakePosition(*arm, 10, 0.2f, 10, 90, false, false).delay(1);
    }
    // A count without a carry raises the arm and moves nothing.
    const int left = CubesLeft();
    for (const CarryStep& c : kCarries)
        if (c.cubesLeft == left) invoke(c.step, 1.5f);
}

// Moves boss and ground along one axis with the same duration and delay, so that they travel as
// one. `boss` and `ground` are end coordinates, not distances: equal along x, 3 apart along z.
void LevelBoss06Script::Carry(int axis, float boss, float ground, float duration, float delay) {
    if (engine::GameObject* b = localboss06.get()) MoveAxis(*b, axis, boss, duration, delay);
    if (engine::GameObject* g = localground3x3.get()) MoveAxis(*g, axis, ground, duration, delay);
}

// Two legs: 2 units in the first 2 s as a gentle start, then the other 11 in 6.5 s. They end at
// 8.5 s, and the arm comes down half a second later.
void LevelBoss06Script::MoveToPos1() {
    Carry(0, 2, 2, 2, 0);
    Carry(0, 13, 13, 6.5f, 2);
    invoke("RotateArm", 9);
}

void LevelBoss06Script::MoveToPos2() {
    Carry(2, 5, 2, 2, 0);
    Carry(2, 16, 13, 6.5f, 2);
    invoke("RotateArm", 9);
}

void LevelBoss06Script::MoveToPos3() {
    Carry(0, 15, 15, 2, 0);
    Carry(0, 26, 26, 6.5f, 2);
    invoke("RotateArm", 9);
}

void LevelBoss06Script::MoveToPos4() {
    // The first big fight's holder goes now.
    bosses::Remove(localcubeHolderBig);
    // Starts from the ground at z 17 and the boss at z 20, where StartRoundTwo and JumpToRound2
    // put them.
    Carry(2, 22, 19, 2, 0);
    Carry(2, 31, 28, 5, 2);
    invoke("RotateArm", 7.5f);
}

// The longest carry, in four legs along x from 36 to 6. Each delay is the sum of the durations
// before it (0, 2, 7, 13), so the legs follow without a gap and end at 19 s.
void LevelBoss06Script::MoveToPos5() {
    Carry(0, 34, 34, 2, 0);
    Carry(0, 25, 25, 5, 2);
    Carry(0, 15, 15, 6, 7);
    Carry(0, 6, 6, 6, 13);
    invoke("RotateArm", 19.5f);
}

void LevelBoss06Script::MoveToPos6() {
    Carry(2, 33, 30, 2, 0);
    Carry(2, 45, 42, 6.5f, 2);
    invoke("RotateArm", 9);
}

// The arm swings down for 1 s, and the holder is placed at the moment it arrives. The swing back
// up ends at 1.5 s, before MoveArmBackToNormal starts at 2 s; a shorter wait would set two turns
// of the arm against each other.
void LevelBoss06Script::RotateArm() {
    if (engine::GameObject* arm = Arm()) {
        Tween::rotate(*arm, kArmDown, 1, true);
        Tween::rotate(*arm, kArmUp, 0.5f, true).delay(1);
    }
    invoke("SpawnCubeHolderSmall", 1);
    invoke("MoveArmBackToNormal", 2);
}

// The count is read afresh here, not handed on from RiseArm. It has to be the same as when the
// carry began for the holder to land on the ground's resting place.
void LevelBoss06Script::SpawnCubeHolderSmall() {
    const int left = CubesLeft();
    for (const HolderSpot& s : kHolderSpots)
        if (s.cubesLeft == left)
            localcubeHolder = bosses::Place(*this, cubeHolder[s.holder], s.at, {}, "a small cube holder");
}

void LevelBoss06Script::MoveArmBackToNormal() {
    if (engine::GameObject* arm = Arm()) Tween::rotate(*arm, kArmRest, 1, true);
}

// ---- the big fights ------------------------------------------------------------------------

void LevelBoss06Script::PrepareForBig(engine::Vec3 place, engine::Vec3 bossAt, const char* next) {
    // The ground leaves without the character: riding it, or caught by it on the way, the
    // character would be dragged off its place and go with the ground when it is destroyed.
    if (engine::GameObject* ground = localground3x3.get()) {
        engine::GameObject* character = bosses::Character();
        if (character && character->parent() == ground) character->setParent(nullptr, true);
        for (engine::Collider* c : ground->getComponents<engine::Collider>()) c->setEnabled(false);
    }
    GameManager* gm = bosses::Controller();
    if (gm) {
        gm->isGameStarted = true;
        gm->SwitchUIOffForBossVideo();
        gm->PlayerLevelMoveToPosition(place, 1.5f);
    }
    if (engine::GameObject* boss = localboss06.get()) Tween::jump(*boss, bossAt, 3, 1, 1.5f);
    if (engine::GameObject* ground = localground3x3.get()) {
        Tween::move(*ground, {0, 0, 0}, 5);
        // Slightly longer than the 5 s move, so the ground is removed after its tween has ended.
        bosses::Remove(localground3x3, 5.1f);
    }
    if (engine::GameObject* arm = Arm()) Tween::rotate(*arm, kArmDown, 1, true).delay(1.6f);
    invoke(next, 2.6f);
}

void LevelBoss06Script::PrepareForBigOne() {
    // The boss lands 5 units beyond the character in z, and the holder comes up at the character's
    // x and z. Moving the fight means changing these places together with the one in
    // BigOneColorCubesSpawnAndAttack.
    PrepareForBig({31, 1, 15}, {31, kBossHeight, 20}, "BigOneColorCubesSpawnAndAttack");
}

void LevelBoss06Script::PrepareForBigTwo() {
    PrepareForBig({1, 1, 44}, {1, kBossHeight, 49}, "BigTwoColorCubesSpawnAndAttack");
}

// The holder is placed 1.5 below its final height and pops up within 0.2 s. The arm stays down
// until 2.5 s, is up at 3 s and starts shaking at 3.1 s, after the turn.
void LevelBoss06Script::SpawnBigAndAttack(const Object& source, engine::Vec3 at, engine::Vec3 rotation,
                                          const char* what) {
    localcubeHolderBig = bosses::Place(*this, source, at, rotation, what);
    if (engine::GameObject* big = localcubeHolderBig.get()) Tween::moveY(*big, 0, 0.1f).delay(0.1f);
    if (engine::GameObject* arm = Arm()) {
        Tween::rotate(*arm, kArmUp, 0.5f, true).delay(2.5f);
        Tween::shakePosition(*arm, 6, 0.2f, 10, 90, false, true).delay(3.1f);
    }
    if (GameManager* gm = bosses::Controller()) gm->SwitchUIOnAfterBossVideo();
    invoke("CreateSpikedBallOnBigOne", 1);
    // ColliderOff reads this at the end of a ball's life to choose between another ball and the
    // end of the series.
    bigFightActive = true;
}

void LevelBoss06Script::BigOneColorCubesSpawnAndAttack() {
    SpawnBigAndAttack(cubeHolderBig01, {31, -1.5f, 15}, {0, 180, 0}, "cubeHolderBig01");
}

void LevelBoss06Script::BigTwoColorCubesSpawnAndAttack() {
    SpawnBigAndAttack(cubeHolderBig02, {1, -1.5f, 44}, {0, 0, 0}, "cubeHolderBig02");
}

// ---- the spiked ball -----------------------------------------------------------------------

void LevelBoss06Script::CreateSpikedBallOnBigOne() {
    bosses::Remove(localspikedBall);
    // Clears the reference as well, so that without a boss the later steps find no ball instead of
    // the one being removed.
    localspikedBall = {};
    if (engine::GameObject* boss = localboss06.get()) {
        const engine::Vec3 b = boss->transform().position();
        localspikedBall = bosses::Place(*this, spikedBall, {b.x, kBallHeight, b.z}, {}, "spikedBall");
    }
    invoke("FollowPlayerTrue", 0.5f);
    invoke("UnfollowPlayer", 3);
}

void LevelBoss06Script::FollowPlayerTrue() { ballFollowPlayer = true; }

// The half second between the end of the pursuit and the fall lets the ball hang still over its
// last spot.
void LevelBoss06Script::UnfollowPlayer() {
    ballFollowPlayer = false;
    invoke("FallDown", 0.5f);
}

void LevelBoss06Script::FallDown() {
    if (engine::GameObject* ball = localspikedBall.get())
        if (auto* body = ball->getComponent<engine::Rigidbody>()) body->setUseGravity(true);
    invoke("ColliderOff", 2);
}

void LevelBoss06Script::ColliderOff() {
    // The ball drops through whatever it lies on.
    if (engine::GameObject* ball = localspikedBall.get())
        if (auto* sphere = ball->getComponent<engine::SphereCollider>()) sphere->setIsTrigger(true);
    invoke(bigFightActive ? "CreateSpikedBallOnBigOne" : "JustDestroyBall", 1);
}

void LevelBoss06Script::JustDestroyBall() { bosses::Remove(localspikedBall); }

// ---- round two -----------------------------------------------------------------------------

void LevelBoss06Script::StartRoundTwo() {
    if (engine::GameObject* character = bosses::Character()) Tween::kill(*character);
    if (engine::GameObject* ball = localspikedBall.get()) {
        // The ball stops colliding before it is swept 10 units towards negative z.
        if (auto* sphere = ball->getComponent<engine::SphereCollider>()) sphere->setEnabled(false);
        Tween::moveZ(*ball, ball->transform().position().z - 10, 2);
    }
    ballFollowPlayer = false;
    // The next ColliderOff now schedules JustDestroyBall, which ends the chain of balls.
    bigFightActive = false;
    localground3x3 = bosses::Place(*this, ground3x3, {33, 0, 17}, {}, "ground3x3");
    if (engine::GameObject* ground = localground3x3.get()) Tween::move(*ground, {36, 0, 17}, 1.5f);
    invoke("JumpToRound2", 1);
    // RiseArm waits another 1.5 s before a carry, which puts that at 3 s. The jump of boss and
    // character starts at 1 s and is over at 2.5 s, so both have landed before the ground moves
    // off.
    invoke("RiseArm", 1.5f);
}

// The character lands above the ground's end point {36, 0, 17} and the boss 3 further in z, the
// same lead as in the first round. The ground arrives at 1.5 s, a second before them.
void LevelBoss06Script::JumpToRound2() {
    GameManager* gm = bosses::Controller();
    if (gm) gm->isGameStarted = true;
    if (engine::GameObject* boss = localboss06.get()) Tween::jump(*boss, {36, kBossHeight, 20}, 3, 1, 1.5f);
    if (gm) gm->PlayerLevelMoveToPosition({36, 1, 17}, 1.5f);
}
