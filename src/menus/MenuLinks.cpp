/*
 * Resolves the menus' web links: a Link value picks a row of a fixed table, the row's key is
 * looked up in the settings, and the stored or built-in address goes to the browser.
 */
#include "menus/MenuLinks.h"

#include "platform/core/Log.h"
#include "platform/services/WebLinks.h"
#include "platform/storage/Settings.h"

namespace {

struct LinkSetting {
    std::string_view key;
    std::string_view placeholder;
};

// The enum value is the row index, so the rows must stay in the order of MenuLinks::Link. A link
// added to only one of them would shift the others or read past the end.
constexpr LinkSetting kLinks[] = {
    {"LinkAdTerms", "https://ads.example.org/terms"},
    {"LinkEnginePrivacy", "https://engine.example.org/privacy"},
    {"LinkMakerWebsite", "https://cubiloom.example.org/"},
    {"LinkOtherGame", "https://store.example.org/apps/cubiloom-two"},
};

const LinkSetting& setting(MenuLinks::Link link) { return kLinks[static_cast<size_t>(link)]; }

}  // namespace

std::string_view MenuLinks::key(Link link) { return setting(link).key; }
std::string_view MenuLinks::placeholder(Link link) { return setting(link).placeholder; }

std::string MenuLinks::address(Link link) {
    const engine::Settings& store = engine::Settings::store();
    if (store.hasKey(key(link))) return store.getString(key(link));
    return std::string(placeholder(link));
}

void MenuLinks::open(Link link) {
    // WebLinks refuses anything but a plain http(s) address and logs why.
    if (!engine::WebLinks::open(address(link)))
        engine::Log::warning("link '" + std::string(key(link)) + "' was not opened");
}
