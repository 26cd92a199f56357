/*
 * Holds the fixed table that ties editor buttons to campaign progress and answers whether a group
 * is usable at a given level. The table is built on the first call and shared by reference from
 * then on. A group's number is its index in the table, so the order of the entries is part of the
 * contract, and the open test reads its threshold from the same place.
 */
#include "editor/EditorUnlockGroups.h"

// The names are views of string literals, which last as long as the program, so holding on to the
// returned reference or its names is fine. The last two groups have an empty colour list and
// unlock parts alone.
const std::array<EditorUnlockGroups::Group, EditorUnlockGroups::kGroups>& EditorUnlockGroups::Groups() {
    static const std::array<Group, kGroups> groups = {{
        {0,
         {"darkGreyEditorButton", "blackEditorButton", "lightGreyEditorButton", "whiteEditorButton"},
         {"eyes01Button", "mouth01Button", "horn01Button"}},
        {5,
         {"darkRedEditorButton", "redEditorButton", "lightRedEditorButton"},
         {"weapon01Button", "other01Button", "other02Button", "other03Button", "mask01Button", "beard01Button",
          "boss01_1Button", "boss01_2Button", "boss02Button"}},
        {10,
         {"darkOrangeEditorButton", "orangeEditorButton", "lightOrangeEditorButton"},
         {"mouth02Button", "horn02Button", "eyes02Button", "effects01Button", "other04Button", "other05Button",
          "other06Button", "boss03Button"}},
        {15,
         {"darkYellowEditorButton", "yellowEditorButton", "lightYellowEditorButton"},
         {"eyes03Button", "horn03Button", "weapon02Button", "other07Button", "other08Button", "other09Button",
          "boss04_1Button", "boss04_2Button", "boss05Button"}},
        {20,
         {"darkGreenEditorButton", "greenEditorButton", "lightGreenEditorButton"},
         {"mask02Button", "effects02Button", "other10Button", "other11Button", "other12Button", "boss06Button",
          "boss07Button"}},
        {25,
         {"darkCyanEditorButton", "cyanEditorButton", "lightCyanEditorButton"},
         {"mouth03Button", "eyes04_1Button", "eyes04_2Button", "horn04Button", "other13Button", "other14Button",
          "other15Button", "boss08Button"}},
        {30,
         {"darkBlueEditorButton", "blueEditorButton", "lightBlueEditorButton"},
         {"horn05Button", "beard02Button", "weapon03Button", "effects03Button", "other16Button", "boss09Button",
          "boss10Button", "boss11Button"}},
        {35,
         {"darkVioletEditorButton", "violetEditorButton", "lightVioletEditorButton"},
         {"effects04Button", "mouth04Button", "eyes05_1Button", "eyes05_2Button", "weapon04Button", "boss12_1Button",
          "boss12_2Button", "boss13Button", "boss14Button"}},
        {40,
         {"darkPinkEditorButton", "pinkEditorButton", "lightPinkEditorButton"},
         {"weapon05Button", "mask03Button", "horn06_1Button", "horn06_2Button", "other17Button", "other18Button",
          "boss15_1Button", "boss15_2Button", "boss16Button"}},
        {45,
         {},
         {"weapon06Button", "beard03Button", "mouth05Button", "other19Button", "boss17Button", "boss18Button",
          "boss19Button"}},
        {50,
         {},
         {"eyes06Button", "mouth06Button", "beard04Button", "horn07_1Button", "horn07_2Button", "mask04Button",
          "effects05Button", "boss20_1Button", "boss20_2Button"}},
    }};
    return groups;
}

// The base group is answered before any threshold is read, so it is open even at level 0. Numbers
// past the last group are closed, which also keeps the index inside the table.
bool EditorUnlockGroups::IsOpen(int group, int levelUnlocked) {
    if (group <= 0) return true;
    if (group >= kGroups) return false;
    // The comparison is strict: group 1 has threshold 5, so a stored level of 5 leaves it closed
    // and 6 opens it. Group 10 opens at 51.
    return levelUnlocked > Groups()[static_cast<size_t>(group)].threshold;
}
