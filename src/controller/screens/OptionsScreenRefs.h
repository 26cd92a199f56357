#pragma once
// Options.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct OptionsScreenRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    Object optionsHolder;
    ButtonRef changeNameButton;
    ButtonRef backFromOptionsButton;
    ButtonRef musicOnOffButton;
    ButtonRef soundOnOffButton;
    ImageRef musicOnImage;
    ImageRef musicOffImage;
    ImageRef soundOnImage;
    ImageRef soundOffImage;
};
