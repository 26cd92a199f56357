#pragma once
// Every object and component owns a slot in one process-wide handle table. A handle (Ref<T>)
// is the slot index plus the generation it was issued with: once the owner is gone the slot's
// generation moves on and every old handle reads as none.
#include <cstdint>

namespace engine {

class World;

class Entity {
public:
    Entity();
    Entity(const Entity&);  // a copy is a new entity with its own slot
    Entity& operator=(const Entity&) { return *this; }
    virtual ~Entity();

    // Objects and components live in a world (or in no world, as templates); other entities are
    // not placed at all.
    virtual bool placedInWorlds() const { return false; }
    virtual World* placedWorld() const { return nullptr; }

    uint32_t handleIndex() const { return index_; }
    uint32_t handleGeneration() const { return generation_; }

    // Every handle to this entity reads none from now on, though it is freed later.
    void retireHandles();

    // The live entity in a slot, or nullptr when the generation no longer matches.
    static Entity* resolve(uint32_t index, uint32_t generation);
    static uint32_t liveCount();

private:
    void acquireSlot();
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
