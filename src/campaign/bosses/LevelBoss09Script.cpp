/*
 * Runs the plane through two mechanisms: named steps that schedule one another with `invoke`, and
 * per-frame movement in `update` that acts only while one of four flags is set. Both phases share
 * the flight and pass code, which takes its numbers and step names from a `Phase` record. A flight
 * ends by scheduling its passes; a pass chains timed steps down to `NextAttack1` or `NextAttack2`,
 * which read the cube count and either start another pass or end the phase. Flights and passes
 * share two counters, so they must be reset at each changeover.
 */
#include "campaign/bosses/LevelBoss09Script.h"

#include "campaign/bosses/BossFrame.h"
#include "campaign/obstacles/ObstacleMotion.h"
#include "controller/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"

using engine::Tween;
using engine::Vec3;

engine::Singleton<LevelBoss09Script> LevelBoss09Script::instance;

// What differs between the two phases: the flight, the passes and their timings.
struct LevelBoss09Script::Phase {
    // The flight.
    Vec3 target;
    float speed;
    // In ascending order, because the flight waits for them one after another. All lie below
    // `liftPoint`, which is not looked at until the ninth cube has dropped.
    std::array<float, 9> drops;  // a cube drops once the plane's z is past each
    float liftPoint;
    // A pointer to member, so that one static table can name `lift1` or `lift2` and still be
    // resolved on the boss that is running.
    Object LevelBoss09Script::*lift;
    Vec3 liftEnd;
    Object LevelBoss09Script::*helper;
    // Like the other step names here, this is handed to `invoke`, so it has to match a name in
    // `methods()`.
    const char* helperOff;
    // Has to lie beyond `liftPoint` and short of `target.z`, as the plane heads for the target and
    // the test is a strict greater-than: phase 1 ends at 119.5 on the way to 125.
    float endPoint;
    const char* passStart;
    // The passes.
    float z;                        // the plane crosses at this z; holders and propellers start there
    // Added to the pass number to index both the templates and the step names: pass 3 of phase 2
    // uses 9 + 3 = 12, which is holder 13.
    int firstHolder;                // holder template of pass 0, 0-based
    std::array<float, 9> restTime;  // how long each holder slides back; it rests at restZ + pass
    float restZ;
    const char* propellersDown;
    const char* prepare;
    float aimTime;
    float smallEndZ;
    const char* attack;
    float attackDelay;
    float sweepEndZ;
    float sweepTime;
    // Counted from the start of the sweep and shorter than `sweepTime` in both phases (6 against
    // 8, 5.5 against 7), so the big propeller goes before its sweep is complete.
    float bigRemoval;
    const char* passEnd;
    // Together with `attackDelay` this must outlast the 4.1 seconds the small propellers live
    // after `PrepareAttack`, since the next pass reuses their slots: 1 + 5 in phase 1, 0.8 + 4.5
    // in phase 2.
    float passEndDelay;
};

