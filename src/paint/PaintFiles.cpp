/*
 * Turns paint surfaces into record files and back, with one static table row naming the file,
 * record class and picture row count of each surface. A save checks the content against that row,
 * then passes a record to the local write helper, which encodes it and puts it on disk. A load
 * goes the other way: the local read helper yields a record of the right class, and the public
 * method then checks its shape and its numbers. The table is the only state kept here, so calls
 * need no set order.
 */
#include "paint/PaintFiles.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/nrbf/NrbfFormat.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace nrbf = cubiloom::nrbf;

namespace {

// Rejects NaN and both infinities. An empty list passes, so a canvas without cells can still be
// saved.
bool allFinite(const std::vector<float>& values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// A file that is there but holds no record this surface can take.
std::nullopt_t damaged(const PaintFile& file, const std::string& why) {
    // The warning carries the exact cause, while the line after it is the same one a missing file
    // gives.
    engine::Log::warning("paint: " + std::string(file.fileName) + " " + why);
    engine::Log::info(PaintFiles::kNoLoadLine);
    // The bare nullopt converts to whichever optional the caller returns, so record, canvas and
    // picture loads can all end in this helper.
    return std::nullopt;
}

bool write(const PaintFile& file, const nrbf::NrbfRecord& record) {
    const std::string kept = "; " + std::string(file.fileName) + " is left as it was";
    // Encoding finishes before the file is touched, so a record that does not fit fails here with
    // the old file intact.
    auto bytes = nrbf::NrbfWriter().write(record);
    if (!bytes) {
        engine::Log::error("paint: the painting is too large to save" + kept);
        return false;
    }
    if (!engine::AtomicFile::write(PaintFiles::Path(file), *bytes)) {
        engine::Log::error("paint: the painting was not saved" + kept);
        return false;
    }
    return true;
}

// The file's record of its own class; none for a missing file, a damaged one and another class.
std::optional<nrbf::NrbfRecord> read(const PaintFile& file) {
    const std::string path = PaintFiles::Path(file);
    if (!engine::AtomicFile::exists(path)) {
        engine::Log::info(PaintFiles::kNoLoadLine);
        return std::nullopt;
    }
    // The size cap is applied while reading, so an oversized file is refused before the parser
    // sees it.
    auto bytes = engine::AtomicFile::read(path, nrbf::format::Limits{}.maxStreamBytes);
    if (!bytes) return damaged(file, "cannot be read or is too large");
    auto record = nrbf::NrbfReader().read(*bytes);
    if (!record) return damaged(file, "is not a well-formed record");
    // The class is compared only after the stream has parsed, so a damaged file is logged whatever
    // class it was meant to hold.
    if (record->className() != file.recordClass) return std::nullopt;
    return record;
}

}  // namespace

// Row order matters: IndexOf turns a row's address into its place, and the save buttons follow the
// same order. Pass references to these rows, not copies, where an index is needed. The last value
// also decides the kind: 0 makes a canvas, anything above it a picture with that many rows.
const std::array<PaintFile, PaintFiles::kCount>& PaintFiles::All() {
    static const std::array<PaintFile, kCount> files = {{
        {"2_2", "/colors2_2.qov", "LevelPaint2_2Data", 0},
        {"20_20", "/colors20_20.qov", "LevelPaint20_20Data", 0},
        {"30_30", "/colors30_30.qov", "LevelPaint30_30Data", 0},
        {"40_40", "/colors40_40.qov", "LevelPaint40_40Data", 0},
        {"X_X_01", "/colorsX_X_01.qov", "LevelPaintX_X_01Data", 0},
        {"X_X_02", "/colorsX_X_02.qov", "LevelPaintX_X_02Data", 0},
        {"X_X_03", "/colorsX_X_03.qov", "LevelPaintX_X_03Data", 0},
        {"X_X_04", "/colorsX_X_04.qov", "LevelPaintX_X_04Data", 0},
        {"X_X_05", "/colorsX_X_05.qov", "LevelPaintX_X_05Data", 0},
        {"X_X_06", "/colorsX_X_06.qov", "LevelPaintX_X_06Data", 0},
        {"X_X_07", "/colorsX_X_07.qov", "LevelPaintX_X_07Data", 0},
        {"X_X_08", "/colorsX_X_08.qov", "LevelPaintX_X_08Data", 0},
        {"X_X_09", "/colorsX_X_09.qov", "LevelPaintX_X_09Data", 0},
        {"X_X_10", "/colorsX_X_10.qov", "LevelPaintX_X_10Data", 0},
        {"CBN_1", "/colorsCBN_1.qov", "LevelPaintCBN_1DataScript", 280},
        {"CBN_2", "/colorsCBN_2.qov", "LevelPaintCBN_2DataScript", 868},
        {"CBN_3", "/colorsCBN_3.qov", "LevelPaintCBN_3DataScript", 1890},
        {"CBN_4", "/colorsCBN_4.qov", "LevelPaintCBN_4DataScript", 2500},
        {"CBN_5", "/colorsCBN_5.qov", "LevelPaintCBN_5DataScript", 5183},
        {"CBN_6", "/colorsCBN_6.qov", "LevelPaintCBN_6DataScript", 4757},
        {"CBN_7", "/colorsCBN_7.qov", "LevelPaintCBN_7DataScript", 2009},
    }};
    return files;
}

// Matches the whole key exactly, so "2_2" finds the first row and "/colors2_2.qov" finds none. The
// pointer stays valid for the rest of the run, since the table is static.
const PaintFile* PaintFiles::Find(std::string_view key) {
    for (const PaintFile& f : All())
        if (f.key == key) return &f;
    return nullptr;
}

std::string PaintFiles::Path(const PaintFile& file) { return engine::DataFolder::file(std::string(file.fileName)); }

bool PaintFiles::Exists(const PaintFile& file) { return engine::AtomicFile::exists(Path(file)); }

bool PaintFiles::SaveCanvas(const PaintFile& file, const nrbf::CanvasContent& content) {
    const std::string kept = "; " + std::string(file.fileName) + " is left as it was";
    if (file.isPicture()) {
        engine::Log::error("paint: " + std::string(file.fileName) + " holds a picture, not a canvas" + kept);
        return false;
    }
    // A painting the load would refuse would be lost at the next load.
    if (content.savedCubeData.size() % 5 != 0 || content.savedCubeData.size() / 5 > kMaxCells ||
        !allFinite(content.savedCubeData)) {
        engine::Log::error("paint: the canvas holds cells that cannot be stored" + kept);
        return false;
    }
    // At five values a cell, a full 100 x 100 canvas arrives here as 50000 values; 50005 would be
    // 10001 cells and is refused above.
    return write(file, nrbf::SaveRecords::makeCanvas(std::string(file.recordClass), content));
}

std::optional<nrbf::CanvasContent> PaintFiles::LoadCanvas(const PaintFile& file) {
    // Asking for the wrong kind of surface returns nothing and logs nothing, because the file
    // itself is not at fault.
    if (file.isPicture()) return std::nullopt;
    auto record = read(file);
    if (!record) return std::nullopt;
    auto content = nrbf::SaveRecords::canvas(*record);
    if (!content) return damaged(file, "does not hold five values per cell and a whole size of 0 to 100 cells");
    // The shape check before this has ensured whole groups of five, so the division gives the
    // exact cell count.
    if (content->savedCubeData.size() / 5 > kMaxCells) return damaged(file, "holds more cells than a canvas has");
    if (!allFinite(content->savedCubeData)) return damaged(file, "holds values that are not finite numbers");
    return content;
}

bool PaintFiles::SavePicture(const PaintFile& file, const nrbf::PictureContent& content) {
    const std::string kept = "; " + std::string(file.fileName) + " is left as it was";
    // The row count must match exactly here, though loading tolerates a different one: CBN_1 takes
    // 280 rows, and 279 or 281 are refused.
    if (!file.isPicture() || content.cubesColor.rows() != file.pictureRows ||
        content.cubesColor.columns() != nrbf::SaveRecords::kPictureColumns) {
        engine::Log::error("paint: the picture does not have the cells of " + std::string(file.fileName) + kept);
        return false;
    }
    if (!allFinite(content.cubesColor.values())) {
        engine::Log::error("paint: the picture holds a colour that cannot be stored" + kept);
        return false;
    }
    return write(file, nrbf::SaveRecords::makePicture(std::string(file.recordClass), content));
}

std::optional<nrbf::PictureContent> PaintFiles::LoadPicture(const PaintFile& file) {
    if (!file.isPicture()) return std::nullopt;
    auto record = read(file);
    if (!record) return std::nullopt;
    // Fewer or more rows than the picture has cells is no damage: the load re-colours the cells
    // it has rows for and leaves the rest.
    auto content = nrbf::SaveRecords::picture(*record);
    if (!content) return damaged(file, "does not hold rows of red, green and blue");
    if (!allFinite(content->cubesColor.values())) return damaged(file, "holds values that are not finite numbers");
    return content;
}
