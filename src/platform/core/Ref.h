#pragma once
// Weak, generation-checked handle to an Entity (a GameObject or a Component).
// Components keep every reference to another object or component as a Ref: a destroyed target
// reads as none, so nothing ever dereferences freed memory.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/core/Entity.h"

namespace engine {

class RefBase;

namespace detail {
// While a tree is being copied, every handle copy-constructed into the copy is recorded so that
// handles pointing inside the copied tree can be redirected to the copy afterwards.
struct RefRecorder {
    virtual void recorded(RefBase* ref) = 0;
    virtual void forgotten(RefBase* ref) = 0;
};
extern thread_local RefRecorder* gRefRecorder;
}  // namespace detail

class RefBase {
public:
    RefBase() = default;
    RefBase(uint32_t i, uint32_t g) : index_(i), generation_(g) {}
    RefBase(const RefBase& o) : index_(o.index_), generation_(o.generation_) {
        if (detail::gRefRecorder) detail::gRefRecorder->recorded(this);
    }
    RefBase& operator=(const RefBase& o) {
        index_ = o.index_;
        generation_ = o.generation_;
        return *this;
    }
    ~RefBase() {
        if (detail::gRefRecorder) detail::gRefRecorder->forgotten(this);
    }
    Entity* entity() const { return Entity::resolve(index_, generation_); }
    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }
    void retarget(uint32_t i, uint32_t g) {
        index_ = i;
        generation_ = g;
    }

protected:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) retarget(p->handleIndex(), p->handleGeneration());
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& o) : Ref(o.get()) {}
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;

    T* get() const { return static_cast<T*>(entity()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return entity() != nullptr; }
    bool alive() const { return entity() != nullptr; }
    void reset() { retarget(0, 0); }

    // Same target, including "both none".
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }
};

}  // namespace engine
