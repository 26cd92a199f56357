#pragma once
// The tank of level 10. It falls onto the board, spits a cube, jumps back to the far end and
// then fires in rounds: it drives to the character's x and 1.01 s later shoots a spiked ball down
// the board, 9 drives in the first round and 3 more in each next one. After a round its spikes
// wall slides away to its end, one of two cube grounds rises, and the wall creeps back over the
// board until the cubes sink again.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class LevelBoss02Script : public engine::Behaviour<LevelBoss02Script> {
public:
    static const engine::MethodTable<LevelBoss02Script>& methods();

    using Object = engine::Ref<engine::GameObject>;
    // Children 1 to 4 of the tank carry its rotators.
    static constexpr int kFirstWheel = 1;
    static constexpr int kLastWheel = 4;

    // Templates.
    Object spikedBall;
    Object boss02;
    Object cubesGround01;
    Object cubesGround02;
    Object spitCube;
    Object groundSpikesWall;
    // Their copies in the scene.
    Object localGroundSpikesWall;
    Object localBoss;
    Object localCubesGround01;
    Object localCubesGround02;
    Object localSpikedBall;
    Object localSpit;
    // Drives made in this round, and the drives of a round.
    int counter = 0;
    int shotsInRounds = 0;
    // The spikes wall creeps back towards `target` at `speed` units a second.
    bool moveWallBackNow = false;
    float speed = 0;
    engine::Vec3 target{};

    void start() override;
    void update() override;
    // One frame of the creeping wall, `dt` seconds long.
    void CreepWall(float dt);

    void BeginPhase1();
    void BossMoveDown();
    void StartShaking();
    void StartAnimation();
    void Spit();
    void StopAnimation();
    void JumpBack();
    void CameraBack();
    void StartRound();
    void AttackFirstTime();
    void DriveToPlayerXPos();
    void MoveWallBack();
    void ActivateMoveWallBack();
    void MoveCubesDown();

private:
    // Both kinds of rotator on the wheels: `plus` for the drive towards +x, the others for -x.
    void SetWheels(bool plus, bool on);
    engine::GameObject* AnimatedPart() const;
};
