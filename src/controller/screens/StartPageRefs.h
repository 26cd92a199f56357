#pragma once
// Start page. `gameLogoHolder` and the four buttons after it are shown and hidden as one set.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/UiWrite.h"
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

    // The logo and the four buttons after it, shown or hidden as one.
    void ShowStartPage(bool shown) const {
        ui_write::show(gameLogoHolder, shown);
        ui_write::show(playButton, shown);
        ui_write::show(moreShopsButton, shown);
        ui_write::show(highscoreButton, shown);
        ui_write::show(optionsButton, shown);
    }
};
