#pragma once
// The owl of level 15. It rides up out of the floor on a lift, plays its intro and steps back;
// 0.3 s after the round starts it walks after the character, its head always turned to it. From
// 6 s later one of its ten groups of cubes rises out of the floor every 8 s, each rising cube
// marked by a short ground effect, and each group makes the chase 0.1 faster.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class LevelBoss03Script : public engine::Behaviour<LevelBoss03Script> {
public:
    static const engine::MethodTable<LevelBoss03Script>& methods();

    using Object = engine::Ref<engine::GameObject>;
    static constexpr int kGroups = 10;
    static constexpr int kMostCubesInAGroup = 5;

    // Templates; `coloredCubes[0]` is the file's `coloredCubes01`.
    Object boss03;
    std::array<Object, kGroups> coloredCubes;
    Object rustlingGround;
    Object liftForBoss;
    // Their copies in the scene; `localrustlingGround[k]` marks child k of the latest group.
    Object localboss03;
    std::array<Object, kGroups> localcoloredCubes;
    std::array<Object, kMostCubesInAGroup> localrustlingGround;
    Object localLiftForBoss;
    // Groups raised so far, and the index of the next.
    int counter = 0;

    void start() override;
    void BeginPhase1();
    void BossMoveUp();
    void StartAnimation();
    void StopAnimation();
    void MoveBack();
    void CameraBack();
    void StartRound();
    void SwitchComponentsOn();
    void ColorCubes();

    // Cubes in group k (from 0): four in the groups of even index, five in the others.
    static int CubesInGroup(int k) { return k % 2 == 0 ? 4 : 5; }
};
