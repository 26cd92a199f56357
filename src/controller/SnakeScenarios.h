#pragma once
// The 18 colour scenarios of Snake mode: each is an ordered list of three to five colours. The
// path's colour draw over 1 to n picks the n-th colour of the list, and the colour buttons shown
// for a scenario are exactly its colours.
#include <array>
#include <span>

#include "controller/GameColours.h"

struct SnakeScenario {
    std::array<GameColour, 5> colours;
    int count;
    std::span<const GameColour> list() const { return {colours.data(), static_cast<size_t>(count)}; }
};

inline constexpr int kSnakeScenarioCount = 18;

namespace snake_scenarios_detail {
using enum GameColour;
inline constexpr std::array<SnakeScenario, kSnakeScenarioCount> kTable = {{
    {{Red, Green, Blue}, 3},
    {{Orange, Pink, Tourquois}, 3},
    {{Yellow, Red, Blue}, 3},
    {{Orange, Violet, Green}, 3},
    {{Yellow, Blue, Tourquois}, 3},
    {{Green, Pink, Tourquois}, 3},
    {{Yellow, Violet, Tourquois}, 3},
    {{Red, Green, Blue, Yellow}, 4},
    {{Red, Green, Tourquois, Yellow}, 4},
    {{Tourquois, Pink, Orange, Yellow}, 4},
    {{Pink, Green, Tourquois, Orange}, 4},
    {{Tourquois, Green, Violet, Yellow}, 4},
    {{Violet, Green, Tourquois, Orange}, 4},
    {{Tourquois, Orange, Blue, Yellow}, 4},
    {{Green, Tourquois, Blue, Yellow, Red}, 5},
    {{Tourquois, Orange, Blue, Yellow, Green}, 5},
    {{Tourquois, Orange, Green, Yellow, Pink}, 5},
    {{Tourquois, Orange, Green, Yellow, Violet}, 5},
}};
}  // namespace snake_scenarios_detail

// Scenario 1 to 18; any other number reads as scenario 1.
constexpr const SnakeScenario& snakeScenario(int scenario) {
    const bool known = scenario >= 1 && scenario <= kSnakeScenarioCount;
    return snake_scenarios_detail::kTable[static_cast<size_t>(known ? scenario - 1 : 0)];
}
