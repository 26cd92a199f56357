#pragma once
// The playable character's colour state and contact rules. It holds the colour code, shows the
// colour on the character and on the controller's current-colour image, offers the colour
// operations of the colour buttons and paint tools, reads the colour keys F1 to F8, applies the
// fall rule each frame, and decides what a touched cube, deadly object, paint cell or finish
// does. Pick-ups and obstacles are handed on by their tags (PickUpContactLink,
// ObstacleContactLink).
//
// The methods are spread over three files: PlayerInteraction.cpp (lifecycle, colours, fall
// rule), PlayerInteractionContacts.cpp (the contact handlers and the rules they run) and
// PlayerInteractionMoves.cpp (teleport, shake, snap onto a cell).
#include <memory>
#include <string_view>

#include "controller/PlayerInteractionLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "player/FilledMaterials.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"

class ColoredCubeScript;
class GameManager;

// The filled materials (`redFilled` ... `violetFilled`, `FilledMaterial`) come from `FilledMaterials`.
class PlayerInteraction : public engine::Behaviour<PlayerInteraction, PlayerInteractionLink>, public FilledMaterials {
public:
    static const engine::MethodTable<PlayerInteraction>& methods();
    static const engine::GeneratedMethods<PlayerInteraction>& generatedMethods();

    // The registered character: the first that wakes while none is registered (or the
    // registered one is gone).
    static engine::Singleton<PlayerInteraction> instance;

    // Colour codes beyond the eight colours (paint mode).
    static constexpr int eraserColorCode = 9999;
    static constexpr int numberPictureColorCode = 999996;
    static constexpr int cameraColorCode = 999997;
    static constexpr int groundColorCode = 999998;
    static constexpr int individualColorCode = 999999;

    // A squared speed above this is a fall.
    static constexpr float kFallSpeedSquared = 30.0f;

    engine::Ref<engine::Rigidbody> rb;
    MaterialRef startColor;
    MaterialRef deleteColorFilled;
    engine::Ref<engine::MeshRenderer> rend;
    int playerColor = 0;
    // Set once this component has ended the run; never cleared.
    bool playerDied = false;
    // The character moves with `PlayerLevelMovement` (chosen once, when it starts).
    bool localBoolLevelGame = false;
    // Set while the Pattern sequence throws the character onto the next board.
    bool endlessJumpingBackToStart = false;
    engine::Ref<PlayerMovement> pM;
    engine::Ref<PlayerLevelMovement> pLM;
    float localIndividualRed = 1.0f;
    float localIndividualGreen = 1.0f;
    float localIndividualBlue = 1.0f;

    void awake() override;
    void start() override;
    void update() override;

    // ---- colour operations ----------------------------------------------------------------------
    void SetToStartColor() override;
    void DeleteColorButton_isClicked() override;
    // A palette button's colour (`ColorPaint1_1Button_isClicked` ... are rows of
    // `generatedMethods()` that run it): its code, the swatch and the material's main colour.
    void PaintPaletteColour(int code) override;
    // A colour button's pick: the colour's filled material, its code and its current-colour image.
    void PickColour(GameColour c) override;
    void RedButton_isClicked() override { PickColour(GameColour::Red); }
    void GreenButton_isClicked() override { PickColour(GameColour::Green); }
    void BlueButton_isClicked() override { PickColour(GameColour::Blue); }
    void OrangeButton_isClicked() override { PickColour(GameColour::Orange); }
    void PinkButton_isClicked() override { PickColour(GameColour::Pink); }
    void YellowButton_isClicked() override { PickColour(GameColour::Yellow); }
    void TourquoisButton_isClicked() override { PickColour(GameColour::Tourquois); }
    void VioletButton_isClicked() override { PickColour(GameColour::Violet); }
    // Channels 0 to 255.
    void SetIndividualColor(float red, float green, float blue) override;
    void ColorOfGroundButton_isClicked(engine::Color functionColor) override;
    void ColorFromCamera(engine::Color functionColor) override;
    // Channels 0 to 1.
    void SetPlayerToCorrectColor(float red, float green, float blue) override;
    void GetRigidbodyForEditorMode();

    // The colour the current-colour image shows for colour 1 to 8.
    static engine::Color ButtonColour(int colour);

    // ---- per frame --------------------------------------------------------------------------------
    void GetInput();
    // True while the rigid body moves faster than the fall limit.
    bool IsFalling() const;
    void FallRule();
    // Below the world's floor (see WorldFloorScript): the run of a level ends as a fall, carried
    // or not.
    void FellOutOfTheWorld();

    // ---- contacts ---------------------------------------------------------------------------------
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onCollisionExit(const engine::Collision& c) override;

    // ---- moves of the character that contacts and bosses ask for (PlayerInteractionMoves.cpp) -----
    // A step routine for the caller to start: after `delayTime` seconds the character stands at
    // `pos` and the camera rig jumps to it. Velocity and tweens are left alone.
    engine::Routine Teleportation(engine::Vec3 pos, float delayTime);
    // A fading position shake of `d` seconds.
    void ShakePlayer(float d) override;
    // Snap onto a cell: the running tweens stop where they stand, then a 0.01 s move to the
    // cell's x and z at the character's own height.
    void SnapOntoCell(const engine::GameObject& cell);

private:
    void PutColour(int code, const MaterialRef& material);
    void TintCharacter(engine::Color c);
    void ShowCurrentColour(engine::Color c) const;

    // The rules of the contact handlers.
    void CubeLanding(engine::GameObject& cube, int kind);
    void FillCube(engine::GameObject& cube, ColoredCubeScript& script, int kind);
    void FilledCubeEffect(engine::GameObject& cube, ColoredCubeScript& script, GameManager& gm);
    void Deadly(std::string_view tag);
    void PaintCell(engine::GameObject& cell);
    void SwappedFinish();
    // Ends the run through `GameOver` or, with `level`, `LevelGameOver`, naming the cause in the log.
    void EndRun(bool level, std::string_view cause);
};
