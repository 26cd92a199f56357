#pragma once
// The part catalogue as the editor screens show it: the nine category lists, each with its open
// button and handler, and the names that a part's button and handlers take from the part's name
// (`Eyes04_1`: the button `eyes04_1Button`, the handlers `Eyes04_1Button_isClicked`). A part
// belongs to the list whose family its name starts with.
#include <array>
#include <string>
#include <string_view>

#include "characters/PartCatalogue.h"

class EditorPartLists {
public:
    static constexpr int kLists = 9;

    struct List {
        std::string_view family;       // "Eyes": the start of the names of its parts
        std::string_view scrollView;   // "eyesScrollView"
        std::string_view openButton;   // "openEyesScrollViewButton"
        std::string_view openHandler;  // "OpenEyesScrollViewButton_isClicked"
        std::string_view caption;      // what its open button and title say
    };

    // In the order in which the way back hides them: eyes, mouth, beard, horns, masks, weapons,
    // boss stuff, other, effects.
    static const std::array<List, kLists>& Lists();
    // The index of the list of a part.
    static int ListOf(const PartCatalogue::Kind& part);

    // "eyes04_1Button".
    static std::string ButtonName(const PartCatalogue::Kind& part);
    // "Eyes04_1Button_isClicked": the controller's handler and the builder's add-part step.
    static std::string HandlerName(const PartCatalogue::Kind& part);
    // The handler of a button by the editor's rule: the first letter raised, "_isClicked" added.
    static std::string HandlerOf(std::string_view buttonField);
};
