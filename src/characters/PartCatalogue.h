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

    // The 86 part template fields, in declaration order (also the order of `Kinds()`).
    Template eyes01GO, eyes02GO, eyes03GO, eyes04_1GO, eyes04_2GO, eyes05_1GO, eyes05_2GO, mouth01GO;
    Template mouth02GO, mouth03GO, mouth04GO, mouth05GO, mouth06GO, beard01GO, beard02GO, beard03GO, horn01GO;
    Template horn02GO, horn03GO, mask01GO, mask02GO, mask03GO, mask04GO, weapon01GO, weapon02GO, weapon03GO;
    Template other01GO, other02GO, other03GO, other04GO, other05GO, other06GO, other07GO, other08GO;
    Template other09GO, other10GO, other11GO, other12GO, other13GO, other14GO, other15GO, other16GO;
    Template other17GO, other18GO, other19GO, beard04GO, boss01_1GO, boss01_2GO, boss02GO, boss03GO;
    Template boss04_1GO, boss04_2GO, boss05GO, boss06GO, boss07GO, boss08GO, boss09GO, boss10GO, boss11GO;
    Template boss12_1GO, boss12_2GO, boss13GO, boss14GO, boss15_1GO, boss15_2GO, boss16GO, boss17GO, boss18GO;
    Template boss19GO, boss20_1GO, boss20_2GO, effects01GO, effects02GO, weapon04GO, weapon05GO, weapon06GO;
    Template horn04GO, horn05GO, horn06_1GO, horn06_2GO, horn07_1GO, horn07_2GO, effects03GO, effects04GO;
    Template effects05GO, eyes06GO;

    // The part template of a part type code; codes outside 1 to 86 give `eyes01GO`. Null only
    // when the scene left that field empty.
    engine::GameObject* LoadEditorObjects(int type) const;

    // Sets every field to the template of the same name; returns the names it did not find.
    std::vector<std::string> BindPartTemplates(const engine::AssetRegistry& assets);
};
