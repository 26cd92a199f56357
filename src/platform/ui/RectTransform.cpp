/*
 * Lays out a rectangle by walking from the object up to its outermost canvas, then applying
 * childPlacement() once per level on the way back down. No placement is stored here, so each query
 * sees the current anchors and Transforms, at the cost of the full walk. The anchored position
 * lives in the Transform, not in a field of its own.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    Vec3 cur = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, cur.z});
}

Vec3 RectTransform::anchoredPosition3D() const { return transform().localPosition(); }
void RectTransform::setAnchoredPosition3D(Vec3 p) { transform().setLocalPosition(p); }

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    sizeDelta_ = size;
    setAnchoredPosition(position);
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    // With margins 10 left and 30 right in a parent 200 wide, the width is 200 - 40 = 160 and the
    // pivot sits at 100 - 10 = 90, so the box spans 10 to 170.
    sizeDelta_ = {-(left + right), -(bottom + top)};
    setAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

UiPlacement RectTransform::childPlacement(const UiPlacement& parent, const GameObject& g) {
    Vec2 aMin{0, 0}, aMax{1, 1}, piv{0.5f, 0.5f}, size{0, 0};
    if (const RectTransform* rt = g.getComponent<RectTransform>()) {
        aMin = rt->anchorMin_;
        aMax = rt->anchorMax_;
        piv = rt->pivot_;
        size = rt->sizeDelta_;
    }
    const Transform& t = g.transform();
    Vec3 lp = t.localPosition();
    Vec3 ls = t.localScale();
    float rotZ = t.localEulerAngles().z;

    const ScreenRect& P = parent.local;
    float ax0 = P.x + aMin.x * P.width, ax1 = P.x + aMax.x * P.width;
    float ay0 = P.y + aMin.y * P.height, ay1 = P.y + aMax.y * P.height;
    float w = (ax1 - ax0) + size.x, h = (ay1 - ay0) + size.y;
    Vec2 pivotAt{ax0 + (ax1 - ax0) * piv.x + lp.x, ay0 + (ay1 - ay0) * piv.y + lp.y};

    UiPlacement out;
    out.valid = parent.valid;
    // Read from right to left: scale, then turn about the pivot, then move the pivot into place in
    // the parent. This needs a local rectangle whose origin is the pivot.
    out.toScreen =
        parent.toScreen * Affine2D::translation(pivotAt) * Affine2D::rotation(rotZ) * Affine2D::scaling(ls.x, ls.y);
    out.local = {-piv.x * w, -piv.y * h, w, h};
    return out;
}

Canvas* RectTransform::canvasOf(const GameObject& g) {
    Canvas* found = nullptr;
    // There is no early exit: a later match is further out and replaces the nearer one.
    for (const GameObject* o = &g; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) found = c;
    return found;
}

UiPlacement RectTransform::placementOf(const GameObject& g) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &g; o; o = o->parent()) chain.push_back(o);
    // The outermost canvas lays the tree out; nested canvases are plain rectangles.
    size_t top = chain.size();
    for (size_t i = chain.size(); i-- > 0;)
        if (chain[i]->getComponent<Canvas>()) {
            top = i;
            break;
        }
    if (top == chain.size()) return {};
    UiPlacement p = chain[top]->getComponent<Canvas>()->placement();
    // The canvas supplies its own placement; only the objects below it are laid out, parent before
    // child.
    for (size_t i = top; i-- > 0;) p = childPlacement(p, *chain[i]);
    return p;
}

}  // namespace engine
