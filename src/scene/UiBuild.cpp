/*
 * Builds screen controls in layers: a node is a child object with a placed rectangle, an image or
 * a text is a component on such a node, and buttons and bars are put together from those. The new
 * objects hang under the parent passed in, and the helpers return references, so a caller can go
 * on to set colours, fill or visibility on the result.
 */
#include "scene/UiBuild.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace scene::ui {

engine::GameObject& canvas(engine::World& world, const std::string& name, int sortOrder) {
    engine::GameObject& g = world.createObject(name);
    g.addComponent<engine::Canvas>().setSortOrder(sortOrder);
    return g;
}

engine::GameObject& node(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                         engine::Vec2 anchor) {
    engine::GameObject& g = parent.createChild(name);
    g.addComponent<engine::RectTransform>().place(anchor, position, size);
    return g;
}

engine::GameObject& fullScreen(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& g = parent.createChild(name);
    g.addComponent<engine::RectTransform>().stretch();
    return g;
}

engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                     engine::Color colour, engine::Vec2 anchor) {
    engine::Image& img = node(parent, name, position, size, anchor).addComponent<engine::Image>();
    img.setColor(colour);
    return img;
}

engine::Text& text(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                   const std::string& value, float fontSize, engine::Vec2 anchor) {
    engine::Text& t = node(parent, name, position, size, anchor).addComponent<engine::Text>();
    t.setText(value);
    t.setFontSize(fontSize);
    t.setColor(kTextColour);
    return t;
}

engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color colour, const std::string& label, float fontSize, engine::Vec2 anchor) {
    engine::Image& face = image(parent, name, position, size, colour, anchor);
    engine::Button& b = face.gameObject().addComponent<engine::Button>();
    b.setTargetGraphic(&face);
    // With an empty label no text child is made, which leaves the face free for a text of the
    // caller's own, as the upgrades shop does with its prices.
    if (!label.empty()) {
        engine::Text& t = text(face.gameObject(), name + "Label", {0, 0}, size, label, fontSize);
        // Replaces the fixed placement made by text(), tying the label to the face's rectangle.
        t.gameObject().getComponent<engine::RectTransform>()->stretch();
    }
    return b;
}

engine::Image& bar(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                   engine::Color colour, engine::Vec2 anchor) {
    // The plain name goes to the fill: for "xBar" the background is "xBarBack" and its child is
    // "xBar".
    engine::Image& back = image(parent, name + "Back", position, size, kBarBack, anchor);
    engine::Image& fill = image(back.gameObject(), name, {0, 0}, size, colour);
    fill.gameObject().getComponent<engine::RectTransform>()->stretch(4, 4, 4, 4);
    // The fill is returned, not the background, so setFillAmount on the result moves the bar
    // itself.
    return fill;
}

}  // namespace scene::ui
