/*
 * Moves the camera a fraction of the way to a target pose each frame; the target comes from the
 * followed character, a table of poses or the editor's fields. `update` picks one mode and
 * returns, so one mode's target does not fight another's within a frame. Shake requests are flags
 * too: they wait until a step with a shake for them clears the flag and starts a tween. The
 * follows and the way back from a boss need `player` to be set first, or the position holds. In
 * the editor the approach ends when the camera is parented to the stage, and local view and zoom
 * steps take over.
 */
#include "player/CameraFollowScript.h"

#include <string>

#include "controller/PatternSequenceLink.h"
#include "controller/SoundManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

engine::Singleton<CameraFollowScript> CameraFollowScript::instance;

namespace {

using engine::Vec3;
using Pose = CameraFollowScript::Pose;
using Shake = CameraFollowScript::Shake;

// Boards 21 to 40 and 41 to 60 repeat boards 1 to 20: position, then the x and y angles.
constexpr float kPatternRows[20][5] = {
    {5.08f, 12.5f, -5.91f, 48.67f, -30.325f}, {-10.55f, 9.66f, -7.95f, 34.1f, 44.15f},
    {5.08f, 12.5f, -5.91f, 48.67f, -30.325f}, {-10.55f, 9.66f, -7.95f, 34.1f, 44.15f},
    {5.08f, 12.5f, -5.91f, 48.67f, -30.325f}, {-9.27f, 19.36f, 0.76f, 62.83f, 75.9f},
    {12.1f, 22.9f, -0.8f, 62.28f, -74.9f},    {-9.27f, 19.36f, 0.76f, 62.83f, 75.9f},
    {12.1f, 22.9f, -0.8f, 62.28f, -74.9f},    {-10.0f, 17.0f, -15.0f, 33.3f, 29.26f},
    {11.2f, 17.6f, -15.4f, 39.75f, -31.12f},  {-10.0f, 17.0f, -15.0f, 33.3f, 29.26f},
    {11.2f, 17.6f, -15.4f, 39.75f, -31.12f},  {-14.6f, 24.3f, 11.8f, 49.1f, 119.92f},
    {17.7f, 25.7f, 23.1f, 41.12f, -138.2f},   {-14.6f, 24.3f, 11.8f, 49.1f, 119.92f},
    {17.7f, 25.7f, 23.1f, 41.12f, -138.2f},   {-14.77f, 21.4f, -12.7f, 44.1f, 44.8f},
    {14.77f, 21.4f, -12.7f, 44.1f, -44.8f},   {0.0f, 11.87f, -26.54f, 25.2f, 0.0f},
};

// Its duration is 0, so `served()` is false and `ServeShake` leaves the request set. The request
// then waits for a later step or mode that does have a shake for it.
constexpr Shake kNone{};
constexpr Shake kBossShake{1.5f, 0.5f, true};
constexpr Shake kBossSuperShake{1.5f, 1.0f, true};

// The intro's shakes stop dead rather than fading.
constexpr Shake kIntroShake{0.5f, 0.5f, false};
constexpr Shake kIntroSuperShake{1.5f, 1.0f, false};

engine::Quat Rotation(Vec3 euler) { return engine::Quat::euler(euler); }

}  // namespace

