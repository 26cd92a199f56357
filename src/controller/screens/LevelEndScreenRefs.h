#pragma once
// The win screen with its rating prompt and the lose screen with its skip offer of a campaign
// level.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct LevelEndScreenRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    Object levelWinHolder;
    TextRef congratulationsText;
    ButtonRef nextLevelButton;
    ButtonRef backToMenuFromLevelWinButton;
    Object ratingGameHolder;
    ButtonRef ratingGameButton;
    Object levelLoseHolder;
    ButtonRef restartLevelButton;
    ButtonRef backToMenuFromLevelLoseButton;
    ButtonRef skipLevelButton;
    TextRef skipLevelText;
};
