#pragma once
// The big canvas's ten memory spaces, one row each: the chooser button with its handler, the
// save file's row, and the load and save buttons with their handlers. In every name the space's
// number has two digits (01 ... 10).
#include <array>
#include <string>

#include "paint/PaintFiles.h"

struct MemorySpace {
    int number;                 // 1 to 10
    std::string chooserButton;  // "paintPlayMemorySpace01Button"
    std::string chooserHandler;
    std::string fileKey;  // "X_X_01"
    std::string loadButton;
    std::string loadHandler;  // also the builder's load operation
    std::string saveButton;
    std::string saveHandler;  // also the builder's save operation

    const PaintFile& file() const { return *PaintFiles::Find(fileKey); }
};

class MemorySpaces {
public:
    static constexpr int kCount = 10;
    static const std::array<MemorySpace, kCount>& Rows();
    // The row of that number, or none.
    static const MemorySpace* Of(int number);
};
