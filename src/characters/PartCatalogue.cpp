#include "characters/PartCatalogue.h"

#include <algorithm>

#include "platform/core/AssetRegistry.h"

namespace {

using Point = PartCatalogue::StartPoint;

constexpr Point S = {Point::Kind::Standard, {}};
constexpr Point SX(float x) { return {Point::Kind::StandardWithX, {x, 0, 0}}; }
constexpr Point AT(float x, float y, float z) { return {Point::Kind::Fixed, {x, y, z}}; }

}  // namespace

engine::Vec3 PartCatalogue::StartPoint::resolve(float startPosY, float startPosZ) const {
    switch (kind) {
        case Kind::Standard: return {0, startPosY, startPosZ};
        case Kind::StandardWithX: return {point.x, startPosY, startPosZ};
        case Kind::Fixed: return point;
    }
    return {0, startPosY, startPosZ};
}

const std::array<PartCatalogue::Kind, PartCatalogue::kPartKinds>& PartCatalogue::Kinds() {
#define CUBILOOM_PART_ROW(field, name, code, rx, ry, rz, point) \
    Kind{#field, #name, code, {rx, ry, rz}, point, &PartCatalogue::field},
    static const std::array<Kind, kPartKinds> kinds = {{CUBILOOM_PART_KINDS(CUBILOOM_PART_ROW)}};
#undef CUBILOOM_PART_ROW
    return kinds;
}

const PartCatalogue::Kind& PartCatalogue::KindOfCode(std::int32_t code) {
    static const std::array<const Kind*, kPartKinds + 1> byCode = [] {
        std::array<const Kind*, kPartKinds + 1> table{};
        for (const Kind& k : Kinds()) table[static_cast<size_t>(k.code)] = &k;
        return table;
    }();
    if (code < 1 || code > kPartKinds) code = kFallbackCode;
    return *byCode[static_cast<size_t>(code)];
}

const PartCatalogue::Kind* PartCatalogue::KindNamed(std::string_view fieldOrName) {
    const auto& kinds = Kinds();
    auto it = std::find_if(kinds.begin(), kinds.end(),
                           [&](const Kind& k) { return k.field == fieldOrName || k.name == fieldOrName; });
    return it == kinds.end() ? nullptr : &*it;
}

engine::GameObject* PartCatalogue::LoadEditorObjects(int type) const {
    return (this->*KindOfCode(type).member).get();
}

std::vector<std::string> PartCatalogue::BindPartTemplates(const engine::AssetRegistry& assets) {
    std::vector<std::string> missing;
    for (const Kind& k : Kinds()) {
        engine::GameObject* t = assets.find(k.field);
        this->*k.member = Template(t);
        if (!t) missing.emplace_back(k.field);
    }
    return missing;
}
