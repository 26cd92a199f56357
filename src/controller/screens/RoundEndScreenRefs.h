#pragma once
// Round end: the lose screens with their continue offer, the challenge lose screen, the death
// overlay and the new-best screen.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct RoundEndScreenRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    Object patternLoseHolder;
    ButtonRef backToMenuFromPatternLoseButton;
    ButtonRef continuePatternCoinsButton;
    ButtonRef continuePatternVideoButton;
    Object snakeLoseHolder;
    ButtonRef backToMenuFromSnakeLoseButton;
    ButtonRef continueSnakeCoinsButton;
    ButtonRef continueSnakeVideoButton;
    Object challengeLoseHolder;
    ButtonRef restartEasySwappedChallengeButton;
    ButtonRef restartMiddleSwappedChallengeButton;
    ImageRef deathImage;
    Object confettiParticleSystem;
    Object newHighscoreHolder;
    TextRef highscoreCongratsText;
    TextRef scoreText;
    TextRef onlineHighscoreText;
};
