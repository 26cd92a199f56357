/*
 * Holds the one table that ties a part's type code, its names, its starting pose and the catalogue
 * member with its template together. `BindPartTemplates` walks the table to fill the members from
 * the asset registry and has to run before `LoadEditorObjects` can hand out what it found. Lookups
 * go by code through an index built on first use, or by name through a scan. The table is shared
 * by all catalogues, while the templates belong to each instance.
 */
#include "characters/PartCatalogue.h"

#include <algorithm>

#include "platform/core/AssetRegistry.h"

namespace {

using Point = PartCatalogue::StartPoint;

// The point stays zero here because `resolve` ignores it for this kind.
constexpr Point S = {Point::Kind::Standard, {}};
// Only x counts; `resolve` takes y and z from its arguments, so the zeros are never used.
constexpr Point SX(float x) { return {Point::Kind::StandardWithX, {x, 0, 0}}; }
constexpr Point AT(float x, float y, float z) { return {Point::Kind::Fixed, {x, y, z}}; }

}  // namespace

// With arguments 1 and 0.3, the `SX(-0.1416f)` of Boss10 gives (-0.1416, 1, 0.3), whereas the
// `AT(0, 0.8f, 0)` of Effects01 gives (0, 0.8, 0) whatever the arguments are.
engine::Vec3 PartCatalogue::StartPoint::resolve(float startPosY, float startPosZ) const {
    switch (kind) {
        case Kind::Standard: return {0, startPosY, startPosZ};
        case Kind::StandardWithX: return {point.x, startPosY, startPosZ};
        case Kind::Fixed: return point;
    }
    // Reached only if `kind` holds none of the three values, and then treated as Standard. Leaving
    // out a `default` lets a compiler warn when a new kind is not handled above.
    return {0, startPosY, startPosZ};
}

