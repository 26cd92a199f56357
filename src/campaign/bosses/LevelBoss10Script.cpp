/*
 * Runs the fight as a chain of timed steps, where a step does its work and hands the next one to
 * invoke by name. start places the boss and resets the counters, the intro drops it and plays the
 * bite, and from then on the jumps schedule each other: spike jumps until the round's count is
 * full, then plain jumps while isBigColorPhaseOn holds. GroundsFallDown clears that flag, and the
 * next plain jump reads it and goes back to spike jumps. Both kinds share jumpAttackDuration,
 * which times the flight, the shake and the wait for the next jump.
 */
#include "campaign/bosses/LevelBoss10Script.h"

#include <string>

#include "campaign/bosses/BossFrame.h"
#include "controller/GameManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"

using engine::Tween;

engine::Singleton<LevelBoss10Script> LevelBoss10Script::instance;

namespace {

constexpr engine::Vec3 kBossStart{0, 20, 4};
constexpr float kBossHeight = 0.9f;
constexpr float kJumpPower = 3;
constexpr float kFirstJump = 2;
constexpr float kBigPhaseJump = 1.5f;
constexpr float kJumpStep = 0.2f;

constexpr engine::Vec3 kSpikesRotation{-90, 0, -90};
constexpr float kSpikesBelow = -1.5f;
constexpr float kSpikesUp = 0.665f;
constexpr float kSpikesRise = 0.2f;

// The jaw's bite: one opening, then snaps about the parent's x axis, each over 0.2 s.
struct JawTurn {
    float degrees;
    float delay;
};
// The turns add up to +90 and so undo the -90 that BitePlayer makes first, which brings the jaw
// back to its starting angle. They start 0.21 s apart and last 0.2 s, so no two overlap, and the
// first waits 1 s for that opening turn to end.
constexpr JawTurn kBite[] = {{80, 1}, {-80, 1.21f}, {80, 1.42f}, {-80, 1.63f}, {80, 1.84f}, {-80, 2.05f}, {90, 2.26f}};

// Where the grounds slide in along x, and where they are parked after a fall, in the order top,
// right, bottom, left.
constexpr float kGroundInX[] = {0.5f, 6.5f, 0.5f, -5.5f};
// The z given here is the one a ground slides in with, as MoveGroundToPos changes x only. Together
// with kGroundInX it puts each ground 6 units from (0.5, 2.5), for example the top one at (0.5,
// 8.5) and the left one at (-5.5, 2.5).
constexpr engine::Vec3 kGroundParked[] = {{45, 0, 8.5f}, {45, 0, 2.5f}, {-45, 0, -3.5f}, {-45, 0, 2.5f}};

void SetBodies(const std::array<engine::GameObject*, 4>& grounds, bool kinematic) {
    for (engine::GameObject* g : grounds) {
        if (!g) continue;
        engine::Rigidbody* body = g->getComponent<engine::Rigidbody>();
        if (!body) {
            engine::Log::once("boss10 ground without body", "LevelBoss10Script: a ground has no rigid body");
            continue;
        }
        body->setIsKinematic(kinematic);
        body->setUseGravity(!kinematic);
    }
}

}  // namespace

const engine::MethodTable<LevelBoss10Script>& LevelBoss10Script::methods() {
    using S = LevelBoss10Script;
    static const engine::MethodTable<S> t{
        {"BeginPhase1", &S::BeginPhase1},
        {"CamShake", &S::CamShake},
        {"BitePlayer", &S::BitePlayer},
        {"CameraBack", &S::CameraBack},
        {"StartRound", &S::StartRound},
        {"JumpAttackWithSpike", &S::JumpAttackWithSpike},
        {"DestroySpikes", &S::DestroySpikes},
        {"EmptyList", &S::EmptyList},
        {"MoveGroundToPos", &S::MoveGroundToPos},
        {"MoveCubeHolderBig", &S::MoveCubeHolderBig},
        {"JumpAttackNoSpike", &S::JumpAttackNoSpike},
        {"GroundsFallDown", &S::GroundsFallDown},
        {"MoveGroundsBack", &S::MoveGroundsBack},
    };
    return t;
}

void LevelBoss10Script::awake() { instance.claim(this); }

void LevelBoss10Script::start() {
    if (GameManager* gm = bosses::Controller()) gm->SwitchTimeLeftInLevelSliderOff();
    localBoss10 = bosses::Place(*this, boss10, kBossStart, {}, "boss10");
    groundSpikesList.clear();
    invoke("BeginPhase1", 1);
    isBigColorPhaseOn = false;
    spikesCounter = 0;
    phase = 0;
    jumpAttackDuration = kFirstJump;
}

