#pragma once
// The save files of paint mode, one per surface, 21 in all: the four fixed canvases, the ten
// memory spaces of the big canvas and the seven colour-by-number pictures. Each file in the
// persistent data folder holds one [MS-NRBF] stream whose root object is the surface's record:
// the canvas record (`savedCubeData`, `savedWidth`, `savedHeight`) for a canvas, the picture
// record (`cubesColor`, N rows of red, green, blue) for a picture.
//
// Saving builds the whole stream in memory and writes it through a temporary file renamed over
// the old one, so a failed save keeps the previous painting; a failure is logged and reported to
// the caller. Loading reads strictly: a missing file, and a file that is not a well-formed
// record of the surface's shape (cut short, cell data that is not whole cells, a size that is
// not a whole number of 0 to 100 cells, more cells than a 100 x 100 canvas has, values that are
// not finite numbers, a picture's rows that are not three channels), give no record with the log
// line "no load possible"; a well-formed record of another class (another surface's file copied
// in place) gives no record silently. A picture's record of another row count than its cells is
// read as it is.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/nrbf/SaveRecords.h"

struct PaintFile {
    // The surface's part of the names: "2_2", "20_20", "30_30", "40_40", "X_X_01" ... "X_X_10",
    // "CBN_1" ... "CBN_7".
    std::string_view key;
    std::string_view fileName;     // "/colors2_2.qov"
    std::string_view recordClass;  // "LevelPaint2_2Data"
    // The rows of a picture's record; 0 for a canvas.
    int pictureRows = 0;

    bool isPicture() const { return pictureRows > 0; }
};

class PaintFiles {
public:
    static constexpr int kCount = 21;
    static constexpr const char* kNoLoadLine = "no load possible";
    // The most cells a canvas record may hold: a full canvas of the largest size.
    static constexpr size_t kMaxCells =
        static_cast<size_t>(cubiloom::nrbf::SaveRecords::kMaxCanvasSide) * cubiloom::nrbf::SaveRecords::kMaxCanvasSide;

    // In the order of the save buttons: fixed canvases, memory spaces, pictures.
    static const std::array<PaintFile, kCount>& All();
    // The row of that key, or none.
    static const PaintFile* Find(std::string_view key);
    // The place of a row of `All()`.
    static size_t IndexOf(const PaintFile& file) { return static_cast<size_t>(&file - All().data()); }

    static std::string Path(const PaintFile& file);
    static bool Exists(const PaintFile& file);

    // Writes a canvas's record; false (logged) when the file was left as it was.
    static bool SaveCanvas(const PaintFile& file, const cubiloom::nrbf::CanvasContent& content);
    static std::optional<cubiloom::nrbf::CanvasContent> LoadCanvas(const PaintFile& file);

    // Writes a picture's record, which must have the file's row count; false (logged) otherwise.
    static bool SavePicture(const PaintFile& file, const cubiloom::nrbf::PictureContent& content);
    static std::optional<cubiloom::nrbf::PictureContent> LoadPicture(const PaintFile& file);
};
