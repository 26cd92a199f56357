/*
 * Builds the level list's names once, on first use, and turns unlock progress into a scroll
 * position.
 */
#include "controller/LevelButtonFamily.h"

namespace level_buttons {

namespace {

// Fills with zeros on the left: 7 at width 3 gives "007". The number must not have more digits
// than width, as the subtraction is unsigned.
std::string padded(int n, int width) {
    std::string digits = std::to_string(n);
    return std::string(static_cast<size_t>(width) - digits.size(), '0') + digits;
}

}  // namespace

const std::array<Row, kLevels>& Rows() {
    static const std::array<Row, kLevels> rows = [] {
        std::array<Row, kLevels> r;
        for (int n = 1; n <= kLevels; ++n)
            r[static_cast<size_t>(n - 1)] = {n, "levelButton" + padded(n, 3),
                                             "LevelButton" + padded(n, 3) + "_isClicked",
                                             n == 1 ? std::string() : "levelLockedImage" + padded(n, 2)};
        return r;
    }();
    return rows;
}

// Steps of eight levels: 8 gives 1, 9 gives 0.826, 49 and above give 0.
float ScrollValueFor(int levelUnlocked) {
    if (levelUnlocked <= 8) return 1.0f;
    if (levelUnlocked <= 16) return 0.826f;
    if (levelUnlocked <= 24) return 0.628f;
    if (levelUnlocked <= 32) return 0.433f;
    if (levelUnlocked <= 40) return 0.235f;
    if (levelUnlocked <= 48) return 0.04f;
    return 0.0f;
}

}  // namespace level_buttons
