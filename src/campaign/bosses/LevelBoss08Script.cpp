/*
 * Moves the boss between stages with delayed calls. After the intro, in which each jump drops a
 * wall, BossShake, WallAttack and CheckCubeNumberTillWin form a loop; the count of cubes left
 * decides whether a pass leads to another one, to the big holder's fight or to round two. Those
 * two stages first cancel all pending calls, so nothing of the stage before runs on, and then
 * schedule their own. Rows and walls are numbered from 1, their arrays from 0.
 */
#include "campaign/bosses/LevelBoss08Script.h"

#include <cmath>

#include "campaign/bosses/BossFrame.h"
#include "campaign/obstacles/LevelRotateZScript.h"
#include "controller/GameManager.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerInteraction.h"

using engine::Tween;

engine::Singleton<LevelBoss08Script> LevelBoss08Script::instance;

namespace {

constexpr float kBossHeight = 0.9f;
constexpr float kWallX = 1.65f;
constexpr float kWallHeight = 0.34f;
// The wall's final height plus 20, so a wall falls straight down by 20 units.
constexpr float kWallSky = 20.34f;
constexpr float kHolderBelow = -1.5f;
constexpr engine::Vec3 kBigHolderAt{0, 0, -20};
constexpr engine::Vec3 kBossAtBigHolder{0, kBossHeight, -20};
constexpr engine::Vec3 kBossBehindBoard{0, kBossHeight, 8};
constexpr engine::Vec3 kCharacterAtBigHolder{0, 1, -23};
constexpr engine::Vec3 kCharacterOnBoard{0, 1, 1};
constexpr float kTeleportDelay = 0.1f;

// The boss's jump from wall to wall during the intro.
constexpr float kJumpPower = 0.5f;
constexpr float kJumpTime = 0.3f;

// The cross's arms: extended and retracted places along their axes, each arm's axis (0 x, 1 y)
// and the side it reaches to.
constexpr float kArmOut = 0.0813f;
constexpr float kArmIn = 0.03085f;
struct ArmAxis {
    int axis;
    float sign;
};
// Entry i belongs to child i of the cross, so the order must match the children's. Extended, child
// 0 stands at local x -0.0813 and child 1 at local y 0.0813.
constexpr ArmAxis kArmAxes[LevelBoss08Script::kArms] = {{0, -1}, {1, 1}, {1, -1}, {0, 1}};

// The boss's shake before a wall attack and with each move of the arms.
void ShakeBoss(engine::GameObject& boss) { Tween::shakePosition(boss, 2, 0.2f, 10, 90, false, true); }

}  // namespace

// Holds every name this script passes to invoke; a new delayed step needs its entry here as well.
const engine::MethodTable<LevelBoss08Script>& LevelBoss08Script::methods() {
    using S = LevelBoss08Script;
    static const engine::MethodTable<S> t{
        {"BeginPhase1", &S::BeginPhase1},
        {"CameraShake", &S::CameraShake},
        {"BossJumpIn", &S::BossJumpIn},
        {"AfterJump1", &S::AfterJump1},
        {"AfterJump2", &S::AfterJump2},
        {"AfterJump3", &S::AfterJump3},
        {"AfterJump4", &S::AfterJump4},
        {"AfterJump5", &S::AfterJump5},
        {"AfterJump6", &S::AfterJump6},
        {"AfterJump7", &S::AfterJump7},
        {"CameraBack", &S::CameraBack},
        {"HeroJumpMoveHeroHelper", &S::HeroJumpMoveHeroHelper},
        {"StartRound1", &S::StartRound1},
        {"BossShake", &S::BossShake},
        {"WallAttack", &S::WallAttack},
        {"CheckCubeNumberTillWin", &S::CheckCubeNumberTillWin},
        {"SwitchChildOff", &S::SwitchChildOff},
        {"CreateNewCubeHolderBig", &S::CreateNewCubeHolderBig},
        {"ActivateMovementAgain", &S::ActivateMovementAgain},
        {"MoveChildrenChildrenOut", &S::MoveChildrenChildrenOut},
        {"MoveChildrenChildrenBack", &S::MoveChildrenChildrenBack},
    };
    return t;
}

int LevelBoss08Script::RowAt(float z) {
    // The 0.1 counts a character just short of a row as standing on it: z 2.95 gives row 3, z 2.85
    // gives row 2.
    const float r = std::trunc(z + 0.1f);
    // Below 2 or past kRows the answer is row 1, so row - 1 is a valid index for any position. The
    // range is checked before the cast, which therefore never meets a value too big for an int.
    return r >= 2 && r <= kRows ? static_cast<int>(r) : 1;
}

