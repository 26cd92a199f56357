// Engine core costs: a frame over many components, a scene reload, instancing a board.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

struct Spinner : Behaviour<Spinner> {
    float angle = 0;
    // The update never reads this; the board benchmark sets it so that the copied tree holds
    // references from each cell to the board and from the board to a cell.
    Ref<GameObject> neighbour;
    void update() override { angle += Time::deltaTime() * 90.0f; }
};

void BM_FrameWith10000Components(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    w.registerScene(1, "bench", [](World& world) {
        for (int i = 0; i < 10000; ++i) world.createObject("cell").addComponent<Spinner>();
    });
    w.loadSceneNow(1);
    // One frame runs before the timed loop, so work done only on the first frame stays out of the
    // figure.
    w.runFrame(1.0f / 60.0f);
    for (auto _ : state) w.runFrame(1.0f / 60.0f);
    // The 10000 must match the count in the scene builder, or the reported items per second are
    // wrong.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000Components)->Unit(benchmark::kMicrosecond);

void BM_SceneReload(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    w.registerScene(1, "bench", [](World& world) {
        for (int i = 0; i < 500; ++i) {
            GameObject& g = world.createObject("obj");
            g.addComponent<Spinner>();
            g.createChild("child").addComponent<Spinner>();
        }
    });
    w.loadSceneNow(1);
    for (auto _ : state) {
        // Each iteration times the load request and a frame together, for 500 parents with one
        // child each: 1000 objects and 1000 Spinners.
        w.loadScene(1);
        w.runFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_SceneReload)->Unit(benchmark::kMicrosecond);

void BM_Instantiate99CellBoard(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    w.registerScene(1, "bench", [](World& world) { world.createObject("root"); });
    w.loadSceneNow(1);
    GameObject& board = w.assets().create("board9_11");
    Spinner& top = board.addComponent<Spinner>();
    for (int i = 0; i < 99; ++i) {
        GameObject& cell = board.createChild("cube" + std::to_string(i));
        // Integer division gives the row before the cast: cell 98 lands at x 8, z 10, the last of
        // 9 columns and 11 rows.
        cell.transform().setLocalPosition({float(i % 9), 0, float(i / 9)});
        cell.addComponent<Spinner>().neighbour = Ref<GameObject>(&board);
    }
    top.neighbour = Ref<GameObject>(&board.child(0));
    for (auto _ : state) {
        GameObject& copy = w.instantiate(board);
        benchmark::DoNotOptimize(&copy);
        // Destroyed within the iteration so that copies do not pile up; the time therefore covers
        // copying, destroying and one frame.
        w.destroy(copy);
        w.runFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Instantiate99CellBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