engine::GameObject* LevelBoss10Script::Jaw() const {
    engine::GameObject* body = localBoss10.get();
    if (!body || body->childCount() < 1) return nullptr;
    engine::GameObject& head = body->child(0);
    return head.childCount() > 0 ? &head.child(0) : nullptr;
}

int LevelBoss10Script::TargetCell(float coordinate) {
    // 2.85 becomes 3.05 and gives 3, 2.7 becomes 2.9 and gives 2, and -1.9 becomes -2.1 and gives
    // -2.
    return static_cast<int>(coordinate < 0 ? coordinate - 0.2f : coordinate + 0.2f);
}

std::array<engine::GameObject*, 4> LevelBoss10Script::Grounds() const {
    // The order must stay that of kGroundInX and kGroundParked, which are read with the same
    // index.
    return {groundTop.get(), groundRight.get(), groundBottom.get(), groundLeft.get()};
}

// ---- the intro -----------------------------------------------------------------------------

void LevelBoss10Script::BeginPhase1() {
    bosses::BeginVideo(&CameraFollowScript::boss10Begin);
    if (engine::GameObject* boss = localBoss10.get()) Tween::moveY(*boss, kBossHeight, 1);
    // The shake starts as the 1 s drop ends. Adding up the delays of the intro, the first jump
    // comes 2 + 2.8 + 0.5 + 0.3 = 5.6 s after this method runs.
    invoke("CamShake", 1);
    invoke("BitePlayer", 2);
}

void LevelBoss10Script::CamShake() {
    if (CameraFollowScript* cam = bosses::Camera()) cam->cameraShake = true;
}

void LevelBoss10Script::BitePlayer() {
    if (engine::GameObject* jaw = Jaw()) {
        Tween::rotateAround(*jaw, {1, 0, 0}, -90, 1, true);
        for (const JawTurn& t : kBite) Tween::rotateAround(*jaw, {1, 0, 0}, t.degrees, 0.2f, true).delay(t.delay);
    } else {
        engine::Log::once("boss10 without jaw", "LevelBoss10Script: the boss has no jaw (child 0 of its child 0)");
    }
    // The last snap ends at 2.26 + 0.2 = 2.46 s, before the camera leaves. This is scheduled
    // without a jaw too, so the fight still begins.
    invoke("CameraBack", 2.8f);
}

void LevelBoss10Script::CameraBack() {
    bosses::CameraBack();
    invoke("StartRound", 0.5f);
}

void LevelBoss10Script::StartRound() {
    bosses::SetCharacterMovement(true);
    bosses::StartRound();
    invoke("JumpAttackWithSpike", 0.3f);
}

// ---- the jumps -----------------------------------------------------------------------------

std::array<int, 2> LevelBoss10Script::JumpAtCharacter() {
    const engine::Vec3 c = bosses::CharacterPosition();
    // The target is fixed as the jump starts, so a character who moves on during the flight can
    // get clear of it.
    const std::array<int, 2> cell{TargetCell(c.x), TargetCell(c.z)};
    if (engine::GameObject* boss = localBoss10.get()) {
        const float y = boss->transform().position().y;
        Tween::jump(*boss, {static_cast<float>(cell[0]), y, static_cast<float>(cell[1])}, kJumpPower, 1,
                    jumpAttackDuration);
    }
    invoke("CamShake", jumpAttackDuration);
    return cell;
}

void LevelBoss10Script::JumpAttackWithSpike() {
    const std::array<int, 2> cell = JumpAtCharacter();
    // Has to run before the duration is shortened below: the spikes wait jumpAttackDuration before
    // they rise, which must be the flight time of the jump just started.
    InstantiateGroundSpikes(cell[0], cell[1]);
    if (++spikesCounter >= kJumpsPerSpikeRound) {
        spikesCounter = 0;
        // The spike jumps stop here. Counted from this jump, the grounds slide in at 2 s, the
        // spikes sink at 3 s, the holder comes at 4 s, the list is emptied at 5 s and the plain
        // jumps start at 7 s, so the old spikes are forgotten before new ones are added.
        invoke("DestroySpikes", 3);
        invoke("MoveGroundToPos", 2);
        ++phase;
        return;
    }
    invoke("JumpAttackWithSpike", jumpAttackDuration + 0.5f);
    // A spike round after a big colour phase starts from 1.5 and goes to 1.3, 1.1 and 0.9, where
    // it stays because 0.9 is not above 1.
    if (jumpAttackDuration > 1) jumpAttackDuration -= kJumpStep;
}

