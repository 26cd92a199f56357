/*
 * Times an in-memory round trip of one canvas record. The record, writer and reader are built once
 * outside the timed loop; each iteration then writes the record to bytes, reads those bytes back
 * and unpacks the canvas, aborting if a step yields nothing.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/nrbf/SaveRecords.h"

namespace {

using namespace cubiloom::nrbf;

NrbfRecord bigCanvas() {
    std::vector<float> cells;
    cells.reserve(5 * 100 * 100);
    // Rows count from 1 and columns from 0; at five floats a cell the list ends at the 50,000
    // values reserved.
    for (int z = 1; z <= 100; ++z) {
        for (int x = 0; x < 100; ++x) {
            cells.insert(cells.end(), {static_cast<float>(x), static_cast<float>(z), 0.25f, 0.5f, 1.0f});
        }
    }
    return SaveRecords::makeCanvas("LevelPaintX_X_01Data", CanvasContent{std::move(cells), 100.0f, 100.0f});
}

// Save and load of the largest canvas, as one tap does them.
void BM_NrbfCanvasRoundTrip(benchmark::State& state) {
    const NrbfRecord record = bigCanvas();
    const NrbfWriter writer;
    const NrbfReader reader;
    std::int64_t streamBytes = 0;
    for (auto _ : state) {
        auto bytes = writer.write(record);
        if (!bytes) std::abort();
        streamBytes += static_cast<std::int64_t>(bytes->size());
        auto back = reader.read(*bytes, "LevelPaintX_X_01Data");
        auto canvas = back ? SaveRecords::canvas(*back) : std::nullopt;
        if (!canvas) std::abort();
        benchmark::DoNotOptimize(canvas->savedCubeData.data());
    }
    state.SetBytesProcessed(streamBytes);
}
BENCHMARK(BM_NrbfCanvasRoundTrip);

}  // namespace