engine::Vec3 LevelBoss08Script::WallPlace(int row, float y) {
    // Odd rows have their wall at positive x, even rows at negative x: row 3 gives x 1.65, row 4
    // gives x -1.65.
    return {row % 2 == 1 ? kWallX : -kWallX, y, static_cast<float>(row)};
}

engine::GameObject* LevelBoss08Script::Cross() const {
    engine::GameObject* boss = localboss08.get();
    return boss && boss->childCount() > kCross ? &boss->child(kCross) : nullptr;
}

engine::GameObject* LevelBoss08Script::Arm(int i) const {
    engine::GameObject* cross = Cross();
    return cross && cross->childCount() > i ? &cross->child(i) : nullptr;
}

void LevelBoss08Script::awake() { instance.claim(this); }

void LevelBoss08Script::start() {
    if (GameManager* gm = bosses::Controller()) gm->SwitchTimeLeftInLevelSliderOff();
    localheroHelper = bosses::Place(*this, heroHelper, {0, 0, 0}, {}, "heroHelper");
    localboss08 = bosses::Place(*this, boss08, {0, 20, 3}, {-90, 0, 0}, "boss08");
    for (int i = 0; i < kRows; ++i)
        localcubeHolder[i] = bosses::Place(*this, cubeHolder[i], {0, kHolderBelow, 0}, {}, "a row's cube holder");
    localcubeHolderBig = bosses::Place(*this, cubeHolderBig, kBigHolderAt, {}, "cubeHolderBig");
    invoke("BeginPhase1", 1);
    round2Started = false;
}

// ---- the intro -----------------------------------------------------------------------------

void LevelBoss08Script::BeginPhase1() {
    bosses::BeginVideo(&CameraFollowScript::boss08Begin);
    if (engine::GameObject* boss = localboss08.get()) Tween::moveY(*boss, kBossHeight, 1);
    // Timed to the end of the 1 s drop, so the camera shakes as the boss lands.
    invoke("CameraShake", 1);
    invoke("BossJumpIn", 2.5f);
}

void LevelBoss08Script::CameraShake() {
    if (CameraFollowScript* camera = bosses::Camera()) camera->cameraShake = true;
}

void LevelBoss08Script::BossJumpIn() {
    // All walls are made high up before the first AfterJump step, since those steps only lower
    // walls that exist. Even rows are turned half round to suit their side.
    for (int row = 1; row <= kRows; ++row)
        localbossWall[row - 1] =
            bosses::Place(*this, bossWall, WallPlace(row, kWallSky), {0, row % 2 == 1 ? 0.0f : 180.0f, 0}, "bossWall");
    if (engine::GameObject* boss = localboss08.get()) {
        Tween::jump(*boss, {1, kBossHeight, 1}, kJumpPower, 1, kJumpTime);
        Tween::rotateBy(*boss, {0, 180, 0}, kJumpTime);
    }
    invoke("AfterJump1", 0.3f);
}

// The boss leaves for `to` while the wall of the row it stood on comes down. `wall` counts from 1
// and is not checked, so it must lie within 1 to kRows.
void LevelBoss08Script::JumpAndDropWall(engine::Vec3 to, int wall) {
    if (engine::GameObject* boss = localboss08.get()) Tween::jump(*boss, to, kJumpPower, 1, kJumpTime);
    if (engine::GameObject* w = localbossWall[wall - 1].get()) Tween::moveY(*w, kWallHeight, 0.3f);
}

void LevelBoss08Script::AfterJump1() {
    // The boss stands at x 1, z 1 and hops to row 2 as wall 1 falls on the side it has just left.
    // The next steps alternate sides in the same way.
    JumpAndDropWall({-1, kBossHeight, 2}, 1);
    invoke("AfterJump2", 0.3f);
}

void LevelBoss08Script::AfterJump2() {
    JumpAndDropWall({1, kBossHeight, 3}, 2);
    invoke("AfterJump3", 0.3f);
}

void LevelBoss08Script::AfterJump3() {
    JumpAndDropWall({-1, kBossHeight, 4}, 3);
    invoke("AfterJump4", 0.3f);
}

void LevelBoss08Script::AfterJump4() {
    JumpAndDropWall({1, kBossHeight, 5}, 4);
    invoke("AfterJump5", 0.3f);
}

