#pragma once
// Magic Mike, the boss of level 30. It carries a 3 x 3 ground with the character on it from
// spot to spot, and at each spot its arm puts down a small cube holder. Twice it jumps aside,
// drops a big cube holder under the character and sends a spiked ball that hunts the character
// from above and falls on it. The controller's progress hooks move it on as the cubes of each
// group are filled: `RiseArm`, `PrepareForBigOne`, `StartRoundTwo` and `PrepareForBigTwo`.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class LevelBoss06Script : public engine::Behaviour<LevelBoss06Script> {
public:
    static const engine::MethodTable<LevelBoss06Script>& methods();

    using Object = engine::Ref<engine::GameObject>;
    // The boss of the current scene: the first that woke while no live one was registered.
    static engine::Singleton<LevelBoss06Script> instance;

    // The arm is child 0 of the boss body.
    static constexpr int kArm = 0;
    // The ball closes in on the character at this many units a second.
    static constexpr float kBallSpeed = 4;

    // Templates.
    Object boss06;
    Object ground3x3;
    std::array<Object, 6> cubeHolder;  // cubeHolder01 ... cubeHolder06
    Object cubeHolderBig01;
    Object cubeHolderBig02;
    Object spikedBall;
    // Their copies in the scene.
    Object localboss06;
    Object localground3x3;
    Object localcubeHolder;
    Object localcubeHolderBig;
    Object localspikedBall;

    bool ballFollowPlayer = false;
    bool bigFightActive = false;

    void awake() override;
    void start() override;
    void update() override;
    // One frame of the hunting ball, `dt` seconds long.
    void FollowStep(float dt);

    void BeginPhase1();
    void BossMoveUp();
    void StartAnimation();
    void StopAnimation();
    void CameraBack();
    void StartRound();
    void RiseArm();
    void MoveToPos1();
    void MoveToPos2();
    void MoveToPos3();
    void MoveToPos4();
    void MoveToPos5();
    void MoveToPos6();
    void RotateArm();
    void SpawnCubeHolderSmall();
    void MoveArmBackToNormal();
    void PrepareForBigOne();
    void PrepareForBigTwo();
    void BigOneColorCubesSpawnAndAttack();
    void BigTwoColorCubesSpawnAndAttack();
    void CreateSpikedBallOnBigOne();
    void FollowPlayerTrue();
    void UnfollowPlayer();
    void FallDown();
    void ColliderOff();
    void JustDestroyBall();
    void StartRoundTwo();
    void JumpToRound2();

    engine::GameObject* Arm() const;

private:
    // One leg of the carry: the boss and the ground along one axis (0 x, 2 z) to `boss` and
    // `ground` over `duration`, starting `delay` from now.
    void Carry(int axis, float boss, float ground, float duration, float delay);
    // The shared steps of both big fights, with the character's place and the boss's landing.
    void PrepareForBig(engine::Vec3 place, engine::Vec3 bossAt, const char* next);
    // The big holder placed under the character and the arm's attack; the ball follows.
    void SpawnBigAndAttack(const Object& source, engine::Vec3 at, engine::Vec3 rotation, const char* what);
};
