#pragma once
// The drill of level 5. After its intro at (0, 2) it comes up, over and over, where the character
// stood a second before: a rustling ground marks the place, the drill rises through it spinning,
// jumps, flips and sinks back. At the end of every drill cycle it starts the round again. At the
// end of the third cycle since the cube ground last sank, the four walls slide 3 apart and the
// cube ground rises for 6 s.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class LevelBoss01Script : public engine::Behaviour<LevelBoss01Script> {
public:
    static const engine::MethodTable<LevelBoss01Script>& methods();

    using Object = engine::Ref<engine::GameObject>;

    // Templates.
    Object bossDrill;
    Object wallLeft;
    Object wallRight;
    Object wallUp;
    Object wallDown;
    Object rustlingGround;
    Object cubeGroundWalls;
    // Their copies in the scene.
    Object localBossDrill;
    Object localGroundWalls01;
    Object localRustlingGround;
    Object localLeftWall;
    Object localRightWall;
    Object localUpWall;
    Object localDownWall;
    // Drill cycles ended since the start or since the cube ground last sank.
    int counter = 0;

    void start() override;

    // The intro.
    void BeginPhase1();
    void StartMoveUp();
    void StopYRotationStart();
    void StartAnimation();
    void StopAnimation();
    void FlipAndMoveBackStart();
    void MoveDownAndStartRotationStart();
    void DestroyRustlingAndRotateNormalStart();
    // The drill cycle.
    void ActivateRustling();
    void DrillMoveUp();
    void StopYRotation();
    void FlipAndMoveBack();
    void MoveDownAndStartRotation();
    void DestroyRustlingAndRotateNormal();
    // The walls and the cube ground.
    void MoveWallsAway();
    void MoveGroundWall01Up();
    void MoveGroundWall01Down();
    void MoveWallsBack();

private:
    void SetDrillSpin(bool on);
};
