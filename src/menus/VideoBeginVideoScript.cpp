/*
 * Plays the opening cinematic as a timed chain in which each step starts its tweens and schedules
 * what follows with `invoke`. For the first six seconds four characters hop in loops that
 * reschedule themselves; `BossAttack` then clears the shared flag `startRoutineOn`, which ends the
 * loops, and starts the chain that runs to `BeginVideoFinished`. Steps do not wait for tweens to
 * finish, so the delays are matched by hand to the tween lengths, and changing one means checking
 * the steps around it.
 */
#include "menus/VideoBeginVideoScript.h"

#include <string>

#include "controller/GameManager.h"
#include "controller/SoundManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "player/CameraFollowScript.h"

using engine::Tween;
using engine::Vec3;

namespace {

// Where the second boss lands on the fleeing character, and where it leaps back onto the first.
constexpr Vec3 kSmashSpot{2.81f, 0.87f, 1.64f};
constexpr Vec3 kBackOnBoss{-10.585f, 1.805f, -0.305f};

// The set is authored with every field filled; a missing actor is logged once per step and
// the step goes on without it, so one broken piece of scene data does not stop the hand-over.
engine::GameObject* actor(const VideoBeginVideoScript::Object& o, const char* step) {
    engine::GameObject* g = o.get();
    if (!g) engine::Log::error(std::string("VideoBeginVideoScript.") + step + ": an actor of the set is missing");
    return g;
}

// Follows the same rule as `actor`: a null answer has been logged already, and the caller just
// leaves out its camera change.
CameraFollowScript* camera(const char* step) {
    CameraFollowScript* c = CameraFollowScript::instance.get();
    if (!c) engine::Log::error(std::string("VideoBeginVideoScript.") + step + ": the scene has no camera rig");
    return c;
}

// Takes a pointer to member so that the caller can name an effect without holding the manager;
// with no manager the effect is dropped without a log line. Callers test `SoundOn()` first, as it
// is not tested here.
void playEffect(SoundManagerScript::Source SoundManagerScript::*effect) {
    if (SoundManagerScript* sm = SoundManagerScript::instance.get()) SoundManagerScript::PlayEffect(sm->*effect);
}

// The target is worked out from the scale at the moment of the call, so a factor of 2 followed by
// 0.5 returns to the starting size only if the first change has settled by then.
void scaleZBy(engine::GameObject& g, float factor, float seconds) {
    Tween::scaleZ(g, factor * g.transform().localScale().z, seconds);
}

// The first child of the first child: the second boss's head.
engine::GameObject* headOf(engine::GameObject& boss) {
    // The order of the two tests matters: `child(0)` is asked for only once the boss is known to
    // have a child.
    if (boss.childCount() == 0 || boss.child(0).childCount() == 0) {
        engine::Log::error("VideoBeginVideoScript: boss10 has no head (first child of its first child)");
        return nullptr;
    }
    return &boss.child(0).child(0);
}

}  // namespace

// The names given to `invoke` in this class are spelled exactly like these keys, "ScalPlayersBack"
// included. Renaming a step means changing its key and every `invoke` that uses it.
const engine::MethodTable<VideoBeginVideoScript>& VideoBeginVideoScript::methods() {
    static const engine::MethodTable<VideoBeginVideoScript> t{
        {"BucketJump", &VideoBeginVideoScript::BucketJump},
        {"DogJumpRight", &VideoBeginVideoScript::DogJumpRight},
        {"DogJumpLeft", &VideoBeginVideoScript::DogJumpLeft},
        {"FourHatJump", &VideoBeginVideoScript::FourHatJump},
        {"MuffinJumpRight", &VideoBeginVideoScript::MuffinJumpRight},
        {"MuffinJumpLeft", &VideoBeginVideoScript::MuffinJumpLeft},
        {"BossAttack", &VideoBeginVideoScript::BossAttack},
        {"ScalePlayersUp", &VideoBeginVideoScript::ScalePlayersUp},
        {"ScalPlayersBack", &VideoBeginVideoScript::ScalPlayersBack},
        {"FourHatFleeing", &VideoBeginVideoScript::FourHatFleeing},
        {"NextCamPos", &VideoBeginVideoScript::NextCamPos},
        {"Boss10Attack", &VideoBeginVideoScript::Boss10Attack},
        {"CamShake", &VideoBeginVideoScript::CamShake},
        {"FourHatSmashed", &VideoBeginVideoScript::FourHatSmashed},
        {"Boss10Scream", &VideoBeginVideoScript::Boss10Scream},
        {"Boss10JumpAttack", &VideoBeginVideoScript::Boss10JumpAttack},
        {"SuperCamShake", &VideoBeginVideoScript::SuperCamShake},
        {"ColorCubesJump", &VideoBeginVideoScript::ColorCubesJump},
        {"BossJumpBackOnPlane", &VideoBeginVideoScript::BossJumpBackOnPlane},
        {"MakeEveryoneChild", &VideoBeginVideoScript::MakeEveryoneChild},
        {"BossMoveAway", &VideoBeginVideoScript::BossMoveAway},
        {"BeginVideoFinished", &VideoBeginVideoScript::BeginVideoFinished},
    };
    return t;
}

