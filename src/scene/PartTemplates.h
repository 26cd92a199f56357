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
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine
class PartCatalogue;

namespace scene {

// Registers all 86; templates already there are kept.
void registerPartTemplates(engine::AssetRegistry& assets);
// One template by field or part name ("eyes04_1GO" or "Eyes04_1"), registered on first use;
// null for a name the catalogue does not have.
engine::GameObject* partTemplate(engine::AssetRegistry& assets, std::string_view fieldOrName);
// For the editor and the board builders: registers the part templates if they are not there yet
// and sets the 86 catalogue fields; returns the names of fields left empty.
std::vector<std::string> bindPartTemplates(PartCatalogue& catalogue, engine::AssetRegistry& assets);

}  // namespace scene
