/*
 * Runs the cactus boss as a chain of timed steps. The intro steps schedule one another with
 * invoke, until MoveToWaypoint switches on the navigation agent and the wandering. From then on
 * update steers by two flags, goToWapoint for wandering and angryAtPlayer for the chase, which
 * GetAngry and the steps it schedules switch over. cubeNumber links the two halves: it picks the
 * carried cube to show next and ends the anger cycles once it has reached 8. The delays are
 * matched to the tween lengths, so a change to one usually needs a change to the other.
 */
#include "campaign/bosses/LevelBoss05Script.h"

#include <string>

#include "campaign/bosses/BossFrame.h"
#include "campaign/bosses/LevelBoss03HeadLookAtPlayerScript.h"
#include "campaign/obstacles/LevelRotateYScript.h"
#include "controller/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FixedJointFollower.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"

using engine::Tween;
using engine::Vec3;

engine::Singleton<LevelBoss05Script> LevelBoss05Script::instance;

namespace {

constexpr Vec3 kBelowTheFloor{0, -3.5f, 0};
// Fits the spot {0, 0.95, 3} where the intro jump lands. If the landing point moves, this has to
// move with it.
constexpr Vec3 kDropAt{0, 0.91f, 2.85f};
constexpr Vec3 kDropForce{0, 0, -8};
constexpr float kDropLife = 2;
constexpr Vec3 kCarriedCubeAt{0, 0.1f, 1.5f};
// Both scales are absolute targets, not factors, so repeated anger cycles do not make the boss
// grow further and further.
constexpr float kAngryScale = 1;
constexpr float kCalmScale = 0.5f;
constexpr float kScaleTime = 2;
constexpr float kShakeTime = 2;
constexpr float kShakeStrength = 0.4f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
// Index 7 is column 7 % 3 = 1 and row 7 / 3 = 2 of the grid, which start turns into {0, 0.95, 10},
// the middle of the far row.
constexpr int kFirstWaypoint = 7;

}  // namespace

// The names here match the strings given to invoke, so a step that is renamed has to be changed in
// both places.
const engine::MethodTable<LevelBoss05Script>& LevelBoss05Script::methods() {
    static const engine::MethodTable<LevelBoss05Script> t{
        {"BeginPhase1", &LevelBoss05Script::BeginPhase1},
        {"MoveBossToSideAndJump", &LevelBoss05Script::MoveBossToSideAndJump},
        {"RotationOff", &LevelBoss05Script::RotationOff},
        {"PrepareForShit", &LevelBoss05Script::PrepareForShit},
        {"TakeAShit", &LevelBoss05Script::TakeAShit},
        {"TakeAShit2", &LevelBoss05Script::TakeAShit2},
        {"TakeAShit3", &LevelBoss05Script::TakeAShit3},
        {"TakeAShit4", &LevelBoss05Script::TakeAShit4},
        {"MoveBackFromShit", &LevelBoss05Script::MoveBackFromShit},
        {"TurnAround", &LevelBoss05Script::TurnAround},
        {"LookAtFirstWaypoint", &LevelBoss05Script::LookAtFirstWaypoint},
        {"StartRound", &LevelBoss05Script::StartRound},
        {"MoveToWaypoint", &LevelBoss05Script::MoveToWaypoint},
        {"FollowPlayer", &LevelBoss05Script::FollowPlayer},
        {"BackToNormal", &LevelBoss05Script::BackToNormal},
        {"NextRound", &LevelBoss05Script::NextRound},
        {"GetAngry", &LevelBoss05Script::GetAngry},
        {"CreateNextCube", &LevelBoss05Script::CreateNextCube},
        {"GetNewWaypoint", &LevelBoss05Script::GetNewWaypoint},
    };
    return t;
}

void LevelBoss05Script::awake() { instance.claim(this); }

