#pragma once
// The game scene's camera rig. Other components drive it only through its public flags and
// operations; once per frame it moves by the first set flag, in this order: the plain follow
// (Snake, campaign levels and challenges), the paint follow, the Pattern pose sequence, a boss
// framing (or the way back from it), the editor approach, the intro tracking shot. With no flag
// set it holds still. After the editor approach the camera hangs under the editor stage and moves
// only by the editor's view and zoom operations.
//
// Positions are world coordinates unless called local; rotations are Euler angles in degrees.
#include <array>
#include <optional>

#include "controller/CameraRigLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/render/Light.h"

class CameraFollowScript : public engine::Behaviour<CameraFollowScript, CameraRigLink> {
public:
    static const engine::MethodTable<CameraFollowScript>& methods();

    // The first rig to wake while none is registered (or the registered one is gone).
    static engine::Singleton<CameraFollowScript> instance;

    // A pose: a position and Euler angles.
    struct Pose {
        engine::Vec3 position;
        engine::Vec3 rotation;
    };
    // A camera shake: seconds, strength in world units, and whether it fades out.
    struct Shake {
        float duration = 0;
        float strength = 0;
        bool fadeOut = true;
        bool served() const { return duration > 0; }
    };

    static constexpr engine::Vec3 kFollowOffset{0, 17, 0};
    static constexpr Pose kTopDownPose{{0, 20, 1.3f}, {90, 0, 0}};
    static constexpr engine::Vec3 kBeginVideoPosition{0, 26.17f, -44.58f};
    // Pattern numbers 1 to 60 have a row of their own; any other number shows this one (row 2).
    static constexpr Pose kPatternFallbackPose{{-10.55f, 9.66f, -7.95f}, {34.1f, 44.15f, 0}};
    static constexpr int kIntroShotCount = 8;

    // ---- fields -----------------------------------------------------------------------------
    engine::Ref<engine::Light> directionalLight;
    // The character, found by its tag "Player".
    engine::Ref<engine::GameObject> player;
    float damping = 5.5f;
    // Where the Snake follow turns the camera, at the follow's rate: the scene's framing of the
    // path ahead. Unset, the Snake follow leaves the rotation as it is, as the other follows do.
    std::optional<engine::Vec3> snakeViewAngles;
    // The lens (vertical, degrees) the Snake follow widens the camera to, at the same rate: wide
    // enough for a run of the path sideways on a portrait screen. Unset, the lens stays.
    std::optional<float> snakeFieldOfView;
    // The lens the paint follow puts on when it starts: the scene's framing of a canvas from its
    // start corner. Unset, the camera keeps its lens.
    std::optional<float> paintFieldOfView;
    float patternDamping = 3.5f;
    bool isSnakeFollowing = false;
    bool isPaintFollowing = false;
    bool isPatternFollowing = false;
    bool isLevelFollowing = false;
    bool isChallengeSwappedFollowing = false;
    bool boss01Begin = false;
    bool boss02Begin = false;
    bool boss04Begin = false;
    bool boss07Begin = false;
    bool backToNormalFromBoss = false;
    bool cameraShake = false;
    bool superCameraShake = false;
    bool isEditorFollowing = false;
    bool boss08Begin = false;
    bool boss09Begin = false;
    bool boss10Begin = false;
    bool beginVideoCameraFollow = false;
    float camZOffset = 25;
    float setBackTimer = 0;
    float editorXPos = 0, editorYPos = 2.66f, editorZPos = -4.27f;
    float editorXRota = 22.052f, editorYRota = 0, editorZRota = 0;
    float patternPosX = 0, patternPosY = 0, patternPosZ = 0;
    float patternRotaX = 0, patternRotaY = 0, patternRotaZ = 0;
    int positionChanger = 0;
    int editorCamPositionPhase = 1;
    int beginVideoPosCounter = 0;

    void awake() override;
    void update() override;

    // ---- the controller's flags (CameraRigLink) ------------------------------------------------
    void SetPatternFollowing(bool on) override { isPatternFollowing = on; }
    void SetSnakeFollowing(bool on) override { isSnakeFollowing = on; }
    void SetLevelFollowing(bool on) override { isLevelFollowing = on; }
    void SetBeginVideoCameraFollow(bool on) override { beginVideoCameraFollow = on; }
    void SetEditorFollowing(bool on) override { isEditorFollowing = on; }
    void SetPaintFollowing(bool on) override;
    float CamZOffset() const override { return camZOffset; }
    void SetCamZOffset(float height) override { camZOffset = height; }

    // ---- operations ---------------------------------------------------------------------------
    void CameraGetPlayerInformation() override;
    void SetPatternCameraStuffBack();
    void SetCameraPatternPos();
    void SetBackToNormalPatternPos();
    void Follow();
    void FollowPaintMode();
    void EditorFollow();
    void BeginVideoTrackingShot();
    void SetToChildOfEditorGround();
    void EditorCameraTopDownView();
    void EditorCameraTiltView();
    void EditorCameraFrontView();
    void EditorCamZoomIn();
    void EditorCamZoomOut();
    void TeleportCamToPlayerPos();
    void TeleportCamToBeginVideoPos() override;

    // ---- the tables ---------------------------------------------------------------------------
    // The posed view of Pattern board `n` (the fallback pose outside 1 to 60).
    static Pose PatternCameraPose(int n);

    struct BossFraming {
        bool CameraFollowScript::*flag;
        Pose pose;
        Shake whileFraming;  // served for `cameraShake`
        Shake backCamera;    // on the way back, for `cameraShake`
        Shake backSuper;     // on the way back, for `superCameraShake`
    };
    static const std::array<BossFraming, 7>& BossFramings();

    struct IntroShot {
        Pose pose;
        float rate;  // 0: `patternDamping`
    };
    static const std::array<IntroShot, kIntroShotCount>& IntroShots();

    // The normalised linear interpolation of two rotations, the short way round.
    static engine::Quat Nlerp(engine::Quat from, engine::Quat to, float t);

private:
    void PatternStep(float dt);
    void BossStep(const BossFraming& boss, float dt);
    // One frame of approach: position (and rotation, when given) with the fraction dt * rate.
    void Approach(engine::Vec3 target, const engine::Vec3* targetEuler, float rate, float dt);
    void ApproachRotation(engine::Vec3 targetEuler, float rate, float dt);
    void ServeShake(bool& request, const Shake& shake);
    engine::GameObject* FollowedCharacter(const char* caller);
};
