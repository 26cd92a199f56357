#pragma once
// Jack Hammer, the boss of level 20. It stands where the four quadrants of the board meet and
// fights in rounds: four hammer attacks, in each of which the wall of one quadrant (the safe
// one) drops and 4.5 s later the spikes of the other three shoot up; then a spin with its arm
// extensions out and all walls down; then a colour attack, where the cube groups of three
// quadrants rise for 14 s.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class LevelBoss04Script : public engine::Behaviour<LevelBoss04Script> {
public:
    static const engine::MethodTable<LevelBoss04Script>& methods();

    using Object = engine::Ref<engine::GameObject>;
    // The boss's children by index.
    static constexpr int kEyes = 1;
    static constexpr int kXEyes = 2;
    static constexpr int kTongue = 3;
    static constexpr int kShoulders = 4;
    static constexpr int kArmA = 5;
    static constexpr int kArmB = 6;
    static constexpr int kFirstExtension = 7;
    static constexpr int kLastExtension = 10;
    // The quadrants, numbered as `wallDownNumber` counts them.
    enum Quadrant { kLeftBottom = 1, kRightBottom = 2, kRightTop = 3, kLeftTop = 4 };
    // The wall stands up at this height and is down at kWallDown; the spikes and cube groups are
    // up at 0.
    static constexpr float kWallUp = 0.546f;
    static constexpr float kWallDown = -1;
    static constexpr float kSpikesDown = -1;
    static constexpr float kCubesDown = -1.5f;
    static constexpr float kSwingBack = 1.2f;

    // Templates.
    Object boss04;
    Object wallLeftBottom, wallRightBottom, wallLeftTop, wallRightTop;
    Object spikesLeftBottom, spikesRightBottom, spikesLeftTopHolder, spikesRightTopHolder;
    Object cubesLeftBottom, cubesRightBottom, cubesLeftTop, cubesRightTop;
    Object heroHelperAt0;
    // Their copies in the scene.
    Object localboss04;
    Object localwallLeftBottom, localwallRightBottom, localwallLeftTop, localwallRightTop;
    Object localspikesLeftBottom, localspikesRightBottom, localspikesLeftTop, localspikesRightTop;
    Object localcubesLeftBottom, localcubesRightBottom, localcubesLeftTop, localcubesRightTop;
    Object localheroHelperAt0;

    int hitCounter = 0;
    int wallDownNumber = 1;
    bool moveArmsBack = false;
    bool moveShouldersPrepareAttack = false;
    bool moveShouldersAttack = false;
    bool firstHit = true;
    float timer = 0;

    // The safe quadrant for a character at (x, z): the one diagonally across the centre lines
    // (x = 0, z = 5). On a line it is one of the two across the other line, by a draw.
    static int SafeQuadrantFor(float x, float z);

    void start() override;
    void update() override;
    // One frame of the arms' and shoulders' swings, `dt` seconds long.
    void Swing(float dt);

    void BeginPhase1();
    void BossMoveDown();
    void StartShaking();
    void TongueOut();
    void XEyesOn();
    void StartAnimation();
    void StopAnimation();
    void TongueInEyesOn();
    void JumpBack();
    void CameraBackWallsUp();
    void PrepareTutorialAttack();
    void SetShouldersPrepareAttackFalse();
    void TutorialAttack();
    void SetShouldersAttackFalse();
    void BackFromTutorialAttack();
    void HeroJumpMoveHeroHelper();
    void JumpLeft();
    void StartRound();
    void PrepareAttack();
    void Attack();
    void BackFromHit();
    void JumpVerticalOrHorizontal();
    void Transformation();
    void EnableOtherArms();
    void StartSpinning();
    void SpinningSpeedUp();
    void MoveArmExtensionsBackAndWallsUp();
    void DisableArmExtensionsAndRotateBack();
    void PrepareColorAttack();
    void JumpRotateAttack();
    void ColorCubesUp();
    void MoveBossBack();
    void ColorCubesBack();

    // Quadrant n's wall, spikes and cube group (1 to 4); none outside that range.
    engine::GameObject* Wall(int n) const;
    engine::GameObject* Spikes(int n) const;
    engine::GameObject* Cubes(int n) const;
    // Child `i` of the boss, if it has one.
    engine::GameObject* Part(int i) const;

private:
    void MoveWalls(float y, float duration);
    void MoveSpikesOtherThan(int n, float y, float duration);
    void TurnArms(engine::Vec3 euler, float duration);
};