void LevelBoss05Script::start() {
    if (GameManager* gm = bosses::Controller()) gm->SwitchTimeLeftInLevelSliderOff();
    goToWapoint = false;
    angryAtPlayer = false;
    // The previous number starts out equal to the current one, so the first draw in GetNewWaypoint
    // cannot give waypoint 7 again.
    waypointNumber = kFirstWaypoint;
    previousWaypointNumber = kFirstWaypoint;
    cubeNumber = 0;
    // The 3 x 3 grid: x -4, 0, 4 by z 0, 5, 10, numbered row by row from the near one.
    for (int i = 0; i < kWaypoints; ++i) waypoints[i] = {-4.0f + 4.0f * (i % 3), 0.95f, 5.0f * (i / 3)};
    localboss05 = bosses::Place(*this, boss05, kBelowTheFloor, {}, "boss05");
    agent = engine::Ref<engine::NavAgent>(localboss05 ? localboss05->getComponent<engine::NavAgent>() : nullptr);
    if (localboss05 && !agent)
        engine::Log::once("cactus without agent", "LevelBoss05Script: the boss has no navigation agent");
    invoke("BeginPhase1", 1);
}

// Wandering takes precedence over the chase. While both flags are off, as in the 2.2 s of growing
// and of calming down, the agent gets no new destination and the head is not turned.
void LevelBoss05Script::update() {
    engine::GameObject* boss = localboss05.get();
    engine::NavAgent* a = agent.get();
    if (!boss || !a) return;
    if (goToWapoint) {
        const Vec3 t = currentWaypoint();
        a->setDestination(t);
        TurnHeadToward(t);
        // Height counts in this distance too, which is why the waypoints lie at y 0.95, the height
        // at which the intro jump ends.
        if (engine::distance(boss->transform().position(), t) < kReached) GetNewWaypoint();
    } else if (angryAtPlayer) {
        if (engine::GameObject* character = bosses::Character()) {
            const Vec3 at = character->transform().position();
            a->setDestination(at);
            TurnHeadToward(at);
        }
    }
}

// Turns the head about the vertical axis alone; its pitch and roll are written back unchanged. The
// heading is taken from the head's own position, not the boss's.
void LevelBoss05Script::TurnHeadToward(Vec3 target) {
    engine::GameObject* boss = localboss05.get();
    if (!boss || boss->childCount() <= kHead) return;
    engine::Transform& head = boss->child(kHead).transform();
    const Vec3 now = head.eulerAngles();
    head.setEulerAngles({now.x, LevelBoss03HeadLookAtPlayerScript::HeadingOf(target - head.position()), now.z});
}

// ---- what the hooks and the steps call -------------------------------------------------------------

void LevelBoss05Script::GetAngry() {
    goToWapoint = false;
    // At 8 the last cube has been shown, so there is no chase and nothing sets goToWapoint again.
    if (cubeNumber > 7) return;
    IncreaseSpeed(kAngrySpeedUp);
    GrowShaking(kAngryScale);
    invoke("FollowPlayer", kGrowTime);
}

// Adds to the agent's present speed, so the changes pile up: a cycle adds 1.5 and then takes off
// 1.3, and seven cycles leave the boss 1.4 faster.
void LevelBoss05Script::IncreaseSpeed(float inscreaseSpeed) {
    if (engine::NavAgent* a = agent.get()) a->speed += inscreaseSpeed;
}

Vec3 LevelBoss05Script::currentWaypoint() const {
    return waypointNumber >= 1 && waypointNumber < kWaypoints ? waypoints[waypointNumber] : waypoints[0];
}

void LevelBoss05Script::GetNewWaypoint() {
    // Draws again until the number differs from the last one. This ends because the grid has more
    // than one point; with a single waypoint it would loop for ever.
    do {
        waypointNumber = engine::Random::range(0, kWaypoints);
    } while (waypointNumber == previousWaypointNumber);
    previousWaypointNumber = waypointNumber;
}

