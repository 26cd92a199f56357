#include "characters/CharacterFields.h"

#include <algorithm>

#include "platform/core/AssetRegistry.h"

const std::array<CharacterFields::Kind, CharacterFields::kCharacterKinds>& CharacterFields::Kinds() {
#define CUBILOOM_CHARACTER_ROW(field, id) Kind{#field, id, &CharacterFields::field},
    static const std::array<Kind, kCharacterKinds> kinds = {{CUBILOOM_CHARACTER_KINDS(CUBILOOM_CHARACTER_ROW)}};
#undef CUBILOOM_CHARACTER_ROW
    return kinds;
}

const std::array<const CharacterFields::Kind*, CharacterFields::kCharacterKinds - 1>& CharacterFields::TestOrder() {
    static const std::array<const Kind*, kCharacterKinds - 1> order = [] {
        static constexpr std::array<std::int32_t, kCharacterKinds - 1> ids = {
            109, 108, 107, 106, 105, 104, 103, 102, 101, 100, 13,   12002, 12001, 11002,
            11001, 10, 9,   8,   7,   6,   5,   4004, 4003, 4002, 4001, 3,     2};
        std::array<const Kind*, kCharacterKinds - 1> out{};
        for (size_t i = 0; i < ids.size(); ++i)
            for (const Kind& k : Kinds())
                if (k.id == ids[i]) out[i] = &k;
        return out;
    }();
    return order;
}

const CharacterFields::Kind* CharacterFields::KindNamed(std::string_view field) {
    const auto& kinds = Kinds();
    auto it = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.field == field; });
    return it == kinds.end() ? nullptr : &*it;
}

CharacterFields::Template CharacterFields::*CharacterFields::SlotBody(int slot) {
    if (slot < 1 || slot > kEditorSlots) return nullptr;
    return Kinds()[static_cast<size_t>(kShopCharacters + slot - 1)].member;
}

std::vector<std::string> CharacterFields::BindCharacterTemplates(const engine::AssetRegistry& assets) {
    std::vector<std::string> missing;
    for (const Kind& k : Kinds()) {
        engine::GameObject* t = assets.find(k.field);
        this->*k.member = Template(t);
        if (!t) missing.emplace_back(k.field);
    }
    return missing;
}
