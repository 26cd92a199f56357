/*
 * Keeps named template objects in a map that owns them; lookups hand out plain pointers or
 * references, which last until that name is replaced or removed.
 */
#include "platform/core/AssetRegistry.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace engine {

GameObject& AssetRegistry::create(const std::string& name) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(name));
    // Taken before the move empties the pointer; the object itself stays at the same address.
    GameObject& ref = *obj;
    templates_[name] = std::move(obj);
    return ref;
}

GameObject* AssetRegistry::find(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

bool AssetRegistry::remove(std::string_view name) {
    auto it = templates_.find(name);
    if (it == templates_.end()) return false;
    templates_.erase(it);
    return true;
}

GameObject& AssetRegistry::get(std::string_view name) const {
    GameObject* g = find(name);
    if (!g) {
        Log::error("missing template '" + std::string(name) + "'");
        std::abort();
    }
    return *g;
}

}  // namespace engine
