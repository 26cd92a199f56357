/*
 * Steps a tile's number on a timer: SwitchNumberNow advances currentNumber, swaps the active child
 * and schedules itself again.
 */
#include "campaign/obstacles/LevelFourNumberChildScript.h"

#include "platform/core/GameObject.h"

const engine::MethodTable<LevelFourNumberChildScript>& LevelFourNumberChildScript::methods() {
    static const engine::MethodTable<LevelFourNumberChildScript> t{
        {"SwitchNumberNow", &LevelFourNumberChildScript::SwitchNumberNow},
    };
    return t;
}

void LevelFourNumberChildScript::start() {
    // The children are not touched here, so the one active at first has to match startNumber.
    currentNumber = startNumber;
    invoke("SwitchNumberNow", timeTillSwitch);
}

void LevelFourNumberChildScript::SwitchNumberNow() {
    // Returning without a new invoke ends the chain, and the number stays as it was.
    if (isTouched) return;
    // 2 -> 3, 3 -> 4, 4 -> 1, and 1 or anything else -> 2; the display follows.
    const int before = currentNumber >= 2 && currentNumber <= 4 ? currentNumber : 1;
    const int after = before == kNumbers ? 1 : before + 1;
    currentNumber = after;
    engine::GameObject& tile = gameObject();
    if (tile.childCount() >= kNumbers) {
        // From 4, child 3 goes off and child 0 comes on. A startNumber of 0 counts as 1, so child
        // 0 goes off and child 1 comes on.
        tile.child(before - 1).setActive(false);
        tile.child(after - 1).setActive(true);
    }
    // Never a chain that would not let the frame end.
    if (timeTillSwitch > 0) invoke("SwitchNumberNow", timeTillSwitch);
}

std::string LevelFourNumberChildScript::Problem(const LevelFourNumberChildScript& tile) {
    if (tile.gameObject().childCount() < kNumbers) return "a number tile needs its four number children";
    if (tile.timeTillSwitch <= 0) return "timeTillSwitch must be above 0";
    return {};
}
