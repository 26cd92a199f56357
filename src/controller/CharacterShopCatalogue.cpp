/*
 * Keeps the shop's characters in one constant table and answers questions about ids, ownership and
 * widget names from it. A row's position is the index callers get back, while ownership is read
 * from the stored settings at each call, so a purchase shows up without refreshing anything here.
 */
#include "controller/CharacterShopCatalogue.h"

#include "platform/storage/Settings.h"

const std::array<CharacterShopCatalogue::Entry, CharacterShopCatalogue::kCount>& CharacterShopCatalogue::entries() {
    // Row order fixes the indexes: 4001 to 4004 sit at 3 to 6 and 13 at 17. With fewer rows than
    // kCount the array would still compile, padded with entries of id 0 that indexOf(0) would then
    // find.
    static const std::array<Entry, kCount> all = {{
        {1, "001", "", 0, 0, 0.0f, false},
        {2, "002", "Player002Unlocked", 30, 0, 0.0f, false},
        {3, "003", "Player003Unlocked", 70, 0, 0.0f, false},
        {4001, "004001", "Player004001Unlocked", 150, 4, 0.12f, true},
        {4002, "004002", "Player004002Unlocked", 150, 4, 0.12f, false},
        {4003, "004003", "Player004003Unlocked", 150, 4, 0.12f, false},
        {4004, "004004", "Player004004Unlocked", 150, 4, 0.12f, false},
        {5, "005", "Player005Unlocked", 220, 0, 0.22f, false},
        {6, "006", "Player006Unlocked", 290, 0, 0.385f, false},
        {7, "007", "Player007Unlocked", 350, 0, 0.475f, false},
        {8, "008", "Player008Unlocked", 370, 0, 0.595f, false},
        {9, "009", "Player009Unlocked", 400, 0, 0.707f, false},
        {10, "010", "Player010Unlocked", 400, 0, 0.834f, false},
        {11001, "011001", "", 0, 11, 0.972f, true},
        {11002, "011002", "", 0, 11, 0.972f, false},
        {12001, "012001", "", 0, 12, 1.0f, true},
        {12002, "012002", "", 0, 12, 1.0f, false},
        {13, "013", "", 0, 0, 1.0f, false},
    }};
    return all;
}

int CharacterShopCatalogue::indexOf(int characterId) {
    const auto& all = entries();
    for (int i = 0; i < kCount; ++i)
        if (all[static_cast<size_t>(i)].id == characterId) return i;
    return -1;
}

int CharacterShopCatalogue::shownIndexOf(int characterId) {
    const int i = indexOf(characterId);
    // Id 4002 gives 4; id 0 is not in the table and gives 0, the row of character 1, so the result
    // can index entries() directly.
    return i < 0 ? 0 : i;
}

bool CharacterShopCatalogue::owned(const Entry& e) {
    return e.unlockKey.empty() || engine::Settings::GetInt(e.unlockKey) == 1;
}

std::string CharacterShopCatalogue::widgetName(const Entry& e, std::string_view suffix) {
    // The general rule would give "player004001BigHolder" here; 4002 to 4004 do follow it.
    if (e.id == 4001 && suffix == "BigHolder") return "player004001Holder";
    return "player" + std::string(e.code) + std::string(suffix);
}
