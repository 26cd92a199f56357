#pragma once
// The effect of touching a pick-up ("Coin", "magnet", "colorBomb", "negativBomb", "paintbrush",
// "highscoreMultiplier", "highscorePatternMultiplier", "highscorePointer", "clock"). The contact
// rule picks the tag; the implementer (on the character or anywhere in the scene) does the rest.
#include <string_view>

namespace engine {
class GameObject;
}
class PlayerInteraction;

class PickUpContactLink {
public:
    virtual ~PickUpContactLink() = default;
    // `tag` is the pick-up's tag, one of the nine above.
    virtual void PickUp(PlayerInteraction& player, engine::GameObject& pickUp, std::string_view tag) = 0;
};
