#pragma once
// Easing curves for tweens: each maps the share of a tween's time that has passed (0..1) to the
// share of the way it has covered. Every curve returns exactly 0 at 0 and exactly 1 at 1, so a
// tween always ends on its target.

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

// The ease of every tween that does not choose one. This is the only place that names it.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float applyEase(Ease ease, float t);

}  // namespace engine
