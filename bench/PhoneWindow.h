#pragma once
// A window of exactly the asked size for the window benches: a display that gives a smaller one
// would measure a smaller frame, so the bench is skipped with the reason instead.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/render/Window.h"

namespace bench_support {

inline std::unique_ptr<engine::Window> openPhoneWindow(benchmark::State& state, int width, int height) {
    std::string why;
    engine::Window::Options wo;
    wo.width = width;
    wo.height = height;
    wo.vsync = false;
    wo.resizable = false;
    auto window = engine::Window::open(wo, why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return nullptr;
    }
    if (window->drawableWidth() != width || window->drawableHeight() != height) {
        state.SkipWithError(("the display gives a window of " + std::to_string(window->drawableWidth()) + " x " +
                             std::to_string(window->drawableHeight()) + " only")
                                .c_str());
        return nullptr;
    }
    return window;
}

}  // namespace bench_support
