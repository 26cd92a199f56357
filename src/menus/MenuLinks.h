#pragma once
// The web pages the menus link to. Each address is a stored setting under its key; while the
// key holds nothing, a built-in placeholder address stands in.
#include <string>
#include <string_view>

class MenuLinks {
public:
    enum class Link { AdTerms, EnginePrivacy, MakerWebsite, OtherGame };

    static std::string_view key(Link link);
    static std::string_view placeholder(Link link);
    // The stored address, or the placeholder while none is stored.
    static std::string address(Link link);
    // Opens the address in the browser, without a shell; only http(s) addresses are opened. The
    // outcome is logged, not reported: the menus go on either way.
    static void open(Link link);
};
