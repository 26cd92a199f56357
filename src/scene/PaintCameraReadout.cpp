// The live read-out of the device camera's centre pixel in paint mode: its colour and its red,
// green and blue values, and the notice shown when no camera could be had.
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

void buildPaintCameraReadout(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "cameraColourHolder");
    ui::image(holder, "currentCamColorImage", {330, -520}, {170, 170}, engine::Color::white());
    ui::text(holder, "cameraRedText", {-330, -520}, {200, 90}, "", 56).setColor({1.0f, 0.5f, 0.5f, 1.0f});
    ui::text(holder, "cameraGreenText", {-130, -520}, {200, 90}, "", 56).setColor({0.5f, 1.0f, 0.5f, 1.0f});
    ui::text(holder, "cameraBlueText", {70, -520}, {200, 90}, "", 56).setColor({0.55f, 0.65f, 1.0f, 1.0f});
    // Above the camera's view, on a dark strip over the canvas: a player without a webcam knows the
    // bars are not one.
    engine::Image& notice = ui::image(holder, "cameraNoticePanel", {0, 620}, {900, 80}, {0.1f, 0.11f, 0.18f, 0.9f});
    notice.setRaycastTarget(false);
    ui::text(notice.gameObject(), "cameraNoticeText", {0, 0}, {880, 70}, "No camera found: a test image", 40);
    holder.setActive(false);
}

}  // namespace scene
