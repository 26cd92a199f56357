#pragma once
// The level screen of a campaign level or challenge stage (title, boss titles, start button)
// and the tutorial level's panel and hints. The time bar and seconds are PlayHudRefs'.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct LevelScreenRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    // The whole user-interface canvas (the scene object "GameCanvas").
    Object canvasUI;
    Object levelGameHolder;
    TextRef currentLevelText;
    // Each carries its text on child 1.
    Object bossLevelImageTop;
    Object bossLevelImageMid;
    Object newStuffUnlockedHolder;
    ButtonRef startLevelButton;
    Object levelTutorialHolder;
    TextRef tutWelcomeText;
    ButtonRef levelTutLetsGoButton;
    Object tutorialSwipeImage;
    Object tutorialColorImage;
};
