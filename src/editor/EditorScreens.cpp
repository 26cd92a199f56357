/*
 * Drives the character editor's screens. BindScene fills the references by scene name, and the two
 * method tables let buttons and delayed calls reach handlers by name. Entering a slot stores its
 * number in the controller, creates the builder, closes the slot list and, if the slot has a file,
 * asks whether to load it; the button panel follows after a delay. Loading goes to the builder,
 * leaving goes to the controller. The tutorial's progress is a stored number that handlers move on
 * one step at a time, so it outlasts a visit.
 */
#include "editor/EditorScreens.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "characters/EditorSlotFile.h"
#include "controller/CameraRigLink.h"
#include "controller/GameManager.h"
#include "controller/SceneNames.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "editor/PlayerEditorGeneratorScript.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace ui_write;

namespace {

// Pads to the two digits used in the slot buttons' names: 7 gives "07", 10 gives "10".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// An empty file name counts as no file. The error_code overload keeps a file system error from
// throwing; it then reads as "does not exist", and the entry goes on without a load question.
bool slotFileExists(int slot) {
    const std::string name = EditorSlotFile::FileName(slot);
    if (name.empty()) return false;
    std::error_code ec;
    return std::filesystem::exists(EditorSlotFile::Path(slot), ec);
}

}  // namespace

// The string is the handle by which a method is called, for example by the delayed invoke of
// "ActivateEditorHolder". Renaming a method's string therefore means changing its callers and
// scene names too; the compiler will not notice a mismatch.
const engine::MethodTable<EditorScreens>& EditorScreens::methods() {
    static const engine::MethodTable<EditorScreens> t{
        {"SlotEditorButtonStuff_isClicked", &EditorScreens::SlotEditorButtonStuff_isClicked},
        {"ActivateEditorHolder", &EditorScreens::ActivateEditorHolder},
        {"NoLoadAtStartButton_isClicked", &EditorScreens::NoLoadAtStartButton_isClicked},
        {"DeactivateAllEditorLoadButtons", &EditorScreens::DeactivateAllEditorLoadButtons},
        {"EditorExitButton_isClicked", &EditorScreens::EditorExitButton_isClicked},
        {"EditorNoExitButton_isClicked", &EditorScreens::EditorNoExitButton_isClicked},
        {"EditorYesExitButton_isClicked", &EditorScreens::EditorYesExitButton_isClicked},
        {"EditorButtonsConnectAndListener", &EditorScreens::EditorButtonsConnectAndListener},
        {"BackFromObjectScrollViewButton_isClicked", &EditorScreens::BackFromObjectScrollViewButton_isClicked},
        {"SetCharacterNameButton_isClicked", &EditorScreens::SetCharacterNameButton_isClicked},
        {"EditorSaveAndOverrideButton_isClicked", &EditorScreens::EditorSaveAndOverrideButton_isClicked},
        {"EditorNoSaveAndGoBackButton_isClicked", &EditorScreens::EditorNoSaveAndGoBackButton_isClicked},
        {"DisableEditorSavingImage", &EditorScreens::DisableEditorSavingImage},
        {"MoveObjectButton_isClicked", &EditorScreens::MoveObjectButton_isClicked},
        {"ScaleObjectButton_isClicked", &EditorScreens::ScaleObjectButton_isClicked},
        {"RotateObjectButton_isClicked", &EditorScreens::RotateObjectButton_isClicked},
        {"RotateXObjectButton_isClicked", &EditorScreens::RotateXObjectButton_isClicked},
        {"RotateYObjectButton_isClicked", &EditorScreens::RotateYObjectButton_isClicked},
        {"RotateZObjectButton_isClicked", &EditorScreens::RotateZObjectButton_isClicked},
        {"CameraTopDownViewButton_isClicked", &EditorScreens::CameraTopDownViewButton_isClicked},
        {"CameraTiltViewButton_isClicked", &EditorScreens::CameraTiltViewButton_isClicked},
        {"CameraFrontViewButton_isClicked", &EditorScreens::CameraFrontViewButton_isClicked},
        {"EditorCamZoomInButton_isClicked", &EditorScreens::EditorCamZoomInButton_isClicked},
        {"EditorCamZoomOutButton_isClicked", &EditorScreens::EditorCamZoomOutButton_isClicked},
        {"DeleteObjectButton_isClicked", &EditorScreens::DeleteObjectButton_isClicked},
        {"CopyObjectButton_isClicked", &EditorScreens::CopyObjectButton_isClicked},
        {"MirrorObjectButton_isClicked", &EditorScreens::MirrorObjectButton_isClicked},
        {"MirrorObjectXButton_isClicked", &EditorScreens::MirrorObjectXButton_isClicked},
        {"MirrorObjectYButton_isClicked", &EditorScreens::MirrorObjectYButton_isClicked},
        {"MirrorObjectZButton_isClicked", &EditorScreens::MirrorObjectZButton_isClicked},
    };
    return t;
}

