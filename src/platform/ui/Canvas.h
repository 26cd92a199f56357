#pragma once
// The root of a user-interface tree. Its children are laid out on a reference resolution
// (1080 x 1920 portrait) that is scaled to the screen; canvases paint in sort order, then in the
// order they were shown, each tree in hierarchy order (later children on top).
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class Canvas : public Behaviour<Canvas> {
public:
    using ComponentKind = Canvas;  // found on objects by its kind bit

    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r);
    // 0 scales by the width ratio, 1 by the height ratio, between them a geometric blend.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = clamp01(m); }
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int s) { sortOrder_ = s; }

    // Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    // The canvas's own rectangle in canvas units and its map to the screen.
    UiPlacement placement() const;
    Vec2 screenSize() const;

    void onEnable() override;
    void onDisable() override;

private:
    Vec2 reference_{1080, 1920};
    float match_ = 0.5f;
    int sortOrder_ = 0;
};

}  // namespace engine