void VideoBeginVideoScript::start() {
    // Must be set before the loops are started, because each of them returns at once while it is
    // false.
    startRoutineOn = true;
    // Both bosses stay hidden until `BossAttack` shows them.
    if (auto* g = actor(boss09, "start")) g->setActive(false);
    if (auto* g = actor(boss10, "start")) g->setActive(false);
    BucketJump();
    DogJumpRight();
    invoke("FourHatJump", 0.33f);
    invoke("MuffinJumpLeft", 1.0f);
    // The first two of seven camera steps. The others come from `BossAttack`, `FourHatFleeing`,
    // `Boss10Attack`, `Boss10JumpAttack` and `BossMoveAway`, so an added or dropped call shifts
    // every later shot.
    invoke("NextCamPos", 1.0f);
    invoke("NextCamPos", 2.8f);
    invoke("BossAttack", 6.0f);
}

// ---- the jump loops: each ends for good once `startRoutineOn` is off ---------------------------

void VideoBeginVideoScript::BucketJump() {
    // Returning before the `invoke` below is what ends the loop: the call still pending when the
    // flag is cleared arrives once more and schedules nothing.
    if (!startRoutineOn) return;
    // The hop ends where it began. The position is read at the start of each hop, so the 1.5 s
    // period has to stay longer than the 1 s hop; otherwise a height in mid-air would become the
    // new landing point.
    if (auto* g = actor(playerBucket, "BucketJump")) Tween::jump(*g, g->transform().position(), 1, 1, 1);
    invoke("BucketJump", 1.5f);
}

// The two dog methods schedule each other, so the dog goes back and forth between two fixed spots,
// 1.35 s per hop and 2.7 s for the round trip.
void VideoBeginVideoScript::DogJumpRight() {
    if (!startRoutineOn) return;
    if (auto* g = actor(playerDog, "DogJumpRight")) Tween::jump(*g, {0.183f, 0.966f, -1.828f}, 1.1f, 1, 0.9f, true);
    invoke("DogJumpLeft", 1.35f);
}

void VideoBeginVideoScript::DogJumpLeft() {
    if (!startRoutineOn) return;
    if (auto* g = actor(playerDog, "DogJumpLeft")) Tween::jump(*g, {-0.25f, 0.966f, -1.53f}, 1.1f, 1, 0.9f, true);
    invoke("DogJumpRight", 1.35f);
}

void VideoBeginVideoScript::FourHatJump() {
    if (!startRoutineOn) return;
    // Hops on the spot like the bucket, so here too the hop of 1.1 s must be over before the next
    // call at 1.5 s reads the position.
    if (auto* g = actor(playerFourHat, "FourHatJump")) Tween::jump(*g, g->transform().position(), 1.1f, 1, 1.1f);
    invoke("FourHatJump", 1.5f);
}

// Works as a pair with `MuffinJumpLeft` in the way of the dog's two hops, at 1.65 s each; `start`
// enters the pair by the left one.
void VideoBeginVideoScript::MuffinJumpRight() {
    if (!startRoutineOn) return;
    if (auto* g = actor(playerMuffin, "MuffinJumpRight")) Tween::jump(*g, {1.51f, 0.89f, -0.86f}, 1.1f, 1, 1.1f, true);
    invoke("MuffinJumpLeft", 1.65f);
}

void VideoBeginVideoScript::MuffinJumpLeft() {
    if (!startRoutineOn) return;
    if (auto* g = actor(playerMuffin, "MuffinJumpLeft")) Tween::jump(*g, {1.36f, 0.89f, -1.6f}, 1.1f, 1, 1.1f, true);
    invoke("MuffinJumpRight", 1.65f);
}

// ---- the chain ---------------------------------------------------------------------------------

void VideoBeginVideoScript::NextCamPos() {
    if (CameraFollowScript* c = camera("NextCamPos")) ++c->beginVideoPosCounter;
}

