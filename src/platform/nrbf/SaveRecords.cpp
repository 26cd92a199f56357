/*
 * Converts between plain content structs and the generic records that the writer and reader deal
 * in. Each shape has a building function that moves its arrays into named members without checking
 * their lengths, and an unpacking function that looks up the same names, checks member count,
 * types and shape, and copies the values out. The names must therefore stay identical in both
 * directions.
 */
#include "platform/nrbf/SaveRecords.h"

#include <cmath>
#include <utility>

namespace cubiloom::nrbf {

namespace {

// Both 0 and 100 pass, while 12.5 fails the floor comparison and 101 the range. NaN and infinity
// are turned away first.
bool wholeSide(float value) {
    return std::isfinite(value) && value >= 0.0f && value <= static_cast<float>(SaveRecords::kMaxCanvasSide) &&
           std::floor(value) == value;
}

}  // namespace

std::string SaveRecords::editorSlotClassName(int slot) {
    // Slots count from 1, so 0 gives an empty name just as 11 does.
    if (slot < 1 || slot > kEditorSlots) return {};
    return "EditorSlot" + std::to_string(slot) + "Data";
}

NrbfRecord SaveRecords::makeEditorSlot(std::string className, EditorSlotContent content) {
    NrbfRecord record(std::move(className));
    record.setInt32Array("typeOfInstantiatedChild", std::move(content.typeOfInstantiatedChild));
    record.setSingleArray("savedPositions", std::move(content.savedPositions));
    record.setSingleArray("savedRotations", std::move(content.savedRotations));
    record.setSingleArray("savedScale", std::move(content.savedScale));
    record.setSingleArray("savedTexture", std::move(content.savedTexture));
    return record;
}

std::optional<EditorSlotContent> SaveRecords::editorSlot(const NrbfRecord& record) {
    // Together with the five lookups below, the exact count rules out an extra member.
    if (record.members().size() != 5) return std::nullopt;
    const auto* types = record.int32Array("typeOfInstantiatedChild");
    const auto* positions = record.singleArray("savedPositions");
    const auto* rotations = record.singleArray("savedRotations");
    const auto* scale = record.singleArray("savedScale");
    const auto* texture = record.singleArray("savedTexture");
    if (!types || !positions || !rotations || !scale || !texture) return std::nullopt;
    // Two type codes call for six floats in each of the four arrays; a slot without parts passes
    // with all five empty.
    const std::size_t triples = types->size() * 3;
    if (positions->size() != triples || rotations->size() != triples || scale->size() != triples ||
        texture->size() != triples) {
        return std::nullopt;
    }
    return EditorSlotContent{*types, *positions, *rotations, *scale, *texture};
}

NrbfRecord SaveRecords::makeCanvas(std::string className, CanvasContent content) {
    NrbfRecord record(std::move(className));
    record.setSingleArray("savedCubeData", std::move(content.savedCubeData));
    record.setSingle("savedWidth", content.savedWidth);
    record.setSingle("savedHeight", content.savedHeight);
    return record;
}

std::optional<CanvasContent> SaveRecords::canvas(const NrbfRecord& record) {
    if (record.members().size() != 3) return std::nullopt;
    const auto* cubes = record.singleArray("savedCubeData");
    auto width = record.single("savedWidth");
    auto height = record.single("savedHeight");
    if (!cubes || !width || !height) return std::nullopt;
    // Ten floats make two cells; twelve are refused because the last cell would be incomplete. An
    // empty array passes.
    if (cubes->size() % 5 != 0 || !wholeSide(*width) || !wholeSide(*height)) return std::nullopt;
    return CanvasContent{*cubes, *width, *height};
}

NrbfRecord SaveRecords::makePicture(std::string className, PictureContent content) {
    NrbfRecord record(std::move(className));
    record.setSingleMatrix("cubesColor", std::move(content.cubesColor));
    return record;
}

std::optional<PictureContent> SaveRecords::picture(const NrbfRecord& record, std::optional<std::int32_t> expectedRows) {
    if (record.members().size() != 1) return std::nullopt;
    const auto* colours = record.singleMatrix("cubesColor");
    if (!colours || colours->columns() != kPictureColumns) return std::nullopt;
    // Tests whether a row count was given, not its value, so an expected count of 0 is enforced
    // too.
    if (expectedRows && colours->rows() != *expectedRows) return std::nullopt;
    return PictureContent{*colours};
}

}  // namespace cubiloom::nrbf
