// The lose screens of the Pattern and Snake runs: the continue offer for coins or by a rewarded
// video, and the way back. Both are hidden until a run is lost; the buttons stay shown unless
// the controller hides the ones it cannot offer.
#include "platform/core/GameObject.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

struct LoseScreenNames {
    const char* holder;
    const char* coins;
    const char* video;
    const char* back;
};

void buildLoseScreen(engine::GameObject& canvas, const LoseScreenNames& n) {
    engine::GameObject& holder = ui::fullScreen(canvas, n.holder);
    holder.addComponent<engine::Image>().setColor(ui::kDim);
    engine::GameObject& panel =
        ui::image(holder, std::string(n.holder) + "Panel", {0, 0}, {900, 1100}, ui::kPanel).gameObject();
    ui::text(panel, std::string(n.holder) + "Title", {0, 400}, {860, 160}, "Game over", 110);
    ui::text(panel, std::string(n.holder) + "Question", {0, 260}, {860, 110}, "Continue your run?", 60);
    ui::button(panel, n.coins, {0, 80}, {640, 170}, {0.95f, 0.75f, 0.15f, 1.0f}, "40 Coins", 68);
    ui::button(panel, n.video, {0, -130}, {640, 170}, {0.20f, 0.70f, 0.30f, 1.0f}, "Watch a video", 64);
    ui::button(panel, n.back, {0, -380}, {640, 150}, ui::kButton, "No, thanks", 64);
    holder.setActive(false);
}

}  // namespace

void buildPatternLoseScreen(engine::GameObject& canvas) {
    buildLoseScreen(canvas, {"patternLoseHolder", "continuePatternCoinsButton", "continuePatternVideoButton",
                             "backToMenuFromPatternLoseButton"});
}

void buildSnakeLoseScreen(engine::GameObject& canvas) {
    buildLoseScreen(canvas, {"snakeLoseHolder", "continueSnakeCoinsButton", "continueSnakeVideoButton",
                             "backToMenuFromSnakeLoseButton"});
}

}  // namespace scene