void VideoBeginVideoScript::BossAttack() {
    // Cleared first, so that no loop starts another hop while the characters are being turned and
    // stretched.
    startRoutineOn = false;
    if (SoundManagerScript::SoundOn()) playEffect(&SoundManagerScript::videoBeginBossAppear);
    if (SoundManagerScript::MusicOn()) {
        SoundManagerScript* sm = SoundManagerScript::instance.get();
        // The old music is faded by a routine on this component, while the change to the new one
        // is a delayed call on the game manager a second later. With music switched off neither
        // happens.
        if (sm && sm->currentBGMusic) startRoutine(sm->BGMusicFadeOut(0));
        if (GameManager* gm = GameManager::instance.get())
            gm->invoke("ChangeLevelMusic", 1.0f);
        else
            engine::Log::error("VideoBeginVideoScript.BossAttack: the scene has no GameManager");
    }
    if (auto* g = actor(playerBucket, "BossAttack")) Tween::rotateBy(*g, {0, 150, 0}, 0.1f);
    if (auto* g = actor(playerDog, "BossAttack")) Tween::rotateBy(*g, {0, -40, 0}, 0.1f);
    if (auto* g = actor(playerMuffin, "BossAttack")) Tween::rotateBy(*g, {0, 40, 0}, 0.1f);
    if (auto* g = actor(playerFourHat, "BossAttack")) Tween::rotateBy(*g, {0, 100, 0}, 0.1f);
    NextCamPos();
    if (auto* g = actor(boss10, "BossAttack")) g->setActive(true);
    if (auto* g = actor(boss09, "BossAttack")) {
        g->setActive(true);
        // The slide lasts 8 s, so it is still running when `Boss10Attack` comes after 3.8 s, and
        // is long over when `MakeEveryoneChild` comes about 14 s after this step.
        Tween::moveZ(*g, 0, 8);
    }
    // Two strands run side by side from here. The characters' strand reaches `FourHatFleeing`
    // after 1.0 + 1.4 + 0.8 = 3.2 s, and its hop lands 0.6 s later, at 3.8 s, just as the boss
    // sets off for the same spot.
    invoke("ScalePlayersUp", 1.0f);
    invoke("Boss10Attack", 3.8f);
}

void VideoBeginVideoScript::ScalePlayersUp() {
    const struct {
        const Object* who;
        float y;
    } players[] = {{&playerBucket, 1.65f}, {&playerDog, 1.63f}, {&playerMuffin, 1.71f}, {&playerFourHat, 1.8f}};
    // Stretches local z while the next loop raises the characters over the same quarter second.
    for (const auto& p : players)
        if (auto* g = actor(*p.who, "ScalePlayersUp")) scaleZBy(*g, 2, 0.25f);
    for (const auto& p : players)
        if (auto* g = actor(*p.who, "ScalePlayersUp")) Tween::moveLocalY(*g, p.y, 0.25f);
    // Delayed by the length of the stretch, so that the two tweens do not work on the scale at the
    // same time.
    for (const auto& p : players)
        if (auto* g = actor(*p.who, "ScalePlayersUp")) Tween::shakeScale(*g, 0.7f, 8, 20, 90, false).delay(0.25f);
    invoke("ScalPlayersBack", 1.4f);
}

// Undoes `ScalePlayersUp`: 0.5 cancels the factor 2, and the heights are those the characters
// stood at before, such as 0.966 for the dog, the height its hops end on. A changed factor there
// needs its inverse here.
void VideoBeginVideoScript::ScalPlayersBack() {
    const struct {
        const Object* who;
        float y;
    } players[] = {{&playerBucket, 0.987f}, {&playerDog, 0.966f}, {&playerMuffin, 0.89f}, {&playerFourHat, 1.0f}};
    for (const auto& p : players)
        if (auto* g = actor(*p.who, "ScalPlayersBack")) scaleZBy(*g, 0.5f, 0.25f);
    for (const auto& p : players)
        if (auto* g = actor(*p.who, "ScalPlayersBack")) Tween::moveLocalY(*g, p.y, 0.25f);
    invoke("FourHatFleeing", 0.8f);
}

void VideoBeginVideoScript::FourHatFleeing() {
    NextCamPos();
    if (auto* g = actor(playerFourHat, "FourHatFleeing")) {
        Tween::rotateBy(*g, {0, 50, 0}, 0.1f);
        // Waits for the 0.1 s turn, so the character faces its new way before it hops.
        Tween::jump(*g, kSmashSpot, 1, 1, 0.5f).delay(0.1f);
    }
}

