#pragma once
// The character editor's builder: one per visit, instanced from its template when a slot is
// entered. When it is made it places the editor ground, the camera holder and the slot's body;
// when it starts it sets the tool defaults and plays the editor music; every frame it selects
// the part under a pointer press (pulsing it) and runs the step of a held arrow button. It holds
// what the editor's operations share: the character being built (`localPlayer`, whose children
// are the parts), the current part, the tool mode and the hold flags, and the 86 part templates
// with the add-part step of each. It lives until the game scene is reloaded.
#include <array>
#include <string_view>

#include "characters/PartCatalogue.h"
#include "characters/PlayerEditorSlots.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "platform/render/Camera.h"

class EditorScreens;

class PlayerEditorGeneratorScript : public engine::Behaviour<PlayerEditorGeneratorScript, PlayerEditorSlots> {
public:
    using Object = engine::Ref<engine::GameObject>;

    static constexpr int kSlots = 10;
    // Where every slot's body stands: the world point and Euler angles.
    static constexpr engine::Vec3 kBodyPosition{0, 1, 0};
    static constexpr engine::Vec3 kBodyRotation{-90, -90, 0};
    // The pulse of a tapped part: its size factor, the time it takes each way, the wait before
    // it shrinks back and the rest after that before the next pulse may start.
    static constexpr float kPulseFactor = 1.2f;
    static constexpr float kPulseTime = 0.1f;
    static constexpr float kPulseHold = 0.101f;
    static constexpr float kPulseRest = 0.15f;

    // The builder of the running visit: the first to wake while none is registered (the one of a
    // previous load counts as none).
    static engine::Singleton<PlayerEditorGeneratorScript> instance;

    static const engine::MethodTable<PlayerEditorGeneratorScript>& methods();
    // The 86 add-part steps (`Eyes01Button_isClicked` ...) and the ten slots' save and load.
    static const engine::GeneratedMethods<PlayerEditorGeneratorScript>& generatedMethods();

    // ---- templates (set on the builder's template) -------------------------------------------
    Object ground;
    Object cameraHolder;
    Object slot01Cylinder, slot02Object, slot03Object, slot04Object, slot05Object;
    Object slot06Object, slot07Object, slot08Object, slot09Object, slot10Object;
    // The 86 part templates are the catalogue's fields (`eyes01GO` ...).

    // ---- the visit ---------------------------------------------------------------------------
    Object localCameraHolder;
    Object selectedGameObject;
    Object previousSelectedGameObject;
    engine::Ref<engine::Camera> cam;

    // The tool mode (what a drag on a part does, the axis a rotate drag turns about, which
    // arrows are live: `moveObject`, `rotateObject`, `scaleObject`) and the hold flags, each set
    // while its arrow button is held.
    bool selectedObjectIsMoving = false;
    bool selectedObjectIsRotating = false;
    bool selectedObjectIsScaling = false;
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;
    bool moveObject = false;
    bool moveMinusX = false;
    bool movePlusX = false;
    bool moveMinusY = false;
    bool movePlusY = false;
    bool moveMinusZ = false;
    bool movePlusZ = false;
    bool rotateObject = false;
    bool rotateMinusX = false;
    bool rotatePlusX = false;
    bool rotateMinusY = false;
    bool rotatePlusY = false;
    bool rotateMinusZ = false;
    bool rotatePlusZ = false;
    bool scaleObject = false;
    bool scaleBigger = false;
    bool scaleSmaller = false;

    // The height and depth at which a new part is placed.
    float addedObjectStartPosY = 0;
    float addedObjectStartPosZ = 0;
    bool isScaleHitmarking = false;

    // ---- engine hooks --------------------------------------------------------------------------
    // Creation: the ground, the camera holder and the slot's body (`playerEditorSlotNumber` of the
    // controller; any number outside 2 to 10 builds slot 1's body).
    void awake() override;
    // The tool defaults, the pointer's camera and the editor music.
    void start() override;
    // Selection by the pointer, then at most one held step.
    void update() override;

    // ---- selection ---------------------------------------------------------------------------
    // The part that operations act on: the selected part, else the previous one, else none.
    engine::GameObject* CurrentPart() const;
    // A pointer press at a screen point (pixels, y up): the nearest part hit is selected (and
    // pulsed unless a dialog is shown); a press that hits no part moves the selection to
    // `previousSelectedGameObject`.
    void SelectAt(engine::Vec2 pixel);
    void SelectedGameObjectHitMarker();
    engine::Routine ScaleHitmarkerBack(float x, float y, float z, float delayTime);
    void SetScaleHitmarkingToFalse();

    // ---- tools and held arrow buttons ----------------------------------------------------------
    // The held steps' constants: a move step, a turn step, a scale step's factor, the part box.
    static constexpr float kMoveStep = 0.005f;
    static constexpr float kTurnStep = 0.9f;
    static constexpr float kScaleStep = 0.006f;

    // The tool mode: what the arrows and a drag on a part do.
    void MoveObjectButton_isClicked();
    void ScaleObjectButton_isClicked();
    void RotateObjectButton_isClicked();
    void RotateXObjectButton_isClicked();
    void RotateYObjectButton_isClicked();
    void RotateZObjectButton_isClicked();
    DragTool PartDragTool() const override;

    // The hold flags in dispatch order, each with its held step (`MoveObjectMinusXButton_isClicked`
    // ...): the six moves, the six turns, bigger and smaller.
    enum class Tool { Move, Rotate, Scale };
    struct HeldRow {
        bool PlayerEditorGeneratorScript::*flag;
        std::string_view step;
        Tool tool;
        int axis;    // 0 x, 1 y, 2 z (a scale row: none)
        float sign;  // -1 the minus arrow or smaller, +1 the plus arrow or bigger
    };
    static const std::array<HeldRow, 14>& HeldRows();
    // The name of the held step this frame runs: the first set hold flag of the live tool, in
    // the order -X, +X, -Y, +Y, -Z, +Z (scale: bigger, smaller); empty for none.
    std::string_view HeldStep() const;
    // One held step on the current part (nothing without one), then the tutorial's arrow step.
    void RunHeldStep(const HeldRow& row);

    // ---- copy, delete, mirror, colour, and the camera holder's turns ---------------------------
    void DeleteObjectButton_isClicked();
    void CopyObjectButton_isClicked();
    void MirrorXObjectButton_isClicked();
    void MirrorYObjectButton_isClicked();
    void MirrorZObjectButton_isClicked();
    void ChangeColorButtonIsClicked(float red, float green, float blue);
    void CameraRotateLeftButton_isClicked();
    void CameraRotateRightButton_isClicked();

    // ---- delayed steps -------------------------------------------------------------------------
    void RemoveRigidbodyAndDeactivateInteraction();
    void EnableCameraRotation();
    // Ends the round through the controller; no control of the editor calls it.
    void EditorExitButton_isClicked();

    // ---- parts -------------------------------------------------------------------------------
    // Adds a new copy of the part at its start point and rotation, as the last child of the
    // character, and selects it; the new part, or null (logged) when its template is missing.
    engine::GameObject* AddPart(const PartCatalogue::Kind& part);

    // The body template field of slot 1 to 10.
    static Object PlayerEditorGeneratorScript::*SlotBody(int slot);

private:
    bool DialogShown() const;
    engine::Ref<EditorScreens> screens_;
};
