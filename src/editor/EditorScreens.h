#pragma once
// The character editor's screens and their handlers, on the game scene's controller object: the
// entry into a slot from the slot list (the builder, the editor screen, the load question, the
// tutorial's first panel), the editor's buttons wired once per visit with the
// unlock groups, the part catalogue's lists and part buttons, and the exit dialog.
//
// Its methods are spread by concern: EditorScreens.cpp (scene references, entry, loading, exit),
// EditorScreensButtons.cpp (which handler each button runs, the unlock groups),
// EditorScreensCatalogue.cpp (the lists and the part buttons).
#include <functional>
#include <string>
#include <vector>

#include "characters/PartCatalogue.h"
#include "controller/MenuLink.h"
#include "editor/EditorScreenRefs.h"
#include "platform/core/Behaviour.h"

namespace engine {
class World;
}

class EditorScreens : public engine::Behaviour<EditorScreens, MenuLink>, public EditorScreenRefs {
public:
    static const engine::MethodTable<EditorScreens>& methods();
    // Families: the slot list's ten slot handlers (`Slot01CylinderButton_isClicked` ..., which
    // the controller's binding table reaches by name), the 86 part handlers, the nine list
    // openers, the ten slots' load handlers.
    static const engine::GeneratedMethods<EditorScreens>& generatedMethods();

    // The editor builder's template.
    Object playerEditorGenerator;
    // Set by the scene: builds the editor's screens, calls `BindScene` and fills
    // `playerEditorGenerator`. It runs at the first entry of a load, so a load that opens no
    // slot neither builds the screens' many objects nor registers the editor's templates.
    std::function<void(EditorScreens&)> prepareVisit;
    // Runs `prepareVisit` once per load.
    void PrepareVisit();

    // Fills the references from the scene objects of their names; answers the names that found
    // nothing. The editor's buttons get their handlers only when a visit wires them.
    std::vector<std::string> BindScene(engine::World& world);

    Menu menu() const override { return Menu::CharacterEditor; }

    // ---- entry and slot choice (EditorScreens.cpp) --------------------------------------------
    // Slot 1 to 10's button: the slot becomes the controller's `playerEditorSlotNumber`, then the
    // builder, the shared entry steps and, when the slot has a file, the load question.
    void EnterEditorSlot(int slot);
    void SlotEditorButtonStuff_isClicked();
    // 2.1 s after entry: the editor's buttons shown and wired.
    void ActivateEditorHolder();
    void NoLoadAtStartButton_isClicked();
    // After every added part: loading is no longer offered, the tools are.
    void DeactivateAllEditorLoadButtons();
    // Slot 1 to 10's load (`EditorLoad01Button_isClicked` ...): the saved parts onto the body.
    void EditorLoad(int slot);

    // ---- the exit dialog (EditorScreens.cpp) ---------------------------------------------------
    void EditorExitButton_isClicked();
    void EditorNoExitButton_isClicked();
    void EditorYesExitButton_isClicked();

    // ---- the tutorial ---------------------------------------------------------------------------
    // The step from `from` (0 to 5) to the next: only while "EditorTutorial" is `from`; panel
    // from + 1 gives way to panel from + 2.
    void AdvanceTutorial(int from);
    // Panel 1 to 7.
    Object& TutorialPanel(int panel);

    // ---- naming and saving (EditorScreensSaving.cpp) --------------------------------------------
    static constexpr int kNameMaxLength = 27;
    static constexpr int kBlankNameMaxSpaces = 20;
    // What the saving image says after a save that worked; a failed one says why it failed.
    static constexpr const char* kSavingText = "Saving\u2026";
    void SetCharacterNameButton_isClicked();
    // Slot 1 to 10's save (`EditorSave01Button_isClicked` ...), save and exit, and save, select
    // and exit.
    void EditorSave(int slot);
    void EditorYesExitSave(int slot);
    void EditorYesExitSaveSelect(int slot);
    void EditorSaveAndOverrideButton_isClicked();
    void EditorNoSaveAndGoBackButton_isClicked();
    void DisableEditorSavingImage();

    // ---- tools, views, copy, delete, mirror and colours (EditorScreensTools.cpp) -----------------
    static constexpr engine::Color kActiveLook{0, 0, 0, 1};
    static constexpr engine::Color kInactiveLook{0.6415094f, 0.6415094f, 0.6415094f, 0.8f};
    void MoveObjectButton_isClicked();
    void ScaleObjectButton_isClicked();
    void RotateObjectButton_isClicked();
    void RotateXObjectButton_isClicked();
    void RotateYObjectButton_isClicked();
    void RotateZObjectButton_isClicked();
    void CameraTopDownViewButton_isClicked();
    void CameraTiltViewButton_isClicked();
    void CameraFrontViewButton_isClicked();
    void EditorCamZoomInButton_isClicked();
    void EditorCamZoomOutButton_isClicked();
    void DeleteObjectButton_isClicked();
    void CopyObjectButton_isClicked();
    void MirrorObjectButton_isClicked();
    void MirrorObjectXButton_isClicked();
    void MirrorObjectYButton_isClicked();
    void MirrorObjectZButton_isClicked();
    // Colour button 0 to 27: the red, green and blue of its own image, onto the current part.
    void PartColourButton(int index);

    // ---- buttons and unlock groups (EditorScreensButtons.cpp) ----------------------------------
    struct EditorButton {
        std::string field;    // the scene object, also the reference's name
        std::string handler;  // the handler's name
        std::function<ButtonRef&(EditorScreens&)> button;
        std::function<void(EditorScreens&)> run;
    };
    // The buttons wired in every visit, in wiring order, with the five of slot 1 to 10 (any
    // other number: slot 1's); the base group's colour and part buttons close the list.
    static std::vector<EditorButton> EveryVisitButtons(int slot);
    // The colour and part buttons of unlock group 1 to 10.
    static std::vector<EditorButton> GroupButtons(int group);
    // Once per visit: every button of the current slot, the dialogs, the camera and the tools,
    // and each unlock group's buttons while "LevelUnlocked" exceeds its threshold; a button of a
    // closed group gets the locked look and no handler.
    void EditorButtonsConnectAndListener();

    // ---- the part catalogue (EditorScreensCatalogue.cpp) ---------------------------------------
    // List 0 to 8 of EditorPartLists (`OpenEyesScrollViewButton_isClicked` ...).
    void OpenPartList(int list);
    void BackFromObjectScrollViewButton_isClicked();
    // A part button's handler (`Eyes01Button_isClicked` ...): the builder adds the part.
    void AddPartFromButton(const PartCatalogue::Kind& part);
    ButtonRef& PartButton(const PartCatalogue::Kind& part);

private:
    bool prepared_ = false;
    // The save step of a slot: the overwrite question when its file exists, else the save.
    void SaveStep(int slot);
    // Writes the file of the visit's slot and shows the saving image (or that it failed).
    void WriteAndShowSaving(int slot);
    void RunTool(int row);
    void RunCamera(const char* operation);
    void Wire(const EditorButton& row);
};
