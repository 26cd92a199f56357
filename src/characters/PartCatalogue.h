#pragma once
// The part type catalogue: the 86 part template fields of the character editor and of every
// board builder, and the fixed map from a part type code to its field. Saved characters store
// these codes, so the map follows the codes, not the order in which the fields are declared.
//
// Each row also carries the part's name (the stem of its button and handler names) and the
// start pose at which the editor adds a new copy: a rotation in Euler degrees and a start point.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class AssetRegistry;
}

// The fields in declaration order: X(field, part name, code, rotation x, y, z, start point).
// Start points: S is (0, addedObjectStartPosY, addedObjectStartPosZ), SX(v) the same with x = v,
// AT(x, y, z) a fixed world point.
#define CUBILOOM_PART_KINDS(X)                                       \
    X(eyes01GO, Eyes01, 1, 0, 0, 0, S)                               \
    X(eyes02GO, Eyes02, 2, 0, 0, 0, S)                               \
    X(eyes03GO, Eyes03, 3, 0, 0, 0, S)                               \
    X(eyes04_1GO, Eyes04_1, 4, -90, 0, 0, S)                         \
    X(eyes04_2GO, Eyes04_2, 67, -90, 0, 0, S)                        \
    X(eyes05_1GO, Eyes05_1, 5, -90, 0, 0, S)                         \
    X(eyes05_2GO, Eyes05_2, 68, -90, 0, 0, S)                        \
    X(mouth01GO, Mouth01, 6, 0, 0, 0, S)                             \
    X(mouth02GO, Mouth02, 7, 0, 0, 0, S)                             \
    X(mouth03GO, Mouth03, 8, 0, 0, 0, S)                             \
    X(mouth04GO, Mouth04, 9, 0, 0, 0, S)                             \
    X(mouth05GO, Mouth05, 10, 0, 0, 0, S)                            \
    X(mouth06GO, Mouth06, 11, 0, 0, 0, S)                            \
    X(beard01GO, Beard01, 12, 0, 0, 0, S)                            \
    X(beard02GO, Beard02, 13, 0, 0, 0, S)                            \
    X(beard03GO, Beard03, 14, 0, 0, 0, S)                            \
    X(horn01GO, Horn01, 15, 0, 0, 0, S)                              \
    X(horn02GO, Horn02, 16, 0, 0, 0, S)                              \
    X(horn03GO, Horn03, 17, 0, 0, 0, S)                              \
    X(mask01GO, Mask01, 18, 0, 0, 0, S)                              \
    X(mask02GO, Mask02, 19, 0, 0, -180, S)                           \
    X(mask03GO, Mask03, 20, 0, 0, 0, S)                              \
    X(mask04GO, Mask04, 21, 0, 0, 0, S)                              \
    X(weapon01GO, Weapon01, 22, -90, 0, -90, S)                      \
    X(weapon02GO, Weapon02, 23, -90, 0, -90, S)                      \
    X(weapon03GO, Weapon03, 24, -90, 0, 0, S)                        \
    X(other01GO, Other01, 25, 0, 0, 0, S)                            \
    X(other02GO, Other02, 26, 0, 0, 180, S)                          \
    X(other03GO, Other03, 27, -46.399f, -92.575f, 90, S)             \
    X(other04GO, Other04, 28, -90, 0, 0, S)                          \
    X(other05GO, Other05, 29, 0, 0, 0, S)                            \
    X(other06GO, Other06, 30, -90, 0, 0, S)                          \
    X(other07GO, Other07, 31, 0, 0, 0, S)                            \
    X(other08GO, Other08, 32, 0, 0, 0, S)                            \
    X(other09GO, Other09, 33, -90, 0, -90, S)                        \
    X(other10GO, Other10, 34, 11.376f, -91.52801f, 80.883f, S)       \
    X(other11GO, Other11, 35, -90, 0, 0, S)                          \
    X(other12GO, Other12, 36, 0, 0, 0, S)                            \
    X(other13GO, Other13, 37, -90, 0, 0, S)                          \
    X(other14GO, Other14, 38, -90, 0, 0, S)                          \
    X(other15GO, Other15, 39, 0, 0, 0, S)                            \
    X(other16GO, Other16, 40, -133.006f, -90, 90, S)                 \
    X(other17GO, Other17, 41, 0, 0, -180, S)                         \
    X(other18GO, Other18, 42, 0, 0, -90, S)                          \
    X(other19GO, Other19, 43, -90, 0, 0, S)                          \
    X(beard04GO, Beard04, 44, 0, 0, 0, S)                            \
    X(boss01_1GO, Boss01_1, 45, -87, -90, 180, S)                    \
    X(boss01_2GO, Boss01_2, 69, -87, -90, 180, S)                    \
    X(boss02GO, Boss02, 46, 270, 180, 90, S)                         \
    X(boss03GO, Boss03, 47, -90, 0, 180, S)                          \
    X(boss04_1GO, Boss04_1, 48, -90, 0, -166, S)                     \
    X(boss04_2GO, Boss04_2, 70, -90, 0, -166, S)                     \
    X(boss05GO, Boss05, 49, 0, 0, 0, S)                              \
    X(boss06GO, Boss06, 50, 0, 0, 0, S)                              \
    X(boss07GO, Boss07, 51, -99.81499f, 0, 0, S)                     \
    X(boss08GO, Boss08, 52, -90, 0, 0, S)                            \
    X(boss09GO, Boss09, 53, -90, 0, 0, S)                            \
    X(boss10GO, Boss10, 54, 0, 0, 0, SX(-0.1416f))                   \
    X(boss11GO, Boss11, 55, -90, 0, 0, S)                            \
    X(boss12_1GO, Boss12_1, 56, 0, 0, 0, SX(-0.199f))                \
    X(boss12_2GO, Boss12_2, 71, 0, 0, 0, SX(0.199f))                 \
    X(boss13GO, Boss13, 57, 0, 0, 0, SX(0.064f))                     \
    X(boss14GO, Boss14, 58, 0, 0, 0, S)                              \
    X(boss15_1GO, Boss15_1, 59, 0, 0, 0, S)                          \
    X(boss15_2GO, Boss15_2, 72, 0, 0, 0, S)                          \
    X(boss16GO, Boss16, 60, 0, 0, 0, S)                              \
    X(boss17GO, Boss17, 61, 0, 0, 0, S)                              \
    X(boss18GO, Boss18, 62, 90, 0, 0, S)                             \
    X(boss19GO, Boss19, 63, 0, 180, 0, S)                            \
    X(boss20_1GO, Boss20_1, 64, -90, 0, 180, S)                      \
    X(boss20_2GO, Boss20_2, 73, -90, 0, 180, S)                      \
    X(effects01GO, Effects01, 65, 0, 0, 0, AT(0, 0.8f, 0))           \
    X(effects02GO, Effects02, 66, 0, 0, 0, S)                        \
    X(weapon04GO, Weapon04, 74, -90, 0, -90, S)                      \
    X(weapon05GO, Weapon05, 75, -90, 0, -90, S)                      \
    X(weapon06GO, Weapon06, 76, -90, 0, -90, S)                      \
    X(horn04GO, Horn04, 77, -90, 0, 0, S)                            \
    X(horn05GO, Horn05, 78, -90, 0, 0, S)                            \
    X(horn06_1GO, Horn06_1, 79, -90, 0, 0, S)                        \
    X(horn06_2GO, Horn06_2, 80, -90, 0, 0, S)                        \
    X(horn07_1GO, Horn07_1, 81, -90, 0, 0, S)                        \
    X(horn07_2GO, Horn07_2, 82, -90, 0, 0, S)                        \
    X(effects03GO, Effects03, 83, 0, 0, 0, S)                        \
    X(effects04GO, Effects04, 84, 0, 0, 0, S)                        \
    X(effects05GO, Effects05, 85, 0, 0, 0, S)                        \
    X(eyes06GO, Eyes06, 86, 0, 0, 0, S)