const engine::MethodTable<CameraFollowScript>& CameraFollowScript::methods() {
    static const engine::MethodTable<CameraFollowScript> t{
        {"CameraGetPlayerInformation", &CameraFollowScript::CameraGetPlayerInformation},
        {"SetPatternCameraStuffBack", &CameraFollowScript::SetPatternCameraStuffBack},
        {"SetCameraPatternPos", &CameraFollowScript::SetCameraPatternPos},
        {"SetBackToNormalPatternPos", &CameraFollowScript::SetBackToNormalPatternPos},
        {"Follow", &CameraFollowScript::Follow},
        {"FollowPaintMode", &CameraFollowScript::FollowPaintMode},
        {"EditorFollow", &CameraFollowScript::EditorFollow},
        {"BeginVideoTrackingShot", &CameraFollowScript::BeginVideoTrackingShot},
        {"SetToChildOfEditorGround", &CameraFollowScript::SetToChildOfEditorGround},
        {"EditorCameraTopDownView", &CameraFollowScript::EditorCameraTopDownView},
        {"EditorCameraTiltView", &CameraFollowScript::EditorCameraTiltView},
        {"EditorCameraFrontView", &CameraFollowScript::EditorCameraFrontView},
        {"EditorCamZoomIn", &CameraFollowScript::EditorCamZoomIn},
        {"EditorCamZoomOut", &CameraFollowScript::EditorCamZoomOut},
        {"TeleportCamToPlayerPos", &CameraFollowScript::TeleportCamToPlayerPos},
        {"TeleportCamToBeginVideoPos", &CameraFollowScript::TeleportCamToBeginVideoPos},
    };
    return t;
}

// ---- tables --------------------------------------------------------------------------------------

CameraFollowScript::Pose CameraFollowScript::PatternCameraPose(int n) {
    // Board 1 reads row 0, board 21 gives (21 - 1) % 20 = 0 and so the same row, and board 60
    // gives 59 % 20 = 19, the last one. The range test comes first because 0 or a negative number
    // would make a negative index.
    if (n < 1 || n > 60) return kPatternFallbackPose;
    const float* r = kPatternRows[(n - 1) % 20];
    return {{r[0], r[1], r[2]}, {r[3], r[4], 0}};
}

// `update` takes the first entry whose flag is set, so the order here decides which boss wins if
// two flags are ever set together.
const std::array<CameraFollowScript::BossFraming, 7>& CameraFollowScript::BossFramings() {
    // Boss 10 frames like boss 4, but its way back starts with a short shake that stops dead.
    static const std::array<BossFraming, 7> t{{
        {&CameraFollowScript::boss01Begin, {{1.88f, 4.51f, -6.03f}, {21.51f, -11.2f, 0}}, kNone, kNone, kNone},
        {&CameraFollowScript::boss02Begin, {{-1.204f, 2.949f, -2.999f}, {21.634f, 13.5f, 0}}, kBossShake, kNone, kNone},
        {&CameraFollowScript::boss04Begin,
         {{2.19f, 4.18f, -3.69f}, {25.7f, -20.23f, 0}},
         kBossShake,
         kBossShake,
         kBossSuperShake},
        {&CameraFollowScript::boss07Begin,
         {{1.51f, 3.65f, -5.01f}, {16.53f, -13.223f, -1.691f}},
         Shake{2.0f, 0.5f, true},
         kNone,
         kNone},
        {&CameraFollowScript::boss08Begin,
         {{-2.6f, 6.49f, -7.64f}, {29.97f, 15.72f, 0}},
         kBossShake,
         kBossShake,
         kBossSuperShake},
        {&CameraFollowScript::boss09Begin,
         {{2.809f, 5.13f, -5.385f}, {25.99f, -20.173f, -0.057f}},
         kNone,
         kNone,
         kNone},
        {&CameraFollowScript::boss10Begin,
         {{2.19f, 4.18f, -3.69f}, {25.7f, -20.23f, 0}},
         kBossShake,
         Shake{0.25f, 0.5f, false},
         kBossSuperShake},
    }};
    return t;
}

// Indexed by `beginVideoPosCounter`, so the order of the rows is the order of the shots. Shot 0
// has rate 0 and moves at `patternDamping`; the others bring their own rate.
const std::array<CameraFollowScript::IntroShot, CameraFollowScript::kIntroShotCount>& CameraFollowScript::IntroShots() {
    static const std::array<IntroShot, kIntroShotCount> t{{
        {{kBeginVideoPosition, {32.112f, 0, 0}}, 0},
        {{{16.08f, 21.86f, -35.34f}, {26.09f, -25.31f, -4.64f}}, 1},
        {{{9.99f, 6.9f, -8.88f}, {17.256f, -45.205f, -1.102f}}, 0.9f},
        {{{3.42f, 4.27f, -8.57f}, {5.652f, -19.12f, -4.673f}}, 5},
        {{{4.94f, 4.4f, -10.26f}, {5.652f, -19.12f, -4.673f}}, 2},
        {{{-3.42f, 6.73f, -8.42f}, {23.384f, 30.516f, 2.315f}}, 5},
        {{{8.03f, 18.78f, -26.03f}, {27.357f, -24.311f, -8.592f}}, 5},
        {{{1.93f, 5.3f, -6.72f}, {28.364f, -13.688f, -3.616f}}, 1},
    }};
    return t;
}