namespace {

// `CubeOfColour` returns a reference, so its "no cube" answer needs an object that outlives the
// call; the function-local static provides it.
const LevelBoss09Script::Object& Nothing() {
    static const LevelBoss09Script::Object none;
    return none;
}

// The names of the holder steps, by holder number 1 to 18.
constexpr const char* kDownSteps[18] = {
    "MoveCubeHolder1Down",  "MoveCubeHolder2Down",  "MoveCubeHolder3Down",  "MoveCubeHolder4Down",
    "MoveCubeHolder5Down",  "MoveCubeHolder6Down",  "MoveCubeHolder7Down",  "MoveCubeHolder8Down",
    "MoveCubeHolder9Down",  "MoveCubeHolder10Down", "MoveCubeHolder11Down", "MoveCubeHolder12Down",
    "MoveCubeHolder13Down", "MoveCubeHolder14Down", "MoveCubeHolder15Down", "MoveCubeHolder16Down",
    "MoveCubeHolder17Down", "MoveCubeHolder18Down",
};
// Entry n - 1 belongs to holder n, as in `kDownSteps`, so holder 13 is at index 12.
constexpr const char* kBackwardsSteps[18] = {
    "MoveCubeHolder1Backwards",  "MoveCubeHolder2Backwards",  "MoveCubeHolder3Backwards",  "MoveCubeHolder4Backwards",
    "MoveCubeHolder5Backwards",  "MoveCubeHolder6Backwards",  "MoveCubeHolder7Backwards",  "MoveCubeHolder8Backwards",
    "MoveCubeHolder9Backwards",  "MoveCubeHolder10Backwards", "MoveCubeHolder11Backwards", "MoveCubeHolder12Backwards",
    "MoveCubeHolder13Backwards", "MoveCubeHolder14Backwards", "MoveCubeHolder15Backwards", "MoveCubeHolder16Backwards",
    "MoveCubeHolder17Backwards", "MoveCubeHolder18Backwards",
};
constexpr const char* kFallSteps[5] = {"Ground1FallDown", "Ground2FallDown", "Ground3FallDown", "Ground4FallDown",
                                       "Ground5FallDown"};

// A pass runs from `kPassStartX` down to here: 35 units at speed 4, about 8.75 seconds.
constexpr float kPassX = -20;
constexpr float kPassSpeed = 4;
constexpr float kPassStartX = 15;
constexpr float kPassY = 3.5f;

// Gives -1 without a controller. That equals neither the collapse count nor 0, so a missing
// controller can never end a phase.
int CubesLeft() {
    GameManager* gm = bosses::Controller();
    return gm ? gm->cubeNumberTillWin : -1;
}

void SetBoxCollider(engine::GameObject* g, bool on) {
    if (!g) return;
    if (auto* box = g->getComponent<engine::BoxCollider>()) box->setEnabled(on);
}

}  // namespace

const LevelBoss09Script::Phase& LevelBoss09Script::CurrentPhase(bool second) const {
    using S = LevelBoss09Script;
    // Filled by position, so a field added to or moved in `Phase` needs the same change in both
    // rows. Being static, the rows outlive every call that is handed a reference to them.
    static const Phase kPhases[2] = {
        {{0, 1.5f, 125},
         4,
         {20, 30, 40, 50, 60, 69, 79, 89, 97},
         113,
         &S::lift1,
         {-1, 0, 97},
         &S::ground1LiftHelper,
         "Ground1LiftHelperOff",
         119.5f,
         "AttackPhase1",
         106,
         0,
         {6.5f, 6, 5.5f, 5, 4.5f, 4, 3.5f, 3, 2},
         97,
         "MovePropelleronly1Down",
         "PropellerPrepareAttack1",
         0.7f,
         120,
         "PropellerAttack1",
         1,
         85,
         8,
         6,
         "NextAttack1",
         5},
        {{-6, 1.5f, 230},
         4.5f,
         {123, 133, 143, 153, 163, 173, 183, 193, 201},
         218,
         &S::lift2,
         {-5, 0, 201},
         &S::ground2LiftHelper,
         "Ground2LiftHelperOff",
         224.5f,
         "AttackPhase2",
         210,
         9,
         {5.5f, 5, 4.5f, 4, 3.5f, 3, 2.5f, 2, 1.5f},
         201,
         "MovePropelleronly2Down",
         "PropellerPrepareAttack2",
         0.5f,
         225,
         "PropellerAttack2",
         0.8f,
         191,
         7,
         5.5f,
         "NextAttack2",
         4.5f},
    };
    return kPhases[second ? 1 : 0];
}

