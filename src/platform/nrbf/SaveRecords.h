#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf/NrbfRecord.h"
#include "platform/nrbf/SingleMatrix.h"

namespace cubiloom::nrbf {

// Parts of an editor character: n type codes, and x, y, z (or r, g, b)
// triples for each part in the four float arrays.
struct EditorSlotContent {
    std::vector<std::int32_t> typeOfInstantiatedChild;
    std::vector<float> savedPositions;
    std::vector<float> savedRotations;
    std::vector<float> savedScale;
    std::vector<float> savedTexture;
};

// A paint canvas: x, z, red, green, blue per cell, and its size in cells.
struct CanvasContent {
    std::vector<float> savedCubeData;
    float savedWidth = 0.0f;
    float savedHeight = 0.0f;
};

// A colour-by-number picture: one red, green, blue row per cell.
struct PictureContent {
    SingleMatrix cubesColor;
};

// The three save record shapes: building them for the writer, and checking
// and unpacking what the reader returns. The unpacking side gives nullopt
// for a record that lacks a member, has one too many, has a member of
// another type, or breaks the shape's length rules.
class SaveRecords {
public:
    static constexpr int kEditorSlots = 10;
    static constexpr int kMaxCanvasSide = 100;
    static constexpr std::int32_t kPictureColumns = 3;

    // "EditorSlot1Data" ... "EditorSlot10Data"; empty for a slot outside 1..10.
    static std::string editorSlotClassName(int slot);

    static NrbfRecord makeEditorSlot(std::string className, EditorSlotContent content);
    // Needs each float array to hold exactly three entries per type code.
    static std::optional<EditorSlotContent> editorSlot(const NrbfRecord& record);

    static NrbfRecord makeCanvas(std::string className, CanvasContent content);
    // Needs five values per cell and a whole-number size of 0 to 100 cells
    // on each side.
    static std::optional<CanvasContent> canvas(const NrbfRecord& record);

    static NrbfRecord makePicture(std::string className, PictureContent content);
    // Needs three columns, and expectedRows rows when given.
    static std::optional<PictureContent> picture(const NrbfRecord& record,
                                                 std::optional<std::int32_t> expectedRows = std::nullopt);
};

}  // namespace cubiloom::nrbf