void VideoBeginVideoScript::Boss10Attack() {
    if (auto* g = actor(boss10, "Boss10Attack")) {
        // Detached before the leap, so that no parent's movement, such as a sliding carrier, is
        // added to the boss's path.
        g->setParent(nullptr, true);
        Tween::jump(*g, kSmashSpot, 7, 1, 1.2f);
        Tween::rotateBy(*g, {0, 40, 0}, 1.2f);
    }
    // These delays are set against the 1.2 s leap: the camera moves on halfway, the shake at 1.1 s
    // and the flattening at 1.15 s come just before the landing. If the leap's length changes,
    // they must change with it.
    invoke("NextCamPos", 0.65f);
    invoke("CamShake", 1.1f);
    invoke("FourHatSmashed", 1.15f);
    invoke("Boss10Scream", 3.0f);
}

void VideoBeginVideoScript::CamShake() {
    if (CameraFollowScript* c = camera("CamShake")) c->cameraShake = true;
}

void VideoBeginVideoScript::FourHatSmashed() {
    engine::GameObject* g = actor(playerFourHat, "FourHatSmashed");
    if (!g) return;
    // The scale is read once, before any tween starts, and all three targets come from it. Local
    // z, the axis stretched in `ScalePlayersUp`, shrinks to a tenth while x and y widen: 1, 1, 1
    // becomes 1.7, 1.7, 0.1.
    const Vec3 s = g->transform().localScale();
    Tween::scaleX(*g, 1.7f * s.x, 0.1f);
    Tween::scaleY(*g, 1.7f * s.y, 0.1f);
    Tween::scaleZ(*g, 0.1f * s.z, 0.1f);
    Tween::moveLocalY(*g, 0.487f, 0.1f);
}

void VideoBeginVideoScript::Boss10Scream() {
    if (SoundManagerScript::SoundOn()) playEffect(&SoundManagerScript::videoBeginBossScream);
    if (auto* boss = actor(boss10, "Boss10Scream")) {
        // The turns of head and body are relative, and `Boss10JumpAttack` applies their exact
        // opposites. Change the angles in both places, or the boss keeps a tilt.
        if (engine::GameObject* head = headOf(*boss)) Tween::rotateBy(*head, {-40, 0, 0}, 0.5f, true);
        Tween::rotateBy(*boss, {-10, 0, 10}, 0.5f);
        Tween::scale(*boss, 1.5f, 0.5f);
        Tween::shakePosition(*boss, 2.5f, 0.1f, 10, 90, false, false).delay(0.25f);
    }
    // The fourth character is left out here and in `Boss10JumpAttack`, having been flattened
    // already.
    const struct {
        const Object* who;
        Vec3 turn;
    } players[] = {{&playerBucket, {0, 50, 10}}, {&playerDog, {0, 40, 0}}, {&playerMuffin, {0, 50, 0}}};
    for (const auto& p : players)
        if (auto* g = actor(*p.who, "Boss10Scream")) Tween::rotateBy(*g, p.turn, 0.5f).delay(0.25f);
    for (const auto& p : players)
        if (auto* g = actor(*p.who, "Boss10Scream"))
            Tween::shakePosition(*g, 2.5f, 0.1f, 10, 90, false, false).delay(0.25f);
    invoke("Boss10JumpAttack", 2.5f);
}

void VideoBeginVideoScript::Boss10JumpAttack() {
    NextCamPos();
    if (auto* boss = actor(boss10, "Boss10JumpAttack")) {
        if (engine::GameObject* head = headOf(*boss)) Tween::rotateBy(*head, {40, 0, 0}, 0.25f, true);
        Tween::scale(*boss, 0.75f, 0.25f);
        Tween::rotateBy(*boss, {10, 0, -10}, 0.25f);
        // The leap waits for the 0.25 s recovery from the scream and takes 0.8 s, so it lands 1.05
        // s into this step. The characters' turns start at that moment, with the camera shake at
        // 1.0 s and the cubes at 1.1 s around it.
        Tween::jump(*boss, kSmashSpot, 4, 1, 0.8f).delay(0.25f);
    }
    const struct {
        const Object* who;
        Vec3 turn;
    } players[] = {{&playerBucket, {180, 0, 0}}, {&playerDog, {-90, 0, 0}}, {&playerMuffin, {-90, 0, 0}}};
    for (const auto& p : players)
        if (auto* g = actor(*p.who, "Boss10JumpAttack")) Tween::rotateBy(*g, p.turn, 0.5f).delay(1.05f);
    invoke("SuperCamShake", 1.0f);
    invoke("ColorCubesJump", 1.1f);
}

