// The Pattern play panel: the running score, the board's time bar and seconds left, the board's
// start button, the pause button and the colour the character holds.
#include "platform/core/Math.h"
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

void buildPatternScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "patternEndlessHolder");
    ui::text(holder, "patternHighscoreBig", {0, 810}, {600, 170}, "0", 130).gameObject().setActive(false);
    ui::bar(holder, "timeLeftInPatternSlider", {0, 690}, {760, 48}, {0.35f, 0.85f, 0.45f, 1.0f});
    ui::text(holder, "timeLeftInPatternText", {0, 625}, {300, 90}, "0", 64);
    ui::button(holder, "pausePatternButton", {440, 860}, {130, 130}, ui::kButton, "II", 60);
    ui::image(holder, "currentPaintColorImage", {-440, 860}, {110, 110}, engine::Color::white());
    ui::button(holder, "startPatternButton", {0, -240}, {520, 200}, {0.20f, 0.70f, 0.30f, 1.0f}, "Start", 80);
    holder.setActive(false);
}

}  // namespace scene
