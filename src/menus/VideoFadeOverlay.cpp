#include "menus/VideoFadeOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

void VideoFadeOverlay::onEnable() {
    engine::Image* image = gameObject().getComponent<engine::Image>();
    // Templates and hidden trees never get here; an overlay without an image has nothing to fade.
    if (!image || !gameObject().inScene()) return;
    engine::Color c = image->color();
    c.a = fromAlpha;
    image->setColor(c);
    engine::Tween::value(
        *this, [image] { return image->color().a; },
        [image](float a) {
            engine::Color now = image->color();
            now.a = a;
            image->setColor(now);
        },
        toAlpha, seconds);
}