void LevelBoss08Script::AfterJump5() {
    JumpAndDropWall({-1, kBossHeight, 6}, 5);
    invoke("AfterJump6", 0.3f);
}

void LevelBoss08Script::AfterJump6() {
    JumpAndDropWall({1, kBossHeight, 7}, 6);
    invoke("AfterJump7", 0.3f);
}

void LevelBoss08Script::AfterJump7() {
    JumpAndDropWall(kBossBehindBoard, 7);
    // With the half turn of BossJumpIn this makes 360 degrees, so the boss ends up facing as it
    // did before the jumps.
    if (engine::GameObject* boss = localboss08.get()) Tween::rotateBy(*boss, {0, 180, 0}, kJumpTime);
    invoke("CameraBack", 0.5f);
}

void LevelBoss08Script::CameraBack() {
    bosses::CameraBack();
    invoke("HeroJumpMoveHeroHelper", 0.25f);
    invoke("StartRound1", 0.5f);
}

void LevelBoss08Script::HeroJumpMoveHeroHelper() {
    if (GameManager* gm = bosses::Controller()) gm->PlayerLevelJumpForwardPlusEnable();
    if (engine::GameObject* helper = localheroHelper.get()) {
        Tween::moveY(*helper, -2.5f, 1);
        // Delayed until the helper has sunk, so it slides to z 3 below the board's level.
        Tween::moveZ(*helper, 3, 1).delay(1);
    }
}

void LevelBoss08Script::StartRound1() {
    bosses::StartRound();
    invoke("BossShake", 1.5f);
}

// ---- the wall attack -----------------------------------------------------------------------

void LevelBoss08Script::BossShake() {
    if (engine::GameObject* boss = localboss08.get()) ShakeBoss(*boss);
    WallAttack();
}

void LevelBoss08Script::WallAttack() {
    // The row is fixed here for the whole attack; a character that moves on does not take the
    // attack along.
    const int row = RowAt(bosses::CharacterPosition().z);
    // Mirrors the swing for the two sides, as the walls of odd and even rows face each other.
    const float s = row % 2 == 0 ? 1.0f : -1.0f;
    if (engine::GameObject* wall = localbossWall[row - 1].get()) {
        constexpr engine::Vec3 kWorldZ{0, 0, 1};
        // The three turns add up to zero: 20 - 109 + 89. For row 3, where s is -1, the wall leans
        // to -20, swings to 89 and returns to 0, with half a second of rest between the moves.
        Tween::rotateAround(*wall, kWorldZ, 20 * s, 0.5f);
        Tween::rotateAround(*wall, kWorldZ, -109 * s, 0.5f).delay(1);
        Tween::rotateAround(*wall, kWorldZ, 89 * s, 0.5f).delay(2);
    }
    // Rises as the wall swings back. The target height is absolute, so a later attack on the same
    // row leaves a raised holder where it is.
    if (engine::GameObject* holder = localcubeHolder[row - 1].get()) Tween::moveY(*holder, 0, 0.5f).delay(2);
    CheckCubeNumberTillWin();
}

void LevelBoss08Script::CheckCubeNumberTillWin() {
    GameManager* gm = bosses::Controller();
    // Without a controller the count is -1, which matches no stage, and the wall attacks simply go
    // on.
    const int left = gm ? gm->cubeNumberTillWin : -1;
    // Only an exact count changes the stage: at 77 another attack is scheduled, at 76 the big
    // fight starts. Once round two has begun, 52 counts as an ordinary pass.
    if (left == 76 || left == 24)
        BigHolderFight();
    else if (left == 52 && !round2Started)
        StartRoundTwo();
    else
        invoke("BossShake", 3.5f);
}

// ---- the big holder ------------------------------------------------------------------------

void LevelBoss08Script::Teleport(engine::Vec3 to) {
    if (bosses::RunEnded()) return;
    if (PlayerInteraction* player = PlayerInteraction::instance.get())
        startRoutine(player->Teleportation(to, kTeleportDelay));
    else
        engine::Log::once("boss08 without character", "LevelBoss08Script: no character to teleport");
}

