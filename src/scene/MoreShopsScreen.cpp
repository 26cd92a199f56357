// The more-shops screen: four coloured tiles (the scene start picks their colours), each
// carrying one shop's button, and the way back to the start page.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

struct Tile {
    const char* image;
    const char* button;
    const char* label;
    engine::Vec2 position;
};

constexpr Tile kTiles[] = {
    {"moreShopsColorImage1", "playerShopButton", "Characters", {-225, 220}},
    {"moreShopsColorImage2", "upgradesButton", "Upgrades", {225, 220}},
    {"moreShopsColorImage3", "missionsButton", "Missions", {-225, -230}},
    {"moreShopsColorImage4", "rewardsButton", "Rewards", {225, -230}},
};

}  // namespace

void buildMoreShopsScreen(engine::GameObject& canvas) {
    // The panel is the holder itself.
    engine::GameObject& holder =
        ui::image(canvas, "moreShopsHolder", {0, -190}, {960, 1380}, {0.16f, 0.17f, 0.27f, 1.0f}).gameObject();
    ui::text(holder, "moreShopsTitle", {0, 600}, {900, 110}, "Shops", 72);
    for (const Tile& t : kTiles) {
        engine::Image& tile = ui::image(holder, t.image, t.position, {420, 420}, engine::Color::white());
        // A light face over the tile's colour, so the colour shows as a frame and the label reads.
        engine::Button& b =
            ui::button(tile.gameObject(), t.button, {0, 0}, {380, 380}, {0.10f, 0.10f, 0.16f, 0.35f}, t.label, 58);
        (void)b;
    }
    ui::button(holder, "backFromMoreShopsButton", {0, -590}, {320, 110}, {0.35f, 0.37f, 0.45f, 1.0f}, "Back", 52);
    holder.setActive(false);
}

}  // namespace scene
