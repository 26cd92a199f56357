// The pause panel over the play screens: resume, back to the menu, and the 3-2-1 countdown
// figures of the resume. All of it stands low, over the colour buttons, so the board or the path
// ahead of the character stays in sight under the dim while the game waits.
#include <string>

#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

void buildPauseScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "pauseAllGamesHolder");
    holder.addComponent<engine::Image>().setColor(ui::kDim);
    ui::text(holder, "pauseTitle", {0, -440}, {700, 130}, "Paused", 96);
    ui::button(holder, "playAgainButton", {0, -640}, {560, 180}, {0.20f, 0.70f, 0.30f, 1.0f}, "Resume", 72);
    ui::button(holder, "backToMenuFromPauseButton", {0, -860}, {560, 180}, ui::kButton, "Menu", 72);
    const char* figures[3] = {"3", "2", "1"};
    // Each figure covers the panel, so the buttons under it take no taps during the countdown.
    for (const char* f : figures) {
        const std::string name = std::string("pause") + f + "Image";
        engine::Image& img = ui::image(holder, name, {0, 0}, {1080, 1920}, {0.0f, 0.0f, 0.0f, 0.35f});
        ui::text(img.gameObject(), name + "Figure", {0, -700}, {400, 400}, f, 300);
        img.gameObject().setActive(false);
    }
    holder.setActive(false);
}

}  // namespace scene
