#pragma once

#include <cstddef>

namespace engine {

// Touches `bytes` of the heap once per process and keeps freed memory in it from then on, so the
// first big load after the window opens (a canvas of thousands of cells) does not pay a page
// fault for every fresh page, and each later load reuses the pages of what it replaced.
void warmHeapOnce(size_t bytes);

}  // namespace engine