// Codes are stored in saved characters, so renumbering a row would turn saved parts into other
// ones. The rows are not in code order (Eyes04_2 is fifth but has code 67), so a position must not
// be taken for a code. The codes run from 1 to 86 without gap or repeat, which `KindOfCode` relies
// on; a new row takes the next free code and `kPartKinds` grows with it.
const std::array<PartCatalogue::Kind, PartCatalogue::kPartKinds>& PartCatalogue::Kinds() {
    // field, part name, code, start rotation (Euler degrees), start point. Start points: S is
    // (0, addedObjectStartPosY, addedObjectStartPosZ), SX(v) the same with x = v, AT(x, y, z) a
    // fixed world point.
    static const std::array<Kind, kPartKinds> kinds = {{
        {"eyes01GO", "Eyes01", 1, {0, 0, 0}, S, &PartCatalogue::eyes01GO},
        {"eyes02GO", "Eyes02", 2, {0, 0, 0}, S, &PartCatalogue::eyes02GO},
        {"eyes03GO", "Eyes03", 3, {0, 0, 0}, S, &PartCatalogue::eyes03GO},
        {"eyes04_1GO", "Eyes04_1", 4, {-90, 0, 0}, S, &PartCatalogue::eyes04_1GO},
        {"eyes04_2GO", "Eyes04_2", 67, {-90, 0, 0}, S, &PartCatalogue::eyes04_2GO},
        {"eyes05_1GO", "Eyes05_1", 5, {-90, 0, 0}, S, &PartCatalogue::eyes05_1GO},
        {"eyes05_2GO", "Eyes05_2", 68, {-90, 0, 0}, S, &PartCatalogue::eyes05_2GO},
        {"mouth01GO", "Mouth01", 6, {0, 0, 0}, S, &PartCatalogue::mouth01GO},
        {"mouth02GO", "Mouth02", 7, {0, 0, 0}, S, &PartCatalogue::mouth02GO},
        {"mouth03GO", "Mouth03", 8, {0, 0, 0}, S, &PartCatalogue::mouth03GO},
        {"mouth04GO", "Mouth04", 9, {0, 0, 0}, S, &PartCatalogue::mouth04GO},
        {"mouth05GO", "Mouth05", 10, {0, 0, 0}, S, &PartCatalogue::mouth05GO},
        {"mouth06GO", "Mouth06", 11, {0, 0, 0}, S, &PartCatalogue::mouth06GO},
        {"beard01GO", "Beard01", 12, {0, 0, 0}, S, &PartCatalogue::beard01GO},
        {"beard02GO", "Beard02", 13, {0, 0, 0}, S, &PartCatalogue::beard02GO},
        {"beard03GO", "Beard03", 14, {0, 0, 0}, S, &PartCatalogue::beard03GO},
        {"horn01GO", "Horn01", 15, {0, 0, 0}, S, &PartCatalogue::horn01GO},
        {"horn02GO", "Horn02", 16, {0, 0, 0}, S, &PartCatalogue::horn02GO},
        {"horn03GO", "Horn03", 17, {0, 0, 0}, S, &PartCatalogue::horn03GO},
        {"mask01GO", "Mask01", 18, {0, 0, 0}, S, &PartCatalogue::mask01GO},
        {"mask02GO", "Mask02", 19, {0, 0, -180}, S, &PartCatalogue::mask02GO},
        {"mask03GO", "Mask03", 20, {0, 0, 0}, S, &PartCatalogue::mask03GO},
        {"mask04GO", "Mask04", 21, {0, 0, 0}, S, &PartCatalogue::mask04GO},
        {"weapon01GO", "Weapon01", 22, {-90, 0, -90}, S, &PartCatalogue::weapon01GO},
        {"weapon02GO", "Weapon02", 23, {-90, 0, -90}, S, &PartCatalogue::weapon02GO},
        {"weapon03GO", "Weapon03", 24, {-90, 0, 0}, S, &PartCatalogue::weapon03GO},
        {"other01GO", "Other01", 25, {0, 0, 0}, S, &PartCatalogue::other01GO},
        {"other02GO", "Other02", 26, {0, 0, 180}, S, &PartCatalogue::other02GO},
        {"other03GO", "Other03", 27, {-46.399f, -92.575f, 90}, S, &PartCatalogue::other03GO},
        {"other04GO", "Other04", 28, {-90, 0, 0}, S, &PartCatalogue::other04GO},
        {"other05GO", "Other05", 29, {0, 0, 0}, S, &PartCatalogue::other05GO},
        {"other06GO", "Other06", 30, {-90, 0, 0}, S, &PartCatalogue::other06GO},
        {"other07GO", "Other07", 31, {0, 0, 0}, S, &PartCatalogue::other07GO},
        {"other08GO", "Other08", 32, {0, 0, 0}, S, &PartCatalogue::other08GO},
        {"other09GO", "Other09", 33, {-90, 0, -90}, S, &PartCatalogue::other09GO},
        {"other10GO", "Other10", 34, {11.376f, -91.52801f, 80.883f}, S, &PartCatalogue::other10GO},
        {"other11GO", "Other11", 35, {-90, 0, 0}, S, &PartCatalogue::other11GO},
        {"other12GO", "Other12", 36, {0, 0, 0}, S, &PartCatalogue::other12GO},
        {"other13GO", "Other13", 37, {-90, 0, 0}, S, &PartCatalogue::other13GO},
        {"other14GO", "Other14", 38, {-90, 0, 0}, S, &PartCatalogue::other14GO},
        {"other15GO", "Other15", 39, {0, 0, 0}, S, &PartCatalogue::other15GO},
        {"other16GO", "Other16", 40, {-133.006f, -90, 90}, S, &PartCatalogue::other16GO},
        {"other17GO", "Other17", 41, {0, 0, -180}, S, &PartCatalogue::other17GO},
        {"other18GO", "Other18", 42, {0, 0, -90}, S, &PartCatalogue::other18GO},
        {"other19GO", "Other19", 43, {-90, 0, 0}, S, &PartCatalogue::other19GO},
        {"beard04GO", "Beard04", 44, {0, 0, 0}, S, &PartCatalogue::beard04GO},
        {"boss01_1GO", "Boss01_1", 45, {-87, -90, 180}, S, &PartCatalogue::boss01_1GO},
        {"boss01_2GO", "Boss01_2", 69, {-87, -90, 180}, S, &PartCatalogue::boss01_2GO},
        {"boss02GO", "Boss02", 46, {270, 180, 90}, S, &PartCatalogue::boss02GO},
        {"boss03GO", "Boss03", 47, {-90, 0, 180}, S, &PartCatalogue::boss03GO},
        {"boss04_1GO", "Boss04_1", 48, {-90, 0, -166}, S, &PartCatalogue::boss04_1GO},
        {"boss04_2GO", "Boss04_2", 70, {-90, 0, -166}, S, &PartCatalogue::boss04_2GO},
        {"boss05GO", "Boss05", 49, {0, 0, 0}, S, &PartCatalogue::boss05GO},
        {"boss06GO", "Boss06", 50, {0, 0, 0}, S, &PartCatalogue::boss06GO},
        {"boss07GO", "Boss07", 51, {-99.81499f, 0, 0}, S, &PartCatalogue::boss07GO},
        {"boss08GO", "Boss08", 52, {-90, 0, 0}, S, &PartCatalogue::boss08GO},
        {"boss09GO", "Boss09", 53, {-90, 0, 0}, S, &PartCatalogue::boss09GO},
        {"boss10GO", "Boss10", 54, {0, 0, 0}, SX(-0.1416f), &PartCatalogue::boss10GO},
        {"boss11GO", "Boss11", 55, {-90, 0, 0}, S, &PartCatalogue::boss11GO},
        {"boss12_1GO", "Boss12_1", 56, {0, 0, 0}, SX(-0.199f), &PartCatalogue::boss12_1GO},
        {"boss12_2GO", "Boss12_2", 71, {0, 0, 0}, SX(0.199f), &PartCatalogue::boss12_2GO},
        {"boss13GO", "Boss13", 57, {0, 0, 0}, SX(0.064f), &PartCatalogue::boss13GO},
        {"boss14GO", "Boss14", 58, {0, 0, 0}, S, &PartCatalogue::boss14GO},
        {"boss15_1GO", "Boss15_1", 59, {0, 0, 0}, S, &PartCatalogue::boss15_1GO},
        {"boss15_2GO", "Boss15_2", 72, {0, 0, 0}, S, &PartCatalogue::boss15_2GO},
        {"boss16GO", "Boss16", 60, {0, 0, 0}, S, &PartCatalogue::boss16GO},
        {"boss17GO", "Boss17", 61, {0, 0, 0}, S, &PartCatalogue::boss17GO},
        {"boss18GO", "Boss18", 62, {90, 0, 0}, S, &PartCatalogue::boss18GO},
        {"boss19GO", "Boss19", 63, {0, 180, 0}, S, &PartCatalogue::boss19GO},
        {"boss20_1GO", "Boss20_1", 64, {-90, 0, 180}, S, &PartCatalogue::boss20_1GO},
        {"boss20_2GO", "Boss20_2", 73, {-90, 0, 180}, S, &PartCatalogue::boss20_2GO},
        {"effects01GO", "Effects01", 65, {0, 0, 0}, AT(0, 0.8f, 0), &PartCatalogue::effects01GO},
        {"effects02GO", "Effects02", 66, {0, 0, 0}, S, &PartCatalogue::effects02GO},
        {"weapon04GO", "Weapon04", 74, {-90, 0, -90}, S, &PartCatalogue::weapon04GO},
        {"weapon05GO", "Weapon05", 75, {-90, 0, -90}, S, &PartCatalogue::weapon05GO},
        {"weapon06GO", "Weapon06", 76, {-90, 0, -90}, S, &PartCatalogue::weapon06GO},
        {"horn04GO", "Horn04", 77, {-90, 0, 0}, S, &PartCatalogue::horn04GO},
        {"horn05GO", "Horn05", 78, {-90, 0, 0}, S, &PartCatalogue::horn05GO},
        {"horn06_1GO", "Horn06_1", 79, {-90, 0, 0}, S, &PartCatalogue::horn06_1GO},
        {"horn06_2GO", "Horn06_2", 80, {-90, 0, 0}, S, &PartCatalogue::horn06_2GO},
        {"horn07_1GO", "Horn07_1", 81, {-90, 0, 0}, S, &PartCatalogue::horn07_1GO},
        {"horn07_2GO", "Horn07_2", 82, {-90, 0, 0}, S, &PartCatalogue::horn07_2GO},
        {"effects03GO", "Effects03", 83, {0, 0, 0}, S, &PartCatalogue::effects03GO},
        {"effects04GO", "Effects04", 84, {0, 0, 0}, S, &PartCatalogue::effects04GO},
        {"effects05GO", "Effects05", 85, {0, 0, 0}, S, &PartCatalogue::effects05GO},
        {"eyes06GO", "Eyes06", 86, {0, 0, 0}, S, &PartCatalogue::eyes06GO},
    }};
    return kinds;
}