class PartCatalogue {
public:
    using Template = engine::Ref<engine::GameObject>;

    static constexpr int kPartKinds = 86;
    static constexpr int kFallbackCode = 1;

    // Where the editor puts a new copy of a part.
    struct StartPoint {
        enum class Kind { Standard, StandardWithX, Fixed };
        Kind kind = Kind::Standard;
        engine::Vec3 point{};  // x for StandardWithX, the whole point for Fixed

        // The world point for the editor's start height and depth.
        engine::Vec3 resolve(float startPosY, float startPosZ) const;
    };

    struct Kind {
        std::string_view field;  // "eyes04_1GO"; also the name of the part's template
        std::string_view name;   // "Eyes04_1"
        std::int32_t code;
        engine::Vec3 startRotation;
        StartPoint startPoint;
        Template PartCatalogue::*member;
    };

    // The 86 rows in field declaration order.
    static const std::array<Kind, kPartKinds>& Kinds();
    // The row of a code, or of code 1 for any code outside 1 to 86.
    static const Kind& KindOfCode(std::int32_t code);
    // The row of a field or part name; null when there is none.
    static const Kind* KindNamed(std::string_view fieldOrName);

#define CUBILOOM_PART_FIELD(field, name, code, rx, ry, rz, point) Template field;
    CUBILOOM_PART_KINDS(CUBILOOM_PART_FIELD)
#undef CUBILOOM_PART_FIELD

    // The part template of a part type code; codes outside 1 to 86 give `eyes01GO`. Null only
    // when the scene left that field empty.
    engine::GameObject* LoadEditorObjects(int type) const;

    // Sets every field to the template of the same name; returns the names it did not find.
    std::vector<std::string> BindPartTemplates(const engine::AssetRegistry& assets);
};
