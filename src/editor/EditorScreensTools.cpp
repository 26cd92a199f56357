// The tool buttons (move, rotate with its axis buttons, scale) with their looks and arrow
// holders, the camera views and zoom, copy, delete, mirror and the part colours. Each calls the
// builder of the visit (or the camera rig) and then takes its tutorial step.
#include <array>

#include "controller/CameraRigLink.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "editor/EditorScreens.h"
#include "editor/PlayerEditorGeneratorScript.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

using namespace ui_write;

namespace {

// One tool handler: the builder's operation of the same name, the tool button in the active
// look (0 move, 1 scale, 2 rotate), the rotate axis in the active look (-1: the axis buttons
// hidden), whether the move and scale holders are left as they are, and whether it is the
// tutorial's tool step.
struct ToolRow {
    // Sent to the builder's call() as text, so it must match an entry in the builder's methods()
    // table exactly.
    const char* operation;
    int tool;
    int axis;
    bool keepsMoveAndScale;
    bool tutorial;
};
// The position of a row is its identity, since the handlers below pass 0 to 5 to RunTool. The
// plain rotate row uses axis 0 because the builder's RotateObjectButton_isClicked also starts on
// X.
constexpr std::array<ToolRow, 6> kToolRows = {{
    {"MoveObjectButton_isClicked", 0, -1, false, true},
    {"ScaleObjectButton_isClicked", 1, -1, false, true},
    {"RotateObjectButton_isClicked", 2, 0, false, true},
    {"RotateXObjectButton_isClicked", 2, 0, true, false},
    {"RotateYObjectButton_isClicked", 2, 1, true, false},
    {"RotateZObjectButton_isClicked", 2, 2, true, false},
}};

// A button that is missing or has no image is passed over without a message.
void look(const EditorScreens::ButtonRef& button, bool active) {
    engine::Button* b = button.get();
    if (auto* image = b ? b->gameObject().getComponent<engine::Image>() : nullptr)
        image->setColor(active ? EditorScreens::kActiveLook : EditorScreens::kInactiveLook);
}

// Logs under the handler's name and returns null when there is no builder. Callers test the result
// and skip just the builder's part of their work.
PlayerEditorGeneratorScript* builder(const char* handler) {
    PlayerEditorGeneratorScript* b = PlayerEditorGeneratorScript::instance.get();
    if (!b) engine::Log::error(std::string("EditorScreens.") + handler + ": no editor builder");
    return b;
}

}  // namespace

// Applies one row to the whole tool panel and then to the builder. Index 4, for example, has tool
// 2 and axis 1: the rotate button and the Y button look active, the three axis buttons are shown,
// the Y arrows alone are shown, and the move and scale holders stay as they were.
void EditorScreens::RunTool(int index) {
    const ToolRow& row = kToolRows[static_cast<size_t>(index)];
    const std::array<ButtonRef*, 3> tools = {&moveObjectButton, &scaleObjectButton, &rotateObjectButton};
    for (int t = 0; t < 3; ++t) look(*tools[static_cast<size_t>(t)], t == row.tool);
    const std::array<ButtonRef*, 3> axes = {&rotateXObjectButton, &rotateYObjectButton, &rotateZObjectButton};
    for (int a = 0; a < 3; ++a) {
        // Shown before their look is set.
        show(*axes[static_cast<size_t>(a)], row.axis >= 0);
        look(*axes[static_cast<size_t>(a)], a == row.axis);
    }
    const std::array<Object*, 3> turns = {&rotateObjectXButtonsHolder, &rotateObjectYButtonsHolder,
                                          &rotateObjectZButtonsHolder};
    // With axis -1 no index matches, so choosing move or scale hides the arrows of all three axes.
    for (int a = 0; a < 3; ++a) show(*turns[static_cast<size_t>(a)], a == row.axis);
    // The plain rotate row comes through here with tool 2, which hides both holders. The axis rows
    // skip it.
    if (!row.keepsMoveAndScale) {
        show(moveObjectButtonsHolder, row.tool == 0);
        show(scaleObjectButtonsHolder, row.tool == 1);
    }
    // The panel has already changed by now, and the tutorial step below is taken even if no
    // builder was found.
    if (PlayerEditorGeneratorScript* b = builder(row.operation)) b->call(row.operation);
    if (row.tutorial) AdvanceTutorial(2);
}