// A quaternion and its negative are the same rotation, so a negative dot product means the blend
// would take the long way; flipping `to` prevents that. From w = 1 to w = -1 with x, y and z at 0,
// half way would otherwise give all zeros, which has no direction to normalise. The blend of two
// unit quaternions is shorter than 1 in between, hence the normalising at the end.
engine::Quat CameraFollowScript::Nlerp(engine::Quat from, engine::Quat to, float t) {
    const float d = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    if (d < 0) to = {-to.x, -to.y, -to.z, -to.w};
    const engine::Quat q{engine::lerp(from.x, to.x, t), engine::lerp(from.y, to.y, t), engine::lerp(from.z, to.z, t),
                         engine::lerp(from.w, to.w, t)};
    return q.normalized();
}

// ---- lifecycle -----------------------------------------------------------------------------------

void CameraFollowScript::awake() {
    // Puts the sequence, the editor pose and the counters back to their starting values, over
    // anything set on them before waking. The Snake, level, paint, editor and boss flags are not
    // touched here and keep what they held.
    instance.claim(this);
    isPatternFollowing = false;
    backToNormalFromBoss = false;
    superCameraShake = false;
    camZOffset = 25;
    setBackTimer = 0;
    editorXPos = 0, editorYPos = 2.66f, editorZPos = -4.27f;
    editorXRota = 22.052f, editorYRota = 0, editorZRota = 0;
    positionChanger = 0;
    editorCamPositionPhase = 1;
    beginVideoPosCounter = 0;
}

// In the frame update, before the tweens: a camera shake is an offset that the tweens lay over
// the pose set here, so the rig always moves the rest pose and a shake ends where the rig is.
void CameraFollowScript::update() {
    const float dt = engine::Time::deltaTime();
    if (isSnakeFollowing || isLevelFollowing || isChallengeSwappedFollowing) {
        Follow();
        return;
    }
    if (isPaintFollowing) {
        FollowPaintMode();
        return;
    }
    if (isPatternFollowing) {
        PatternStep(dt);
        return;
    }
    // The boss flag has to stay set during the way back as well: `backToNormalFromBoss` is read
    // only inside `BossStep`, and has no effect without a boss flag.
    for (const BossFraming& boss : BossFramings()) {
        if (this->*boss.flag) {
            BossStep(boss, dt);
            return;
        }
    }
    if (isEditorFollowing) {
        EditorFollow();
        return;
    }
    if (beginVideoCameraFollow) BeginVideoTrackingShot();
}

// ---- moving --------------------------------------------------------------------------------------

void CameraFollowScript::Approach(Vec3 target, const Vec3* targetEuler, float rate, float dt) {
    // The fraction is of the distance still left, so the move starts fast and eases in. At dt 0.02
    // and rate 5.5 it covers 0.11 of the gap; at dt 0.4 and rate 3.5 the product 1.4 is clamped to
    // 1, and the camera lands on the target instead of overshooting.
    const float t = engine::clamp01(dt * rate);
    engine::Transform& tr = transform();
    tr.setPosition(engine::lerp(tr.position(), target, t));
    if (targetEuler) tr.setRotation(Nlerp(tr.rotation(), Rotation(*targetEuler), t));
}

void CameraFollowScript::ApproachRotation(Vec3 targetEuler, float rate, float dt) {
    const float t = engine::clamp01(dt * rate);
    transform().setRotation(Nlerp(transform().rotation(), Rotation(targetEuler), t));
}

