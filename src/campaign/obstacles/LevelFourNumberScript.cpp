/*
 * Decides the puzzle from four stored numbers and the tiles' `isTouched` flags. `Store` only
 * records, so a tile's number has to be in its slot before `CheckNumbers` runs. That check does
 * nothing until the first `amountOfNumberChildren` tiles are all touched, then compares their
 * slots with slot 0 and either solves the puzzle or restarts the tiles. `Problem` tests beforehand
 * the layout that this relies on.
 */
#include "campaign/obstacles/LevelFourNumberScript.h"

#include "campaign/obstacles/LevelFourNumberChildScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

LevelFourNumberChildScript* Tile(const engine::GameObject& puzzle, int i) {
    return i < puzzle.childCount() ? puzzle.child(i).getComponent<LevelFourNumberChildScript>() : nullptr;
}

}  // namespace

void LevelFourNumberScript::start() { ClearSlots(); }

// The four values differ from each other, so cleared slots never compare as equal.
void LevelFourNumberScript::ClearSlots() {
    numberOfChild00 = 5;
    numberOfChild01 = 6;
    numberOfChild02 = 7;
    numberOfChild03 = 8;
}

void LevelFourNumberScript::Store(int slot, int number) {
    switch (slot) {
        case 3: numberOfChild03 = number; break;
        case 2: numberOfChild02 = number; break;
        case 1: numberOfChild01 = number; break;
        default: numberOfChild00 = number; break;
    }
}

// `slot` must be 0 to 3, as the index is not checked; the limit on `n` in `CheckNumbers` keeps it
// there.
int LevelFourNumberScript::Stored(int slot) const {
    const int slots[] = {numberOfChild00, numberOfChild01, numberOfChild02, numberOfChild03};
    return slots[slot];
}

void LevelFourNumberScript::CheckNumbers() {
    const int n = amountOfNumberChildren;
    if (n < 2 || n > 4) return;
    engine::GameObject& puzzle = gameObject();
    for (int i = 0; i < n; ++i) {
        const LevelFourNumberChildScript* tile = Tile(puzzle, i);
        if (!tile || !tile->isTouched) return;
    }
    bool same = true;
    for (int i = 1; i < n; ++i) same = same && Stored(i) == Stored(0);
    if (same) {
        if (puzzle.childCount() > kBridgeChild)
            puzzle.child(kBridgeChild).transform().setPosition(worldEndPositionOfBridge);
        // Removed at the end of the frame: the contact that stopped the last tile is still
        // being handled, and a tile of N below 4 may share the frame with another stop.
        if (engine::World* world = puzzle.world())
            for (int i = 0; i < 4 && i < puzzle.childCount(); ++i) world->destroy(puzzle.child(i));
        return;
    }
    // The first loop has returned on a missing tile, so `tile` cannot be null here.
    for (int i = 0; i < n; ++i) {
        LevelFourNumberChildScript* tile = Tile(puzzle, i);
        tile->isTouched = false;
        tile->SwitchNumberNow();
    }
    ClearSlots();
}

std::string LevelFourNumberScript::Problem(const LevelFourNumberScript& puzzle) {
    const int n = puzzle.amountOfNumberChildren;
    if (n < 2 || n > 4) return "amountOfNumberChildren must be 2, 3 or 4";
    const engine::GameObject& g = puzzle.gameObject();
    if (g.childCount() <= kBridgeChild) return "the puzzle needs its bridge as child 4";
    for (int i = 0; i < n; ++i) {
        const LevelFourNumberChildScript* tile = Tile(g, i);
        if (!tile) return "child " + std::to_string(i) + " is no number tile";
        // A tile that reports elsewhere would leave its own slot cleared: with two tiles, tile 1
        // writing to slot 2 leaves slot 1 at 6, which no tile shows, and the puzzle could not be
        // solved.
        if (tile->Slot() != i)
            return "tile " + std::to_string(i) + " reports to slot " + std::to_string(tile->Slot()) + " (childNumber)";
    }
    return {};
}