// The order differs from that of the enum in the second half: after kBlue2 comes kGreen2, then
// kRed2 and kYellow2. A count of 1 falls to the default and gives kRed1, since kBlue1 is already
// visible from the intro.
LevelBoss05Script::CarriedCube LevelBoss05Script::CubeShownAt(int shown) {
    switch (shown) {
        case 2: return kYellow1;
        case 3: return kGreen1;
        case 4: return kBlue2;
        case 5: return kGreen2;
        case 6: return kRed2;
        case 7: return kYellow2;
        case 8: return kGreen2;
        default: return kRed1;
    }
}

void LevelBoss05Script::CreateNextCube() {
    // The cube is looked up by the old count and the count goes up afterwards. Swapping the two
    // lines would skip kRed1.
    ShowCube(localCarriedCubes[CubeShownAt(cubeNumber)].get(), true);
    cubeNumber += 1;
}

// Switches collider and renderer together, so that a hidden cube cannot be touched. The object
// itself stays in the scene.
void LevelBoss05Script::ShowCube(engine::GameObject* cube, bool on) {
    if (!cube) return;
    // The holder or its tile.
    if (auto* box = cube->getComponentInChildren<engine::BoxCollider>(true)) box->setEnabled(on);
    if (auto* renderer = cube->getComponentInChildren<engine::MeshRenderer>(true)) renderer->setEnabled(on);
}

void LevelBoss05Script::SetSpinner(bool on) {
    engine::GameObject* boss = localboss05.get();
    auto* spinner =
        boss && boss->childCount() > kSpinner ? boss->child(kSpinner).getComponent<LevelRotateYScript>() : nullptr;
    if (!spinner) {
        engine::Log::once("cactus without spinner", "LevelBoss05Script: the boss's child 1 has no LevelRotateYScript");
        return;
    }
    spinner->setEnabled(on);
}

void LevelBoss05Script::SetCapsule(bool on) {
    if (engine::GameObject* boss = localboss05.get())
        if (auto* capsule = boss->getComponent<engine::CapsuleCollider>()) capsule->setEnabled(on);
}

// Both tweens last 2 s and so are over before the 2.2 s waits in GetAngry and BackToNormal run
// out.
void LevelBoss05Script::GrowShaking(float scale) {
    engine::GameObject* boss = localboss05.get();
    if (!boss) return;
    Tween::scale(*boss, scale, kScaleTime);
    Tween::shakePosition(*boss, kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness, false, true);
}

// ---- the intro -------------------------------------------------------------------------------------

void LevelBoss05Script::BeginPhase1() {
    bosses::BeginVideo(&CameraFollowScript::boss02Begin);
    invoke("MoveBossToSideAndJump", 0.5f);
}

// The boss first slides aside below the floor for 0.25 s. The jump and the second turn wait for
// that and take 2 s, so they end at 2.25 s, just when RotationOff is due.
void LevelBoss05Script::MoveBossToSideAndJump() {
    if (engine::GameObject* boss = localboss05.get()) {
        Tween::move(*boss, {2, -3.5f, 3}, 0.25f);
        Tween::rotate(*boss, {0, 180, -180}, 0.25f);
        // Out of the floor onto the board, righting itself on the way.
        Tween::jump(*boss, {0, 0.95f, 3}, 3, 1, 2).delay(0.25f);
        Tween::rotate(*boss, {0, 180, 0}, 2).delay(0.25f);
    }
    invoke("RotationOff", 2.25f);
}

// Spinner and capsule stay off while the pellets fall. LookAtFirstWaypoint restores the capsule
// and MoveToWaypoint the spinner.
void LevelBoss05Script::RotationOff() {
    SetSpinner(false);
    SetCapsule(false);
    invoke("PrepareForShit", 0.3f);
}

void LevelBoss05Script::PrepareForShit() {
    if (engine::GameObject* boss = localboss05.get()) Tween::rotate(*boss, {90, 0, 0}, 0.5f);
    // The turn takes half of this second; the boss then holds the pose before the first pellet.
    invoke("TakeAShit", 1);
}

