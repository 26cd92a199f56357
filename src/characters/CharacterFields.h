#pragma once
// The 28 character template fields of every board builder: the 18 shop characters and the
// bodies of the ten editor slots, with the character id that selects each, and the choice of a
// template by the stored character id.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class AssetRegistry;
}

// The fields in declaration order: X(field, character id).
#define CUBILOOM_CHARACTER_KINDS(X) \
    X(player001, 1)                 \
    X(player002, 2)                 \
    X(player003, 3)                 \
    X(player004001, 4001)           \
    X(player004002, 4002)           \
    X(player004003, 4003)           \
    X(player004004, 4004)           \
    X(player005, 5)                 \
    X(player006, 6)                 \
    X(player007, 7)                 \
    X(player008, 8)                 \
    X(player009, 9)                 \
    X(player010, 10)                \
    X(player011001, 11001)          \
    X(player011002, 11002)          \
    X(player012001, 12001)          \
    X(player012002, 12002)          \
    X(player013, 13)                \
    X(player100, 100)               \
    X(player101, 101)               \
    X(player102, 102)               \
    X(player103, 103)               \
    X(player104, 104)               \
    X(player105, 105)               \
    X(player106, 106)               \
    X(player107, 107)               \
    X(player108, 108)               \
    X(player109, 109)

class CharacterFields {
public:
    using Template = engine::Ref<engine::GameObject>;

    static constexpr int kCharacterKinds = 28;
    static constexpr int kShopCharacters = 18;
    static constexpr int kEditorSlots = 10;
    // Slot k (1 to 10) has the character id 99 + k.
    static constexpr std::int32_t kFirstSlotCharacterId = 100;
    static constexpr std::string_view kCharacterIdKey = "PlayerSelect";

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

#define CUBILOOM_CHARACTER_FIELD(field, id) Template field;
    CUBILOOM_CHARACTER_KINDS(CUBILOOM_CHARACTER_FIELD)
#undef CUBILOOM_CHARACTER_FIELD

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
