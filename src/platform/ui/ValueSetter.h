#pragma once
// The value setter that Slider and Scrollbar share: NaN is ignored, the control's own rule keeps
// the value in range, and only a change redraws the control and (when asked) notifies.
#include <cmath>

#include "platform/ui/UiEvent.h"

namespace engine {

template <class Constrain, class Redraw>
void setControlValue(float& value, float v, bool notify, UiEvent<float>& changed, Constrain&& constrain,
                     Redraw&& redraw) {
    if (std::isnan(v)) return;
    v = constrain(v);
    if (v == value) return;
    value = v;
    redraw();
    if (notify) changed.invoke(value);
}

}  // namespace engine
