// The character editor's slot list: ten slot buttons, each with the label the scene start
// writes (the slot's body, or the name the player gave its character), and the way back.
#include <string>

#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

void buildEditorSlotList(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "characterEditorSlotsHolder");
    engine::GameObject& panel =
        ui::image(holder, "editorSlotsPanel", {0, -190}, {960, 1380}, {0.16f, 0.17f, 0.27f, 1.0f}).gameObject();
    ui::text(panel, "editorSlotsTitle", {0, 610}, {900, 110}, "Choose a slot", 66);
    for (int slot = 1; slot <= 10; ++slot) {
        const int row = (slot - 1) / 2;
        const float x = (slot % 2 == 1) ? -225.0f : 225.0f;
        const float y = 440.0f - 200.0f * static_cast<float>(row);
        const std::string number = (slot < 10 ? "0" : "") + std::to_string(slot);
        engine::Button& button = ui::button(panel, "slot" + number + "CylinderButton", {x, y}, {420, 170}, ui::kButton);
        ui::text(button.gameObject(), "editorSlot" + std::to_string(slot) + "Number", {-170, 50}, {60, 50},
                 std::to_string(slot), 34)
            .setColor({1.0f, 1.0f, 1.0f, 0.7f});
        ui::text(button.gameObject(), "editorSlot" + std::to_string(slot) + "Text", {10, -5}, {380, 150}, "", 46);
    }
    ui::button(panel, "backFromEditorHolderButton", {0, -600}, {320, 110}, {0.35f, 0.37f, 0.45f, 1.0f}, "Back", 52);
    holder.setActive(false);
}

}  // namespace scene
