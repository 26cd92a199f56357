// The upgrades shop: eight rows, one per power-up, each with its info text, its level bar and a
// buy button labelled with the next step's price; the way back to the more-shops screen. The
// controller writes the texts and bars whenever the shop opens and after every purchase.
#include <string>

#include "platform/ui/UiDirection.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

struct Row {
    const char* name;  // the controller's field names start with it
    engine::Color colour;
};

constexpr Row kRows[] = {
    {"paintbrush", {0.93f, 0.33f, 0.36f, 1}},   {"magnet", {0.95f, 0.60f, 0.15f, 1}},
    {"patternMultiplier", {0.96f, 0.84f, 0.20f, 1}}, {"snakeMultiplier", {0.45f, 0.80f, 0.30f, 1}},
    {"colorBomb", {0.25f, 0.75f, 0.80f, 1}},    {"negativBomb", {0.35f, 0.45f, 0.90f, 1}},
    {"clock", {0.65f, 0.40f, 0.90f, 1}},        {"scorePointer", {0.90f, 0.40f, 0.75f, 1}},
};

constexpr float kRowHeight = 180;
constexpr float kFirstRowY = 650;

}  // namespace

void buildUpgradesShopScreen(engine::GameObject& canvas) {
    engine::GameObject& holder =
        ui::image(canvas, "upgradesHolder", {0, -80}, {1040, 1720}, {0.08f, 0.09f, 0.13f, 0.96f}).gameObject();
    ui::text(holder, "upgradesTitle", {0, 790}, {1000, 100}, "Upgrades", 72);
    float y = kFirstRowY;
    for (const Row& r : kRows) {
        const std::string n = r.name;
        engine::GameObject& row = ui::node(holder, n + "UpgradeRow", {0, y}, {1000, kRowHeight - 14});
        engine::Text& info = ui::text(row, n + "InfoText", {-150, 22}, {680, 130}, "", 26);
        (void)info;
        engine::Image& fill = ui::bar(row, n + "UpgradeSlider", {-150, -62}, {680, 30}, r.colour);
        fill.setFillDirection(engine::UiDirection::LeftToRight);
        fill.setFillAmount(1.0f / 6.0f);
        engine::Button& buy = ui::button(row, n + "BuyUpgradeButton", {350, 0}, {260, 150}, ui::kButton);
        ui::text(buy.gameObject(), n + "BuyButtonText", {0, 0}, {240, 130}, "40", 56);
        y -= kRowHeight;
    }
    ui::button(holder, "backFromUpgradesButton", {0, -790}, {320, 100}, {0.35f, 0.37f, 0.45f, 1.0f}, "Back", 50);
    holder.setActive(false);
}

}  // namespace scene
