#pragma once
// The `instance` of a scene singleton: a weak handle, so an instance destroyed with the previous
// load of the scene reads as none. The first live component to claim it wins.
#include "platform/core/Ref.h"

namespace engine {

template <class T>
class Singleton {
public:
    T* get() const { return ref_.get(); }
    T* operator->() const { return ref_.get(); }
    explicit operator bool() const { return static_cast<bool>(ref_); }
    bool operator==(std::nullptr_t) const { return !ref_; }
    // Registers `self` when no live instance is registered; true when it became the instance.
    bool claim(T* self) {
        if (ref_) return ref_.get() == self;
        ref_ = Ref<T>(self);
        return true;
    }
    void clear() { ref_.reset(); }

private:
    Ref<T> ref_;
};

}  // namespace engine
