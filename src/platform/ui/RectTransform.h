#pragma once
// The anchored rectangle of a user-interface object inside its parent's rectangle.
// Anchors and pivot are fractions of the parent's rectangle; the anchored position is the
// object's Transform local position (x, y; z is carried but not laid out), so local move and
// shake tweens move controls; the Transform's scale and z rotation turn and scale the rectangle
// about its pivot. An object without a RectTransform fills its parent's rectangle.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class Canvas;

class RectTransform : public Behaviour<RectTransform> {
public:
    using ComponentKind = RectTransform;  // found on objects by its kind bit

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void setPivot(Vec2 v) { pivot_ = v; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    Vec3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vec3 p);

    // Anchors and pivot at one point with a fixed size: the common "place a box" set-up.
    void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
    // Stretches over the parent's rectangle, inset by the given margins (canvas units).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in its own frame (canvas units, the pivot at the origin).
    ScreenRect rect() const { return placement().local; }
    // The placement through the parent chain up to the canvas (invalid under no canvas).
    UiPlacement placement() const { return placementOf(gameObject()); }
    ScreenRect screenRect() const { return placement().screenBounds(); }
    bool containsScreenPoint(Vec2 px) const { return placement().contains(px); }
    Vec2 screenToLocal(Vec2 px) const { return placement().toLocal(px); }

    static UiPlacement placementOf(const GameObject& g);
    // The placement of `g` inside a parent placed at `parent`.
    static UiPlacement childPlacement(const UiPlacement& parent, const GameObject& g);
    // The canvas that lays `g` out: the outermost one above it (or on it).
    static Canvas* canvasOf(const GameObject& g);

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
