#pragma once
// What the controller asks of the Pattern sequence (`LevelEndlessGeneratorScript`), which derives
// its component from this.
#include "platform/core/Component.h"

class PatternSequenceLink : public engine::Component {
public:
    virtual void GenerateLevel() = 0;
    virtual void CreateNextEndlessLevel() = 0;
    virtual void SwitchPlayerMovementOff() = 0;
    // The sequence's `patternNumber`.
    virtual int PatternNumber() const = 0;
    virtual void SetPatternNumber(int n) = 0;
};