// Drops pellet `k`, 0 to 3, pushes it once towards negative z and has it removed 2 s later. Each
// pellet has its own slot because they come 0.25 s apart and are in the scene together.
void LevelBoss05Script::Drop(int k) {
    localshitload[k] = bosses::Place(*this, shitload, kDropAt, {}, "shitload");
    engine::GameObject* drop = localshitload[k].get();
    if (!drop) return;
    if (auto* body = drop->getComponent<engine::Rigidbody>()) body->addForce(kDropForce, engine::ForceMode::Force);
    bosses::Remove(localshitload[k], kDropLife);
}

void LevelBoss05Script::TakeAShit() {
    Drop(0);
    invoke("TakeAShit2", 0.25f);
}

void LevelBoss05Script::TakeAShit2() {
    Drop(1);
    invoke("TakeAShit3", 0.25f);
}

void LevelBoss05Script::TakeAShit3() {
    Drop(2);
    invoke("TakeAShit4", 0.25f);
}

void LevelBoss05Script::TakeAShit4() {
    Drop(3);
    invoke("MoveBackFromShit", 1);
}

void LevelBoss05Script::MoveBackFromShit() {
    if (engine::GameObject* boss = localboss05.get()) Tween::rotate(*boss, {0, 180, 0}, 0.5f);
    invoke("TurnAround", 1);
}

void LevelBoss05Script::TurnAround() {
    if (engine::GameObject* boss = localboss05.get()) Tween::rotate(*boss, {0, 0, 0}, 0.5f);
    invoke("LookAtFirstWaypoint", 0.6f);
}

void LevelBoss05Script::LookAtFirstWaypoint() {
    engine::GameObject* boss = localboss05.get();
    auto* body = boss ? boss->getComponent<engine::Rigidbody>() : nullptr;
    if (body) body->setUseGravity(true);
    SetCapsule(true);
    // Must keep the order of CarriedCube, because `k` serves as index into this list and into
    // localCarriedCubes, which CreateNextCube reads by enum value.
    const std::array<const Object*, kCarriedCubes> from = {&cubeBlue, &cubeRed, &cubeYellow, &cubeGreen,
                                                           &cubeBlue, &cubeRed, &cubeYellow, &cubeGreen};
    for (int k = 0; k < kCarriedCubes; ++k) {
        localCarriedCubes[k] = bosses::Place(*this, *from[k], kCarriedCubeAt, {}, "carried cube");
        engine::GameObject* cube = localCarriedCubes[k].get();
        if (!cube) continue;
        if (auto* joint = cube->getComponent<engine::FixedJointFollower>())
            joint->connect(body);
        else
            engine::Log::once("carried cube without joint", "LevelBoss05Script: a carried cube has no fixed joint");
        if (k != kBlue1) ShowCube(cube, false);
    }
    // Counts kBlue1, the one cube left visible, so that the first CreateNextCube goes on with
    // kRed1.
    cubeNumber += 1;
    invoke("StartRound", 0.5f);
    invoke("MoveToWaypoint", 0.5f);
}

void LevelBoss05Script::StartRound() {
    bosses::StartRound();
    bosses::SetCharacterMovement(true);
    bosses::CameraBack();
}

// The agent is enabled here, after the last intro tween, so that it and the tweens do not both
// move the boss.
void LevelBoss05Script::MoveToWaypoint() {
    SetSpinner(true);
    if (engine::NavAgent* a = agent.get()) a->setEnabled(true);
    goToWapoint = true;
}

// ---- the anger cycle -------------------------------------------------------------------------------

void LevelBoss05Script::FollowPlayer() {
    angryAtPlayer = true;
    invoke("BackToNormal", kChaseTime);
}

void LevelBoss05Script::BackToNormal() {
    angryAtPlayer = false;
    IncreaseSpeed(kCalmSlowDown);
    GrowShaking(kCalmScale);
    invoke("NextRound", kCalmTime);
}

// waypointNumber was not touched during the chase, so the boss heads for the waypoint it was
// making for when it got angry.
void LevelBoss05Script::NextRound() {
    goToWapoint = true;
    CreateNextCube();
}
