#pragma once
// Mode start and scores.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct ModeMenuRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    ImageRef patternMultiplierSlider;
    ImageRef patternMultiplierUIImage;
    ImageRef magnetSlider;
    ImageRef magnetUIImage;
    TextRef patternHighscoreBig;
    TextRef snakeHighscoreBig;
    TextRef patternHighscore;
    TextRef snakeHighscore;
    Object patternEndlessHolder;
    ButtonRef pauseSnakeButton;
    ButtonRef patternPlayButton;
    ButtonRef snakePlayButton;
    ButtonRef levelButton;
    ButtonRef challengeButton;
    ButtonRef paintButton;
    ButtonRef paint10_10PlayButton;
    ButtonRef paint20_20PlayButton;
    ButtonRef paint30_30PlayButton;
    ButtonRef paint40_40PlayButton;
    ButtonRef paintX_XPlayButton;
    ButtonRef characterEditorButton;
    ButtonRef backFromPlayMode;
    ButtonRef paintCBNButton;
};
