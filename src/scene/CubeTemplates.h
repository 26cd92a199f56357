#pragma once
// The coloured cube cells that every board builder places, and the shared materials of the
// colour state, as templates of the asset registry.
//
// A cube cell template ("RedCube" ... "VioletCube") is two objects:
// - the root: the cell's solid support, a box whose top lies `kCubeCellSurface` above the root's
//   origin; the character stands on it. It carries no tag, so a cube is found once by its tag.
//   Move the root to move the whole cell.
// - child 0: the cube itself, tagged with its cube tag, with a `ColoredCubeScript`, a flat tile
//   in the colour's unfilled material and a trigger volume around its top that a hop's landing
//   enters. It rests at local height 0.1 and sinks or hides when filled; the support stays.
//
// Two more families of eight, for boards whose cubes must stand apart from their cells:
// - "RedCubeTile" ... "VioletCubeTile": child 0 of a cell alone (a Remember stage's cubes, whose
//   supports are objects of their own);
// - "RedCubeSwapped" ... "VioletCubeSwapped": a Swapped path's cube, the tile with its
//   `ChallengeSwappedCubeScript` at the root and its support (the solid box and a slate plate)
//   as child "Support", so a sliding cube takes its ground with it.
//
// The materials sit on the template "ColourMaterials" as a `ColourMaterialSet`.
#include <string_view>

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine
class ColourMaterialSet;

namespace scene {

inline constexpr std::string_view kColourMaterialsTemplate = "ColourMaterials";
// Height of a cell's top surface above its template's origin.
inline constexpr float kCubeCellSurface = 0.2f;

// Registers the materials and the three families of cube templates; templates already there are
// kept.
void registerCubeTemplates(engine::AssetRegistry& assets);
// The shared materials (registered on first use).
const ColourMaterialSet& colourMaterials(engine::AssetRegistry& assets);
// The cell template of colour 1 (red) to 8 (violet), registered on first use; any other number
// gives red.
engine::GameObject& cubeTemplate(engine::AssetRegistry& assets, int colour);
// The tagged cube of a cell made from one of these templates.
engine::GameObject& cubeOfCell(engine::GameObject& cell);

}  // namespace scene
