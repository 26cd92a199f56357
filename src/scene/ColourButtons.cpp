// The eight colour buttons of play, in two rows at the bottom of the screen. Each is a grey base
// (the button's own image) under its colour image, so hiding the colour leaves a grey button.
// All are hidden until a mode shows the ones its board needs.
#include <string>

#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {
constexpr const char* kNames[8] = {"red", "green", "blue", "orange", "pink", "yellow", "tourquois", "violet"};
constexpr engine::Vec2 kSize{230, 190};
}  // namespace

void buildColourButtons(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "colourButtonsHolder");
    for (int i = 0; i < 8; ++i) {
        const float x = -390.0f + 260.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? -640.0f : -860.0f;
        const std::string name = kNames[i];
        engine::Button& button = ui::button(holder, name + "Button", {x, y}, kSize, ui::kGrey);
        ui::image(button.gameObject(), name + "PatternButtonImage", {0, 0}, {kSize.x - 30, kSize.y - 30},
                  ui::kGameColours[i]);
        button.gameObject().setActive(false);
    }
}

}  // namespace scene