// Handlers that differ only by a slot, part, list or colour are made in loops, as a name and a
// lambda that calls one shared method. With slot 3 this yields "Slot03CylinderButton_isClicked",
// which calls EnterEditorSlot(3). The table is built once, on first use.
const engine::GeneratedMethods<EditorScreens>& EditorScreens::generatedMethods() {
    static const engine::GeneratedMethods<EditorScreens> t = [] {
        engine::GeneratedMethods<EditorScreens> rows;
        for (int slot = 1; slot <= 10; ++slot)
            rows.push_back({"Slot" + twoDigits(slot) + "CylinderButton_isClicked",
                            [slot](EditorScreens& s) { s.EnterEditorSlot(slot); }});
        // The lambda keeps a reference to the catalogue's entry, not a copy, so the entries must
        // live as long as this static table. The loops over numbers capture by value, since their
        // counter is gone when the button is tapped.
        for (const PartCatalogue::Kind& part : PartCatalogue::Kinds())
            rows.push_back(
                {EditorPartLists::HandlerName(part), [&part](EditorScreens& s) { s.AddPartFromButton(part); }});
        for (int list = 0; list < EditorPartLists::kLists; ++list)
            rows.push_back({std::string(EditorPartLists::Lists()[static_cast<size_t>(list)].openHandler),
                            [list](EditorScreens& s) { s.OpenPartList(list); }});
        for (int slot = 1; slot <= 10; ++slot) {
            const std::string nn = twoDigits(slot);
            rows.push_back({"EditorLoad" + nn + "Button_isClicked", [slot](EditorScreens& s) { s.EditorLoad(slot); }});
            rows.push_back({"EditorSave" + nn + "Button_isClicked", [slot](EditorScreens& s) { s.EditorSave(slot); }});
            rows.push_back({"EditorYesExitSave" + nn + "Button_isClicked",
                            [slot](EditorScreens& s) { s.EditorYesExitSave(slot); }});
            rows.push_back({"EditorYesExitSaveSelect" + nn + "Button_isClicked",
                            [slot](EditorScreens& s) { s.EditorYesExitSaveSelect(slot); }});
        }
        // The captured index is the row in the colour table, the same index under which BindScene
        // fills colourButtons. Reordering the table moves both together.
        for (int c = 0; c < EditorPartColours::kCount; ++c)
            rows.push_back(
                {EditorPartLists::HandlerOf(std::string(EditorPartColours::Colours()[static_cast<size_t>(c)].button)),
                 [c](EditorScreens& s) { s.PartColourButton(c); }});
        return rows;
    }();
    return t;
}

// ---- scene references ----------------------------------------------------------------------------

