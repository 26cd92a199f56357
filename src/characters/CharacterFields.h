#pragma once
// The 28 character template fields of every board builder: the 18 shop characters and the
// bodies of the ten editor slots, with the character id that selects each, and the choice of a
// template by the stored character id.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "controller/SettingKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class AssetRegistry;
}

class CharacterFields {
public:
    using Template = engine::Ref<engine::GameObject>;

    static constexpr int kCharacterKinds = 28;
    static constexpr int kShopCharacters = 18;
    static constexpr int kEditorSlots = 10;
    // Slot k (1 to 10) has the character id 99 + k.
    static constexpr std::int32_t kFirstSlotCharacterId = 100;
    static constexpr std::string_view kCharacterIdKey = keys::PlayerSelect.name;

    struct Kind {
        std::string_view field;  // "player004001"; also the name of the character's template
        std::int32_t id;
        Template CharacterFields::*member;
    };

    // The 28 rows in field declaration order: the shop characters, then slots 1 to 10.
    static const std::array<Kind, kCharacterKinds>& Kinds();
    // The ids in the order the choice tests them: 109 down to 100, 13, 12002, 12001, 11002,
    // 11001, 10 down to 5, 4004 down to 4001, 3, 2. Every other id gives `player001`.
    static const std::array<const Kind*, kCharacterKinds - 1>& TestOrder();
    // The row of a field name; null when there is none.
    static const Kind* KindNamed(std::string_view field);
    // The body field of editor slot 1 to 10.
    static Template CharacterFields::*SlotBody(int slot);

    // The 28 character template fields in declaration order: the shop characters, then the
    // bodies of slots 1 to 10.
    Template player001, player002, player003, player004001, player004002, player004003, player004004;
    Template player005, player006, player007, player008, player009, player010;
    Template player011001, player011002, player012001, player012002, player013;
    Template player100, player101, player102, player103, player104, player105, player106, player107, player108,
        player109;

    // Sets every field to the template of the same name; returns the names it did not find.
    std::vector<std::string> BindCharacterTemplates(const engine::AssetRegistry& assets);

protected:
    // The template for the character ids that `readId` yields, asked afresh before each test.
    template <class ReadId>
    engine::GameObject* ChooseTemplate(ReadId&& readId) const {
        for (const Kind* k : TestOrder())
            if (readId() == k->id) return (this->*(k->member)).get();
        return player001.get();
    }
};
