/*
 * Runs the character shop on three parallel sequences, the catalogue entries, the handler rows and
 * the widget rows, so one index names the same character in each. Opening the shop wires the
 * buttons once, then shows the character stored in `keys::PlayerSelect`. `localSelectedPlayer` is
 * merely the character on view; selecting or buying is what changes the stored one. A change of
 * view first hides the buttons of the character being left, then shows the new one's holder and
 * the one button that fits its state: selected, select or buy.
 */
#include "menus/CharacterShop.h"

#include <functional>
#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "controller/SceneNames.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "menus/MenuController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tween.h"

using namespace ui_write;
using engine::Settings;
using Catalogue = CharacterShopCatalogue;

namespace {

using Handler = std::function<void(CharacterShop&)>;

// The handlers of one catalogue row; the buy handler is none for characters not sold. A family
// is sold whole from its first member's buy handler (`Player004BuyButton_isClicked`).
struct ShopHandlers {
    std::string viewName, selectName, buyName;
    // `buy` stays empty for an entry without a price, and `generatedMethods()` tests for that to
    // skip the row.
    Handler view, select, buy;
};

// Each handler captures the id by value and takes the shop as an argument, so one set of rows
// serves whichever shop object is live.
ShopHandlers handlersOf(const Catalogue::Entry& e) {
    const std::string code(e.code);
    ShopHandlers h;
    h.viewName = "Player" + code + "ButtonInScrollView_isClicked";
    h.selectName = "Player" + code + "SelectButton_isClicked";
    h.view = [id = e.id](CharacterShop& shop) { shop.ViewShopCharacter(id); };
    h.select = [id = e.id](CharacterShop& shop) { shop.SelectShopCharacter(id); };
    if (e.price > 0) {
        const bool family = e.family != 0;
        // Every member of a family gets the same id and name: code "004003" of family 4 gives 4 *
        // 1000 + 1 = 4001 and "Player004BuyButton_isClicked".
        const int buyId = family ? e.family * 1000 + 1 : e.id;
        h.buyName = "Player" + (family ? code.substr(0, 3) : code) + "BuyButton_isClicked";
        h.buy = [buyId](CharacterShop& shop) { shop.BuyShopCharacter(buyId); };
    }
    return h;
}

// Built once, in catalogue order. `PlayerShopButtonsConnectAndAddListener` indexes it with the
// catalogue's index, so rows must not be skipped or sorted here.
const std::vector<ShopHandlers>& shopHandlers() {
    static const std::vector<ShopHandlers> all = [] {
        std::vector<ShopHandlers> rows;
        for (const Catalogue::Entry& e : Catalogue::entries()) rows.push_back(handlersOf(e));
        return rows;
    }();
    return all;
}

// The button control on the field's own object, with `handler` added to its clicks.
void bindClick(CharacterShop& shop, CharacterShop::ButtonRef& field, Handler handler, std::string_view name) {
    engine::Button* b = field.get();
    if (b) b = b->gameObject().getComponent<engine::Button>();
    // The field is rewritten with the button that was found, or emptied when there is none, so
    // later show and hide calls act on the same control that has the listener.
    field = CharacterShop::ButtonRef(b);
    if (!b) {
        engine::Log::error("shops: the scene has no button '" + std::string(name) + "'");
        return;
    }
    // The listener holds a reference and looks the shop up at each click, so a click that finds no
    // shop does nothing.
    const engine::Ref<CharacterShop> self(&shop);
    b->onClick().addListener([self, handler = std::move(handler)] {
        if (CharacterShop* s = self.get()) handler(*s);
    });
}

void hide(const CharacterShop::ButtonRef& b) { show(b, false); }

}  // namespace

// ---- scene wiring --------------------------------------------------------------------------

const engine::MethodTable<CharacterShop>& CharacterShop::methods() {
    static const engine::MethodTable<CharacterShop> t{
        {"PlayerShopButton_isClicked", &CharacterShop::PlayerShopButton_isClicked},
        {"BackFromPlayerShopButton_isClicked", &CharacterShop::BackFromPlayerShopButton_isClicked},
    };
    return t;
}