const engine::MethodTable<LevelBoss09Script>& LevelBoss09Script::methods() {
    using S = LevelBoss09Script;
    // The names `invoke` is given in this class. A step takes no argument, which is why the
    // numbered steps are template instances: the holder or ground number is built into the
    // function.
    static const engine::MethodTable<S> t{
        {"BeginPhase1", &S::BeginPhase1},
        {"FlyAway", &S::FlyAway},
        {"FlyBack", &S::FlyBack},
        {"CameraBack", &S::CameraBack},
        {"HeroJump", &S::HeroJump},
        {"StartRound1", &S::StartRound1},
        {"Ground1LiftHelperOff", &S::Ground1LiftHelperOff},
        {"Ground2LiftHelperOff", &S::Ground2LiftHelperOff},
        {"AttackPhase1", &S::AttackPhase1},
        {"AttackPhase2", &S::AttackPhase2},
        {"MoveCubeHolder1Down", &S::MoveCubeHolderDown<1>},
        {"MoveCubeHolder2Down", &S::MoveCubeHolderDown<2>},
        {"MoveCubeHolder3Down", &S::MoveCubeHolderDown<3>},
        {"MoveCubeHolder4Down", &S::MoveCubeHolderDown<4>},
        {"MoveCubeHolder5Down", &S::MoveCubeHolderDown<5>},
        {"MoveCubeHolder6Down", &S::MoveCubeHolderDown<6>},
        {"MoveCubeHolder7Down", &S::MoveCubeHolderDown<7>},
        {"MoveCubeHolder8Down", &S::MoveCubeHolderDown<8>},
        {"MoveCubeHolder9Down", &S::MoveCubeHolderDown<9>},
        {"MoveCubeHolder10Down", &S::MoveCubeHolderDown<10>},
        {"MoveCubeHolder11Down", &S::MoveCubeHolderDown<11>},
        {"MoveCubeHolder12Down", &S::MoveCubeHolderDown<12>},
        {"MoveCubeHolder13Down", &S::MoveCubeHolderDown<13>},
        {"MoveCubeHolder14Down", &S::MoveCubeHolderDown<14>},
        {"MoveCubeHolder15Down", &S::MoveCubeHolderDown<15>},
        {"MoveCubeHolder16Down", &S::MoveCubeHolderDown<16>},
        {"MoveCubeHolder17Down", &S::MoveCubeHolderDown<17>},
        {"MoveCubeHolder18Down", &S::MoveCubeHolderDown<18>},
        {"MoveCubeHolder1Backwards", &S::MoveCubeHolderBackwards<1>},
        {"MoveCubeHolder2Backwards", &S::MoveCubeHolderBackwards<2>},
        {"MoveCubeHolder3Backwards", &S::MoveCubeHolderBackwards<3>},
        {"MoveCubeHolder4Backwards", &S::MoveCubeHolderBackwards<4>},
        {"MoveCubeHolder5Backwards", &S::MoveCubeHolderBackwards<5>},
        {"MoveCubeHolder6Backwards", &S::MoveCubeHolderBackwards<6>},
        {"MoveCubeHolder7Backwards", &S::MoveCubeHolderBackwards<7>},
        {"MoveCubeHolder8Backwards", &S::MoveCubeHolderBackwards<8>},
        {"MoveCubeHolder9Backwards", &S::MoveCubeHolderBackwards<9>},
        {"MoveCubeHolder10Backwards", &S::MoveCubeHolderBackwards<10>},
        {"MoveCubeHolder11Backwards", &S::MoveCubeHolderBackwards<11>},
        {"MoveCubeHolder12Backwards", &S::MoveCubeHolderBackwards<12>},
        {"MoveCubeHolder13Backwards", &S::MoveCubeHolderBackwards<13>},
        {"MoveCubeHolder14Backwards", &S::MoveCubeHolderBackwards<14>},
        {"MoveCubeHolder15Backwards", &S::MoveCubeHolderBackwards<15>},
        {"MoveCubeHolder16Backwards", &S::MoveCubeHolderBackwards<16>},
        {"MoveCubeHolder17Backwards", &S::MoveCubeHolderBackwards<17>},
        {"MoveCubeHolder18Backwards", &S::MoveCubeHolderBackwards<18>},
        {"MovePropelleronly1Down", &S::MovePropelleronly1Down},
        {"MovePropelleronly2Down", &S::MovePropelleronly2Down},
        {"PropellerPrepareAttack1", &S::PropellerPrepareAttack1},
        {"PropellerPrepareAttack2", &S::PropellerPrepareAttack2},
        {"PropellerAttack1", &S::PropellerAttack1},
        {"PropellerAttack2", &S::PropellerAttack2},
        {"NextAttack1", &S::NextAttack1},
        {"NextAttack2", &S::NextAttack2},
        {"ActivateWaitGround", &S::ActivateWaitGround},
        {"Ground1FallDown", &S::GroundFallDown<1>},
        {"Ground2FallDown", &S::GroundFallDown<2>},
        {"Ground3FallDown", &S::GroundFallDown<3>},
        {"Ground4FallDown", &S::GroundFallDown<4>},
        {"Ground5FallDown", &S::GroundFallDown<5>},
        {"PrepareBeginPhase2", &S::PrepareBeginPhase2},
        {"JumpLeft", &S::JumpLeft},
        {"BeginPhase2", &S::BeginPhase2},
    };
    return t;
}

