/*
 * Fills the registry it is given by running one register step per template family in sequence; it
 * keeps no state of its own, so what a repeated call does rests on those steps.
 */
#include "scene/TemplateRegistry.h"

#include "scene/CharacterTemplates.h"
#include "scene/CubeTemplates.h"
#include "scene/PartTemplates.h"
#include "scene/PatternBoards.h"
#include "scene/PickUpTemplates.h"
#include "scene/SnakePath.h"

namespace scene {

void registerAllTemplates(engine::AssetRegistry& assets) {
    colourMaterials(assets);
    registerCubeTemplates(assets);
    registerPickUpTemplates(assets);
    registerPartTemplates(assets);
    registerCharacterTemplates(assets);
    registerPatternBoards(assets);
    registerSnakeTemplates(assets);
}

}  // namespace scene