const engine::GeneratedMethods<CharacterShop>& CharacterShop::generatedMethods() {
    static const engine::GeneratedMethods<CharacterShop> t = [] {
        engine::GeneratedMethods<CharacterShop> rows;
        for (const ShopHandlers& h : shopHandlers()) {
            rows.push_back({h.viewName, h.view});
            rows.push_back({h.selectName, h.select});
        }
        // One row per sold family or character: the 004 variants share theirs.
        for (const ShopHandlers& h : shopHandlers()) {
            if (!h.buy) continue;
            bool seen = false;
            // Members of a family carry equal buy names and equal buy ids, so keeping the first
            // row and dropping the rest loses nothing.
            for (const auto& row : rows) seen = seen || row.name == h.buyName;
            if (!seen) rows.push_back({h.buyName, h.buy});
        }
        return rows;
    }();
    return t;
}

// Has to run before the buttons are wired, because `bindClick` starts from the fields filled here.
// The optional widgets are looked up just for entries that have them; otherwise `missing()` would
// report names the scene is not meant to contain.
std::vector<std::string> CharacterShop::BindShopSceneFields(engine::World& world) {
    SceneNames names(world);
    auto object = [&](Object& f, const std::string& name) { names.object(f, name); };
    auto control = [&]<class T>(engine::Ref<T>& f, const std::string& name) { names.control(f, name); };

    object(playerShopHolder, "playerShopHolder");
    control(playerShopScrollbar, "playerShopScrollbar");
    control(backFromPlayerShopButton, "backFromPlayerShopButton");
    for (int i = 0; i < Catalogue::kCount; ++i) {
        const Catalogue::Entry& e = Catalogue::entries()[static_cast<size_t>(i)];
        PlayerShopWidgets& w = playerShopWidgets[static_cast<size_t>(i)];
        object(w.bigHolder, Catalogue::widgetName(e, "BigHolder"));
        control(w.buttonInScrollView, Catalogue::widgetName(e, "ButtonInScrollView"));
        if (e.secondViewButton) control(w.buttonFromScrollView, Catalogue::widgetName(e, "ButtonFromScrollView"));
        control(w.selectButton, Catalogue::widgetName(e, "SelectButton"));
        control(w.selectedButton, Catalogue::widgetName(e, "SelectedButton"));
        if (e.price > 0) control(w.buyButton, Catalogue::widgetName(e, "BuyButton"));
        if (e.family != 0) object(w.familyModel, Catalogue::widgetName(e, "Big"));
    }
    object(player011NameTag01, "player011NameTag01");
    object(player011NameTag02, "player011NameTag02");
    return names.missing();
}

void CharacterShop::BindShopButtons() {
    bindClick(*this, backFromPlayerShopButton, &CharacterShop::BackFromPlayerShopButton_isClicked,
              "backFromPlayerShopButton");
}

// ---- character shop screen -----------------------------------------------------------------

void CharacterShop::PlayerShopButton_isClicked() {
    if (GameManager* gm = MenuController("PlayerShopButton_isClicked")) show(gm->moreShopsHolder, false);
    show(playerShopHolder, true);
    // Wired once per scene load: a second opening must not add the handlers again.
    if (!playerShopButtonsConnectedAndAdded) {
        playerShopButtonsConnectedAndAdded = true;
        PlayerShopButtonsConnectAndAddListener();
    }
    // The view left from the last visit may differ from the stored choice, so its buttons are
    // hidden before the stored character replaces it. At the first opening the value is 0, which
    // falls back to character 1.
    previousLocalSelectedPlayer = localSelectedPlayer;
    DeactivatePreviousLocalSelectedPlayer();
    localSelectedPlayer = keys::PlayerSelect.get();
    CheckLocalSelectedPlayer();
    CheckScrollbarValuePlayer();
}

