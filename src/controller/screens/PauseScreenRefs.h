#pragma once
// Pause.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct PauseScreenRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    ButtonRef pausePatternButton;
    ButtonRef pauseLevelButton;
    Object pauseAllGamesHolder;
    ButtonRef playAgainButton;
    ButtonRef backToMenuFromPauseButton;
    ImageRef pause3Image;
    ImageRef pause2Image;
    ImageRef pause1Image;
};
