/*
 * One static table ties each template's name to its character id and to the member that holds it,
 * and the other functions work from its rows. BindCharacterTemplates fills the members by name,
 * and ChooseTemplate then walks TestOrder, comparing ids, to pick one of them. A new character
 * needs a row here, its id in TestOrder and new counts in the header.
 */
#include "characters/CharacterFields.h"

#include <algorithm>

#include "platform/core/AssetRegistry.h"

// The order of the rows matters: SlotBody finds a body by its index, so the 18 shop characters
// must stay in front and the ten slot bodies must follow in slot order.
const std::array<CharacterFields::Kind, CharacterFields::kCharacterKinds>& CharacterFields::Kinds() {
    static const std::array<Kind, kCharacterKinds> kinds = {{
        {"player001", 1, &CharacterFields::player001},
        {"player002", 2, &CharacterFields::player002},
        {"player003", 3, &CharacterFields::player003},
        {"player004001", 4001, &CharacterFields::player004001},
        {"player004002", 4002, &CharacterFields::player004002},
        {"player004003", 4003, &CharacterFields::player004003},
        {"player004004", 4004, &CharacterFields::player004004},
        {"player005", 5, &CharacterFields::player005},
        {"player006", 6, &CharacterFields::player006},
        {"player007", 7, &CharacterFields::player007},
        {"player008", 8, &CharacterFields::player008},
        {"player009", 9, &CharacterFields::player009},
        {"player010", 10, &CharacterFields::player010},
        {"player011001", 11001, &CharacterFields::player011001},
        {"player011002", 11002, &CharacterFields::player011002},
        {"player012001", 12001, &CharacterFields::player012001},
        {"player012002", 12002, &CharacterFields::player012002},
        {"player013", 13, &CharacterFields::player013},
        {"player100", 100, &CharacterFields::player100},
        {"player101", 101, &CharacterFields::player101},
        {"player102", 102, &CharacterFields::player102},
        {"player103", 103, &CharacterFields::player103},
        {"player104", 104, &CharacterFields::player104},
        {"player105", 105, &CharacterFields::player105},
        {"player106", 106, &CharacterFields::player106},
        {"player107", 107, &CharacterFields::player107},
        {"player108", 108, &CharacterFields::player108},
        {"player109", 109, &CharacterFields::player109},
    }};
    return kinds;
}

// The list is built on the first call and holds pointers into the static table of Kinds, which
// stay valid because that table never moves. It is one shorter than the table because `player001`
// is the fallback and is not tested.
const std::array<const CharacterFields::Kind*, CharacterFields::kCharacterKinds - 1>& CharacterFields::TestOrder() {
    static const std::array<const Kind*, kCharacterKinds - 1> order = [] {
        static constexpr std::array<std::int32_t, kCharacterKinds - 1> ids = {
            109,   108, 107, 106, 105, 104, 103, 102,  101,  100,  13,   12002, 12001, 11002,
            11001, 10,  9,   8,   7,   6,   5,   4004, 4003, 4002, 4001, 3,     2};
        std::array<const Kind*, kCharacterKinds - 1> out{};
        // An id without a row in Kinds would leave a null entry here, and ChooseTemplate follows
        // each entry without a test, so the two lists have to change together.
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
    // A slot outside 1 to 10 yields a null member pointer, which a caller must check before using
    // it on an object.
    if (slot < 1 || slot > kEditorSlots) return nullptr;
    // Slot 1 gives index 18, `player100`, and slot 10 gives index 27, `player109`, the last row.
    return Kinds()[static_cast<size_t>(kShopCharacters + slot - 1)].member;
}

std::vector<std::string> CharacterFields::BindCharacterTemplates(const engine::AssetRegistry& assets) {
    std::vector<std::string> missing;
    for (const Kind& k : Kinds()) {
        engine::GameObject* t = assets.find(k.field);
        // The member is set even when the template was not found, so binding a second time cannot
        // leave a template from the first one behind.
        this->*k.member = Template(t);
        if (!t) missing.emplace_back(k.field);
    }
    return missing;
}
