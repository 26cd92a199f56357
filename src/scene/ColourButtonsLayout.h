#pragma once
// Places the shown colour buttons of its object side by side, in the colour order, at the bottom
// of the screen: up to four in one row on the bottom line, more in two rows of nearly equal
// length, each row centred. All eight shown give the full grid. So a mode that shows only some
// colours (a Snake scenario, a Swapped path) has them together, and the same number of colours
// always stands in the same places, whichever colours they are.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace scene {

class ColourButtonsLayout : public engine::Behaviour<ColourButtonsLayout> {
public:
    static constexpr float kPitch = 260.0f;
    static constexpr float kTopRowY = -640.0f;
    static constexpr float kBottomRowY = -860.0f;

    // Where the i-th of n shown buttons stands (canvas units from the screen's centre).
    static engine::Vec2 PlaceOf(int i, int n);

    // Lays the buttons out again when the set of shown ones has changed; shows and hides come
    // from the modes' handlers, so it runs after them, before the next input is read.
    void lateUpdate() override;
    void Arrange();

private:
    uint32_t shownMask_ = ~0u;
};

}  // namespace scene
