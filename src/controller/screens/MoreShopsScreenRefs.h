#pragma once
// More-shops screen.
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include "controller/screens/SceneRefs.h"

struct MoreShopsScreenRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    Object moreShopsHolder;
    ButtonRef playerShopButton;
    ButtonRef upgradesButton;
    ButtonRef missionsButton;
    ButtonRef rewardsButton;
    ButtonRef backFromMoreShopsButton;
    ImageRef moreShopsColorImage1;
    ImageRef moreShopsColorImage2;
    ImageRef moreShopsColorImage3;
    ImageRef moreShopsColorImage4;
};
