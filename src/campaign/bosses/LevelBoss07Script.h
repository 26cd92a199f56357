#pragma once
// Vurovo Roda, the boss of level 35. After a shock to the character in its intro it stands at the
// far end of the board and sends an electric chain every few seconds, one of five, never the same
// twice in a row, which sweeps the board towards the near end. Its two cube groups rise into the
// board: the first in the intro, the second when the controller's hook at 37 cubes left makes it
// jump to the near end; the hook at 20 sends it back and makes the chains come faster.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class LevelBoss07Script : public engine::Behaviour<LevelBoss07Script> {
public:
    static const engine::MethodTable<LevelBoss07Script>& methods();

    using Object = engine::Ref<engine::GameObject>;
    // The boss of the current scene: the first that woke while no live one was registered.
    static engine::Singleton<LevelBoss07Script> instance;

    // The elector, the part the intro pushes out at the character, is child 0 of the boss body.
    static constexpr int kElector = 0;
    static constexpr int kChains = 5;

    // Templates.
    Object boss07;
    std::array<Object, kChains> electroChain;  // electroChain01 ... electroChain05
    Object cubeHolder01;
    Object cubeHolder02;
    // Their copies in the scene.
    Object localboss07;
    Object localElectroChain;
    Object localCubeHolder01;
    Object localCubeHolder02;

    // The chain drawn last, 0 to 4.
    int previousChain = 0;
    // Seconds between two chains.
    float chainIntervallTime = 0;

    void awake() override;
    void start() override;

    void BeginPhase1();
    void BossJumpIn();
    void ScaleUp();
    void ShockPlayer();
    void ShakeAndScale();
    void MoveElectorBack();
    void CubeHolder01Rise();
    void CameraBack();
    void StartRound();
    void InstantiateElectorChain();
    // The set pieces the controller's hooks call.
    void JumpBack();
    void JumpForward();
    void CubeHolder02Rise();

    engine::GameObject* Elector() const;
    // The next chain after `previous` from the raw draws of `draw` (a draw over 0 to 4): drawn
    // again while it repeats the previous one.
    template <class Draw>
    static int NextChain(int previous, Draw&& draw) {
        int i = draw();
        while (i == previous) i = draw();
        return i;
    }

private:
    // The boss body turns to `facing`, then jumps to `to` rolling once about x on the way.
    void JumpTo(engine::Vec3 facing, engine::Vec3 to, float jumpTime, float rollTime, float secondRoll);
};