void LevelBoss09Script::awake() { instance.claim(this); }

void LevelBoss09Script::start() {
    if (GameManager* gm = bosses::Controller()) gm->SwitchTimeLeftInLevelSliderOff();
    localboss09 = bosses::Place(*this, boss09, {0, 20, 40}, {}, "boss09");
    invoke("BeginPhase1", 1);
    phase1FlightToBigGround1 = false;
    phase2FlightToBigGround2 = false;
    attackNow1 = false;
    attackNow2 = false;
    phase1FlightToBigGround1Counter = 0;
    activeChildrenCounter = 0;
    previousRandomColorCube = 0;
}

void LevelBoss09Script::update() { Step(engine::Time::deltaTime()); }

// At most one flight and one pass run per frame. A flight clears its flag before the pass flag is
// set a second later, so the two blocks do not move the plane in the same frame.
void LevelBoss09Script::Step(float dt) {
    if (phase1FlightToBigGround1)
        FlightStep(CurrentPhase(false), dt, phase1FlightToBigGround1);
    else if (phase2FlightToBigGround2)
        FlightStep(CurrentPhase(true), dt, phase2FlightToBigGround2);
    if (attackNow1)
        PassStep(CurrentPhase(false), dt);
    else if (attackNow2)
        PassStep(CurrentPhase(true), dt);
}

// ---- the intro -----------------------------------------------------------------------------

void LevelBoss09Script::BeginPhase1() {
    bosses::BeginVideo(&CameraFollowScript::boss09Begin);
    if (engine::GameObject* plane = localboss09.get()) Tween::move(*plane, {0, 0.9f, 5}, 2.5f);
    invoke("FlyAway", 2);
}

void LevelBoss09Script::FlyAway() {
    if (engine::GameObject* plane = localboss09.get()) {
        // The approach lasts 2.5 seconds but this step comes after 2, so the running tween is
        // stopped before a new one takes over the position.
        Tween::kill(*plane);
        Tween::move(*plane, {0, 8, -10}, 3);
        Tween::rotateBy(*plane, {50, 0, 0}, 3);
    }
    invoke("FlyBack", 2.5f);
}

void LevelBoss09Script::FlyBack() {
    if (engine::GameObject* plane = localboss09.get()) {
        // Again cuts in early, 2.5 seconds into tweens of 3 seconds, so both the climb and the
        // pitch are stopped before the plane is turned round.
        Tween::kill(*plane);
        // The quaternion's x component, as a number of degrees: the turn this gives is the one
        // the plane is known by.
        const float q = plane->transform().rotation().x;
        Tween::rotateBy(*plane, {-50 - q, 180, 0}, 0.1f);
        // The delay lets the 0.1 second turn finish before the plane starts its way back.
        Tween::move(*plane, {0, 1.5f, 9}, 2.5f).delay(0.2f);
    }
    invoke("CameraBack", 2);
}

