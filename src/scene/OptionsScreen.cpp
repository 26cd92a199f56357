// The options screen: the music and sound switches, each showing "ON" or "OFF" (the scene start
// shows the image that matches the stored setting), the way to the name entry and back.
#include <string>

#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

constexpr engine::Color kOn{0.16f, 0.72f, 0.36f, 1.0f};
constexpr engine::Color kOff{0.45f, 0.45f, 0.50f, 1.0f};

void buildSwitch(engine::GameObject& panel, const std::string& what, const char* caption, float y) {
    ui::text(panel, what + "Caption", {-200, y}, {400, 120}, caption, 64).setAlignment(engine::TextAlign::MiddleLeft);
    engine::Button& button = ui::button(panel, what + "OnOffButton", {230, y}, {300, 130}, {0, 0, 0, 0});
    engine::Image& on = ui::image(button.gameObject(), what + "OnImage", {0, 0}, {300, 130}, kOn);
    on.setRaycastTarget(false);
    ui::text(on.gameObject(), what + "OnLabel", {0, 0}, {300, 130}, "ON", 60);
    engine::Image& off = ui::image(button.gameObject(), what + "OffImage", {0, 0}, {300, 130}, kOff);
    off.setRaycastTarget(false);
    ui::text(off.gameObject(), what + "OffLabel", {0, 0}, {300, 130}, "OFF", 60);
    off.gameObject().setActive(false);
}

}  // namespace

void buildOptionsScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "optionsHolder");
    engine::GameObject& panel =
        ui::image(holder, "optionsPanel", {0, -100}, {900, 1100}, {0.16f, 0.17f, 0.27f, 1.0f}).gameObject();
    ui::text(panel, "optionsTitle", {0, 430}, {800, 120}, "Options", 80);
    buildSwitch(panel, "music", "Music", 220);
    buildSwitch(panel, "sound", "Sound", 40);
    ui::button(panel, "changeNameButton", {0, -170}, {600, 140}, ui::kButton, "Change name", 58);
    ui::button(panel, "backFromOptionsButton", {0, -400}, {320, 110}, {0.35f, 0.37f, 0.45f, 1.0f}, "Back", 52);
    holder.setActive(false);
}

}  // namespace scene