void EditorScreens::MoveObjectButton_isClicked() { RunTool(0); }
void EditorScreens::ScaleObjectButton_isClicked() { RunTool(1); }
void EditorScreens::RotateObjectButton_isClicked() { RunTool(2); }
void EditorScreens::RotateXObjectButton_isClicked() { RunTool(3); }
void EditorScreens::RotateYObjectButton_isClicked() { RunTool(4); }
void EditorScreens::RotateZObjectButton_isClicked() { RunTool(5); }

// Looks the rig up in the scene on each press and passes it the operation by name. The tutorial
// step follows in either case, with or without a rig.
void EditorScreens::RunCamera(const char* operation) {
    if (auto* rig = gameObject().world()->findComponent<CameraRigLink>())
        rig->call(operation);
    else
        engine::Log::error(std::string("EditorScreens: the scene has no camera rig for ") + operation);
    AdvanceTutorial(4);
}

void EditorScreens::CameraTopDownViewButton_isClicked() { RunCamera("EditorCameraTopDownView"); }
void EditorScreens::CameraTiltViewButton_isClicked() { RunCamera("EditorCameraTiltView"); }
void EditorScreens::CameraFrontViewButton_isClicked() { RunCamera("EditorCameraFrontView"); }
void EditorScreens::EditorCamZoomInButton_isClicked() { RunCamera("EditorCamZoomIn"); }
void EditorScreens::EditorCamZoomOutButton_isClicked() { RunCamera("EditorCamZoomOut"); }

// Which part goes is the builder's choice: the selected one, or the previously selected one if
// there is none.
void EditorScreens::DeleteObjectButton_isClicked() {
    if (PlayerEditorGeneratorScript* b = builder("DeleteObjectButton_isClicked")) b->DeleteObjectButton_isClicked();
}

void EditorScreens::CopyObjectButton_isClicked() {
    if (PlayerEditorGeneratorScript* b = builder("CopyObjectButton_isClicked")) b->CopyObjectButton_isClicked();
}

// Only opens or closes the row of axis buttons; the mirroring is done by their own handlers. The X
// button's own active flag stands for all three, which is why they are switched together.
void EditorScreens::MirrorObjectButton_isClicked() {
    const engine::Button* x = mirrorObjectXButton.get();
    const bool shown = x && x->gameObject().activeSelf();
    show(mirrorObjectXButton, !shown);
    show(mirrorObjectYButton, !shown);
    show(mirrorObjectZButton, !shown);
}

// The text is this handler's name for the log, while the builder's method puts the axis letter
// before "Object".
void EditorScreens::MirrorObjectXButton_isClicked() {
    if (PlayerEditorGeneratorScript* b = builder("MirrorObjectXButton_isClicked")) b->MirrorXObjectButton_isClicked();
}

void EditorScreens::MirrorObjectYButton_isClicked() {
    if (PlayerEditorGeneratorScript* b = builder("MirrorObjectYButton_isClicked")) b->MirrorYObjectButton_isClicked();
}

void EditorScreens::MirrorObjectZButton_isClicked() {
    if (PlayerEditorGeneratorScript* b = builder("MirrorObjectZButton_isClicked")) b->MirrorZObjectButton_isClicked();
}

// The button's own image serves as the palette, so repainting a button changes the colour it
// gives. The index counts from 0 and must lie inside colourButtons; the log message counts from 1.
void EditorScreens::PartColourButton(int index) {
    const engine::Button* button = colourButtons[static_cast<size_t>(index)].get();
    const auto* image = button ? button->gameObject().getComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log::error("EditorScreens: colour button " + std::to_string(index + 1) + " has no image");
        return;
    }
    const engine::Color c = image->color();
    // Alpha is not passed on: the builder paints with 1, whatever the button's own transparency.
    if (PlayerEditorGeneratorScript* b = builder("ChangeColorButtonIsClicked"))
        b->ChangeColorButtonIsClicked(c.r, c.g, c.b);
}
