#pragma once
// The one way the controller and the menus fill their scene references: every object of the
// loaded scene by its name (hidden ones included; the first of a name wins), and the fills that
// collect the names they did not find, or found without the wanted control.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class World;
}

class SceneNames {
public:
    explicit SceneNames(engine::World& world);

    // None for a name no object has.
    engine::GameObject* find(std::string_view name) const;

    // These record `name` in `missing()` when they find nothing fitting.
    void object(engine::Ref<engine::GameObject>& field, std::string_view name) {
        engine::GameObject* g = find(name);
        field = engine::Ref<engine::GameObject>(g);
        if (!g) missing_.emplace_back(name);
    }
    template <class T>
    void control(engine::Ref<T>& field, std::string_view name) {
        engine::GameObject* g = find(name);
        field = engine::Ref<T>(g ? g->getComponent<T>() : nullptr);
        if (!field) missing_.emplace_back(name);
    }

    const std::vector<std::string>& missing() const { return missing_; }

private:
    std::map<std::string, engine::GameObject*, std::less<>> byName_;
    std::vector<std::string> missing_;
};