// `localSelectedPlayer` is kept on leaving; the next opening needs it to know whose buttons to
// hide.
void CharacterShop::BackFromPlayerShopButton_isClicked() {
    if (GameManager* gm = MenuController("BackFromPlayerShopButton_isClicked")) show(gm->moreShopsHolder, true);
    show(playerShopHolder, false);
}

void CharacterShop::PlayerShopButtonsConnectAndAddListener() {
    for (int i = 0; i < Catalogue::kCount; ++i) {
        const Catalogue::Entry& e = Catalogue::entries()[static_cast<size_t>(i)];
        PlayerShopWidgets& w = playerShopWidgets[static_cast<size_t>(i)];
        // The same view handler goes on the list button and, where the entry has one, on the
        // second view button.
        const ShopHandlers& h = shopHandlers()[static_cast<size_t>(i)];
        if (e.secondViewButton)
            bindClick(*this, w.buttonFromScrollView, h.view, Catalogue::widgetName(e, "ButtonFromScrollView"));
        bindClick(*this, w.buttonInScrollView, h.view, Catalogue::widgetName(e, "ButtonInScrollView"));
    }
    for (int i = 0; i < Catalogue::kCount; ++i) {
        const Catalogue::Entry& e = Catalogue::entries()[static_cast<size_t>(i)];
        bindClick(*this, playerShopWidgets[static_cast<size_t>(i)].selectButton,
                  shopHandlers()[static_cast<size_t>(i)].select, Catalogue::widgetName(e, "SelectButton"));
    }
    for (int i = 0; i < Catalogue::kCount; ++i) {
        const Catalogue::Entry& e = Catalogue::entries()[static_cast<size_t>(i)];
        // This is the same condition under which `handlersOf` fills `buy`, so an empty function is
        // never attached to a button.
        if (e.price > 0)
            bindClick(*this, playerShopWidgets[static_cast<size_t>(i)].buyButton,
                      shopHandlers()[static_cast<size_t>(i)].buy, Catalogue::widgetName(e, "BuyButton"));
    }
}

// Shows the viewed character's holder and hides all the others, but shows just one of its buttons
// and hides none. Callers therefore hide the outdated button first, or a buy and a select button
// could stand together.
void CharacterShop::CheckLocalSelectedPlayer() {
    const int shown = Catalogue::shownIndexOf(localSelectedPlayer);
    for (int i = 0; i < Catalogue::kCount; ++i) show(playerShopWidgets[static_cast<size_t>(i)].bigHolder, i == shown);
    const Catalogue::Entry& c = Catalogue::entries()[static_cast<size_t>(shown)];
    const PlayerShopWidgets& w = playerShopWidgets[static_cast<size_t>(shown)];
    // An owned character gets the selected button if it is the stored choice, else the select
    // button. The comparison uses `c.id`, not `localSelectedPlayer`, so a value outside the shop
    // is judged as the character actually displayed.
    if (Catalogue::owned(c))
        show(keys::PlayerSelect.get() == c.id ? w.selectedButton : w.selectButton, true);
    else
        show(w.buyButton, true);
    if (c.family == 0) return;
    // Just the viewed family's models are switched: viewing 4002 shows its model and hides those
    // of the other family 4 members.
    for (int i = 0; i < Catalogue::kCount; ++i)
        if (Catalogue::entries()[static_cast<size_t>(i)].family == c.family)
            show(playerShopWidgets[static_cast<size_t>(i)].familyModel, i == shown);
    // The two name tags belong to 11001 and 11002; viewing another member of family 11 hides both.
    if (c.family == 11) {
        show(player011NameTag01, c.id == 11001);
        show(player011NameTag02, c.id == 11002);
    }
}

void CharacterShop::DeactivatePreviousLocalSelectedPlayer() {
    // Character 1 stands for every value outside the shop, as in the display rule.
    const PlayerShopWidgets& w =
        playerShopWidgets[static_cast<size_t>(Catalogue::shownIndexOf(previousLocalSelectedPlayer))];
    // All three are hidden without asking which was showing, since a purchase or a new choice may
    // have changed the state since then.
    hide(w.buyButton);
    hide(w.selectButton);
    hide(w.selectedButton);
}

