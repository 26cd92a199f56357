#pragma once
// CRTP base for concrete components: copying for instantiate and the per-class tables of named
// methods that delayed calls resolve. `methods()` names member functions; `generatedMethods()`
// holds rows that carry a callable, so a family of methods that differ only in an argument is
// rows generated from its catalogue rather than one member function each:
//
//   class Jumper : public engine::Behaviour<Jumper> {
//   public:
//       static const engine::MethodTable<Jumper>& methods() {
//           static const engine::MethodTable<Jumper> t{{"ResetJump", &Jumper::ResetJump}};
//           return t;
//       }
//       static const engine::GeneratedMethods<Jumper>& generatedMethods() {
//           static const engine::GeneratedMethods<Jumper> t = [] {
//               engine::GeneratedMethods<Jumper> rows;
//               for (int h : kHeights) rows.push_back({"JumpTo" + std::to_string(h), [h](Jumper& j) { j.JumpTo(h); }});
//               return rows;
//           }();
//           return t;
//       }
//       void ResetJump();
//       void JumpTo(int height);
//   };
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

template <class T>
using MethodTable = std::vector<std::pair<std::string_view, void (T::*)()>>;

template <class T>
struct GeneratedMethod {
    std::string name;
    std::function<void(T&)> call;
};

template <class T>
using GeneratedMethods = std::vector<GeneratedMethod<T>>;

template <class T, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }

    KindBits kinds() const override {
        if constexpr (LookedUpByKind<T>)
            return Base::kinds() | kindBit<T>();
        else
            return Base::kinds();
    }

    uint8_t frameHooks() const override {
        // A hook the class (or a base between it and Component) does not declare is Component's
        // own empty one; one it cannot be asked about counts as present.
        uint8_t bits = 0;
        if constexpr (!requires { &T::update; } || !std::is_same_v<decltype(&T::update), void (Component::*)()>)
            bits |= Component::kUpdateHook;
        if constexpr (!requires { &T::fixedUpdate; } ||
                      !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
            bits |= Component::kFixedUpdateHook;
        if constexpr (!requires { &T::lateUpdate; } || !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
            bits |= Component::kLateUpdateHook;
        return bits;
    }

    bool callMethod(std::string_view name) override {
        if constexpr (requires { T::methods(); }) {
            for (const auto& [n, fn] : T::methods()) {
                if (n == name) {
                    (static_cast<T*>(this)->*fn)();
                    return true;
                }
            }
        }
        if constexpr (requires { T::generatedMethods(); }) {
            for (const GeneratedMethod<T>& row : T::generatedMethods()) {
                if (row.name == name) {
                    row.call(*static_cast<T*>(this));
                    return true;
                }
            }
        }
        return Base::callMethod(name);
    }
};

}  // namespace engine