void LevelBoss09Script::CameraBack() {
    bosses::CameraBack();
    invoke("HeroJump", 0.25f);
    invoke("StartRound1", 0.5f);
}

void LevelBoss09Script::HeroJump() {
    if (GameManager* gm = bosses::Controller()) {
        gm->PlayerLevelJumpForwardPlusEnable();
        gm->SwitchUIOnAfterBossVideo();
        gm->StartLevelButton_isClicked();
    }
}

void LevelBoss09Script::StartRound1() { phase1FlightToBigGround1 = true; }

// ---- the flights ---------------------------------------------------------------------------

void LevelBoss09Script::FlightStep(const Phase& p, float dt, bool& flag) {
    // `flag` is the phase's own flight flag, cleared here when the flight is over. The counter
    // goes through 0 to 8 for the drops, 9 for the lift and 10 for the end, advancing by one per
    // frame at most; a long frame that passes two marks is caught up on the next. Without a plane
    // the flight stands still.
    engine::GameObject* plane = localboss09.get();
    if (!plane) return;
    obstacles::MoveTowards(plane->transform(), p.target, dt * p.speed);
    const float z = plane->transform().position().z;
    int& step = phase1FlightToBigGround1Counter;
    if (step < 9) {
        if (z > p.drops[static_cast<size_t>(step)]) {
            DropFlightToGroundCube();
            ++step;
        }
    } else if (step == 9) {
        if (z > p.liftPoint) {
            // Detached before the lift moves, so that the character is not carried along as a
            // child of it.
            if (engine::GameObject* character = bosses::Character()) character->setParent(nullptr, true);
            step = 10;
            engine::GameObject* lift = (this->*p.lift).get();
            SetBoxCollider(lift, false);
            if (lift) Tween::move(*lift, p.liftEnd, 2);
            if (engine::GameObject* helper = (this->*p.helper).get()) helper->setActive(true);
            // Just after the lift's 2 second move, so the helper stays active for the whole of it.
            invoke(p.helperOff, 2.1f);
        }
    } else if (z > p.endPoint) {
        // From here the counter means the pass number, so it must be back at 0 before the first
        // pass reads it.
        step = 0;
        flag = false;
        // Puts the plane at the start of the crossing, turned to fly sideways over the ground.
        // With the flag cleared nothing moves it until the pass step begins one second later.
        plane->transform().setPositionAndRotation({kPassStartX, kPassY, p.z}, engine::Quat::euler({0, 90, 0}));
        if (engine::GameObject* lift = (this->*p.lift).get()) lift->setActive(false);
        invoke(p.passStart, 1);
    }
}

void LevelBoss09Script::LiftHelperOff(const Phase& p) {
    if (engine::GameObject* lift = (this->*p.lift).get()) Tween::moveY(*lift, -2, 0.1f);
    if (engine::GameObject* helper = (this->*p.helper).get()) helper->setActive(false);
}

void LevelBoss09Script::Ground1LiftHelperOff() { LiftHelperOff(CurrentPhase(false)); }
void LevelBoss09Script::Ground2LiftHelperOff() { LiftHelperOff(CurrentPhase(true)); }

const LevelBoss09Script::Object& LevelBoss09Script::CubeOfColour(int colour) const {
    switch (colour) {
        case 1: return orangeCube;
        case 2: return yellowCube;
        case 3: return violetCube;
        case 4: return greenCube;
        case 5: return blueCube;
        // An unknown number yields an empty reference rather than some default cube.
        default: return Nothing();
    }
}

void LevelBoss09Script::DropFlightToGroundCube() {
    // Draws 1 to 5, as the upper bound is left out, and draws again while the colour repeats.
    // After a green cube (4) the next may be 1, 2, 3 or 5, so two neighbouring cubes never share a
    // colour.
    int colour = engine::Random::range(1, 6);
    while (colour == previousRandomColorCube) colour = engine::Random::range(1, 6);
    previousRandomColorCube = colour;
    engine::GameObject* plane = localboss09.get();
    if (!plane) return;
    const Vec3 at = plane->transform().position();
    bosses::Place(*this, CubeOfColour(colour), {at.x, 1, at.z}, {}, "a dropped cube");
}

