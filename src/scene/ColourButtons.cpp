// The eight colour buttons of play, in two rows at the bottom of the screen. Each is a grey base
// (the button's own image) under its colour image, so hiding the colour leaves a grey button.
// All are hidden until a mode shows the ones its board needs; the shown ones stand together
// (ColourButtonsLayout), all eight in the full grid.
#include <string>

#include "controller/GameColours.h"
#include "scene/ColourButtonsLayout.h"
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {
constexpr engine::Vec2 kSize{230, 190};
}  // namespace

void buildColourButtons(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "colourButtonsHolder");
    holder.addComponent<ColourButtonsLayout>();
    for (const GameColourRow& row : kGameColourTable) {
        const int i = static_cast<int>(indexOf(row.colour));
        const float x = -390.0f + 260.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? -640.0f : -860.0f;
        engine::Button& button = ui::button(holder, std::string(row.button), {x, y}, kSize, ui::kGrey);
        ui::image(button.gameObject(), std::string(row.image), {0, 0}, {kSize.x - 30, kSize.y - 30}, row.uiTint);
        button.gameObject().setActive(false);
    }
}

}  // namespace scene
