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
    for (const char* restart : {"restartEasyNoFailChallengeButton", "restartMiddleNoFailChallengeButton",
                                "restartEasyAllColorsChallengeButton", "restartMiddleAllColorsChallengeButton",
                                "restartEasySwappedChallengeButton", "restartMiddleSwappedChallengeButton",
                                "restartEasyRememberChallengeButton", "restartMiddleRememberChallengeButton"})
        ui::button(panel, restart, {0, -40}, {640, 170}, {0.20f, 0.70f, 0.30f, 1.0f}, "Try again", 68)
            .gameObject()
            .setActive(false);
    ui::button(panel, "backToMenuFromChallengeLoseButton", {0, -280}, {440, 130}, {0.35f, 0.37f, 0.45f, 1.0f}, "Menu",
               56);
    holder.setActive(false);
}

}  // namespace scene
