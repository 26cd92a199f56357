// The tutorial level's panel (the welcome and the round's start) and its two hints, which follow
// each other once the round runs: how to hop, then how to take a colour. The hints sit just above
// the colour buttons, below the tutorial's small board.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

constexpr engine::Color kHint{0.06f, 0.07f, 0.10f, 0.82f};
constexpr engine::Color kArrow{1.0f, 0.85f, 0.25f, 1.0f};
constexpr engine::Color kGo{0.20f, 0.70f, 0.30f, 1.0f};

}  // namespace

void buildLevelTutorialScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "levelTutorialHolder");
    ui::image(holder, "levelTutorialDim", {0, 0}, {1080, 1920}, ui::kDim);
    engine::GameObject& panel = ui::image(holder, "levelTutorialPanel", {0, 40}, {940, 1100}, ui::kPanel).gameObject();
    ui::text(panel, "tutWelcomeText", {0, 330}, {880, 330}, "Welcome\n,\nto Cubiloom!", 76);
    ui::text(panel, "levelTutorialRules", {0, -20}, {860, 340},
             "Hop from cube to cube.\nBefore each hop, tap the colour\nof the cube you land on.\nFill every cube "
             "before\nthe time runs out!",
             44);
    ui::button(panel, "levelTutLetsGoButton", {0, -390}, {600, 190}, kGo, "Let's go!", 76);
    holder.setActive(false);

    // How to hop: swipe, or the keys.
    engine::GameObject& swipe = ui::image(canvas, "tutorialSwipeImage", {0, -420}, {1000, 200}, kHint).gameObject();
    ui::text(swipe, "tutorialSwipeArrows", {-340, 0}, {260, 180}, "\u2190\u2191\u2192\n\u2193", 64).setColor(kArrow);
    ui::text(swipe, "tutorialSwipeText", {120, 0}, {680, 180}, "Swipe to hop,\nor press A, W, D, S", 46);
    swipe.setActive(false);

    // How to take a colour: the buttons right below.
    engine::GameObject& colour = ui::image(canvas, "tutorialColorImage", {0, -420}, {1000, 200}, kHint).gameObject();
    ui::text(colour, "tutorialColorText", {-60, 10}, {820, 180}, "Tap a colour below,\nthen hop onto its cubes", 46);
    ui::text(colour, "tutorialColorArrow", {410, 0}, {140, 180}, "\u2193", 96).setColor(kArrow);
    colour.setActive(false);
}

}  // namespace scene