// Clears the request before starting the tween, so one request gives one shake although this runs
// every frame. A shake without a duration leaves the request pending.
void CameraFollowScript::ServeShake(bool& request, const Shake& shake) {
    if (!request || !shake.served()) return;
    request = false;
    engine::Tween::shakePosition(gameObject(), shake.duration, shake.strength, 10, 90, false, shake.fadeOut);
}

// Null means there is nothing to follow, and callers then leave the position alone. The log key
// carries the caller's name, so each operation reports the problem separately rather than the
// first one hiding the rest.
engine::GameObject* CameraFollowScript::FollowedCharacter(const char* caller) {
    engine::GameObject* p = player.get();
    if (!p)
        engine::Log::once(std::string("camera without character/") + caller,
                          std::string("CameraFollowScript.") + caller + ": no character to follow; the camera holds");
    return p;
}

// The target is straight above the character: one at (2, 0, 5) puts it at (2, 17, 5). The angles
// and the lens are used only while `isSnakeFollowing` is set, so a level or challenge follow keeps
// the rotation it started with. `BossStep` also uses this for the way back.
void CameraFollowScript::Follow() {
    engine::GameObject* p = FollowedCharacter("Follow");
    if (!p) return;
    const float dt = engine::Time::deltaTime();
    Approach(p->transform().position() + kFollowOffset, isSnakeFollowing && snakeViewAngles ? &*snakeViewAngles : nullptr,
             damping, dt);
    if (isSnakeFollowing && snakeFieldOfView)
        if (auto* lens = gameObject().getComponent<engine::Camera>())
            lens->setFieldOfView(engine::lerp(lens->fieldOfView(), *snakeFieldOfView, engine::clamp01(dt * damping)));
}

// `camZOffset` is a height here, added on the y axis: with 25, a character at (3, 0, 4) gives the
// target (3, 25, 4). Rotation is left alone.
void CameraFollowScript::FollowPaintMode() {
    if (engine::GameObject* p = FollowedCharacter("FollowPaintMode"))
        Approach(p->transform().position() + Vec3{0, camZOffset, 0}, nullptr, damping, engine::Time::deltaTime());
}

// Runs through the states in `positionChanger`: 0 picks the board's pose without moving, 1
// approaches it, 2 approaches the top-down pose, 3 rests. The timers must pass their limit, not
// just reach it: at dt 0.5, state 1 stands at 3.0 after six frames and changes on the seventh, at
// 3.5. That frame already moves towards the new target, because the switch breaks out to the
// approach below.
void CameraFollowScript::PatternStep(float dt) {
    switch (positionChanger) {
        case 0:
            positionChanger = 1;
            SetCameraPatternPos();
            return;
        case 1:
            setBackTimer += dt;
            if (setBackTimer > 3) {
                // State 2 counts with the same timer, so it has to start from 0; otherwise its 4
                // seconds would be cut short by the 3 already counted.
                setBackTimer = 0;
                SetBackToNormalPatternPos();
                positionChanger = 2;
            }
            break;
        case 2:
            setBackTimer += dt;
            if (setBackTimer > 4) {
                positionChanger = 3;
                setBackTimer = 0;
            }
            break;
        default: return;
    }
    const Vec3 euler{patternRotaX, patternRotaY, patternRotaZ};
    Approach({patternPosX, patternPosY, patternPosZ}, &euler, patternDamping, dt);
}

// Frames the boss until `backToNormalFromBoss` is set, then returns to the character. While
// framing, only `cameraShake` is looked at; a `superCameraShake` request waits for the way back.
// Nothing here ends the way back: it lasts until one of the flags is changed elsewhere.
void CameraFollowScript::BossStep(const BossFraming& boss, float dt) {
    if (!backToNormalFromBoss) {
        Approach(boss.pose.position, &boss.pose.rotation, patternDamping, dt);
        ServeShake(cameraShake, boss.whileFraming);
        return;
    }
    // `update` gets here only with `isSnakeFollowing` off, so this moves the position alone, at
    // `damping`. The turn to looking straight down is the next call's, at the slower
    // `patternDamping` by default, and goes on even without a character.
    Follow();
    ApproachRotation(kTopDownPose.rotation, patternDamping, dt);
    ServeShake(cameraShake, boss.backCamera);
    ServeShake(superCameraShake, boss.backSuper);
}

