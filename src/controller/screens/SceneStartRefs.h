#pragma once
// Scene start: the transition overlay of a hand-over and the camera whose background the
// start tints.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct SceneStartRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    Object loadNextLevelHolder;
    Object MainCamera;
};