void LevelBoss10Script::InstantiateGroundSpikes(int posX, int posZ) {
    Object spikes =
        bosses::Place(*this, groundSpikes, {static_cast<float>(posX), kSpikesBelow, static_cast<float>(posZ)},
                      kSpikesRotation, "groundSpikes");
    if (!spikes) return;
    groundSpikesList.push_back(spikes);
    Tween::moveY(*spikes, kSpikesUp, kSpikesRise).delay(jumpAttackDuration);
}

void LevelBoss10Script::DestroySpikes() {
    for (const Object& spikes : groundSpikesList) {
        if (engine::GameObject* g = spikes.get()) Tween::moveY(*g, -0.5f, 0.25f);
        // The 0.3 s leave time for the 0.25 s sinking to finish first.
        bosses::Remove(spikes, 0.3f);
        engine::Log::info("LevelBoss10Script: spike blocks " + std::to_string(groundSpikesList.size()));
    }
    invoke("EmptyList", 2);
}

void LevelBoss10Script::EmptyList() {
    groundSpikesList.clear();
    engine::Log::info("LevelBoss10Script: spike blocks " + std::to_string(groundSpikesList.size()));
}

void LevelBoss10Script::JumpAttackNoSpike() {
    JumpAtCharacter();
    // The flag is read once per jump, so a change takes effect only at the next plain jump. At 1.5
    // s a flight, plain jumps start 2.2 s apart, and the first spike jump follows after 2.5 s.
    if (isBigColorPhaseOn)
        invoke("JumpAttackNoSpike", jumpAttackDuration + 0.7f);
    else
        invoke("JumpAttackWithSpike", jumpAttackDuration + 1);
}

// ---- the grounds and the big holders -------------------------------------------------------

void LevelBoss10Script::MoveGroundToPos() {
    const auto grounds = Grounds();
    for (size_t i = 0; i < grounds.size(); ++i)
        if (grounds[i]) Tween::moveX(*grounds[i], kGroundInX[i], 2);
    invoke("MoveCubeHolderBig", 2);
}

void LevelBoss10Script::MoveCubeHolderBig() {
    jumpAttackDuration = kBigPhaseJump;
    isBigColorPhaseOn = true;
    // Scheduled before the holder is looked up, so the boss goes on jumping when there is none.
    invoke("JumpAttackNoSpike", 3);
    // phase has already been raised for the round just ended: 1 after the first, 2 after the
    // second. Any other value uses the first holder.
    const bool second = phase == 2;
    engine::GameObject* holder = (second ? cubeHolderBig02 : cubeHolderBig01).get();
    if (!holder) {
        engine::Log::once("boss10 without big holder", "LevelBoss10Script: a big cube holder is missing");
        return;
    }
    holder->setActive(true);
    Tween::moveX(*holder, second ? -13 : 14, 1);
    // Waits 1.1 s so that the quick 1 s move is over before the slow one takes hold of x.
    Tween::moveX(*holder, second ? 1 : 0, 15).delay(1.1f);
}

void LevelBoss10Script::ActivatePlates(const Object& holder, const Object& plates) {
    if (engine::GameObject* h = holder.get()) h->setActive(false);
    if (engine::GameObject* p = plates.get()) {
        p->setActive(true);
        Tween::moveY(*p, 0, 1);
    }
}

void LevelBoss10Script::ActivateWhitePlateHolder01() { ActivatePlates(cubeHolderBig01, whitePlateHolder01); }

void LevelBoss10Script::ActivateWhitePlateHolder02() { ActivatePlates(cubeHolderBig02, whitePlateHolder02); }

void LevelBoss10Script::GroundsShake() {
    for (engine::GameObject* g : Grounds())
        if (g) Tween::shakePosition(*g, 4, 0.12f, 8, 30, false, false);
    // The shake lasts 4 s, so it has let go of the positions before physics takes them over.
    invoke("GroundsFallDown", 4.1f);
    if (engine::GameObject* p = whitePlateHolder01.get()) p->setActive(false);
}

void LevelBoss10Script::GroundsFallDown() {
    SetBodies(Grounds(), false);
    isBigColorPhaseOn = false;
    invoke("MoveGroundsBack", 4);
}

void LevelBoss10Script::MoveGroundsBack() {
    const auto grounds = Grounds();
    // Made kinematic again before being parked, so that gravity does not pull the grounds off
    // their places.
    SetBodies(grounds, true);
    for (size_t i = 0; i < grounds.size(); ++i)
        if (grounds[i])
            grounds[i]->transform().setPositionAndRotation(kGroundParked[i], engine::Quat::euler({0, 0, 0}));
}
