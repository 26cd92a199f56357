#pragma once
// Vuriv, the boss of level 40. During its intro it hammers a wall into place beside each of the
// board's seven rows. In the round it attacks the row the character stands in: the wall leans
// away, slams down over the row and stands up again, and the row's cubes rise out of the floor.
// Twice the controller's progress hooks send the fight to a big cube holder far behind the board,
// where the boss's cross spins in the middle and its arms reach out and back.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class LevelBoss08Script : public engine::Behaviour<LevelBoss08Script> {
public:
    static const engine::MethodTable<LevelBoss08Script>& methods();

    using Object = engine::Ref<engine::GameObject>;
    // The boss of the current scene: the first that woke while no live one was registered.
    static engine::Singleton<LevelBoss08Script> instance;

    static constexpr int kRows = 7;
    // The cross is child 0 of the boss body; its arms are the cross's children 0 to 3.
    static constexpr int kCross = 0;
    static constexpr int kArms = 4;

    // Templates.
    Object boss08;
    std::array<Object, kRows> cubeHolder;  // cubeHolder01 ... cubeHolder07: the cubes of rows 1 to 7
    Object cubeHolderBig;
    Object bossWall;
    Object heroHelper;
    // Their copies in the scene.
    Object localboss08;
    std::array<Object, kRows> localcubeHolder;
    Object localcubeHolderBig;
    std::array<Object, kRows> localbossWall;
    Object localheroHelper;

    bool round2Started = false;

    // The row (1 to 7) a wall attack picks for a character standing at depth `z`: rows 2 to 7
    // by their own number, anything else (row 1, the boss's row, behind the board) row 1.
    static int RowAt(float z);
    // Where the wall of row `row` stands: at x 1.65 beside odd rows and -1.65 beside even ones.
    static engine::Vec3 WallPlace(int row, float y);

    void awake() override;
    void start() override;

    void BeginPhase1();
    void CameraShake();
    void BossJumpIn();
    void AfterJump1();
    void AfterJump2();
    void AfterJump3();
    void AfterJump4();
    void AfterJump5();
    void AfterJump6();
    void AfterJump7();
    void CameraBack();
    void HeroJumpMoveHeroHelper();
    void StartRound1();
    void BossShake();
    void WallAttack();
    // Entry point of the level-40 progress hooks, also called at the end of every wall attack.
    void CheckCubeNumberTillWin();
    void SwitchChildOff();
    void CreateNewCubeHolderBig();
    void ActivateMovementAgain();
    void MoveChildrenChildrenOut();
    void MoveChildrenChildrenBack();

    engine::GameObject* Cross() const;
    engine::GameObject* Arm(int i) const;

private:
    // The boss jumps to the next place of the wall round and wall `wall` (1 to 7) drops into place.
    void JumpAndDropWall(engine::Vec3 to, int wall);
    void BigHolderFight();
    void StartRoundTwo();
    // The arms of the cross move to `extent` along their axes over `duration`; the boss shakes.
    void MoveArms(float extent, float duration);
    void Teleport(engine::Vec3 to);
};
