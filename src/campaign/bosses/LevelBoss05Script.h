#pragma once
// Cactus Hector, the boss of level 25. It leaps out of the floor, drops four pellets, and then
// wanders between the nine points of a 3 x 3 grid carrying eight cubes of four colours on its
// back, one of them shown at a time. Every filled cube makes it angry: it grows, shakes, chases
// the character for 12 s, calms down and shows its next cube. Each anger cycle leaves it 0.2
// faster than before.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/physics/NavAgent.h"

class LevelBoss05Script : public engine::Behaviour<LevelBoss05Script> {
public:
    static const engine::MethodTable<LevelBoss05Script>& methods();
    // The live boss of the scene; the level decider's hook reaches it through this.
    static engine::Singleton<LevelBoss05Script> instance;

    using Object = engine::Ref<engine::GameObject>;
    // The boss's children by index.
    static constexpr int kHead = 0;
    static constexpr int kSpinner = 1;
    static constexpr int kWaypoints = 9;
    static constexpr int kCarriedCubes = 8;
    // The carried cubes in the order they are made: blue, red, yellow, green, then the same
    // four again (`localcubeBlue1` ... `localcubeGreen2`).
    enum CarriedCube { kBlue1, kRed1, kYellow1, kGreen1, kBlue2, kRed2, kYellow2, kGreen2 };
    // An anger cycle: 2.2 s to grow, 12 s of chase, 2.2 s to calm down.
    static constexpr float kGrowTime = 2.2f;
    static constexpr float kChaseTime = 12;
    static constexpr float kCalmTime = 2.2f;
    static constexpr float kAngrySpeedUp = 1.5f;
    static constexpr float kCalmSlowDown = -1.3f;
    // Reaching a waypoint: the boss's position within this distance of it.
    static constexpr float kReached = 0.1f;

    engine::Ref<engine::NavAgent> agent;
    // Templates.
    Object boss05;
    Object shitload;
    Object cubeRed, cubeGreen, cubeBlue, cubeYellow;
    // Their copies in the scene.
    Object localboss05;
    std::array<Object, 4> localshitload;
    std::array<Object, kCarriedCubes> localCarriedCubes;

    int waypointNumber = 0;
    int previousWaypointNumber = 0;
    // Carried cubes shown so far.
    int cubeNumber = 0;
    std::array<engine::Vec3, kWaypoints> waypoints{};
    bool goToWapoint = false;
    bool angryAtPlayer = false;

    void awake() override;
    void start() override;
    void update() override;

    // The hook's call after every fill that does not win: the anger cycle.
    void GetAngry();
    void IncreaseSpeed(float inscreaseSpeed);
    // The waypoint numbered `waypointNumber`; a number outside 1 to 8 gives waypoint 0.
    engine::Vec3 currentWaypoint() const;
    // A new waypoint, never the one drawn last.
    void GetNewWaypoint();
    // Shows the next carried cube and counts it.
    void CreateNextCube();
    // Which carried cube `CreateNextCube` shows at a count of `shown` cubes.
    static CarriedCube CubeShownAt(int shown);

    void BeginPhase1();
    void MoveBossToSideAndJump();
    void RotationOff();
    void PrepareForShit();
    void TakeAShit();
    void TakeAShit2();
    void TakeAShit3();
    void TakeAShit4();
    void MoveBackFromShit();
    void TurnAround();
    void LookAtFirstWaypoint();
    void StartRound();
    void MoveToWaypoint();
    void FollowPlayer();
    void BackToNormal();
    void NextRound();

private:
    void Drop(int k);
    void SetSpinner(bool on);
    void SetCapsule(bool on);
    // The boss grows to `scale` over 2 s while it shakes.
    void GrowShaking(float scale);
    void TurnHeadToward(engine::Vec3 target);
    static void ShowCube(engine::GameObject* cube, bool on);
};
