// The overlay over the play screens while the character lies dead: a red veil that also keeps
// taps off the play controls under it. The lose screens lie above it.
#include "platform/core/GameObject.h"
#include "scene/UiBuild.h"

namespace scene {

void buildDeathScreen(engine::GameObject& canvas) {
    ui::image(canvas, "deathImage", {0, 0}, {1080, 1920}, {0.55f, 0.0f, 0.0f, 0.45f}).gameObject().setActive(false);
}

}  // namespace scene
