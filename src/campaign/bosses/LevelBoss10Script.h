#pragma once
// Revize Rivorivo, the boss of level 50. It jumps onto the character's cell again and again: in
// a spike round each landing leaves a block of spikes and the jumps come ever faster; after 21
// jumps four grounds slide in round the arena and a big cube holder glides past while the boss
// keeps jumping. The controller's progress hooks then bring in white plates, which turn into
// cubes where the boss lands (`ActivateWhitePlateHolder01/02`), and make the grounds shake and
// fall (`GroundsShake`), which turns the jumps back into a spike round.
#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class LevelBoss10Script : public engine::Behaviour<LevelBoss10Script> {
public:
    static const engine::MethodTable<LevelBoss10Script>& methods();

    using Object = engine::Ref<engine::GameObject>;
    static engine::Singleton<LevelBoss10Script> instance;

    // A spike round ends with its 21st jump.
    static constexpr int kJumpsPerSpikeRound = 21;

    // Templates.
    Object boss10;  // child 0 of its child 0 is the jaw
    Object groundSpikes;
    // Objects of the level.
    Object cubeHolderBig01;
    Object cubeHolderBig02;
    Object whitePlateHolder01;
    Object whitePlateHolder02;
    Object groundTop;
    Object groundRight;
    Object groundBottom;
    Object groundLeft;

    Object localBoss10;
    std::vector<Object> groundSpikesList;
    int spikesCounter = 0;
    int phase = 0;
    float jumpAttackDuration = 2;
    bool isBigColorPhaseOn = false;

    void awake() override;
    void start() override;

    void BeginPhase1();
    void CamShake();
    void BitePlayer();
    void CameraBack();
    void StartRound();
    void JumpAttackWithSpike();
    void InstantiateGroundSpikes(int posX, int posZ);
    void DestroySpikes();
    void EmptyList();
    void MoveGroundToPos();
    void MoveCubeHolderBig();
    void JumpAttackNoSpike();
    void ActivateWhitePlateHolder01();
    void GroundsShake();
    void GroundsFallDown();
    void MoveGroundsBack();
    void ActivateWhitePlateHolder02();

    // The cell the boss jumps at for a character at `at`: each of x and z moved 0.2 away from
    // zero and truncated towards it.
    static int TargetCell(float coordinate);
    engine::GameObject* Jaw() const;

private:
    // The jump at the character's cell over `jumpAttackDuration`, with the camera's shake as it
    // lands; answers the cell.
    std::array<int, 2> JumpAtCharacter();
    std::array<engine::GameObject*, 4> Grounds() const;
    void ActivatePlates(const Object& holder, const Object& plates);
};
