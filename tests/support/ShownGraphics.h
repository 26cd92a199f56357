// The screen rectangles of what a player sees drawn under an object: the shown UI graphics.
#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

// The screen rectangles of the shown graphics under `root` (itself left out), one per object.
inline std::vector<engine::ScreenRect> graphicsUnder(engine::GameObject& root) {
    std::vector<engine::ScreenRect> out;
    std::vector<engine::GameObject*> todo;
    for (int i = 0; i < root.childCount(); ++i) todo.push_back(&root.child(i));
    while (!todo.empty()) {
        engine::GameObject* g = todo.back();
        todo.pop_back();
        if (!g->activeInHierarchy()) continue;
        for (engine::Graphic* gr : g->getComponents<engine::Graphic>())
            if (gr->isActiveAndEnabled()) {
                out.push_back(engine::RectTransform::placementOf(*g).screenBounds());
                break;
            }
        for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
    }
    return out;
}

}  // namespace testing_support
