#pragma once
// The 28 character templates of the board builders, in the asset registry under the names of
// the spawner's fields ("player001" ... "player013", "player100" ... "player109").
//
// Every template: tag "Player"; on the root a box collider (0.6 on each side, around the
// origin), a dynamic rigid body that cannot tip over, a renderer with the start-colour material
// (the colour state tints it), `PlayerMovement` and `PlayerLevelMovement` (both on; the builders
// switch off what their mode does not use) and `PlayerInteraction` with the shared materials.
// The shop characters carry their faces and accessories as child objects with fixed colours;
// the slot bodies are a single mesh without children, so saved parts are their only children.
//
// Models use the character frame: local +z up and local -x to the front, so the Euler rotation
// (-90, yaw, 0) of the board directions stands them upright. The template stands facing
// forwards with its feet on y = 0, the origin `kCharacterFootDepth` above the feet.
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharacterSpawner.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace scene {

inline constexpr float kCharacterFootDepth = 0.3f;
inline constexpr float kCharacterBoxSize = 0.6f;

// The editor's slot bodies are the play modes' slot bodies drawn larger: the editor works on a
// body of about the part box's size, and the saved local poses put the parts onto the smaller
// body in play in the same proportions.
inline constexpr float kEditorBodyScale = 1.8f;

// Registers all 28; templates already there are kept.
void registerCharacterTemplates(engine::AssetRegistry& assets);
// One template by its field name, registered on first use; null for a name no field has.
engine::GameObject* characterTemplate(engine::AssetRegistry& assets, std::string_view field);
// The editor's body of slot 1 to 10 ("slot01Cylinder", "slot02Object" ... "slot10Object"): the
// body of `player100` ... `player109` at `kEditorBodyScale`, registered on first use; null
// outside 1 to 10.
engine::GameObject* editorSlotBodyTemplate(engine::AssetRegistry& assets, int slot);
std::string editorSlotBodyName(int slot);
// For a board builder: registers the character and part templates if they are not there yet and
// sets all 114 of the spawner's template fields; returns the names of fields left empty.
std::vector<std::string> bindSpawnerTemplates(CharacterSpawner& spawner, engine::AssetRegistry& assets);

}  // namespace scene
