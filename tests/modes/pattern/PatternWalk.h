#pragma once
// The walk over a Pattern board that the level texts are made for and that the test bot plays:
// from where the character stands, always on to the nearest cube still to fill, over cells that
// hold no such cube (empty cells, coins, the start cell and filled cubes can all be stood on).
// Hops go forwards (towards the far row), left, right, backwards, tried in that order.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pattern_test {

// Cells are numbered as the level text numbers them: i = r * columns + c, row 0 the far row.
// The cells from `from` (excluded) to the nearest cell for which `toFill` holds; empty when none
// can be reached.
inline std::vector<int> PathToNearest(int columns, int rows, int from, const std::function<bool(int)>& toFill) {
    std::map<int, int> cameFrom{{from, -1}};
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        const int r = i / columns, c = i % columns;
        const int steps[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
        for (const auto& s : steps) {
            const int rr = r + s[0], cc = c + s[1];
            if (rr < 0 || rr >= rows || cc < 0 || cc >= columns) continue;
            const int j = rr * columns + cc;
            if (cameFrom.count(j)) continue;
            cameFrom[j] = i;
            if (toFill(j)) {
                std::vector<int> path;
                for (int k = j; k != from; k = cameFrom[k]) path.insert(path.begin(), k);
                return path;
            }
            queue.push_back(j);
        }
    }
    return {};
}

inline bool IsColourToken(const std::string& t) {
    return t.size() == 1 && std::string("rgbopytv").find(t[0]) != std::string::npos;
}

struct Walk {
    bool complete = false;
    int hops = 0;
    int colourChanges = 0;
};

// The whole walk over a level text's first columns x rows tokens, from its "s".
inline Walk WalkOf(const std::vector<std::string>& tokens, int columns, int rows) {
    Walk w;
    int here = -1;
    std::vector<bool> left(tokens.size(), false);
    int todo = 0;
    for (int i = 0; i < columns * rows; ++i) {
        if (tokens[static_cast<size_t>(i)] == "s") here = i;
        if (IsColourToken(tokens[static_cast<size_t>(i)])) left[static_cast<size_t>(i)] = true, ++todo;
    }
    if (here < 0) return w;
    std::string colour;
    while (todo > 0) {
        std::vector<int> path = PathToNearest(columns, rows, here, [&](int j) { return left[static_cast<size_t>(j)]; });
        if (path.empty()) return w;
        here = path.back();
        w.hops += static_cast<int>(path.size());
        if (tokens[static_cast<size_t>(here)] != colour) {
            ++w.colourChanges;
            colour = tokens[static_cast<size_t>(here)];
        }
        left[static_cast<size_t>(here)] = false;
        --todo;
    }
    w.complete = true;
    return w;
}

}  // namespace pattern_test
