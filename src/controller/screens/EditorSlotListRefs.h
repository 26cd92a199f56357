#pragma once
// Editor slot list.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct EditorSlotListRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    Object characterEditorSlotsHolder;
    ButtonRef slot01CylinderButton;
    ButtonRef slot02CylinderButton;
    ButtonRef slot03CylinderButton;
    ButtonRef slot04CylinderButton;
    ButtonRef slot05CylinderButton;
    ButtonRef slot06CylinderButton;
    ButtonRef slot07CylinderButton;
    ButtonRef slot08CylinderButton;
    ButtonRef slot09CylinderButton;
    ButtonRef slot10CylinderButton;
    TextRef editorSlot1Text;
    TextRef editorSlot2Text;
    TextRef editorSlot3Text;
    TextRef editorSlot4Text;
    TextRef editorSlot5Text;
    TextRef editorSlot6Text;
    TextRef editorSlot7Text;
    TextRef editorSlot8Text;
    TextRef editorSlot9Text;
    TextRef editorSlot10Text;
    ButtonRef backFromEditorHolderButton;
};
