#pragma once
// A full-screen image that fades its alpha from `fromAlpha` to `toAlpha` over `seconds` each time
// it is shown. The cinematic's black overlays: the opening one clears itself away, the closing one
// covers the screen before the scene reloads.
#include "platform/core/Behaviour.h"

class VideoFadeOverlay : public engine::Behaviour<VideoFadeOverlay> {
public:
    float fromAlpha = 1;
    float toAlpha = 0;
    float seconds = 1;

    void onEnable() override;
};
