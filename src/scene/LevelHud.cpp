// The time bar, seconds left and pause button of a campaign level or challenge stage.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

void buildLevelHud(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "levelHudHolder");
    ui::bar(holder, "timeLeftInLevelSlider", {0, 690}, {760, 48}, {0.35f, 0.85f, 0.45f, 1.0f});
    ui::text(holder, "timeLeftInLevelText", {0, 625}, {300, 90}, "--", 64);
    ui::button(holder, "pauseLevelButton", {440, 860}, {130, 130}, ui::kButton, "II", 60);
    holder.setActive(false);
}

}  // namespace scene
