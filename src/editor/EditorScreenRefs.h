#pragma once
// The character editor's screens as its controller (`EditorScreens`) sees them; each member is
// named as the scene object that fills it. Families are arrays in their tables' order: the ten
// slots' buttons, the nine category lists, the 86 part buttons (the part catalogue's order) and
// the 28 part colour buttons (EditorPartColours' order).
#include <array>

#include "characters/PartCatalogue.h"
#include "controller/screens/SceneRefs.h"
#include "editor/EditorPartColours.h"
#include "editor/EditorPartLists.h"

struct EditorScreenRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    // The panel of every editor button; shown 2.1 s after a slot is entered.
    Object editorButtonsHolder;
    // The dim background behind every editor dialog.
    Object exitOptionsBG;
    // The tools panel: move, rotate, scale, copy, delete, mirror; shown once there is a part.
    Object objectInteractionButtonsHolder;

    // Naming.
    InputRef setEditorCharNameInputField;
    TextRef charInputFieldPlaceholderText;
    ButtonRef setCharacterNameButton;
    TextRef charNameTooLongText;
    ImageRef charNameNotWorkingImage;
    ImageRef charNameCheckmarkImage;

    // The load question of an entry into a slot with a saved character.
    Object startEditorLoadQuestionHolder;
    TextRef startEditorLoadQuestionText;
    ButtonRef noLoadAtStartButton;

    // Saving.
    Object editorSaveAndOverrideHolder;
    ButtonRef editorSaveAndOverrideButton;
    ButtonRef editorNoSaveAndGoBackButton;
    ImageRef editorSavingImage;
    // The saving image's caption: it says so when the save failed.
    TextRef editorSavingText;

    // The exit dialog.
    Object exitOptionsHolder;
    TextRef exitOptionsText;
    ButtonRef editorExitButton;
    ButtonRef editorNoExitButton;
    ButtonRef editorYesExitButton;

    // Each slot's own buttons (slot N at index N - 1): `editorSave01Button`, `editorLoad01Button`,
    // `yesLoadStartEditor01Button`, `editorYesExitSaveSelect01Button`, `editorYesExitSave01Button`.
    struct SlotButtons {
        ButtonRef editorSave;
        ButtonRef editorLoad;
        ButtonRef yesLoadStartEditor;
        ButtonRef editorYesExitSaveSelect;
        ButtonRef editorYesExitSave;
    };
    std::array<SlotButtons, 10> slotButtons;

    // Camera views and zoom.
    ButtonRef cameraTopDownViewButton;
    ButtonRef cameraTiltViewButton;
    ButtonRef cameraFrontViewButton;
    ButtonRef editorCamZoomInButton;
    ButtonRef editorCamZoomOutButton;

    // Tools, their arrow holders, copy, delete and mirror.
    ButtonRef moveObjectButton;
    ButtonRef scaleObjectButton;
    ButtonRef rotateObjectButton;
    ButtonRef rotateXObjectButton;
    ButtonRef rotateYObjectButton;
    ButtonRef rotateZObjectButton;
    Object moveObjectButtonsHolder;
    Object rotateObjectXButtonsHolder;
    Object rotateObjectYButtonsHolder;
    Object rotateObjectZButtonsHolder;
    Object scaleObjectButtonsHolder;
    ButtonRef deleteObjectButton;
    ButtonRef copyObjectButton;
    ButtonRef mirrorObjectButton;
    ButtonRef mirrorObjectXButton;
    ButtonRef mirrorObjectYButton;
    ButtonRef mirrorObjectZButton;

    // The part catalogue: its overview, the nine lists with their open buttons, the two ways back,
    // the part buttons and the part colour buttons.
    Object objectsOverviewScrollView;
    struct PartListRefs {
        Object scrollView;
        ButtonRef openButton;
    };
    std::array<PartListRefs, EditorPartLists::kLists> partLists;
    ButtonRef backFromObjectScrollViewButton;
    ButtonRef backFromObjectScrollViewHigherZButton;
    std::array<ButtonRef, PartCatalogue::kPartKinds> partButtons;
    std::array<ButtonRef, EditorPartColours::kCount> colourButtons;

    // The tutorial's frame and its seven panels.
    Object editorTutorialHolder;
    Object editorTut1StepHolder;
    Object editorTut2StepHolder;
    Object editorTut3StepHolder;
    Object editorTut4StepHolder;
    Object editorTut5StepHolder;
    Object editorTut6StepHolder;
    Object editorTut7StepHolder;
};
