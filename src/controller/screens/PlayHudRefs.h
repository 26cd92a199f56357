#pragma once
// Round timers and the device camera read-out.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct PlayHudRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    ImageRef snakeMultiplierSlider;
    ImageRef snakeMultiplierUIImage;
    ImageRef timeLeftInPatternSlider;
    TextRef timeLeftInPatternText;
    ImageRef timeLeftInLevelSlider;
    TextRef timeLeftInLevelText;
    TextRef cameraRedText;
    TextRef cameraGreenText;
    TextRef cameraBlueText;
    ImageRef currentCamColorImage;
};
