#pragma once
// The number puzzle: its children 0 to N - 1 are the tiles (LevelFourNumberChildScript), N being
// `amountOfNumberChildren` (2 to 4), and child 4 the bridge. Every stop of a tile stores its
// number in the tile's slot and runs `CheckNumbers`: once all N tiles are stopped, equal
// numbers put the bridge at `worldEndPositionOfBridge` and remove children 0 to 3; different
// ones set every tile going again, each one number on at once, and clear the slots.
//
// The tiles go at the end of the frame, never under the contact that stopped the last of them.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelFourNumberScript : public engine::Behaviour<LevelFourNumberScript> {
public:
    static constexpr int kBridgeChild = 4;

    int amountOfNumberChildren = 0;
    engine::Vec3 worldEndPositionOfBridge;
    // The numbers the tiles were stopped on; 5, 6, 7 and 8 (shown by no tile) while not stopped.
    int numberOfChild00 = 5;
    int numberOfChild01 = 6;
    int numberOfChild02 = 7;
    int numberOfChild03 = 8;

    void start() override;
    // Stores a stopped tile's number in slot 0 to 3.
    void Store(int slot, int number);
    void CheckNumbers();

    static std::string Problem(const LevelFourNumberScript& puzzle);

private:
    void ClearSlots();
    int Stored(int slot) const;
};
