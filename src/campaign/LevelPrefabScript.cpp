/*
 * Finds the button flag of a colour through a table of member pointers.
 */
#include "campaign/LevelPrefabScript.h"

bool LevelPrefabScript::*LevelPrefabScript::ButtonFlagOf(GameColour c) {
    // The colour is the index, so the rows must keep the order of GameColour.
    static const ColourArray<bool LevelPrefabScript::*> flags = {{
        &LevelPrefabScript::redButton,
        &LevelPrefabScript::greenButton,
        &LevelPrefabScript::blueButton,
        &LevelPrefabScript::orangeButton,
        &LevelPrefabScript::pinkButton,
        &LevelPrefabScript::yellowButton,
        &LevelPrefabScript::tourquoisButton,
        &LevelPrefabScript::violetButton,
    }};
    return flags[c];
}
