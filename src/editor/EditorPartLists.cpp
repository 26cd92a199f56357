/*
 * Ties a catalogue part to its category list and derives button and handler names from the part's
 * name by changing the first letter's case and adding a suffix, so scene objects and handlers need
 * no table of their own.
 */
#include "editor/EditorPartLists.h"

#include <cctype>

#include "platform/core/DebugCheck.h"

const std::array<EditorPartLists::List, EditorPartLists::kLists>& EditorPartLists::Lists() {
    static const std::array<List, kLists> lists = {{
        {"Eyes", "eyesScrollView", "openEyesScrollViewButton", "OpenEyesScrollViewButton_isClicked", "Eyes"},
        {"Mouth", "mouthScrollView", "openMouthScrollViewButton", "OpenMouthScrollViewButton_isClicked", "Mouths"},
        {"Beard", "beardScrollView", "openBeardScrollViewButton", "OpenBeardScrollViewButton_isClicked", "Beards"},
        {"Horn", "hornsScrollView", "openHornsScrollViewButton", "OpenHornsScrollViewButton_isClicked", "Horns"},
        {"Mask", "masksScrollView", "openMasksScrollViewButton", "OpenMasksScrollViewButton_isClicked", "Masks"},
        {"Weapon", "weaponsScrollView", "openWeaponsScrollViewButton", "OpenWeaponsScrollViewButton_isClicked",
         "Weapons"},
        {"Boss", "bossStuffScrollView", "openBossStuffScrollViewButton", "OpenBossStuffScrollViewButton_isClicked",
         "Boss stuff"},
        {"Other", "otherScrollView", "openOtherScrollViewButton", "OpenOtherScrollViewButton_isClicked", "Other"},
        {"Effects", "effectsScrollView", "openEffectsScrollViewButton", "OpenEffectsScrollViewButton_isClicked",
         "Effects"},
    }};
    return lists;
}

// Takes the first family that the name starts with, so a family that is itself the start of
// another would have to stand after it. If the check lets execution go on, an unmatched part
// counts as list 0.
int EditorPartLists::ListOf(const PartCatalogue::Kind& part) {
    const auto& lists = Lists();
    for (int i = 0; i < kLists; ++i)
        if (part.name.starts_with(lists[static_cast<size_t>(i)].family)) return i;
    CUBILOOM_CHECK(false, "a part of no list");
    return 0;
}

// Only the first letter changes. The cast to unsigned char is needed because std::tolower is
// undefined for negative char values.
std::string EditorPartLists::ButtonName(const PartCatalogue::Kind& part) {
    std::string name(part.name);
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name + "Button";
}

std::string EditorPartLists::HandlerName(const PartCatalogue::Kind& part) {
    return std::string(part.name) + "Button_isClicked";
}

// "redEditorButton" becomes "RedEditorButton_isClicked"; an empty field gives just "_isClicked".
std::string EditorPartLists::HandlerOf(std::string_view buttonField) {
    std::string name(buttonField);
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + "_isClicked";
}
