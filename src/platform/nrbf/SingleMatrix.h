#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cubiloom::nrbf {

// A rectangular rows x columns block of 32-bit floats, stored row by row
// (the last index runs fastest, as the stream stores rank-2 arrays).
class SingleMatrix {
public:
    SingleMatrix() = default;
    // Zero-filled. Negative sizes count as 0.
    SingleMatrix(std::int32_t rows, std::int32_t columns);

    std::int32_t rows() const { return rows_; }
    std::int32_t columns() const { return columns_; }

    // Unchecked element access; row < rows(), column < columns().
    float at(std::int32_t row, std::int32_t column) const;
    void set(std::int32_t row, std::int32_t column, float value);

    // Row-major, rows() * columns() entries.
    const std::vector<float>& values() const { return values_; }

    // Takes ownership of row-major values; false (and no change) unless
    // values.size() == rows * columns.
    bool assign(std::int32_t rows, std::int32_t columns, std::vector<float> values);

private:
    std::int32_t rows_ = 0;
    std::int32_t columns_ = 0;
    std::vector<float> values_;
};

}  // namespace cubiloom::nrbf