void VideoBeginVideoScript::SuperCamShake() {
    if (CameraFollowScript* c = camera("SuperCamShake")) c->superCameraShake = true;
}

void VideoBeginVideoScript::ColorCubesJump() {
    const struct {
        const Object* cube;
        Vec3 end;
        float power;
    } flights[] = {
        {&yellowCube2, {-13.861f, 0.782f, -0.784f}, 3}, {&orangecube2, {-13.769f, 0.738f, 0.314f}, 3},
        {&redcube2, {-8.015f, 0.419f, -0.5f}, 3},       {&bluecube2, {-7.94f, 0.705f, 0.172f}, 3},
        {&greencube2, {-12.7f, 0.823f, -0.85f}, 3},     {&greenCube, {-8.859f, 0.639f, 0.653f}, 3},
        {&pinkCube_1, {-12.706f, 0.87f, -0.071f}, 3},   {&blueCube, {-11.725f, 0.915f, 0.391f}, 3},
        {&pinkCube, {-9.85f, 0.87f, 0.76f}, 1},         {&orangeCube, {-9.01f, 0.87f, -0.42f}, 1},
        {&cyanCube, {-9.81f, 1.05f, -0.22f}, 1},        {&yellowCube, {-11.213f, 0.928f, -0.4300001f}, 1},
        {&violetCube, {-10.66f, 0.91f, 1}, 1},
    };
    // Start times are 0.2 s apart: the first cube leaves at once and the thirteenth after 2.4 s,
    // landing at 3.4 s.
    float after = 0;
    for (const auto& f : flights) {
        if (auto* g = actor(*f.cube, "ColorCubesJump")) Tween::jump(*g, f.end, f.power, 1, 1).delay(after);
        // Advanced even when a cube is missing, so the others keep their times.
        after += 0.2f;
    }
    // The boss starts back while the last cubes are in the air, but `MakeEveryoneChild` comes at
    // 2.7 + 1.01 = 3.71 s, after the last landing. More cubes or a wider spacing would need a
    // longer delay.
    invoke("BossJumpBackOnPlane", 2.7f);
}

void VideoBeginVideoScript::BossJumpBackOnPlane() {
    if (auto* boss = actor(boss10, "BossJumpBackOnPlane")) {
        Tween::jump(*boss, kBackOnBoss, 4, 1, 1);
        // Takes back the 40 degrees turned in `Boss10Attack`.
        Tween::rotateBy(*boss, {0, -40, 0}, 1);
    }
    // Just over the 1 s leap, so the boss has landed before it is given a parent.
    invoke("MakeEveryoneChild", 1.01f);
}

// Hangs the thirteen cubes and the second boss on the first one, so that the single slide in
// `BossMoveAway` carries them all. Without the carrier they stay where they are, and the chain
// still goes on.
void VideoBeginVideoScript::MakeEveryoneChild() {
    engine::GameObject* carrier = actor(boss09, "MakeEveryoneChild");
    const Object* riders[] = {&yellowCube2, &orangecube2, &redcube2,   &bluecube2, &greencube2,
                              &greenCube,   &pinkCube_1,  &blueCube,   &pinkCube,  &orangeCube,
                              &cyanCube,    &yellowCube,  &violetCube, &boss10};
    if (carrier)
        for (const Object* r : riders)
            if (auto* g = actor(*r, "MakeEveryoneChild")) g->setParent(carrier, true);
    invoke("BossMoveAway", 1.0f);
}

void VideoBeginVideoScript::BossMoveAway() {
    if (auto* g = actor(boss09, "BossMoveAway")) Tween::moveZ(*g, -20, 2);
    NextCamPos();
    GameManager* gm = GameManager::instance.get();
    // The overlay is optional for the flow: whether or not it is there, the final step is
    // scheduled below.
    if (gm && gm->beginVideoFadeOut)
        gm->beginVideoFadeOut->setActive(true);
    else
        engine::Log::error("VideoBeginVideoScript.BossMoveAway: no fade-out overlay to show");
    // Half a second longer than the 2 s slide, which is therefore complete at the hand-over.
    invoke("BeginVideoFinished", 2.5f);
}

// Ends the chain through the same handler as the next-level button. Nothing is scheduled after it,
// so without a game manager the cinematic stops here.
void VideoBeginVideoScript::BeginVideoFinished() {
    if (GameManager* gm = GameManager::instance.get())
        gm->NextLevelButton_isClicked();
    else
        engine::Log::error("VideoBeginVideoScript.BeginVideoFinished: the scene has no GameManager");
}
