#pragma once
// The twenty grid builders, one class per board size, all running the build of
// PatternGridScript. A class differs from the others only in its row of the size table and in
// its spawn lines `spawnLine1` ... `spawnLine`M, one per row (far row first).
#include <array>

#include "modes/pattern/grids/PatternGridScript.h"
#include "platform/core/Behaviour.h"

// The size table: columns, rows and the time factor while the score is 99 or less.
inline constexpr std::array<PatternGridSize, 20> kPatternGridSizes = {{
    {"Pattern3_3Script", 3, 3, 3.0f},   {"Pattern3_5Script", 3, 5, 3.0f},   {"Pattern3_7Script", 3, 7, 2.5f},
    {"Pattern3_9Script", 3, 9, 2.5f},   {"Pattern3_11Script", 3, 11, 2.0f}, {"Pattern5_3Script", 5, 3, 3.0f},
    {"Pattern5_5Script", 5, 5, 2.5f},   {"Pattern5_7Script", 5, 7, 2.0f},   {"Pattern5_9Script", 5, 9, 2.0f},
    {"Pattern5_11Script", 5, 11, 1.5f}, {"Pattern7_3Script", 7, 3, 2.5f},   {"Pattern7_5Script", 7, 5, 2.0f},
    {"Pattern7_7Script", 7, 7, 1.5f},   {"Pattern7_9Script", 7, 9, 1.5f},   {"Pattern7_11Script", 7, 11, 0.0f},
    {"Pattern9_3Script", 9, 3, 2.5f},   {"Pattern9_5Script", 9, 5, 2.0f},   {"Pattern9_7Script", 9, 7, 1.5f},
    {"Pattern9_9Script", 9, 9, 0.0f},   {"Pattern9_11Script", 9, 11, 0.0f},
}};

// The spawn lines of a board of 3, 5, 7, 9 or 11 rows, each set extending the one before.
struct PatternSpawnLines3 {
    PatternGridScript::Object spawnLine1, spawnLine2, spawnLine3;
    PatternGridScript::Object* Line(int n) {
        switch (n) {
            case 1: return &spawnLine1;
            case 2: return &spawnLine2;
            case 3: return &spawnLine3;
            default: return nullptr;
        }
    }
};
struct PatternSpawnLines5 : PatternSpawnLines3 {
    PatternGridScript::Object spawnLine4, spawnLine5;
    PatternGridScript::Object* Line(int n) {
        return n == 4 ? &spawnLine4 : n == 5 ? &spawnLine5 : PatternSpawnLines3::Line(n);
    }
};
struct PatternSpawnLines7 : PatternSpawnLines5 {
    PatternGridScript::Object spawnLine6, spawnLine7;
    PatternGridScript::Object* Line(int n) {
        return n == 6 ? &spawnLine6 : n == 7 ? &spawnLine7 : PatternSpawnLines5::Line(n);
    }
};
struct PatternSpawnLines9 : PatternSpawnLines7 {
    PatternGridScript::Object spawnLine8, spawnLine9;
    PatternGridScript::Object* Line(int n) {
        return n == 8 ? &spawnLine8 : n == 9 ? &spawnLine9 : PatternSpawnLines7::Line(n);
    }
};
struct PatternSpawnLines11 : PatternSpawnLines9 {
    PatternGridScript::Object spawnLine10, spawnLine11;
    PatternGridScript::Object* Line(int n) {
        return n == 10 ? &spawnLine10 : n == 11 ? &spawnLine11 : PatternSpawnLines9::Line(n);
    }
};

template <int Rows>
struct PatternSpawnLinesOf;
template <>
struct PatternSpawnLinesOf<3> {
    using type = PatternSpawnLines3;
};
template <>
struct PatternSpawnLinesOf<5> {
    using type = PatternSpawnLines5;
};
template <>
struct PatternSpawnLinesOf<7> {
    using type = PatternSpawnLines7;
};
template <>
struct PatternSpawnLinesOf<9> {
    using type = PatternSpawnLines9;
};
template <>
struct PatternSpawnLinesOf<11> {
    using type = PatternSpawnLines11;
};

// The builder of size-table row `Row`.
template <int Row>
class PatternGrid : public engine::Behaviour<PatternGrid<Row>, PatternGridScript>,
                    public PatternSpawnLinesOf<kPatternGridSizes[Row].rows>::type {
public:
    static constexpr const PatternGridSize& kSize = kPatternGridSizes[Row];
    static constexpr int columns = kSize.columns;
    static constexpr int rows = kSize.rows;

    const PatternGridSize& Size() const override { return kSize; }
    PatternGridScript::Object* SpawnLine(int number) override { return this->Line(number); }
};

using Pattern3_3Script = PatternGrid<0>;
using Pattern3_5Script = PatternGrid<1>;
using Pattern3_7Script = PatternGrid<2>;
using Pattern3_9Script = PatternGrid<3>;
using Pattern3_11Script = PatternGrid<4>;
using Pattern5_3Script = PatternGrid<5>;
using Pattern5_5Script = PatternGrid<6>;
using Pattern5_7Script = PatternGrid<7>;
using Pattern5_9Script = PatternGrid<8>;
using Pattern5_11Script = PatternGrid<9>;
using Pattern7_3Script = PatternGrid<10>;
using Pattern7_5Script = PatternGrid<11>;
using Pattern7_7Script = PatternGrid<12>;
using Pattern7_9Script = PatternGrid<13>;
using Pattern7_11Script = PatternGrid<14>;
using Pattern9_3Script = PatternGrid<15>;
using Pattern9_5Script = PatternGrid<16>;
using Pattern9_7Script = PatternGrid<17>;
using Pattern9_9Script = PatternGrid<18>;
using Pattern9_11Script = PatternGrid<19>;

// The size-table row of a board of N columns and M rows; -1 for a size that has no builder.
constexpr int PatternGridRow(int columns, int rows) {
    for (int i = 0; i < static_cast<int>(kPatternGridSizes.size()); ++i)
        if (kPatternGridSizes[static_cast<size_t>(i)].columns == columns &&
            kPatternGridSizes[static_cast<size_t>(i)].rows == rows)
            return i;
    return -1;
}

// The builder of the row's class on `board`, if the board carries one.
PatternGridScript* FindPatternGrid(const engine::GameObject& board, int row);
// Adds the builder of the row's class to a template root.
PatternGridScript& AddPatternGrid(engine::GameObject& root, int row);
