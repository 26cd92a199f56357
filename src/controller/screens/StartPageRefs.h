#pragma once
// Start page. `gameLogoHolder` and the four buttons after it are shown and hidden as one set.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct StartPageRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    Object gameLogoHolder;
    ButtonRef playButton;
    ButtonRef moreShopsButton;
    ButtonRef highscoreButton;
    ButtonRef optionsButton;
    ButtonRef newStuffUnlockedOnStartPageButton;
    ButtonRef downloadNewGameOnStartPageButton;
    Object uiHighscore3DObject;
};
