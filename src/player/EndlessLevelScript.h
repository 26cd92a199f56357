#pragma once
// Board data that some board templates carry; nothing reads or writes it.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class EndlessLevelScript : public engine::Behaviour<EndlessLevelScript> {
public:
    int cubeNumber = 0;
    engine::Vec3 startPositionOfPlayer{};
    float timeForPattern = 0;
    bool redButton = false;
    bool greenButton = false;
    bool blueButton = false;
    bool orangeButton = false;
    bool pinkButton = false;
    bool yellowButton = false;
    bool tourquoisButton = false;
    bool violetButton = false;
};
