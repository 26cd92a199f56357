#pragma once
// All templates of the asset registry, registered in one order: the colour materials, the eight
// colour cubes, the pick-ups and blasts, the 86 parts, the 28 characters, the 61 Pattern boards, the Snake path.
// The builders of characters and boards (the Pattern sequence, every character spawner) call it
// at their first use of the registry; each family's own register function (CubeTemplates.h,
// PickUpTemplates.h, ...) is one step of it, and the game scene's build runs only the pick-ups
// step, since most loads place no character (baking the 114 part and character meshes is the
// costly part). Templates already there are kept, so a second call costs only the lookups, and
// the registry keeps them across scene loads.
namespace engine {
class AssetRegistry;
}

namespace scene {

void registerAllTemplates(engine::AssetRegistry& assets);

}  // namespace scene
