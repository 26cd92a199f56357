// The challenge lose screen. It carries one restart button per challenge tier, all hidden: a
// lost run shows only the button of the tier it was played at.
#include "platform/core/GameObject.h"
#include "scene/UiBuild.h"

namespace scene {

void buildChallengeLoseScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "challengeLoseHolder");
    holder.addComponent<engine::Image>().setColor(ui::kDim);
    engine::GameObject& panel = ui::image(holder, "challengeLosePanel", {0, 0}, {900, 900}, ui::kPanel).gameObject();
    ui::text(panel, "challengeLoseTitle", {0, 280}, {860, 160}, "Challenge failed", 96);
    for (const char* restart : {"restartEasySwappedChallengeButton", "restartMiddleSwappedChallengeButton"})
        ui::button(panel, restart, {0, -40}, {640, 170}, {0.20f, 0.70f, 0.30f, 1.0f}, "Try again", 68)
            .gameObject()
            .setActive(false);
    holder.setActive(false);
}

}  // namespace scene
