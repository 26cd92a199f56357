/*
 * Maps a value in a range to a fraction of the track and back. Pointer positions become a fraction
 * in setFromPointer(), then a value through setNormalizedValue() and set(); updateVisuals() goes
 * the other way and writes the fraction into the anchors of the fill and the handle. The range may
 * run backwards, with the minimum above the maximum, and the mapping still holds.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/ValueSetter.h"

namespace engine {

float Slider::constrain(float v) const {
    // Gives clampf its limits in order even when min_ is above max_.
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = clampf(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    setControlValue(
        value_, v, notify, changed_, [this](float x) { return constrain(x); }, [this] { updateVisuals(); });
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setMinValue(float v) {
    if (std::isnan(v) || v == min_) return;
    min_ = v;
    set(value_, true);
    // The fraction changes even when the value does not: 5 in 0..10 is 0.5, but in -10..10 it is
    // 0.75, so the anchors are written again.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    if (std::isnan(v) || v == max_) return;
    max_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setRange(float lo, float hi) {
    if (std::isnan(lo) || std::isnan(hi)) return;
    min_ = lo;
    max_ = hi;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    if (on == whole_) return;
    whole_ = on;
    set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range has no fraction, and the division below would be by zero.
    if (max_ == min_) return 0;
    return clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float t) { setValue(lerp(min_, max_, clamp01(t))); }

void Slider::setDirection(UiDirection d) {
    direction_ = d;
    updateVisuals();
}

void Slider::setEndZone(float units) { endZone_ = std::isfinite(units) ? std::fmax(units, 0.0f) : 0.0f; }

void Slider::setFillRect(RectTransform* r) {
    fill_ = r;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
    handle_ = r;
    updateVisuals();
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    bool vertical = isVertical(direction_);
    // The fill runs from the start edge to the value: at 0.25 it covers 0 to 0.25, or 0.75 to 1
    // when reversed.
    float lo = isReversed(direction_) ? 1 - t : 0, hi = isReversed(direction_) ? 1 : t;
    if (RectTransform* f = fill_.get()) {
        if (vertical)
            f->setAnchors({0, lo}, {1, hi});
        else
            f->setAnchors({lo, 0}, {hi, 1});
    }
    if (RectTransform* h = handle_.get()) {
        float at = isReversed(direction_) ? 1 - t : t;
        if (vertical)
            h->setAnchors({0, at}, {1, at});
        else
            h->setAnchors({at, 0}, {at, 1});
    }
}

void Slider::setFromPointer(Vec2 px) {
    if (!isInteractable()) return;
    UiPlacement p = RectTransform::placementOf(gameObject());
    if (!p.valid || !p.toScreen.invertible()) return;
    Vec2 local = p.toLocal(px);
    const bool vertical = isVertical(direction_);
    const float length = vertical ? p.local.height : p.local.width;
    const float along = vertical ? local.y - p.local.y : local.x - p.local.x;
    // Taking at most a quarter of the length at each end leaves at least half for travel, so the
    // divisor stays positive for a positive length. With length 200 and zone 10, a press at 55
    // gives 45 / 180 = 0.25.
    const float zone = std::fmin(endZone_, length / 4);
    float t = length > 0 ? (along - zone) / (length - 2 * zone) : 0;
    if (isReversed(direction_)) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    setFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) { setFromPointer(e.position); }

}  // namespace engine
