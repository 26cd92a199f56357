#pragma once
// Clips what lies below this object to its rectangle: nothing outside it is drawn or tapped
// (a scroll view's viewport). Quads are cut at the edge; texts and pictures show while their
// centre is inside.
#include "platform/core/Behaviour.h"

namespace engine {

class RectMask : public Behaviour<RectMask> {
public:
    using ComponentKind = RectMask;  // found on objects by its kind bit
};

}  // namespace engine
