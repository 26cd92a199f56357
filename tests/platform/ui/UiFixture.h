#pragma once
// Small scene pieces for user-interface tests: a canvas and boxes placed on it by centre and size.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace ui_test {

inline engine::GameObject& canvas(engine::World& w, const std::string& name = "Canvas") {
    engine::GameObject& g = w.createObject(name);
    g.addComponent<engine::Canvas>();
    g.addComponent<engine::RectTransform>();
    return g;
}

// A box anchored at the parent's bottom-left corner, centred at `centre` with `size`.
inline engine::GameObject& box(engine::GameObject& parent, const std::string& name, engine::Vec2 centre,
                               engine::Vec2 size, bool withImage = true) {
    engine::GameObject& g = parent.createChild(name);
    g.addComponent<engine::RectTransform>().place({0, 0}, centre, size);
    if (withImage) g.addComponent<engine::Image>();
    return g;
}

// Records the pointer events it gets, as "down", "drag", "up", "click".
class PointerLog : public engine::Behaviour<PointerLog> {
public:
    std::vector<std::string> events;
    std::vector<engine::PointerEvent> drags;
    void onPointerDown(const engine::PointerEvent&) override { events.push_back("down"); }
    void onPointerUp(const engine::PointerEvent&) override { events.push_back("up"); }
    void onPointerClick(const engine::PointerEvent&) override { events.push_back("click"); }
    void onDrag(const engine::PointerEvent& e) override {
        events.push_back("drag");
        drags.push_back(e);
    }
};

}  // namespace ui_test
