/*
 * Connects a component to its owner and world. Delayed calls and routines are kept by the world,
 * so the methods here check for an owner and a world and then pass the request on. Starting either
 * needs an owner in the scene, while cancelling and asking need just a world and otherwise do
 * nothing or answer false.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

KindBits newKindBit() {
    static int next = 0;
    // Tested before the shift, as shifting a 64-bit value by 64 is undefined.
    if (next >= 64) {
        Log::error("more than 64 component kinds");
        std::abort();
    }
    return KindBits{1} << next++;
}

Component::~Component() = default;

// Needs an owner, unlike the world lookup below, which answers null without one.
Transform& Component::transform() const { return owner_->transform(); }

World* Component::placedWorld() const { return owner_ ? owner_->world() : nullptr; }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Stored before the world is told, so code that runs from there already sees the new state.
    enabled_ = on;
    GameObject::structureChanged();
    if (owner_ && owner_->world()) owner_->world()->setEnabledState(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && owner_->inScene();
}

void Component::invoke(std::string_view method, float delaySeconds) {
    if (!owner_ || !owner_->inScene()) {
        Log::warning("invoke of '" + std::string(method) + "' on a component outside the scene ignored");
        return;
    }
    World& w = *owner_->world();
    // The due time is absolute game time: a delay of 0.5 asked for at 12.0 falls due at 12.5.
    w.delayedCalls().schedule(*this, method, w.clock().gameTime + static_cast<double>(delaySeconds));
}

void Component::cancelInvoke(std::string_view method) {
    if (owner_ && owner_->world()) owner_->world()->delayedCalls().cancel(*this, method);
}
void Component::cancelInvoke() {
    if (owner_ && owner_->world()) owner_->world()->delayedCalls().cancelAll(*this);
}
bool Component::isInvoking(std::string_view method) const {
    return owner_ && owner_->world() && owner_->world()->delayedCalls().pending(*this, method);
}
bool Component::isInvoking() const {
    return owner_ && owner_->world() && owner_->world()->delayedCalls().pending(*this);
}

bool Component::call(std::string_view method) {
    if (callMethod(method)) return true;
    Log::error("no method '" + std::string(method) + "' on " + typeName());
    return false;
}

RoutineId Component::startRoutine(Routine&& routine) {
    if (!owner_ || !owner_->inScene()) {
        Log::warning("routine on a component outside the scene ignored");
        // 0 stands for no routine started.
        return 0;
    }
    return owner_->world()->routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    if (owner_ && owner_->world()) owner_->world()->routines().stop(id);
}
void Component::stopAllRoutines() {
    if (owner_ && owner_->world()) owner_->world()->routines().stopAll(*this);
}

std::string Component::typeName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    char* d = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : raw;
    // The demangler allocates its result with malloc, so it is released with free after the copy;
    // on failure the pointer is null, which free accepts.
    std::free(d);
    return out;
}

}  // namespace engine
