#pragma once
// The 18 characters of the character shop in the order of its scroll list: their ids, the code
// that names their widgets and handlers, what owning them takes and where the list scrolls to.
#include <array>
#include <string>
#include <string_view>

class CharacterShopCatalogue {
public:
    struct Entry {
        int id;
        std::string_view code;       // "002", "004001"
        std::string_view unlockKey;  // empty: owned from the start
        int price;                   // 0: not sold; family 004 costs its price once for all four
        int family;                  // 4, 11 or 12 for family members, else 0
        float scroll;                // the scroll bar's value when the shop opens on it
        bool secondViewButton;       // 4001, 11001 and 12001 have two view buttons
    };
    static constexpr int kCount = 18;

    static const std::array<Entry, kCount>& entries();
    // The entry's index, or -1 for an id outside the shop (0, editor-slot ids, anything else).
    static int indexOf(int characterId);
    // The index of the character a value is shown as: itself, or character 1.
    static int shownIndexOf(int characterId);
    // Owned from the start, or its unlock key reads exactly 1.
    static bool owned(const Entry& e);
    // A widget's scene name: "player" + code + suffix ("player002BuyButton"). Character 4001's
    // display holder is the one exception: "player004001Holder".
    static std::string widgetName(const Entry& e, std::string_view suffix);
};