std::vector<std::string> EditorScreens::BindScene(engine::World& world) {
    // The names below must match the scene exactly; what `names` reports as missing is returned
    // for the caller to deal with.
    SceneNames names(world);
    auto object = [&](Object& f, std::string_view name) { names.object(f, name); };
    // A template, so the kind of control is deduced from the field: the same call serves buttons,
    // texts, images and the input field.
    auto control = [&]<class T>(engine::Ref<T>& f, std::string_view name) { names.control(f, name); };

    object(editorButtonsHolder, "editorButtonsHolder");
    object(exitOptionsBG, "exitOptionsBG");
    object(objectInteractionButtonsHolder, "objectInteractionButtonsHolder");
    control(setEditorCharNameInputField, "setEditorCharNameInputField");
    control(charInputFieldPlaceholderText, "charInputFieldPlaceholderText");
    control(setCharacterNameButton, "setCharacterNameButton");
    control(charNameTooLongText, "charNameTooLongText");
    control(charNameNotWorkingImage, "charNameNotWorkingImage");
    control(charNameCheckmarkImage, "charNameCheckmarkImage");
    object(startEditorLoadQuestionHolder, "startEditorLoadQuestionHolder");
    control(startEditorLoadQuestionText, "startEditorLoadQuestionText");
    control(noLoadAtStartButton, "noLoadAtStartButton");
    object(editorSaveAndOverrideHolder, "editorSaveAndOverrideHolder");
    control(editorSaveAndOverrideButton, "editorSaveAndOverrideButton");
    control(editorNoSaveAndGoBackButton, "editorNoSaveAndGoBackButton");
    control(editorSavingImage, "editorSavingImage");
    control(editorSavingText, "editorSavingText");
    object(exitOptionsHolder, "exitOptionsHolder");
    control(exitOptionsText, "exitOptionsText");
    control(editorExitButton, "editorExitButton");
    control(editorNoExitButton, "editorNoExitButton");
    control(editorYesExitButton, "editorYesExitButton");
    // Slots count from 1, the array from 0: slot 3 fills element 2 with "editorSave03Button",
    // "editorLoad03Button" and so on.
    for (int slot = 1; slot <= 10; ++slot) {
        SlotButtons& b = slotButtons[static_cast<size_t>(slot - 1)];
        const std::string nn = twoDigits(slot);
        control(b.editorSave, "editorSave" + nn + "Button");
        control(b.editorLoad, "editorLoad" + nn + "Button");
        control(b.yesLoadStartEditor, "yesLoadStartEditor" + nn + "Button");
        control(b.editorYesExitSaveSelect, "editorYesExitSaveSelect" + nn + "Button");
        control(b.editorYesExitSave, "editorYesExitSave" + nn + "Button");
    }
    control(cameraTopDownViewButton, "cameraTopDownViewButton");
    control(cameraTiltViewButton, "cameraTiltViewButton");
    control(cameraFrontViewButton, "cameraFrontViewButton");
    control(editorCamZoomInButton, "editorCamZoomInButton");
    control(editorCamZoomOutButton, "editorCamZoomOutButton");
    control(moveObjectButton, "moveObjectButton");
    control(scaleObjectButton, "scaleObjectButton");
    control(rotateObjectButton, "rotateObjectButton");
    control(rotateXObjectButton, "rotateXObjectButton");
    control(rotateYObjectButton, "rotateYObjectButton");
    control(rotateZObjectButton, "rotateZObjectButton");
    object(moveObjectButtonsHolder, "moveObjectButtonsHolder");
    object(rotateObjectXButtonsHolder, "rotateObjectXButtonsHolder");
    object(rotateObjectYButtonsHolder, "rotateObjectYButtonsHolder");
    object(rotateObjectZButtonsHolder, "rotateObjectZButtonsHolder");
    object(scaleObjectButtonsHolder, "scaleObjectButtonsHolder");
    control(deleteObjectButton, "deleteObjectButton");
    control(copyObjectButton, "copyObjectButton");
    control(mirrorObjectButton, "mirrorObjectButton");
    control(mirrorObjectXButton, "mirrorObjectXButton");
    control(mirrorObjectYButton, "mirrorObjectYButton");
    control(mirrorObjectZButton, "mirrorObjectZButton");
    object(objectsOverviewScrollView, "objectsOverviewScrollView");
    // One index picks both the table row and the reference pair, and the open handlers pass that
    // same index to OpenPartList, so the order must stay common to all three.
    for (int list = 0; list < EditorPartLists::kLists; ++list) {
        const EditorPartLists::List& l = EditorPartLists::Lists()[static_cast<size_t>(list)];
        object(partLists[static_cast<size_t>(list)].scrollView, l.scrollView);
        control(partLists[static_cast<size_t>(list)].openButton, l.openButton);
    }
    control(backFromObjectScrollViewButton, "backFromObjectScrollViewButton");
    control(backFromObjectScrollViewHigherZButton, "backFromObjectScrollViewHigherZButton");
    for (const PartCatalogue::Kind& part : PartCatalogue::Kinds())
        control(PartButton(part), EditorPartLists::ButtonName(part));
    for (int c = 0; c < EditorPartColours::kCount; ++c)
        control(colourButtons[static_cast<size_t>(c)], EditorPartColours::Colours()[static_cast<size_t>(c)].button);
    object(editorTutorialHolder, "editorTutorialHolder");
    object(editorTut1StepHolder, "editorTut1StepHolder");
    object(editorTut2StepHolder, "editorTut2StepHolder");
    object(editorTut3StepHolder, "editorTut3StepHolder");
    object(editorTut4StepHolder, "editorTut4StepHolder");
    object(editorTut5StepHolder, "editorTut5StepHolder");
    object(editorTut6StepHolder, "editorTut6StepHolder");
    object(editorTut7StepHolder, "editorTut7StepHolder");
    return names.missing();
}

