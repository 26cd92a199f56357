#pragma once
// The first Play: the fade-in overlay and the intro's template (from the asset registry; none
// until the intro is registered).
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct IntroRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    Object beginVideoFade;
    Object VideoGenerator;
    // The cinematic's closing overlay (set by the intro's scene data).
    Object beginVideoFadeOut;
};
