// Overlays above every other screen: the transition overlay of a hand-over (it slides away when
// the controller starts its animation, and is hidden after), and the black overlay the first
// Play fades in from.
#include <memory>

#include "platform/render/ClipPlayer.h"
#include "platform/render/KeyframeClip.h"
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

void buildTransitionOverlays(engine::GameObject& canvas) {
    engine::Image& overlay = ui::image(canvas, "loadNextLevelHolder", {0, 0}, {1080, 1920}, {0.16f, 0.18f, 0.30f, 1});
    ui::text(overlay.gameObject(), "loadNextLevelText", {0, 0}, {900, 160}, "Get ready!", 96);
    auto slide = std::make_shared<engine::KeyframeClip>("loadNextLevelSlide");
    slide->position(0.0f, {0, 0, 0}).position(0.16f, {0, 1920, 0});
    engine::ClipPlayer& animation = overlay.gameObject().addComponent<engine::ClipPlayer>(slide);
    // Still until the controller switches it on.
    animation.setEnabled(false);
    overlay.gameObject().setActive(false);

    ui::image(canvas, "beginVideoFade", {0, 0}, {1080, 1920}, {0, 0, 0, 1}).gameObject().setActive(false);
}

}  // namespace scene
