#pragma once
// Helpers shared by the service tests.
#include <functional>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace services_test {

// Runs a function once, from inside its first update: a request made in the middle of a frame.
class RunInUpdate : public engine::Behaviour<RunInUpdate> {
public:
    std::function<void()> fn;
    void update() override {
        if (!fn) return;
        auto f = std::move(fn);
        fn = nullptr;
        f();
    }
};

}  // namespace services_test
