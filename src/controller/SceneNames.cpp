/*
 * Indexes the loaded world by object name once, at construction, so lookups need no tree walk;
 * objects added or renamed later are not in the index.
 */
#include "controller/SceneNames.h"

#include "platform/core/World.h"

namespace {

// Depth first with the parent entered before its children, so a parent wins over a descendant of
// the same name.
void collect(engine::GameObject& g, std::map<std::string, engine::GameObject*, std::less<>>& out) {
    out.emplace(g.name(), &g);  // the first object of a name wins
    for (int i = 0; i < g.childCount(); ++i) collect(g.child(i), out);
}

}  // namespace

SceneNames::SceneNames(engine::World& world) {
    for (const auto& root : world.roots()) collect(*root, byName_);
}

engine::GameObject* SceneNames::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}
