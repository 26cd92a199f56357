#pragma once
// Zodez Irez, the boss of level 45: a plane that cannot be hurt. It stages the level in two
// phases of one shape. A flight along z drops cubes and ends at a big ground; then the plane
// crosses the ground again and again, laying a row of five cubes to fill with small propellers
// over them in each of its first nine passes, and sending a big propeller down the character's
// column in every pass. When a pass of the first phase ends with the collapse count left, the
// grounds of phase 1 shake and fall and the second phase begins further along z; its passes go
// on until no cube is left. Nothing outside calls into it: it reads the count itself.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class LevelBoss09Script : public engine::Behaviour<LevelBoss09Script> {
public:
    static const engine::MethodTable<LevelBoss09Script>& methods();

    using Object = engine::Ref<engine::GameObject>;
    // The boss of the current scene: the first that woke while no live one was registered.
    static engine::Singleton<LevelBoss09Script> instance;

    // A pass of phase 1 that ends with this many cubes left starts the collapse.
    static constexpr int kCollapseCount = 46;
    // Passes 0 to 8 lay a holder; from this pass on a pass brings only propellers.
    static constexpr int kHolderPasses = 9;

    // Templates and objects of the scene.
    Object boss09;
    std::array<Object, 5> ground;  // ground1 ... ground5
    Object lift1;
    Object lift2;
    Object waitPosAfterP1;
    std::array<Object, 18> colorCubeHolder;  // colorCubeHolder01 ... colorCubeHolder18
    Object propellerAttack;
    Object blueCube;
    Object greenCube;
    Object violetCube;
    Object yellowCube;
    Object orangeCube;
    Object ground1LiftHelper;
    Object ground2LiftHelper;
    // What the boss placed.
    Object localboss09;
    std::array<Object, 9> localcolorCubeHolder;  // by pass number; phase 2 reuses the slots
    std::array<Object, 5> localpropellerAttack;
    Object propellerBigAttacker;

    bool phase1FlightToBigGround1 = false;
    bool phase2FlightToBigGround2 = false;
    bool attackNow1 = false;
    bool attackNow2 = false;
    // During a flight the flight step (0 to 10); during the passes the pass number.
    int phase1FlightToBigGround1Counter = 0;
    // The step within the current pass.
    int activeChildrenCounter = 0;
    // The colour drawn for the last dropped cube (1 to 5), 0 before the first drop.
    int previousRandomColorCube = 0;

    void awake() override;
    void start() override;
    void update() override;
    // One frame of the flight block and the pass block, `dt` seconds long.
    void Step(float dt);

    void BeginPhase1();
    void FlyAway();
    void FlyBack();
    void CameraBack();
    void HeroJump();
    void StartRound1();
    void Ground1LiftHelperOff();
    void Ground2LiftHelperOff();
    void AttackPhase1();
    void AttackPhase2();
    // MoveCubeHolder1Down ... MoveCubeHolder18Down and their backwards steps.
    template <int N>
    void MoveCubeHolderDown() {
        HolderDown(N);
    }
    template <int N>
    void MoveCubeHolderBackwards() {
        HolderBackwards(N);
    }
    void MovePropelleronly1Down();
    void MovePropelleronly2Down();
    void PropellerPrepareAttack1();
    void PropellerPrepareAttack2();
    void PropellerAttack1();
    void PropellerAttack2();
    void NextAttack1();
    void NextAttack2();
    void ActivateWaitGround();
    template <int N>
    void GroundFallDown() {
        GroundFall(N);
    }
    void PrepareBeginPhase2();
    void JumpLeft();
    void BeginPhase2();
    void DropFlightToGroundCube();

    // The template a colour draw picks: 1 orange, 2 yellow, 3 violet, 4 green, 5 blue.
    const Object& CubeOfColour(int colour) const;

private:
    struct Phase;
    const Phase& CurrentPhase(bool second) const;
    void FlightStep(const Phase& p, float dt, bool& flag);
    void PassStep(const Phase& p, float dt);
    void HolderPassStep(const Phase& p, float x);
    void PropellerPassStep(const Phase& p, float x);
    void HolderDown(int number);
    void HolderBackwards(int number);
    void PropellersDown(const Phase& p);
    void PrepareAttack(const Phase& p);
    void Attack(const Phase& p);
    void LiftHelperOff(const Phase& p);
    void GroundFall(int number);
    void NextPass(const Phase& p);
};