// Works in world coordinates and writes the pose every frame, so it would pull the camera away
// from any view or zoom set while `isEditorFollowing` is on.
void CameraFollowScript::EditorFollow() {
    const Vec3 euler{editorXRota, editorYRota, editorZRota};
    Approach({editorXPos, editorYPos, editorZPos}, &euler, patternDamping, engine::Time::deltaTime());
}

void CameraFollowScript::BeginVideoTrackingShot() {
    // A counter outside 0 to 7 holds the camera where it is, but the shakes below are still
    // served.
    if (beginVideoPosCounter >= 0 && beginVideoPosCounter < kIntroShotCount) {
        const IntroShot& shot = IntroShots()[static_cast<size_t>(beginVideoPosCounter)];
        Approach(shot.pose.position, &shot.pose.rotation, shot.rate > 0 ? shot.rate : patternDamping,
                 engine::Time::deltaTime());
    }
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    // Both intro shakes have a duration, so `ServeShake` is sure to clear the flag and the sound
    // plays once per request. With `kNone` here it would start again every frame.
    if (cameraShake) {
        if (sound) SoundManagerScript::PlayEffect(sound->bossLandingCamShakeSound);
        ServeShake(cameraShake, kIntroShake);
    }
    if (superCameraShake) {
        if (sound) SoundManagerScript::PlayEffect(sound->bossLandingSuperCamShakeSound);
        ServeShake(superCameraShake, kIntroSuperShake);
    }
}

// ---- Pattern poses -------------------------------------------------------------------------------

void CameraFollowScript::SetPatternCameraStuffBack() {
    // Restarts the pose sequence. Both values are needed: with only the state reset, 2 seconds
    // left on the timer would shorten the board's view from 3 seconds to 1.
    setBackTimer = 0;
    positionChanger = 0;
}

// Sets only the target; `PatternStep` does the moving. Without a sequence `n` stays 0, which is
// outside the table and yields the fallback pose.
void CameraFollowScript::SetCameraPatternPos() {
    int n = 0;
    if (auto* sequence = gameObject().world()->findComponent<PatternSequenceLink>())
        n = sequence->PatternNumber();
    else
        engine::Log::once("camera without pattern sequence",
                          "CameraFollowScript.SetCameraPatternPos: no Pattern sequence in the scene; the default pose");
    const Pose pose = PatternCameraPose(n);
    patternPosX = pose.position.x, patternPosY = pose.position.y, patternPosZ = pose.position.z;
    patternRotaX = pose.rotation.x, patternRotaY = pose.rotation.y, patternRotaZ = pose.rotation.z;
}

void CameraFollowScript::SetBackToNormalPatternPos() {
    patternPosX = kTopDownPose.position.x, patternPosY = kTopDownPose.position.y, patternPosZ = kTopDownPose.position.z;
    patternRotaX = kTopDownPose.rotation.x, patternRotaY = kTopDownPose.rotation.y,
    patternRotaZ = kTopDownPose.rotation.z;
}

// ---- the character and the snaps -----------------------------------------------------------------

void CameraFollowScript::CameraGetPlayerInformation() {
    // The result replaces the old reference even when the search fails, so after an error the
    // follows hold still rather than keep following an earlier character.
    engine::World* world = gameObject().world();
    engine::GameObject* found = world ? world->findWithTag("Player") : nullptr;
    if (!found) engine::Log::error("CameraFollowScript.CameraGetPlayerInformation: no object tagged \"Player\"");
    player = engine::Ref<engine::GameObject>(found);
}