// Runs the optional hook at the first entry only. The flag is set before the call, so a hook that
// leads back here does not start itself again. It is also set when there is no hook, so one
// assigned later is not run while the flag stands.
void EditorScreens::PrepareVisit() {
    if (prepared_) return;
    prepared_ = true;
    if (prepareVisit) prepareVisit(*this);
}

// ---- entry -------------------------------------------------------------------------------------

void EditorScreens::EnterEditorSlot(int slot) {
    // Must come before SlotEditorButtonStuff_isClicked, which takes no argument and reads the slot
    // back from the controller to find the character's name.
    if (GameManager* gm = GameManager::instance.get()) gm->playerEditorSlotNumber = slot;
    PrepareVisit();
    // Without a template the entry still goes on: the screens open, and the error is logged.
    if (const engine::GameObject* builder = playerEditorGenerator.get())
        gameObject().world()->instantiate(*builder);
    else
        engine::Log::error("EditorScreens.EnterEditorSlot: no editor builder template 'playerEditorGenerator'");
    SlotEditorButtonStuff_isClicked();
    // A slot without a saved file is entered directly; everything below belongs to the load
    // question.
    if (!slotFileExists(slot)) return;
    setText(startEditorLoadQuestionText, keys::PlayerName.get() + ", \ndo you want to load\nthe saved character?");
    show(startEditorLoadQuestionHolder, true);
    // Only the entered slot's own buttons are shown, because each carries its slot number in its
    // handler. The slot must be 1 to 10 here, which the generated handlers keep to.
    const SlotButtons& own = slotButtons[static_cast<size_t>(slot - 1)];
    show(own.yesLoadStartEditor, true);
    show(exitOptionsBG, true);
    show(own.editorLoad, true);
}

void EditorScreens::SlotEditorButtonStuff_isClicked() {
    // The slot list and the score displays hidden below are the controller's members, so without a
    // controller nothing is changed and no delayed call is started.
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::error("EditorScreens.SlotEditorButtonStuff_isClicked: no controller");
        return;
    }
    gm->isGameStarted = true;
    show(gm->characterEditorSlotsHolder, false);
    if (auto* camera = gameObject().world()->findComponent<CameraRigLink>()) {
        camera->SetEditorFollowing(true);
        // The camera is attached to the editor ground after 2.0 s and the button panel appears
        // after 2.1 s, so the panel comes once the camera is in place. Keep that order if either
        // delay changes.
        camera->invoke("SetToChildOfEditorGround", 2.0f);
    } else {
        engine::Log::error("EditorScreens.SlotEditorButtonStuff_isClicked: the scene has no camera rig");
    }
    invoke("ActivateEditorHolder", 2.1f);
    show(gm->patternHighscore, false);
    show(gm->snakeHighscore, false);
    show(gm->uiHighscore3DObject, false);
    show(gm->coinText, false);
    const int slot = gm->playerEditorSlotNumber;
    // Guards the index into the ten stored names: slot 1 reads element 0, slot 10 element 9, and
    // any other number leaves the placeholder alone.
    if (slot >= 1 && slot <= 10) {
        const TextKey& name = keys::EditorSlotNames[static_cast<size_t>(slot - 1)];
        // A name still equal to its first-run value counts as not chosen, and the scene's own
        // placeholder text stays.
        if (const std::string stored = name.get(); stored != name.firstRun)
            setText(charInputFieldPlaceholderText, stored);
    }
    // The stored number counts the steps done: 0 means none, so the frame and the first panel
    // open. At 7 the tutorial is over.
    if (keys::EditorTutorial.get() == 0) {
        show(editorTutorialHolder, true);
        show(editorTut1StepHolder, true);
    }
}

