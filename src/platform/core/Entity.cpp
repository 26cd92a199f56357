/*
 * Issues slots from one shared table and turns an index and generation back into an entity
 * pointer. Construction reuses a freed slot or appends one; destruction clears the slot and raises
 * its generation before listing it as free. A handle (5, 1) therefore stops resolving once slot 5
 * has moved to generation 2, even if a new entity sits there.
 */
#include "platform/core/Entity.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 1;
};
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // index 0 is "none"
    std::vector<uint32_t> freeList;
    uint32_t live = 0;
};
HandleTable& table() {
    static HandleTable t;
    return t;
}
}  // namespace

Entity::Entity() { acquireSlot(); }
Entity::Entity(const Entity&) { acquireSlot(); }

void Entity::acquireSlot() {
    HandleTable& t = table();
    if (!t.freeList.empty()) {
        index_ = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    Slot& s = t.slots[index_];
    s.entity = this;
    generation_ = s.generation;
    ++t.live;
}

Entity::~Entity() {
    HandleTable& t = table();
    Slot& s = t.slots[index_];
    s.entity = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // 0 never names a live entity
    t.freeList.push_back(index_);
    --t.live;
}

// The slot stays off the free list because this entity still owns it; the destructor gives it
// back.
void Entity::retireHandles() {
    Slot& s = table().slots[index_];
    s.entity = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
}

Entity* Entity::resolve(uint32_t index, uint32_t generation) {
    HandleTable& t = table();
    if (index == 0 || index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.entity : nullptr;
}

uint32_t Entity::liveCount() { return table().live; }

}  // namespace engine
