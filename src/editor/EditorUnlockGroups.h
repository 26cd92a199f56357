#pragma once
// The editor's unlock groups: the base group, usable from the first run, and ten further groups
// of colour and part buttons, each usable once the stored "LevelUnlocked" exceeds its threshold
// (5, 10, ..., 50), that is once the campaign level of that number has been won. Every one of the
// 28 colour buttons and 86 part buttons is in exactly one group.
#include <array>
#include <string_view>
#include <vector>

class EditorUnlockGroups {
public:
    static constexpr int kGroups = 11;  // the base group and groups 1 to 10

    struct Group {
        int threshold;  // usable while "LevelUnlocked" > threshold; the base group has 0 and is always usable
        std::vector<std::string_view> colourButtons;  // "darkRedEditorButton"
        std::vector<std::string_view> partButtons;    // "weapon01Button"
    };

    // The base group at index 0, then groups 1 to 10.
    static const std::array<Group, kGroups>& Groups();
    static bool IsOpen(int group, int levelUnlocked);
};
