// The upgrades shop: one row per ladder of UpgradesShopLadders, each with its info text, its
// level bar and a buy button labelled with the next step's price; the way back to the more-shops
// screen. `UpgradesShop` writes the texts and bars whenever it opens and after every purchase.
#include <string>

#include "menus/UpgradesShopLadders.h"
#include "platform/ui/UiDirection.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

// The rows share the height between the title and the back button; eight rows get 188 each.
// The info texts take most of a row's width so that they read on a phone-sized window.
constexpr float kRowsHeight = 1504;
constexpr float kFirstRowY = 662;

}  // namespace

void buildUpgradesShopScreen(engine::GameObject& canvas) {
    engine::GameObject& holder =
        ui::image(canvas, "upgradesHolder", {0, -85}, {1060, 1730}, {0.08f, 0.09f, 0.13f, 1.0f}).gameObject();
    ui::text(holder, "upgradesTitle", {0, 805}, {1000, 90}, "Upgrades", 68);
    const float rowHeight = kRowsHeight / static_cast<float>(UpgradesShopLadders::count());
    float y = kFirstRowY;
    for (const UpgradesShopLadders::Ladder& r : UpgradesShopLadders::ladders()) {
        const std::string n(r.sceneName);
        engine::GameObject& row = ui::node(holder, n + "UpgradeRow", {0, y}, {1030, rowHeight - 8});
        ui::text(row, n + "InfoText", {-120, 14}, {780, 150}, "", 33);
        engine::Image& fill = ui::bar(row, n + "UpgradeSlider", {-120, -76}, {760, 22}, r.barColour);
        fill.setFillDirection(engine::UiDirection::LeftToRight);
        fill.setFillAmount(1.0f / 6.0f);
        engine::Button& buy = ui::button(row, n + "BuyUpgradeButton", {400, 0}, {210, 140}, ui::kButton);
        ui::text(buy.gameObject(), n + "BuyButtonText", {0, 0}, {200, 130}, "40", 54);
        y -= rowHeight;
    }
    ui::button(holder, "backFromUpgradesButton", {0, -805}, {320, 96}, {0.35f, 0.37f, 0.45f, 1.0f}, "Back", 50);
    holder.setActive(false);
}

}  // namespace scene
