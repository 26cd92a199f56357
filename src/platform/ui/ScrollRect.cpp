/*
 * Scrolls by moving the content's anchored position, and derives the normalised position from the
 * on-screen bounds of view and content each time instead of storing it. Drags, code and scroll
 * bars all end in moveContent(), which turns pixels into units of the content's parent. While
 * enabled, the component listens to its bars and writes back to them without notification, so the
 * two do not trigger each other in a loop. lateUpdate() brings the bars up to date after changes
 * made by other means, such as a resized content.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

namespace {
float lo(const ScreenRect& r, int axis) { return axis == 0 ? r.x : r.y; }
float len(const ScreenRect& r, int axis) { return axis == 0 ? r.width : r.height; }
constexpr float kMinSpan = 1e-3f;  // pixels: a content no larger than the view does not scroll
}  // namespace

bool ScrollRect::bounds(ScreenRect& view, ScreenRect& content) const {
    RectTransform* c = content_.get();
    if (!c) return false;
    UiPlacement vp = viewport_ ? viewport_->placement() : RectTransform::placementOf(gameObject());
    UiPlacement cp = c->placement();
    if (!vp.valid || !cp.valid) return false;
    view = vp.screenBounds();
    content = cp.screenBounds();
    return true;
}

float ScrollRect::normalized(int axis) const {
    ScreenRect v, c;
    if (!bounds(v, c)) return 0;
    float span = len(c, axis) - len(v, axis);
    if (span <= kMinSpan) return 0;
    // With a view starting at 100 and 200 long, and a content starting at 25 and 500 long, the
    // span is 300 and the result (100 - 25) / 300 = 0.25.
    return clamp01((lo(v, axis) - lo(c, axis)) / span);
}

void ScrollRect::moveContent(Vec2 px) {
    RectTransform* c = content_.get();
    if (!c || (px.x == 0 && px.y == 0)) return;
    // Pixels on screen to units of the content's parent frame.
    UiPlacement parent =
        c->gameObject().parent() ? RectTransform::placementOf(*c->gameObject().parent()) : UiPlacement{};
    if (!parent.valid || !parent.toScreen.invertible()) return;
    // A movement has no origin, so only the linear part of the inverse applies; the parent's
    // translation would shift it.
    Vec2 d = parent.toScreen.inverse().applyLinear(px);
    c->setAnchoredPosition(c->anchoredPosition() + d);
}

void ScrollRect::setAxis(int axis, float v, bool moveBar) {
    if (std::isnan(v)) return;
    ScreenRect view, content;
    if (!bounds(view, content)) return;
    float span = len(content, axis) - len(view, axis);
    if (span <= kMinSpan) return;
    Vec2 before = normalizedPosition();
    // Solves normalized() for the content's edge: 0.25 of a span of 300 puts it 75 pixels before
    // the view's edge.
    float target = lo(view, axis) - clamp01(v) * span;
    float d = target - lo(content, axis);
    moveContent(axis == 0 ? Vec2{d, 0} : Vec2{0, d});
    // A bar that caused the move already holds its value, so the listener passes false here.
    if (moveBar) syncBars(true);
    if (!(normalizedPosition() == before)) changed_.invoke(normalizedPosition());
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setAxis(0, p.x, true);
    setAxis(1, p.y, true);
}

void ScrollRect::onDrag(const PointerEvent& e) {
    ScreenRect view, content;
    if (!bounds(view, content)) return;
    Vec2 before = normalizedPosition();
    Vec2 move{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        float span = len(content, axis) - len(view, axis);
        if (span <= kMinSpan) continue;
        float at = lo(content, axis) + (axis == 0 ? e.delta.x : e.delta.y);
        // The content's edge may lie from one span before the view's edge up to that edge, which
        // keeps the view covered.
        at = clampf(at, lo(view, axis) - span, lo(view, axis));
        (axis == 0 ? move.x : move.y) = at - lo(content, axis);
    }
    moveContent(move);
    syncBars(true);
    if (!(normalizedPosition() == before)) changed_.invoke(normalizedPosition());
}

void ScrollRect::syncBars(bool values) {
    ScreenRect view, content;
    bool ok = bounds(view, content);
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? hBar_.get() : vBar_.get();
        if (!bar) continue;
        // Stays 1, a handle filling the track, when there is nothing to measure.
        float share = 1;
        if (ok && len(content, axis) > 0) share = clamp01(len(view, axis) / len(content, axis));
        if (bar->size() != share) bar->setSize(share);
        float n = normalized(axis);
        // Leave a value set from code exactly as set unless the view really moved.
        if (values || std::fabs(bar->value() - n) > 1e-4f) bar->setValueWithoutNotify(n);
    }
}

void ScrollRect::listen(Scrollbar* bar, int axis) {
    if (!bar) return;
    Ref<ScrollRect> self(this);
    // Remembers the bar subscribed to, because a setter replaces hBar_ or vBar_ before unlisten()
    // runs.
    listenedBar_[axis] = bar;
    listenIds_[axis] = bar->onValueChanged().addListener([self, axis](float v) {
        if (ScrollRect* s = self.get()) s->setAxis(axis, v, false);
    });
}

void ScrollRect::unlisten() {
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollbar* b = listenedBar_[axis].get()) b->onValueChanged().removeListener(listenIds_[axis]);
        listenedBar_[axis].reset();
        listenIds_[axis] = 0;
    }
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* s) {
    hBar_ = s;
    if (isActiveAndEnabled()) {
        unlisten();
        listen(hBar_.get(), 0);
        listen(vBar_.get(), 1);
        syncBars(true);
    }
}

void ScrollRect::setVerticalScrollbar(Scrollbar* s) {
    vBar_ = s;
    if (isActiveAndEnabled()) {
        unlisten();
        listen(hBar_.get(), 0);
        listen(vBar_.get(), 1);
        syncBars(true);
    }
}

void ScrollRect::onEnable() {
    // Dropping old subscriptions first keeps a bar from being listened to twice.
    unlisten();
    listen(hBar_.get(), 0);
    listen(vBar_.get(), 1);
    syncBars(false);
}

void ScrollRect::onDisable() { unlisten(); }

void ScrollRect::lateUpdate() { syncBars(false); }

}  // namespace engine
