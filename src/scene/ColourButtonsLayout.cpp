/*
 * Tracks which child buttons are active in a bit mask and, when it differs from the mask last laid
 * out, centres the shown ones again. The mask has 32 bits, so later children are ignored.
 */
#include "scene/ColourButtonsLayout.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace scene {

engine::Vec2 ColourButtonsLayout::PlaceOf(int i, int n) {
    const int rows = n > 4 ? 2 : 1;
    // Seven shown make rows of 4 and 3; i = 4 is then place 0 of 3 in the bottom row, at x = -260.
    const int first = (n + rows - 1) / rows;  // the top row takes the odd one
    const bool top = rows == 2 && i < first;
    const int inRow = rows == 1 ? n : (top ? first : n - first);
    const int at = top || rows == 1 ? i : i - first;
    const float x = (static_cast<float>(at) - static_cast<float>(inRow - 1) / 2.0f) * kPitch;
    return {x, top ? kTopRowY : kBottomRowY};
}

void ColourButtonsLayout::lateUpdate() {
    uint32_t mask = 0;
    for (int i = 0; i < gameObject().childCount() && i < 32; ++i)
        if (gameObject().child(i).activeSelf()) mask |= 1u << i;
    // shownMask_ starts with all bits set, so the first frame normally lays out too.
    if (mask != shownMask_) Arrange();
}

void ColourButtonsLayout::Arrange() {
    std::vector<engine::RectTransform*> shown;
    uint32_t mask = 0;
    for (int i = 0; i < gameObject().childCount() && i < 32; ++i) {
        engine::GameObject& b = gameObject().child(i);
        if (!b.activeSelf()) continue;
        mask |= 1u << i;
        if (auto* rt = b.getComponent<engine::RectTransform>()) shown.push_back(rt);
    }
    const int n = static_cast<int>(shown.size());
    for (int i = 0; i < n; ++i) shown[static_cast<size_t>(i)]->setAnchoredPosition(PlaceOf(i, n));
    shownMask_ = mask;
}

}  // namespace scene
