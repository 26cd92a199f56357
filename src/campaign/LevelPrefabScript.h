#pragma once
// The round data of one level or challenge stage, set by the template's author: the cube fills
// that win it, where the character starts, the time budget and which of the eight colour buttons
// it uses. It has no behaviour; every value is 0 or false unless the level file sets it.
#include "controller/GameColours.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelPrefabScript : public engine::Behaviour<LevelPrefabScript> {
public:
    int cubeNumber = 0;
    engine::Vec3 startPositionOfPlayer;
    float timeForLevel = 0;
    bool redButton = false;
    bool greenButton = false;
    bool blueButton = false;
    bool orangeButton = false;
    bool pinkButton = false;
    bool yellowButton = false;
    bool tourquoisButton = false;
    bool violetButton = false;

    // The flag of one colour, under the colour table's order.
    static bool LevelPrefabScript::*ButtonFlagOf(GameColour c);
    bool UsesColour(GameColour c) const { return this->*ButtonFlagOf(c); }
};
