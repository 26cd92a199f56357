#pragma once
// Shorthands for authoring the game's screens: rectangles placed on the 1080 x 1920 portrait
// canvas by an anchor point (the canvas centre unless given), a position and a size.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scene::ui {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// Colours of the screens.
// Panels are opaque: the backdrop's moving cubes never show through their texts.
inline constexpr engine::Color kPanel{0.08f, 0.09f, 0.13f, 1.0f};
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color kBarBack{0.15f, 0.15f, 0.18f, 0.9f};
inline constexpr engine::Color kButton{0.22f, 0.45f, 0.85f, 1.0f};
inline constexpr engine::Color kGrey{0.55f, 0.55f, 0.58f, 1.0f};
inline constexpr engine::Color kTextColour{1.0f, 1.0f, 1.0f, 1.0f};

// A root object with a canvas at the reference resolution.
engine::GameObject& canvas(engine::World& world, const std::string& name, int sortOrder = 0);
// An empty rectangle (a holder of other controls).
engine::GameObject& node(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                         engine::Vec2 anchor = kCentre);
// A holder that covers its whole parent.
engine::GameObject& fullScreen(engine::GameObject& parent, const std::string& name);
engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                     engine::Color colour, engine::Vec2 anchor = kCentre);
engine::Text& text(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                   const std::string& value, float fontSize, engine::Vec2 anchor = kCentre);
// A button: an image (its target graphic) with a button, and a label child when one is given.
engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color colour, const std::string& label = "", float fontSize = 56.0f,
                       engine::Vec2 anchor = kCentre);
// A fill bar: a background image with the bar image (named `name`) over it.
engine::Image& bar(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                   engine::Color colour, engine::Vec2 anchor = kCentre);

}  // namespace scene::ui