// ---- the passes ----------------------------------------------------------------------------

void LevelBoss09Script::AttackPhase1() {
    // Only the step within the pass is reset here; the pass number was already set to 0 at the end
    // of the flight.
    activeChildrenCounter = 0;
    attackNow1 = true;
}

void LevelBoss09Script::AttackPhase2() {
    activeChildrenCounter = 0;
    attackNow2 = true;
}

// Moves the plane and lets its x trigger the steps of the pass. In phase 1 the last trigger, x
// below -4.5, comes after about 4.9 seconds; the steps scheduled from there add 0.5 + 0.5 + 1 + 5,
// so a pass takes about 11.9 seconds. The crossing itself is over by then, and the plane waits at
// the far end.
void LevelBoss09Script::PassStep(const Phase& p, float dt) {
    engine::GameObject* plane = localboss09.get();
    if (!plane) return;
    obstacles::MoveTowards(plane->transform(), {kPassX, kPassY, p.z}, dt * kPassSpeed);
    const float x = plane->transform().position().x;
    if (phase1FlightToBigGround1Counter < kHolderPasses)
        HolderPassStep(p, x);
    else
        PropellerPassStep(p, x);
}

// Step 0 places the holder once the plane is past x 0. Steps 1 to 5 each wake one cube as the
// plane passes -0.5, -1.5, -2.5, -3.5 and -4.5, and hang a small propeller over it. Step 6 means
// done, which keeps the next step from being scheduled twice.
void LevelBoss09Script::HolderPassStep(const Phase& p, float x) {
    const int pass = phase1FlightToBigGround1Counter;
    Object& slot = localcolorCubeHolder[static_cast<size_t>(pass)];
    int& step = activeChildrenCounter;
    if (step == 0) {
        if (x < 0) {
            slot = bosses::Place(*this, colorCubeHolder[static_cast<size_t>(p.firstHolder + pass)], {-3, 1.5f, p.z}, {},
                                 "a cube holder");
            step = 1;
        }
        return;
    }
    if (step > 5 || !(x < 0.5f - static_cast<float>(step))) return;
    const int child = step - 1;
    ++step;
    engine::GameObject* holder = slot.get();
    // A missing holder or child only skips its cube. The step has already advanced, so the pass
    // still reaches its end.
    if (holder && holder->childCount() > child) {
        engine::GameObject& cube = holder->child(child);
        cube.setActive(true);
        const Vec3 c = cube.transform().position();
        Object& prop = localpropellerAttack[static_cast<size_t>(child)];
        prop = bosses::Place(*this, propellerAttack, {c.x, 2.5f, c.z}, {90, 0, 0}, "propellerAttack");
        // As a child of the holder the propeller comes down with it in `HolderDown`, without a
        // tween of its own.
        if (engine::GameObject* g = prop.get()) g->setParent(holder, true);
    }
    if (step == 6) invoke(kDownSteps[p.firstHolder + pass], 0.5f);
}

// The counterpart for passes without a holder, triggered at the same x values but counting from 0.
// Propeller k appears at x -1 - k, so the five stand at -1 to -5, and they stay unparented.
void LevelBoss09Script::PropellerPassStep(const Phase& p, float x) {
    int& step = activeChildrenCounter;
    if (step > 4 || !(x < -0.5f - static_cast<float>(step))) return;
    const int k = step;
    ++step;
    localpropellerAttack[static_cast<size_t>(k)] = bosses::Place(
        *this, propellerAttack, {-1.0f - static_cast<float>(k), 2.5f, p.z}, {90, 0, 0}, "propellerAttack");
    if (step == 5) invoke(p.propellersDown, 0.5f);
}

