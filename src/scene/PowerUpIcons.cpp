// The icons of the lasting power-ups, each with the bar of what is left, on the row of three
// icon places (x = -370, -200, -30 at y = 490). The paintbrush keeps the first place; the
// controller moves the others. All are hidden until picked up.
#include <string>

#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

struct Icon {
    const char* name;    // the icon image
    const char* slider;  // its bar
    const char* label;
    engine::Color colour;
};

constexpr Icon kIcons[] = {
    {"paintbrushUIImage", "paintbrushSlider", "Brush", {1.00f, 0.80f, 0.20f, 1.0f}},
    {"snakeMultiplierUIImage", "snakeMultiplierSlider", "x2", {0.95f, 0.45f, 0.15f, 1.0f}},
    {"patternMultiplierUIImage", "patternMultiplierSlider", "x2", {0.60f, 0.35f, 0.90f, 1.0f}},
    {"magnetUIImage", "magnetSlider", "Magnet", {0.85f, 0.20f, 0.25f, 1.0f}},
};
constexpr engine::Vec2 kIconSize{150, 150};

}  // namespace

void buildPowerUpIcons(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "powerUpIconsHolder");
    for (const Icon& icon : kIcons) {
        engine::Image& img = ui::image(holder, icon.name, {-370, 490}, kIconSize, icon.colour);
        ui::text(img.gameObject(), std::string(icon.name) + "Label", {0, 10}, kIconSize, icon.label, 40);
        ui::bar(img.gameObject(), icon.slider, {0, -95}, {140, 22}, {1, 1, 1, 1});
        img.gameObject().setActive(false);
    }
}

}  // namespace scene
