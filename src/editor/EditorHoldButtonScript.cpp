/*
 * Searches the tree under a root for the button of each arrow row and adds that row's hold
 * component to it, collecting the names it did not find.
 */
#include "editor/EditorHoldButtonScript.h"

#include <utility>

#include "platform/core/GameObject.h"

namespace {

// Depth first, starting with the root itself; the first match wins.
engine::GameObject* findNamed(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (engine::GameObject* g = findNamed(root.child(i), name)) return g;
    return nullptr;
}

}  // namespace

std::vector<std::string> AttachEditorHoldButtons(engine::GameObject& root) {
    std::vector<std::string> missing;
    // The row is a template argument, which a run-time loop cannot supply, so the fold expands the
    // body for rows 0 to 13.
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (
            [&] {
                using Hold = EditorHoldButtonScript<I>;
                const std::string name = Hold::ButtonName();
                if (engine::GameObject* button = findNamed(root, name))
                    button->addComponent<Hold>();
                else
                    missing.push_back(name);
            }(),
            ...);
    }
    (std::make_integer_sequence<int, 14>{});
    return missing;
}
