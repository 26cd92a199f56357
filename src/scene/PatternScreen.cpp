// The Pattern play panel: the running score, the board's time bar and seconds left, the board's
// start button, the pause button and the colour the character holds.
#include "platform/core/Math.h"
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

void buildPatternScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "patternEndlessHolder");
    // Score, time bar and seconds share the top eighth of the screen: the tallest boards reach
    // up to just below it.
    ui::text(holder, "patternHighscoreBig", {0, 865}, {380, 130}, "0", 104).gameObject().setActive(false);
    ui::bar(holder, "timeLeftInPatternSlider", {-60, 775}, {700, 30}, {0.35f, 0.85f, 0.45f, 1.0f});
    ui::text(holder, "timeLeftInPatternText", {405, 775}, {150, 56}, "0", 50);
    ui::button(holder, "pausePatternButton", {450, 870}, {120, 120}, ui::kButton, "II", 56);
    ui::image(holder, "currentPaintColorImage", {-440, 860}, {110, 110}, engine::Color::white());
    // Below the board, where the colour buttons come once the round starts.
    ui::button(holder, "startPatternButton", {0, -750}, {640, 220}, {0.20f, 0.70f, 0.30f, 1.0f}, "Start", 84);
    holder.setActive(false);
}

}  // namespace scene
