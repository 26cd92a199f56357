#pragma once
// The boss progress hooks: rows of (level, cubes left, action) that the level decider consults
// after every fill that does not win. Each boss whose level the controller drives at fixed counts
// of remaining cubes adds its rows to `Rows()`; a row's action reaches its boss through that
// boss's static `instance`.
#include <functional>
#include <string_view>
#include <vector>

class GameManager;

namespace boss_hooks {

// A row's count that matches every count.
inline constexpr int kAnyCount = -1;

struct Row {
    int level = 0;
    int cubesLeft = kAnyCount;
    std::string_view what;  // for the log
    std::function<void(GameManager&)> act;
};

using Table = std::vector<Row>;

// The shipped rows, grouped by level in the order the decider tests the levels.
const Table& Rows();

// Runs the rows of the first level of `table` that is `level` and whose count is `cubesLeft`, in
// the table's order. Answers how many acted.
int Dispatch(GameManager& gm, const Table& table, int level, int cubesLeft);

}  // namespace boss_hooks