// Holder numbers run through both phases while the slots hold one phase only. Number 13 is above
// 9, so it belongs to phase 2, and (13 - 1) % 9 gives slot 3.
void LevelBoss09Script::HolderDown(int number) {
    const Phase& p = CurrentPhase(number > 9);
    const int slot = (number - 1) % 9;
    if (engine::GameObject* holder = localcolorCubeHolder[static_cast<size_t>(slot)].get())
        Tween::moveY(*holder, 0, 0.5f);
    invoke(p.prepare, 0.5f);
    // Later than the attack preparation at 0.5 seconds, which detaches the propellers. Otherwise
    // the holder would drag them along as it slides back.
    invoke(kBackwardsSteps[number - 1], 1.2f);
}

// Lines the holders up one unit apart, nearer to the plane's lane with each pass. In phase 1 they
// start at z 106: the first slides to 97 in 6.5 seconds, the ninth only to 105 in 2 seconds.
void LevelBoss09Script::HolderBackwards(int number) {
    const Phase& p = CurrentPhase(number > 9);
    const int slot = (number - 1) % 9;
    if (engine::GameObject* holder = localcolorCubeHolder[static_cast<size_t>(slot)].get())
        Tween::moveZ(*holder, p.restZ + static_cast<float>(slot), p.restTime[static_cast<size_t>(slot)]);
}

void LevelBoss09Script::PropellersDown(const Phase& p) {
    for (const Object& prop : localpropellerAttack)
        if (engine::GameObject* g = prop.get()) Tween::moveY(*g, 1.5f, 0.5f);
    invoke(p.prepare, 0.5f);
}

void LevelBoss09Script::MovePropelleronly1Down() { PropellersDown(CurrentPhase(false)); }
void LevelBoss09Script::MovePropelleronly2Down() { PropellersDown(CurrentPhase(true)); }

void LevelBoss09Script::PrepareAttack(const Phase& p) {
    propellerBigAttacker = bosses::Place(*this, propellerAttack, {-3, 1, p.z}, {90, 0, 0}, "propellerAttack");
    if (engine::GameObject* big = propellerBigAttacker.get()) {
        // Read from the fresh copy, so the growth is three times the template's own size whatever
        // that is.
        const Vec3 s = big->transform().localScale();
        Tween::scaleX(*big, 3 * s.x, p.aimTime);
        Tween::scaleY(*big, 3 * s.y, p.aimTime);
        // The character's x now: the propeller does not follow it afterwards.
        Tween::moveX(*big, bosses::CharacterPosition().x, p.aimTime);
    }
    for (const Object& prop : localpropellerAttack) {
        engine::GameObject* g = prop.get();
        if (!g) continue;
        // Also needed for the move itself: the small propellers leave in the opposite z direction
        // to the holder they hung on.
        g->setParent(nullptr, true);
        Tween::moveZ(*g, p.smallEndZ, 4);
        // Slightly longer than the 4 second move, so that each propeller completes it before it is
        // removed.
        bosses::Remove(prop, 4.1f);
    }
    invoke(p.attack, p.attackDelay);
}

void LevelBoss09Script::PropellerPrepareAttack1() { PrepareAttack(CurrentPhase(false)); }
void LevelBoss09Script::PropellerPrepareAttack2() { PrepareAttack(CurrentPhase(true)); }

void LevelBoss09Script::Attack(const Phase& p) {
    if (engine::GameObject* big = propellerBigAttacker.get()) Tween::moveZ(*big, p.sweepEndZ, p.sweepTime);
    bosses::Remove(propellerBigAttacker, p.bigRemoval);
    invoke(p.passEnd, p.passEndDelay);
}

void LevelBoss09Script::PropellerAttack1() { Attack(CurrentPhase(false)); }
void LevelBoss09Script::PropellerAttack2() { Attack(CurrentPhase(true)); }

// Starts the crossing over with the next pass number. The number is not capped: from
// `kHolderPasses` on it simply keeps selecting the propeller passes.
void LevelBoss09Script::NextPass(const Phase& p) {
    if (engine::GameObject* plane = localboss09.get()) plane->transform().setPosition({kPassStartX, kPassY, p.z});
    ++phase1FlightToBigGround1Counter;
    activeChildrenCounter = 0;
}