void LevelBoss08Script::BigHolderFight() {
    // When the loop leads here, BossShake has started a 2 s shake in this same frame; left alive,
    // it would disturb the position set below.
    if (engine::GameObject* boss = localboss08.get()) Tween::kill(*boss);
    // Must come before the invokes below, which it would cancel too. It also ends the wall attacks
    // for the length of this fight.
    cancelInvoke();
    for (Object& holder : localcubeHolder) bosses::Remove(holder);
    if (engine::GameObject* boss = localboss08.get()) boss->transform().setPosition(kBossAtBigHolder);
    if (engine::GameObject* cross = Cross()) {
        cross->setActive(true);
        if (auto* spin = cross->getComponent<LevelRotateZScript>()) spin->setEnabled(true);
    }
    Teleport(kCharacterAtBigHolder);
    invoke("ActivateMovementAgain", 1);
    invoke("MoveChildrenChildrenOut", 5);
}

void LevelBoss08Script::ActivateMovementAgain() {
    if (GameManager* gm = bosses::Controller()) gm->SwitchCanvasOn();
    bosses::SetCharacterMovement(true);
}

void LevelBoss08Script::MoveArms(float extent, float duration) {
    if (engine::GameObject* boss = localboss08.get()) ShakeBoss(*boss);
    for (int i = 0; i < kArms; ++i) {
        engine::GameObject* arm = Arm(i);
        if (!arm) continue;
        // Local coordinates let the arms slide along the cross while the cross itself spins.
        const float to = kArmAxes[i].sign * extent;
        if (kArmAxes[i].axis == 0)
            Tween::moveLocalX(*arm, to, duration);
        else
            Tween::moveLocalY(*arm, to, duration);
    }
}

void LevelBoss08Script::MoveChildrenChildrenOut() {
    MoveArms(kArmOut, 6);
    // The slide takes 6 s, so the arms rest for 5 s before they reverse; a full cycle lasts 22 s.
    invoke("MoveChildrenChildrenBack", 11);
}

void LevelBoss08Script::MoveChildrenChildrenBack() {
    MoveArms(kArmIn, 6);
    invoke("MoveChildrenChildrenOut", 11);
}

// ---- round two -----------------------------------------------------------------------------

void LevelBoss08Script::StartRoundTwo() {
    if (engine::GameObject* boss = localboss08.get()) Tween::kill(*boss);
    round2Started = true;
    // Stops the arm cycle, whose next move would otherwise push the arms out again during the wall
    // attacks.
    cancelInvoke();
    bosses::Remove(localcubeHolderBig);
    // An arm may be in the middle of its 6 s slide, which would pull against the quick retraction
    // that follows.
    for (int i = 0; i < kArms; ++i)
        if (engine::GameObject* arm = Arm(i)) Tween::kill(*arm);
    // The same targets as in MoveArms, but without its shake, which would still be running when
    // the boss is placed behind the board.
    for (int i = 0; i < kArms; ++i) {
        engine::GameObject* arm = Arm(i);
        if (!arm) continue;
        const float to = kArmAxes[i].sign * kArmIn;
        if (kArmAxes[i].axis == 0)
            Tween::moveLocalX(*arm, to, 0.1f);
        else
            Tween::moveLocalY(*arm, to, 0.1f);
    }
    if (engine::GameObject* boss = localboss08.get()) boss->transform().setPosition(kBossBehindBoard);
    // Waits out the 0.1 s retraction, so the cross is hidden with its arms in and shows them that
    // way at the next big fight.
    invoke("SwitchChildOff", 0.3f);
    if (engine::GameObject* cross = Cross())
        if (auto* spin = cross->getComponent<LevelRotateZScript>()) spin->setEnabled(false);
    Teleport(kCharacterOnBoard);
    invoke("ActivateMovementAgain", 1);
    invoke("BossShake", 3);
    // BigHolderFight removed the earlier row holders. The new ones start lowered and rise again
    // row by row through the wall attacks, while the walls from the intro stay in use.
    for (int i = 0; i < kRows; ++i)
        localcubeHolder[i] = bosses::Place(*this, cubeHolder[i], {0, kHolderBelow, 0}, {}, "a row's cube holder");
    invoke("CreateNewCubeHolderBig", 5);
}

void LevelBoss08Script::SwitchChildOff() {
    if (engine::GameObject* cross = Cross()) cross->setActive(false);
}

// BigHolderFight places no holder of its own, so this copy has to be waiting at z -20 before the
// next big fight begins.
void LevelBoss08Script::CreateNewCubeHolderBig() {
    localcubeHolderBig = bosses::Place(*this, cubeHolderBig, kBigHolderAt, {}, "cubeHolderBig");
}
