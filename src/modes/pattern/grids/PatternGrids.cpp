/*
 * Turns a size-table row known only at run time into a call on the matching PatternGrid<Row>
 * class, through two function tables built at compile time. Both take their length from
 * kPatternGridSizes, so a row added there gets its entries here.
 */
#include "modes/pattern/grids/PatternGrids.h"

#include <utility>

namespace {

using FindFn = PatternGridScript* (*)(const engine::GameObject&);
using AddFn = PatternGridScript& (*)(engine::GameObject&);

template <int Row>
PatternGridScript* FindOf(const engine::GameObject& board) {
    return board.getComponent<PatternGrid<Row>>();
}
template <int Row>
PatternGridScript& AddOf(engine::GameObject& root) {
    return root.addComponent<PatternGrid<Row>>();
}

template <size_t... Rows>
constexpr std::array<FindFn, sizeof...(Rows)> FindTable(std::index_sequence<Rows...>) {
    return {&FindOf<static_cast<int>(Rows)>...};
}
template <size_t... Rows>
constexpr std::array<AddFn, sizeof...(Rows)> AddTable(std::index_sequence<Rows...>) {
    return {&AddOf<static_cast<int>(Rows)>...};
}

constexpr auto kFind = FindTable(std::make_index_sequence<kPatternGridSizes.size()>{});
constexpr auto kAdd = AddTable(std::make_index_sequence<kPatternGridSizes.size()>{});

}  // namespace

PatternGridScript* FindPatternGrid(const engine::GameObject& board, int row) {
    // The -1 that PatternGridRow gives for an unknown size comes back as null.
    if (row < 0 || row >= static_cast<int>(kFind.size())) return nullptr;
    return kFind[static_cast<size_t>(row)](board);
}

PatternGridScript& AddPatternGrid(engine::GameObject& root, int row) {
    // A reference cannot be null, so a bad row adds row 0, the 3 by 3 board.
    if (row < 0 || row >= static_cast<int>(kAdd.size())) row = 0;
    return kAdd[static_cast<size_t>(row)](root);
}