// Jumps to the point `Follow` aims at, so the next follow has no distance to glide over. Rotation
// and lens stay as they are.
void CameraFollowScript::TeleportCamToPlayerPos() {
    if (engine::GameObject* p = FollowedCharacter("TeleportCamToPlayerPos"))
        transform().setPosition(p->transform().position() + kFollowOffset);
}

// This is also the position of intro shot 0, so starting that shot from here leaves only the
// rotation to approach.
void CameraFollowScript::TeleportCamToBeginVideoPos() { transform().setPosition(kBeginVideoPosition); }

// ---- the editor ----------------------------------------------------------------------------------

void CameraFollowScript::SetPaintFollowing(bool on) {
    // The lens is set at once, on each call with true, and not blended as in the Snake follow.
    // Turning the follow off does not put the former lens back.
    isPaintFollowing = on;
    if (!on || !paintFieldOfView) return;
    if (auto* lens = gameObject().getComponent<engine::Camera>()) lens->setFieldOfView(*paintFieldOfView);
}

void CameraFollowScript::SetToChildOfEditorGround() {
    engine::World* world = gameObject().world();
    engine::GameObject* stage = world ? world->findWithTag("EditorGround") : nullptr;
    if (!stage) {
        engine::Log::error("CameraFollowScript.SetToChildOfEditorGround: no object tagged \"EditorGround\"");
        return;
    }
    gameObject().setParent(stage, true);
    if (engine::Light* light = directionalLight.get()) light->gameObject().setParent(stage, true);
    // Must follow the parenting: the views and zooms set local poses, which `EditorFollow` would
    // overwrite with its world pose on the next frame. Without a stage the early return leaves the
    // flag set, and the approach goes on.
    isEditorFollowing = false;
}

void CameraFollowScript::EditorCameraTiltView() {
    // The phase tells the zooms which axes to move, so each view has to set it along with its
    // pose.
    editorCamPositionPhase = 1;
    transform().setLocalPosition({0, 2.672766f, -4.265524f});
    transform().setLocalEulerAngles({22.103f, 0, 0});
}

void CameraFollowScript::EditorCameraTopDownView() {
    editorCamPositionPhase = 2;
    transform().setLocalPosition({0, 6.64f, 0.1f});
    transform().setLocalEulerAngles({90, 0, 0});
}

void CameraFollowScript::EditorCameraFrontView() {
    editorCamPositionPhase = 3;
    transform().setLocalPosition({0, 1.3f, -4.47f});
    transform().setLocalEulerAngles({0, 0, 0});
}

// Each limit is tested before the step, so the last step may pass it. In the tilt view z goes from
// -5.27 to -4.27 and the next call does nothing, which is back at the view's own pose. Any phase
// other than 2 or 3 zooms as the tilt view.
void CameraFollowScript::EditorCamZoomIn() {
    Vec3 p = transform().localPosition();
    if (editorCamPositionPhase == 3) {
        if (!(p.z <= -4.5f)) return;
        p.z += 1;
    } else if (editorCamPositionPhase == 2) {
        if (!(p.y >= 6.7f)) return;
        p.y -= 1;
    } else {
        if (!(p.z <= -4.5f)) return;
        p.y -= 0.3f;
        p.z += 1;
    }
    transform().setLocalPosition(p);
}

// Mirrors the steps of `EditorCamZoomIn`, so equal numbers of steps out and in cancel out. From
// the top-down height of 6.64, seven steps reach 13.64; the eighth is refused because that is
// above 13.2.
void CameraFollowScript::EditorCamZoomOut() {
    Vec3 p = transform().localPosition();
    if (editorCamPositionPhase == 3) {
        if (!(p.z >= -11.1f)) return;
        p.z -= 1;
    } else if (editorCamPositionPhase == 2) {
        if (!(p.y <= 13.2f)) return;
        p.y += 1;
    } else {
        if (!(p.z >= -11.1f)) return;
        p.y += 0.3f;
        p.z -= 1;
    }
    transform().setLocalPosition(p);
}
