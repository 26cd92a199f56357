#pragma once
// Surface settings shared by any number of renderers. Renderers hold materials through shared
// pointers; a renderer asked for its own material copies the shared one on first write, so tinting
// one object leaves every other user of the material alone.
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace engine {

class Material {
public:
    explicit Material(Color color = Color::white(), std::string name = "");
    static std::shared_ptr<Material> create(Color color, std::string name = "");

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // Unlit surfaces show their colour as it is, whatever the light.
    bool lit() const { return lit_; }
    void setLit(bool on) { lit_ = on; }

    std::shared_ptr<Material> copy() const;

private:
    Color color_;
    std::string name_;
    bool lit_ = true;
};

}  // namespace engine
