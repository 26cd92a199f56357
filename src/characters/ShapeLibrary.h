#pragma once
// The shapes of the part and character templates, read from content/shapes/: palette.json (the
// named colours of the fixed-colour details), parts.json (one entry per part name) and
// characters.json (one entry per character template field). Each shape is a list of steps of
// PrimitiveModel:
//
//   {"add": "Sphere", "at": [x, y, z], "size": [x, y, z], "turn": [x, y, z]}
//   {"arc": "Capsule", "centre": [..], "radius": r, "from": deg, "to": deg, "count": n,
//    "size": [..], "plane": [..], "follow": false, "turn": [..]}
//   {"taper": "Sphere", "centre": [..], "radius": r, "from": deg, "to": deg, "count": n,
//    "sizeFrom": s, "sizeTo": s, "plane": [..]}
//
// ("turn" and "plane" are Euler degrees and may be left out, as may "follow", which is true).
// The files are read strictly: anything malformed is named in `problems` and left out, never
// guessed at, and nothing in them can stop the game.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/PrimitiveModel.h"
#include "platform/core/Math.h"

struct PartShape {
    float scale = 0.5f;
    PrimitiveModel main;  // takes the saved colour
    PrimitiveModel trim;  // a tinted second piece; empty for a part of one piece
    std::vector<std::pair<engine::Color, PrimitiveModel>> accents;  // fixed colours
};

struct CharacterShape {
    PrimitiveModel body;                                            // takes the colour state
    std::vector<std::pair<engine::Color, PrimitiveModel>> details;  // fixed colours
};

class ShapeLibrary {
public:
    // The shipped shapes, read once; each problem is logged once.
    static const ShapeLibrary& shipped();
    // The shapes of the three texts; `problems` gets one line per fault found.
    static ShapeLibrary parse(std::string_view palette, std::string_view parts, std::string_view characters,
                              std::vector<std::string>& problems);
    // The shipped files' texts read afresh, and their problems (a missing file is one).
    static ShapeLibrary readShipped(std::vector<std::string>& problems);

    // None when the files have no (well-formed) entry of that name.
    const PartShape* part(std::string_view name) const;
    const CharacterShape* character(std::string_view field) const;

    const std::map<std::string, engine::Color, std::less<>>& palette() const { return palette_; }
    const std::map<std::string, PartShape, std::less<>>& parts() const { return parts_; }
    const std::map<std::string, CharacterShape, std::less<>>& characters() const { return characters_; }

private:
    std::map<std::string, engine::Color, std::less<>> palette_;
    std::map<std::string, PartShape, std::less<>> parts_;
    std::map<std::string, CharacterShape, std::less<>> characters_;
};
