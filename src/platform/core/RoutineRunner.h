/*
 * Pairs a coroutine handle with its owning component, and defers removal through a dead flag so
 * that a routine can be stopped while it runs.
 */
#pragma once
// Keeps the running step routines in start order and resumes the ready ones each frame.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class RoutineRunner {
public:
    ~RoutineRunner() { clear(); }
    RoutineId start(Component& owner, Routine&& r);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    void step(double gameTime, double realTime, uint64_t frame);
    void clear();
    size_t size() const;

private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        // Compared as an address in stopAll, not dereferenced, so it needs no live handle.
        const Component* ownerPtr;
        Routine::Handle handle;
        bool dead = false;
    };
    bool ready(const Entry& e, double gameTime, double realTime, uint64_t frame) const;
    void resume(size_t index);
    void compact();
    std::vector<Entry> entries_;
    // Starts at 1, as 0 means no routine.
    RoutineId nextId_ = 1;
    RoutineId running_ = 0;
};

}  // namespace engine
