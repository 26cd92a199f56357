/*
 * Derives the button, handler and file names of each memory space from its number, once on first
 * use, and finds a row by that number.
 */
#include "paint/MemorySpaces.h"

const std::array<MemorySpace, MemorySpaces::kCount>& MemorySpaces::Rows() {
    static const std::array<MemorySpace, kCount> rows = [] {
        std::array<MemorySpace, kCount> out;
        for (int n = 1; n <= kCount; ++n) {
            // Numbers below 10 get a leading zero: 7 becomes "07" and gives the file key "X_X_07",
            // while 10 stays as it is.
            const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
            out[static_cast<size_t>(n - 1)] = {n,
                                               "paintPlayMemorySpace" + nn + "Button",
                                               "PaintPlayMemorySpace" + nn + "Button_isClicked",
                                               "X_X_" + nn,
                                               "loadPaintX_X_" + nn + "Button",
                                               "LoadPaintX_X_" + nn + "Button_isClicked",
                                               "savePaintX_X_" + nn + "Button",
                                               "SavePaintX_X_" + nn + "Button_isClicked"};
        }
        return out;
    }();
    return rows;
}

const MemorySpace* MemorySpaces::Of(int number) {
    // Space 1 is entry 0 and space 10 is entry 9; 0 and 11 give null before the array is indexed.
    if (number < 1 || number > kCount) return nullptr;
    return &Rows()[static_cast<size_t>(number - 1)];
}
