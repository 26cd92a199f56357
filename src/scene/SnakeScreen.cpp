// The Snake play screen: the running score and the pause button, both shown when a run starts.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

void buildSnakeScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "snakeScreenHolder");
    ui::text(holder, "snakeHighscoreBig", {0, 810}, {600, 170}, "0", 130).gameObject().setActive(false);
    ui::button(holder, "pauseSnakeButton", {440, 860}, {130, 130}, ui::kButton, "II", 60).gameObject().setActive(false);
}

}  // namespace scene
