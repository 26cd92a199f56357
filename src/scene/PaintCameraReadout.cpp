// The live read-out of the device camera's centre pixel in paint mode: its colour and its red,
// green and blue values.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

void buildPaintCameraReadout(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "cameraColourHolder");
    ui::image(holder, "currentCamColorImage", {330, -520}, {170, 170}, engine::Color::white());
    ui::text(holder, "cameraRedText", {-330, -520}, {200, 90}, "", 56).setColor({1.0f, 0.5f, 0.5f, 1.0f});
    ui::text(holder, "cameraGreenText", {-130, -520}, {200, 90}, "", 56).setColor({0.5f, 1.0f, 0.5f, 1.0f});
    ui::text(holder, "cameraBlueText", {70, -520}, {200, 90}, "", 56).setColor({0.55f, 0.65f, 1.0f, 1.0f});
    holder.setActive(false);
}

}  // namespace scene
