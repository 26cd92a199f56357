// Tween costs: one update of many running tweens, and a scene reload that ends them all.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

using namespace engine;

namespace {

// Per object: a move, a relative turn and a ten-second position shake (a hundred kicks).
void tweenedScene(World& world, int objects) {
    for (int i = 0; i < objects; ++i) {
        GameObject& g = world.createObject("cube");
        Tween::move(g, {float(i), 1, 0}, 10);
        Tween::rotateBy(g, {0, 90, 0}, 10);
        Tween::shakePosition(g, 10, 0.2f);
    }
}

void BM_TweenUpdate(benchmark::State& state) {
    Log::setEcho(false);
    const int n = static_cast<int>(state.range(0));
    World w;
    w.registerScene(1, "bench", [n](World& world) { tweenedScene(world, n); });
    w.loadSceneNow(1);
    TweenSystem& tweens = TweenSystem::of(w);
    for (auto _ : state) {
        tweens.beginFrame();
        tweens.tweenStep(1e-6f);  // tiny steps: the tweens stay mid-way however long it runs
    }
    state.SetItemsProcessed(state.iterations() * 3 * n);
}
BENCHMARK(BM_TweenUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SceneReloadWithTweens(benchmark::State& state) {
    Log::setEcho(false);
    const int n = static_cast<int>(state.range(0));
    World w;
    w.registerScene(1, "bench", [n](World& world) { tweenedScene(world, n); });
    w.loadSceneNow(1);
    for (auto _ : state) w.loadSceneNow(1);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SceneReloadWithTweens)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