void CharacterShop::CheckScrollbarValuePlayer() {
    // An id that is not in the catalogue sets the bar to 0 here instead of using character 1's
    // position.
    const int i = Catalogue::indexOf(localSelectedPlayer);
    const float value = i < 0 ? 0.0f : Catalogue::entries()[static_cast<size_t>(i)].scroll;
    if (engine::Scrollbar* bar = playerShopScrollbar.get()) bar->setValue(value);
}

// ---- character catalogue, selection and purchases ------------------------------------------

void CharacterShop::ViewShopCharacter(int characterId) {
    previousLocalSelectedPlayer = localSelectedPlayer;
    DeactivatePreviousLocalSelectedPlayer();
    localSelectedPlayer = characterId;
    CheckLocalSelectedPlayer();
}

// Relies on being reached from the select button, which is shown just for owned characters. The
// formerly chosen character's buttons need no update, as they are worked out again when it is next
// viewed.
void CharacterShop::SelectShopCharacter(int characterId) {
    const int i = Catalogue::indexOf(characterId);
    if (i < 0) return;
    keys::PlayerSelect.set(characterId);
    const PlayerShopWidgets& w = playerShopWidgets[static_cast<size_t>(i)];
    hide(w.selectButton);
    show(w.selectedButton, true);
}

// Two entries are in play: `c` sets the price and becomes the stored choice, while `clickedEntry`
// is the one on screen. With 4003 on view the handler passes 4001, so `i` is 4001's index and
// `clicked` is 4003's.
void CharacterShop::BuyShopCharacter(int characterId) {
    const int i = Catalogue::indexOf(characterId);
    if (i < 0) return;
    const Catalogue::Entry& c = Catalogue::entries()[static_cast<size_t>(i)];
    if (c.price <= 0) return;
    // Family 004 is sold from the view of any of its four variants; the viewed variant's buy
    // button is the one that was clicked, so it is the one that shakes and is refreshed.
    int clicked = i;
    if (c.family != 0) {
        const int viewed = Catalogue::indexOf(localSelectedPlayer);
        if (viewed >= 0 && Catalogue::entries()[static_cast<size_t>(viewed)].family == c.family) clicked = viewed;
    }
    const Catalogue::Entry& clickedEntry = Catalogue::entries()[static_cast<size_t>(clicked)];
    const PlayerShopWidgets& w = playerShopWidgets[static_cast<size_t>(clicked)];
    // A character already owned is never paid for again.
    if (Catalogue::owned(clickedEntry)) {
        hide(w.buyButton);
        return;
    }
    const int coins = keys::Coins.get();
    // Having exactly the price is enough and leaves 0 coins. With too few, the button shakes and
    // nothing is stored.
    if (coins < c.price) {
        if (engine::Button* b = w.buyButton.get())
            engine::Tween::shakePosition(b->gameObject(), 1, 5, 15, 130, false, false);
        return;
    }
    engine::Settings& store = Settings::store();
    // The unlocks, the new balance and the new choice are written as one batch, so coins are not
    // taken without the character being unlocked.
    store.beginBatch();
    // The test for a family other than 0 matters: characters outside a family all have 0, and
    // without it buying one would unlock every one of them.
    for (const Catalogue::Entry& e : Catalogue::entries())
        if (e.id == c.id || (c.family != 0 && e.family == c.family)) store.setInt(e.unlockKey, 1);
    store.setInt(keys::Coins.name, coins - c.price);
    store.setInt(keys::PlayerSelect.name, c.id);
    store.endBatch();
    // The purchase is already stored at this point; without a controller just the coin text stays
    // as it was.
    if (GameManager* gm = MenuController("BuyShopCharacter")) setNumber(gm->coinText, coins - c.price);
    hide(w.buyButton);
    // When the bought entry is itself on view, it is now the stored choice, so its selected button
    // is right.
    if (clicked == i)
        show(w.selectedButton, true);
    else
        CheckLocalSelectedPlayer();  // the viewed variant is owned now, the stored choice is 4001
}
