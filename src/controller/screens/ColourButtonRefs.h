#pragma once
// Colour buttons, their colour layers and the Pattern start button.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct ColourButtonRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    ButtonRef redButton;
    ButtonRef greenButton;
    ButtonRef blueButton;
    ButtonRef orangeButton;
    ButtonRef pinkButton;
    ButtonRef yellowButton;
    ButtonRef tourquoisButton;
    ButtonRef violetButton;
    ImageRef redPatternButtonImage;
    ImageRef greenPatternButtonImage;
    ImageRef bluePatternButtonImage;
    ImageRef orangePatternButtonImage;
    ImageRef pinkPatternButtonImage;
    ImageRef yellowPatternButtonImage;
    ImageRef tourquoisPatternButtonImage;
    ImageRef violetPatternButtonImage;
    ButtonRef startPatternButton;
    // The colour the character holds.
    ImageRef currentPaintColorImage;
};
