#include "paint/ColorableNumberSpriteScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

void ColorableNumberSpriteScript::start() {
    if (colorNumber < 1 || colorNumber > kNumbers) return;
    const engine::GameObject* sprite = numberSprites[static_cast<size_t>(colorNumber - 1)].get();
    if (!sprite) return;
    engine::GameObject& self = gameObject();
    // The cell has no children before it starts, so the number becomes its first child.
    self.world()->instantiate(*sprite, &self);
    if (auto* own = self.getComponent<engine::SpriteRenderer>()) own->setEnabled(false);
}
