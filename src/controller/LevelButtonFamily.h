#pragma once
// The level list's family: one row per campaign level with its button, its handler and (levels
// 2 to 50) its lock image, and the scroll position that shows the highest open level.
#include <array>
#include <cstddef>
#include <string>

#include "platform/core/DebugCheck.h"

namespace level_buttons {

inline constexpr int kLevels = 50;

struct Row {
    int level;            // 1 to 50
    std::string button;   // "levelButton001"
    std::string handler;  // "LevelButton001_isClicked"
    std::string lock;     // "levelLockedImage02"; empty for level 1, which is always open
};

const std::array<Row, kLevels>& Rows();

inline std::size_t ButtonIndex(int level) {
    CUBILOOM_CHECK(level >= 1 && level <= kLevels, "a level button outside 1 to 50");
    return static_cast<std::size_t>(level - 1);
}
inline std::size_t LockIndex(int level) {
    CUBILOOM_CHECK(level >= 2 && level <= kLevels, "a level lock outside 2 to 50");
    return static_cast<std::size_t>(level - 2);
}

// The scroll bar's value for the stored "LevelUnlocked" (1 shows level 1, 0 level 50).
float ScrollValueFor(int levelUnlocked);

}  // namespace level_buttons