void LevelBoss09Script::NextAttack1() {
    // The count is read only here, at the end of a pass, and must match exactly: with 47 or 45
    // cubes left another pass follows.
    if (CubesLeft() != kCollapseCount) {
        NextPass(CurrentPhase(false));
        return;
    }
    // Stops the per-frame movement first, because the collapse places and moves the plane itself.
    attackNow1 = false;
    for (size_t i = 0; i < ground.size(); ++i) {
        if (engine::GameObject* g = ground[i].get())
            Tween::shakePosition(*g, 4, 0.1f, 5, 30, false, false).delay(0.5f * static_cast<float>(i));
        // Keeps the stagger of the shakes, so each ground falls 4 seconds after its own shake
        // began: the first at 4 seconds, the fifth at 6.
        invoke(kFallSteps[i], 4 + 0.5f * static_cast<float>(i));
    }
    // Two seconds before the first ground falls, so the waiting place is there in time.
    invoke("ActivateWaitGround", 2);
}

void LevelBoss09Script::NextAttack2() {
    if (CubesLeft() != 0) {
        NextPass(CurrentPhase(true));
        return;
    }
    // No further step is scheduled and no flag is left on, so the plane's script ends here.
    attackNow2 = false;
}

// ---- the collapse --------------------------------------------------------------------------

void LevelBoss09Script::ActivateWaitGround() {
    if (engine::GameObject* g = waitPosAfterP1.get()) g->setActive(true);
}

// Hands the ground over to physics, then removes it after 4 seconds. Grounds 1 and 5 also cue the
// plane; if it is gone the method returns early and the second phase is never scheduled.
void LevelBoss09Script::GroundFall(int number) {
    const Object& g = ground[static_cast<size_t>(number - 1)];
    if (engine::GameObject* obj = g.get())
        if (auto* body = obj->getComponent<engine::Rigidbody>()) {
            body->setIsKinematic(false);
            body->setUseGravity(true);
        }
    bosses::Remove(g, 4);
    engine::GameObject* plane = localboss09.get();
    if (!plane) return;
    if (number == 1) plane->transform().setPositionAndRotation({-6, 8, 87}, engine::Quat::euler({0, 180, 0}));
    if (number == 5) {
        // Lasts as long as the two steps that follow, 2 seconds to `PrepareBeginPhase2` and 2 more
        // to `BeginPhase2`, so the second flight takes over at z 113, ahead of its first drop at
        // 123.
        Tween::move(*plane, {-6, 1.5f, 113}, 4);
        invoke("PrepareBeginPhase2", 2);
    }
}

void LevelBoss09Script::PrepareBeginPhase2() {
    // Clears away the holders of phase 1 before phase 2 fills the same nine slots.
    for (Object& holder : localcolorCubeHolder) bosses::Remove(holder);
    bosses::SetCharacterMovement(false);
    if (GameManager* gm = bosses::Controller()) gm->SwitchUIOffForBossVideo();
    // Switched on 1.5 seconds before the character's hop and 2 seconds before the flight.
    if (engine::GameObject* lift = lift2.get()) lift->setActive(true);
    invoke("JumpLeft", 1.5f);
    invoke("BeginPhase2", 2);
}

void LevelBoss09Script::JumpLeft() {
    // Despite its name the step hops forward, along +z.
    if (GameManager* gm = bosses::Controller()) gm->PlayerLevelJumpForwardPlusEnable();
}

void LevelBoss09Script::BeginPhase2() {
    phase2FlightToBigGround2 = true;
    // Still holds the last pass number of phase 1. Without the reset the flight would begin in the
    // middle of its steps, or past them.
    phase1FlightToBigGround1Counter = 0;
    if (GameManager* gm = bosses::Controller()) gm->SwitchUIOnAfterBossVideo();
}
