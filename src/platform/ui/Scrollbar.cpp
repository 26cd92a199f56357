/*
 * Keeps a value and a handle size, and shows both by setting the handle's anchors as fractions of
 * the track. Value changes go through set(), which is given constrain() and updateVisuals() to
 * apply; pointer positions reach it through along(). The handle's near edge travels only 1 - size
 * of the track, so that factor converts between value and track share.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/ValueSetter.h"

namespace engine {

float Scrollbar::constrain(float v) const {
    v = clamp01(v);
    // Five steps have four gaps between them: 0.6 becomes round(2.4) / 4 = 0.5.
    if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    return v;
}

void Scrollbar::set(float v, bool notify) {
    setControlValue(
        value_, v, notify, changed_, [this](float x) { return constrain(x); }, [this] { updateVisuals(); });
}

void Scrollbar::setValue(float v) { set(v, true); }
void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }

void Scrollbar::setSize(float s) {
    if (std::isnan(s)) return;
    size_ = clamp01(s);
    updateVisuals();
}

void Scrollbar::setNumberOfSteps(int n) {
    steps_ = n < 0 ? 0 : n;
    set(value_, true);
}

void Scrollbar::setDirection(UiDirection d) {
    direction_ = d;
    updateVisuals();
}

void Scrollbar::setHandleRect(RectTransform* r) {
    handle_ = r;
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    RectTransform* h = handle_.get();
    if (!h) return;
    float lo = value_ * (1 - size_), hi = lo + size_;
    if (isReversed(direction_)) {
        float l = 1 - hi;
        hi = 1 - lo;
        lo = l;
    }
    if (isVertical(direction_))
        h->setAnchors({0, lo}, {1, hi});
    else
        h->setAnchors({lo, 0}, {hi, 1});
}

bool Scrollbar::along(Vec2 px, float& share) const {
    UiPlacement p = RectTransform::placementOf(gameObject());
    if (!p.valid || !p.toScreen.invertible()) return false;
    Vec2 l = p.toLocal(px);
    float len = isVertical(direction_) ? p.local.height : p.local.width;
    if (len <= 0) return false;
    share = isVertical(direction_) ? (l.y - p.local.y) / len : (l.x - p.local.x) / len;
    if (isReversed(direction_)) share = 1 - share;
    return true;
}

void Scrollbar::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    // A handle filling the track has nowhere to go, and 1 - size_ would be a zero divisor below.
    if (!isInteractable() || size_ >= 1) return;
    float s;
    if (!along(e.position, s)) return;
    float lo = value_ * (1 - size_);
    // With size 0.2, a press at 0.7 gives (0.7 - 0.1) / 0.8 = 0.75, which puts the handle from 0.6
    // to 0.8.
    if (s < lo || s > lo + size_) setValue((s - size_ * 0.5f) / (1 - size_));
}

void Scrollbar::onDrag(const PointerEvent& e) {
    if (!isInteractable() || size_ >= 1) return;
    float now, before;
    if (!along(e.position, now) || !along(e.position - e.delta, before)) return;
    // Uses the pointer's movement, not its position, so grabbing the handle off its centre does
    // not make it jump.
    setValue(value_ + (now - before) / (1 - size_));
}

}  // namespace engine
