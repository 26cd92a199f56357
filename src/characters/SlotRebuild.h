#pragma once
// The rebuild of a saved character: puts the parts of a slot record onto a body, in record
// order. A record holds every part of the body it was saved from, the body's own parts
// included: an entry whose type is that of the body's next own part (its parts in child order)
// is applied to that part; every other entry is a new copy of its catalogue template made the
// body's last child. Either way the part takes the saved local position, rotation (Euler
// degrees, the engine's convention, as the record was read) and scale, and the saved colour with
// alpha 1 on its own renderer's material and on that of each direct child; deeper descendants
// keep their colours. So loading and saving again never grows a slot.
// The board builders then switch each part's collider off; the editor keeps them.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class PartCatalogue;

class SlotRebuild {
public:
    enum class Colliders { Keep, SwitchOff };

    template <class Record>
    static std::vector<engine::GameObject*> AddParts(engine::World& world, const Record& record,
                                                     engine::GameObject& body, const PartCatalogue& catalogue,
                                                     Colliders colliders) {
        return AddParts(world, record.typeOfInstantiatedChild, record.savedPositions, record.savedRotations,
                        record.savedScale, record.savedTexture, body, catalogue, colliders);
    }

    static std::vector<engine::GameObject*> AddParts(engine::World& world, const std::vector<std::int32_t>& types,
                                                     const std::vector<float>& positions,
                                                     const std::vector<float>& rotations,
                                                     const std::vector<float>& scales,
                                                     const std::vector<float>& colours, engine::GameObject& body,
                                                     const PartCatalogue& catalogue, Colliders colliders);

    // The saved colour on the part's own renderer and on its direct children's, each on its own
    // material instance.
    static void Colour(engine::GameObject& part, engine::Color colour);
    // The part object's box collider, or, without one, its mesh collider.
    static void SwitchColliderOff(engine::GameObject& part);
};
