#pragma once
// Sums over stored values (coins, counters, levels): they are outside input, so a sum is taken in
// 64 bits and kept within the int range instead of overflowing.
#include <climits>
#include <cstdint>

namespace campaign {

inline int SaturatedInt(int64_t v) { return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v)); }

inline int SaturatingAdd(int a, int64_t b) { return SaturatedInt(static_cast<int64_t>(a) + b); }

}  // namespace campaign
