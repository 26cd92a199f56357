#pragma once
// Small writes to the user interface that the controller makes all the time. A reference that
// the scene did not fill is skipped: the scene test makes sure every one the controller uses is
// there.
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ui_write {

inline void show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* g = obj.get()) g->setActive(shown);
}

template <class T>
void show(const engine::Ref<T>& control, bool shown) {
    if (T* c = control.get()) c->gameObject().setActive(shown);
}

// The whole part of a number of seconds or points, truncated towards zero. Values beyond the
// int range saturate and a value that is not a number reads 0, so no cast is ever out of range.
inline int wholePart(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// numerator / denominator for a bar; a zero, negative or non-finite length gives an empty bar.
inline float share(float numerator, float denominator) {
    if (!(denominator > 0) || !std::isfinite(denominator)) return 0.0f;
    return numerator / denominator;
}

inline void setFill(const engine::Ref<engine::Image>& image, float amount) {
    if (engine::Image* i = image.get()) i->setFillAmount(amount);
}

inline void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

inline void setNumber(const engine::Ref<engine::Text>& text, int value) { setText(text, std::to_string(value)); }

}  // namespace ui_write
