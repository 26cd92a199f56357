#pragma once
// The way a slider, scroll bar or image fill grows from its minimum to its maximum.

namespace engine {

enum class UiDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline bool isVertical(UiDirection d) { return d == UiDirection::BottomToTop || d == UiDirection::TopToBottom; }
inline bool isReversed(UiDirection d) { return d == UiDirection::RightToLeft || d == UiDirection::TopToBottom; }

}  // namespace engine
