#pragma once
// Templates: inactive object trees outside every scene, kept across scene reloads. Instantiating
// one makes a live copy in the world.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"

namespace engine {

class AssetRegistry {
public:
    // Creates (or replaces) the template of that name.
    GameObject& create(const std::string& name);
    GameObject* find(std::string_view name) const;
    GameObject& get(std::string_view name) const;  // logs and aborts on a missing template
    bool has(std::string_view name) const { return find(name) != nullptr; }
    bool remove(std::string_view name);
    size_t size() const { return templates_.size(); }
    void clear() { templates_.clear(); }

private:
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates_;
};

}  // namespace engine
