#pragma once
// A tile of the number puzzle: it shows a number from 1 to 4 (its child k - 1 shows k, only
// that one active) and moves it on by one every `timeTillSwitch` (4 goes to 1, any other value
// than 1 to 3 to 2) until the character stops it through its "FourNumber" trigger.
// `childNumber` is the puzzle's slot it reports to: 1, 2 or 3, any other value meaning 0.
#include <string>

#include "platform/core/Behaviour.h"

class LevelFourNumberChildScript : public engine::Behaviour<LevelFourNumberChildScript> {
public:
    static const engine::MethodTable<LevelFourNumberChildScript>& methods();

    static constexpr int kNumbers = 4;

    float timeTillSwitch = 0;
    int startNumber = 0;
    int childNumber = 0;
    int currentNumber = 0;
    bool isTouched = false;

    void start() override;
    void SwitchNumberNow();
    // The puzzle's slot (0 to 3) this tile reports to.
    int Slot() const { return childNumber >= 1 && childNumber <= 3 ? childNumber : 0; }

    static std::string Problem(const LevelFourNumberChildScript& tile);
};
