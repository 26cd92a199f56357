// The upgrades shop: one row per ladder of UpgradesShopLadders, each with its info text, its
// level bar and a buy button labelled with the next step's price; the way back to the more-shops
// screen. `UpgradesShop` writes the texts and bars whenever it opens and after every purchase.
#include <string>

#include "menus/UpgradesShopLadders.h"
#include "platform/ui/UiDirection.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

// The rows share the height between the title and the back button; eight rows get 180 each.
constexpr float kRowsHeight = 1440;
constexpr float kFirstRowY = 650;

}  // namespace

void buildUpgradesShopScreen(engine::GameObject& canvas) {
    engine::GameObject& holder =
        ui::image(canvas, "upgradesHolder", {0, -80}, {1040, 1720}, {0.08f, 0.09f, 0.13f, 0.96f}).gameObject();
    ui::text(holder, "upgradesTitle", {0, 790}, {1000, 100}, "Upgrades", 72);
    const float rowHeight = kRowsHeight / static_cast<float>(UpgradesShopLadders::count());
    float y = kFirstRowY;
    for (const UpgradesShopLadders::Ladder& r : UpgradesShopLadders::ladders()) {
        const std::string n(r.sceneName);
        engine::GameObject& row = ui::node(holder, n + "UpgradeRow", {0, y}, {1000, rowHeight - 14});
        engine::Text& info = ui::text(row, n + "InfoText", {-150, 22}, {680, 130}, "", 26);
        (void)info;
        engine::Image& fill = ui::bar(row, n + "UpgradeSlider", {-150, -62}, {680, 30}, r.barColour);
        fill.setFillDirection(engine::UiDirection::LeftToRight);
        fill.setFillAmount(1.0f / 6.0f);
        engine::Button& buy = ui::button(row, n + "BuyUpgradeButton", {350, 0}, {260, 150}, ui::kButton);
        ui::text(buy.gameObject(), n + "BuyButtonText", {0, 0}, {240, 130}, "40", 56);
        y -= rowHeight;
    }
    ui::button(holder, "backFromUpgradesButton", {0, -790}, {320, 100}, {0.35f, 0.37f, 0.45f, 1.0f}, "Back", 50);
    holder.setActive(false);
}

}  // namespace scene
