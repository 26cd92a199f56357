/*
 * Keeps the row and column counts in step with one flat vector, which the constructor zero-fills
 * and assign replaces as a whole.
 */
#include "platform/nrbf/SingleMatrix.h"

#include <utility>

namespace cubiloom::nrbf {

SingleMatrix::SingleMatrix(std::int32_t rows, std::int32_t columns)
    : rows_(rows > 0 ? rows : 0),
      columns_(columns > 0 ? columns : 0),
      values_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), 0.0f) {}

float SingleMatrix::at(std::int32_t row, std::int32_t column) const {
    // With 3 columns, row 2, column 1 is entry 2 * 3 + 1 = 7.
    return values_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                   static_cast<std::size_t>(column)];
}

void SingleMatrix::set(std::int32_t row, std::int32_t column, float value) {
    values_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)] =
        value;
}

bool SingleMatrix::assign(std::int32_t rows, std::int32_t columns, std::vector<float> values) {
    // Must come before the size check: cast to an unsigned type, -1 times -1 wraps round to 1 and
    // would match a single value.
    if (rows < 0 || columns < 0) return false;
    if (values.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) return false;
    rows_ = rows;
    columns_ = columns;
    values_ = std::move(values);
    return true;
}

}  // namespace cubiloom::nrbf