// Reached by name from the delayed call in SlotEditorButtonStuff_isClicked, so its row in
// methods() has to stay.
void EditorScreens::ActivateEditorHolder() {
    show(editorButtonsHolder, true);
    EditorButtonsConnectAndListener();
}

// Declining closes only the question and its background. The slot's editorLoad button stays shown,
// so the saved character can still be loaded later in the visit.
void EditorScreens::NoLoadAtStartButton_isClicked() {
    show(startEditorLoadQuestionHolder, false);
    show(exitOptionsBG, false);
}

// Goes through all ten slots instead of asking which one is open; hiding a button that is already
// hidden changes nothing. The tutorial moves on only if its stored step is 1.
void EditorScreens::DeactivateAllEditorLoadButtons() {
    for (const SlotButtons& b : slotButtons) show(b.editorLoad, false);
    show(objectInteractionButtonsHolder, true);
    AdvanceTutorial(1);
}

// ---- the tutorial --------------------------------------------------------------------------------

EditorScreens::Object& EditorScreens::TutorialPanel(int panel) {
    // Panels are numbered from 1, and a number outside 1 to 7 is clamped: 0 gives the first panel,
    // 9 the seventh. The array holds pointers so that the caller gets the member itself.
    const std::array<Object*, 7> panels = {&editorTut1StepHolder, &editorTut2StepHolder, &editorTut3StepHolder,
                                           &editorTut4StepHolder, &editorTut5StepHolder, &editorTut6StepHolder,
                                           &editorTut7StepHolder};
    return *panels[static_cast<size_t>(std::clamp(panel, 1, 7) - 1)];
}

// Completes step `from` only if it is the step the player is on, so callers may report an action
// as often as it happens; the camera holder does so on every frame of a drag. With `from` 0 the
// stored number becomes 1, panel 1 is hidden and panel 2 shown. The highest, 5, hides panel 6 and
// shows panel 7; 6 is refused because there is no eighth panel.
void EditorScreens::AdvanceTutorial(int from) {
    if (from < 0 || from > 5 || keys::EditorTutorial.get() != from) return;
    keys::EditorTutorial.set(from + 1);
    show(TutorialPanel(from + 1), false);
    show(TutorialPanel(from + 2), true);
}

// The slot has to be 1 to 10, as it indexes the button array unchecked. The slot's load button is
// hidden once used and the tools panel opens for the loaded parts. If there is no builder the
// error is logged and the question still closes, so the player is not left behind the dim
// background.
void EditorScreens::EditorLoad(int slot) {
    if (PlayerEditorGeneratorScript* builder = PlayerEditorGeneratorScript::instance.get())
        builder->LoadSlot(slot);
    else
        engine::Log::error("EditorLoad" + twoDigits(slot) + "Button_isClicked: no editor builder");
    show(slotButtons[static_cast<size_t>(slot - 1)].editorLoad, false);
    show(objectInteractionButtonsHolder, true);
    show(startEditorLoadQuestionHolder, false);
    show(exitOptionsBG, false);
}

// ---- the exit dialog -----------------------------------------------------------------------------

void EditorScreens::EditorExitButton_isClicked() {
    show(exitOptionsBG, true);
    show(exitOptionsHolder, true);
    setText(exitOptionsText, keys::PlayerName.get() + ", \ndo you want to exit?");
    // The last step ends here and not in AdvanceTutorial, which stops at 5: opening the exit
    // dialog turns 6 into 7 and hides the seventh panel. From then on no AdvanceTutorial call
    // matches the stored number.
    if (keys::EditorTutorial.get() == 6) {
        keys::EditorTutorial.set(7);
        show(editorTut7StepHolder, false);
    }
}

// Only closes the dialog and the visit goes on; a tutorial step completed by opening it stays
// completed.
void EditorScreens::EditorNoExitButton_isClicked() {
    show(exitOptionsBG, false);
    show(exitOptionsHolder, false);
}

// This handler saves nothing itself. The dialog is closed first, and without a controller that is
// all that happens: the visit continues.
void EditorScreens::EditorYesExitButton_isClicked() {
    show(exitOptionsBG, false);
    show(exitOptionsHolder, false);
    // The visit ends as every editor and paint visit does: the game scene is loaded again a
    // second later, and only the files and stored keys remain.
    if (GameManager* gm = GameManager::instance.get()) gm->PaintEditorGameOver();
}
