#pragma once
// CRTP base for concrete components: copying for instantiate and the per-class table of named
// methods that delayed calls resolve.
//
//   class Jumper : public engine::Behaviour<Jumper> {
//   public:
//       static const engine::MethodTable<Jumper>& methods() {
//           static const engine::MethodTable<Jumper> t{{"ResetJump", &Jumper::ResetJump}};
//           return t;
//       }
//       void ResetJump();
//   };
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

template <class T>
using MethodTable = std::vector<std::pair<std::string_view, void (T::*)()>>;

template <class T, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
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
        return Base::callMethod(name);
    }
};

}  // namespace engine
