#pragma once
// The 86 part templates of the character editor and the board builders, in the asset registry
// under the names of the catalogue's fields ("eyes01GO" ... "eyes06GO").
//
// Every template: on the root an `EditorObjectScript` with its part type code and its standard
// scale (the template's own local scale), a renderer with the template's own white material (so
// a saved colour tints it), and a collider around the whole part, a box or, for the weapons and
// effects, a mesh collider. Parts with a second piece carry it as a direct child with a white
// renderer too, which the saved colour tints as well; fixed-colour details (pupils, gems) hang
// one level deeper and keep their colours.
//
// The templates are turned by their start rotation, and each model is drawn so that a part
// added at its start rotation shows upright, its front towards -z (the editor camera's side).
#include <string_view>

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace scene {

// Registers all 86; templates already there are kept.
void registerPartTemplates(engine::AssetRegistry& assets);
// One template by field or part name ("eyes04_1GO" or "Eyes04_1"), registered on first use;
// null for a name the catalogue does not have.
engine::GameObject* partTemplate(engine::AssetRegistry& assets, std::string_view fieldOrName);

}  // namespace scene