// Always gives a row, so callers need no null check: a code outside the range is replaced by the
// fallback. The reference points into the static table and stays valid while the program runs.
const PartCatalogue::Kind& PartCatalogue::KindOfCode(std::int32_t code) {
    static const std::array<const Kind*, kPartKinds + 1> byCode = [] {
        // The code itself is the index, hence one slot more than there are kinds; slot 0 stays
        // null and is kept out of reach by the range check.
        std::array<const Kind*, kPartKinds + 1> table{};
        // With a repeated code the later row would win, and the code left out would keep a null
        // pointer that the return below would dereference.
        for (const Kind& k : Kinds()) table[static_cast<size_t>(k.code)] = &k;
        return table;
    }();
    // The fallback is not checked again, so it must itself be a code in the table.
    if (code < 1 || code > kPartKinds) code = kFallbackCode;
    return *byCode[static_cast<size_t>(code)];
}

// Unlike the lookup by code, this has no fallback and gives null for an unknown name. The match is
// exact and case-sensitive: "eyes01GO" and "Eyes01" find the same row, "eyes01" finds none.
const PartCatalogue::Kind* PartCatalogue::KindNamed(std::string_view fieldOrName) {
    const auto& kinds = Kinds();
    auto it = std::find_if(kinds.begin(), kinds.end(),
                           [&](const Kind& k) { return k.field == fieldOrName || k.name == fieldOrName; });
    return it == kinds.end() ? nullptr : &*it;
}

// The row's member pointer is applied to this catalogue: code 67 leads to the row of Eyes04_2 and
// so to this instance's `eyes04_2GO`. An unknown code gives the fallback's template.
engine::GameObject* PartCatalogue::LoadEditorObjects(int type) const { return (this->*KindOfCode(type).member).get(); }

// A missing asset does not stop the binding; the remaining rows are still filled, and the result
// lists the missing field names in table order. An empty result means that each row found its
// asset.
std::vector<std::string> PartCatalogue::BindPartTemplates(const engine::AssetRegistry& assets) {
    std::vector<std::string> missing;
    for (const Kind& k : Kinds()) {
        // Assets are looked up under the field name, such as "eyes01GO", not under the part name
        // "Eyes01".
        engine::GameObject* t = assets.find(k.field);
        // Assigned even when nothing was found, so binding again from another registry does not
        // leave an earlier template in the member.
        this->*k.member = Template(t);
        if (!t) missing.emplace_back(k.field);
    }
    return missing;
}
