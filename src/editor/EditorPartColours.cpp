/*
 * Holds the fixed table of colour buttons and a search by button name; a row's position serves as
 * the colour's index elsewhere.
 */
#include "editor/EditorPartColours.h"

// Built on the first call and then shared, so references and the string views in it stay valid. A
// new colour needs kCount raised with it: too many rows do not compile, while too few would leave
// rows with an empty name at the end.
const std::array<EditorPartColours::Colour, EditorPartColours::kCount>& EditorPartColours::Colours() {
    static const std::array<Colour, kCount> colours = {{
        {"darkGreyEditorButton", {0.27f, 0.27f, 0.29f, 1}},  {"blackEditorButton", {0.04f, 0.04f, 0.05f, 1}},
        {"lightGreyEditorButton", {0.68f, 0.68f, 0.7f, 1}},  {"whiteEditorButton", {1, 1, 1, 1}},
        {"darkRedEditorButton", {0.5f, 0.05f, 0.07f, 1}},    {"redEditorButton", {0.86f, 0.1f, 0.12f, 1}},
        {"lightRedEditorButton", {1, 0.48f, 0.46f, 1}},      {"darkOrangeEditorButton", {0.66f, 0.3f, 0.02f, 1}},
        {"orangeEditorButton", {1, 0.55f, 0.1f, 1}},         {"lightOrangeEditorButton", {1, 0.76f, 0.47f, 1}},
        {"darkYellowEditorButton", {0.7f, 0.6f, 0.05f, 1}},  {"yellowEditorButton", {1, 0.9f, 0.15f, 1}},
        {"lightYellowEditorButton", {1, 0.97f, 0.62f, 1}},   {"darkGreenEditorButton", {0.05f, 0.4f, 0.13f, 1}},
        {"greenEditorButton", {0.2f, 0.75f, 0.26f, 1}},      {"lightGreenEditorButton", {0.62f, 0.95f, 0.56f, 1}},
        {"darkCyanEditorButton", {0.0f, 0.44f, 0.5f, 1}},    {"cyanEditorButton", {0.1f, 0.8f, 0.86f, 1}},
        {"lightCyanEditorButton", {0.62f, 0.95f, 1, 1}},     {"darkBlueEditorButton", {0.06f, 0.12f, 0.5f, 1}},
        {"blueEditorButton", {0.16f, 0.36f, 0.92f, 1}},      {"lightBlueEditorButton", {0.52f, 0.7f, 1, 1}},
        {"darkVioletEditorButton", {0.3f, 0.08f, 0.46f, 1}}, {"violetEditorButton", {0.56f, 0.26f, 0.86f, 1}},
        {"lightVioletEditorButton", {0.8f, 0.66f, 1, 1}},    {"darkPinkEditorButton", {0.6f, 0.1f, 0.4f, 1}},
        {"pinkEditorButton", {0.95f, 0.4f, 0.7f, 1}},        {"lightPinkEditorButton", {1, 0.76f, 0.88f, 1}},
    }};
    return colours;
}

// Compares whole names with case: "whiteEditorButton" gives 3, "WhiteEditorButton" gives -1. Check
// for -1 before using the answer as an index, because the cast to size_t would make it huge.
int EditorPartColours::IndexOf(std::string_view button) {
    const auto& colours = Colours();
    for (int i = 0; i < kCount; ++i)
        if (colours[static_cast<size_t>(i)].button == button) return i;
    return -1;
}
