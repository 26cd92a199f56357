// The character shop (viewing, choosing and buying the 18 shop characters) and the upgrades shop
// (the eight power-up ladders). Both open from the more-shops screen and return to it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "controller/UiWrite.h"
#include "menus/CharacterShopCatalogue.h"
#include "menus/UpgradesShopLadders.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tween.h"

using namespace ui_write;
using engine::Settings;
using Catalogue = CharacterShopCatalogue;
using Ladders = UpgradesShopLadders;

namespace {

// The handlers of one catalogue row; the buy handler is none for characters not sold.
struct ShopHandlers {
    // Handlers take no argument, so each character needs its own methods; these pointers let one
    // loop bind them by index.
    void (GameManager::*view)();
    void (GameManager::*select)();
    void (GameManager::*buy)();
};

// The code is pasted into the method names as text, so its leading zeros survive: 004001 gives
// Player004001SelectButton_isClicked.
#define SHOP_ROW(code, buy) {&GameManager::Player##code##ButtonInScrollView_isClicked, \
                             &GameManager::Player##code##SelectButton_isClicked, buy}

// Rows are matched to Catalogue::entries() by position alone, so both must keep the same order. A
// row too many fails to compile, but a row too few leaves null handlers at the end.
const std::array<ShopHandlers, Catalogue::kCount> kShopHandlers = {{
    SHOP_ROW(001, nullptr),
    SHOP_ROW(002, &GameManager::Player002BuyButton_isClicked),
    SHOP_ROW(003, &GameManager::Player003BuyButton_isClicked),
    SHOP_ROW(004001, &GameManager::Player004BuyButton_isClicked),
    SHOP_ROW(004002, &GameManager::Player004BuyButton_isClicked),
    SHOP_ROW(004003, &GameManager::Player004BuyButton_isClicked),
    SHOP_ROW(004004, &GameManager::Player004BuyButton_isClicked),
    SHOP_ROW(005, &GameManager::Player005BuyButton_isClicked),
    SHOP_ROW(006, &GameManager::Player006BuyButton_isClicked),
    SHOP_ROW(007, &GameManager::Player007BuyButton_isClicked),
    SHOP_ROW(008, &GameManager::Player008BuyButton_isClicked),
    SHOP_ROW(009, &GameManager::Player009BuyButton_isClicked),
    SHOP_ROW(010, &GameManager::Player010BuyButton_isClicked),
    SHOP_ROW(011001, nullptr),
    SHOP_ROW(011002, nullptr),
    SHOP_ROW(012001, nullptr),
    SHOP_ROW(012002, nullptr),
    SHOP_ROW(013, nullptr),
}};

#undef SHOP_ROW

// The widgets of one upgrade ladder, in the order of UpgradesShopLadders.
struct UpgradeRow {
    // Pointers to members let the loops below treat the ladders alike, resolving the widgets on
    // the current GameManager.
    GameManager::ButtonRef GameManager::*buyButton;
    GameManager::ImageRef GameManager::*slider;
    GameManager::TextRef GameManager::*priceText;
    GameManager::TextRef GameManager::*infoText;
    void (GameManager::*handler)();
};

// The name is passed in two spellings because the preprocessor cannot change the case of a letter:
// fields start with a small letter, handlers with a capital.
#define UPGRADE_ROW(w, W) {&GameManager::w##BuyUpgradeButton, &GameManager::w##UpgradeSlider, \
                           &GameManager::w##BuyButtonText, &GameManager::w##InfoText, \
                           &GameManager::W##BuyUpgradeButton_isClicked}

// The position of a row is also the ladder number passed to BuyUpgrade by the click handlers.
const std::array<UpgradeRow, Ladders::kCount> kUpgradeRows = {{
    UPGRADE_ROW(paintbrush, Paintbrush),
    UPGRADE_ROW(magnet, Magnet),
    UPGRADE_ROW(patternMultiplier, PatternMultiplier),
    UPGRADE_ROW(snakeMultiplier, SnakeMultiplier),
    UPGRADE_ROW(colorBomb, ColorBomb),
    UPGRADE_ROW(negativBomb, NegativBomb),
    UPGRADE_ROW(clock, Clock),
    UPGRADE_ROW(scorePointer, ScorePointer),
}};

// Scene object names are built from these, for example "magnet" + "BuyUpgradeButton". They must
// keep the scene's spelling and the order of kUpgradeRows.
const char* const kUpgradeNames[Ladders::kCount] = {"paintbrush", "magnet", "patternMultiplier", "snakeMultiplier",
                                                    "colorBomb",  "negativBomb", "clock", "scorePointer"};

#undef UPGRADE_ROW

// Walks the tree depth first, each parent before its children. The map holds plain pointers and is
// meant for use while the scene objects exist.
void collectByName(engine::GameObject& g, std::map<std::string, engine::GameObject*, std::less<>>& out) {
    out.emplace(g.name(), &g);  // the first of a name wins
    for (int i = 0; i < g.childCount(); ++i) collectByName(g.child(i), out);
}

// The button control on the field's own object, with `handler` added to its clicks.
void bindClick(GameManager& gm, GameManager::ButtonRef& field, void (GameManager::*handler)(), std::string_view name) {
    engine::Button* b = field.get();
    if (b) b = b->gameObject().getComponent<engine::Button>();
    // The field is written back even when no button was found, so it is then empty rather than
    // stale.
    field = GameManager::ButtonRef(b);
    if (!b) {
        engine::Log::error("shops: the scene has no button '" + std::string(name) + "'");
        return;
    }
    const engine::Ref<GameManager> self(&gm);
    // The listener keeps a reference and tests it at the click, so a button that outlives the
    // manager does nothing.
    b->onClick().addListener([self, handler] {
        if (GameManager* g = self.get()) (g->*handler)();
    });
}

void hide(const GameManager::ButtonRef& b) { show(b, false); }

}  // namespace

// ---- scene wiring --------------------------------------------------------------------------

std::vector<std::string> GameManager::BindShopSceneFields(engine::World& world) {
    // Built once for the whole binding pass, so the many lookups below do not walk the scene
    // again.
    std::map<std::string, engine::GameObject*, std::less<>> byName;
    for (const auto& root : world.roots()) collectByName(*root, byName);
    // Collects names with no object as well as objects that lack the wanted component.
    std::vector<std::string> missing;
    auto find = [&](const std::string& name) -> engine::GameObject* {
        auto it = byName.find(name);
        if (it == byName.end()) {
            missing.push_back(name);
            return nullptr;
        }
        return it->second;
    };
    auto object = [&](Object& f, const std::string& name) { f = Object(find(name)); };
    // The component type is deduced from the field, so the same helper serves buttons, images,
    // texts and the scrollbar.
    auto control = [&]<class T>(engine::Ref<T>& f, const std::string& name) {
        engine::GameObject* g = find(name);
        f = engine::Ref<T>(g ? g->getComponent<T>() : nullptr);
        // Testing g keeps a name from being listed twice, since find has already recorded an
        // absent object.
        if (g && !f) missing.push_back(name);
    };

    object(playerShopHolder, "playerShopHolder");
    control(playerShopScrollbar, "playerShopScrollbar");
    control(backFromPlayerShopButton, "backFromPlayerShopButton");
    for (int i = 0; i < Catalogue::kCount; ++i) {
        const Catalogue::Entry& e = Catalogue::entries()[static_cast<size_t>(i)];
        PlayerShopWidgets& w = playerShopWidgets[static_cast<size_t>(i)];
        object(w.bigHolder, Catalogue::widgetName(e, "BigHolder"));
        control(w.buttonInScrollView, Catalogue::widgetName(e, "ButtonInScrollView"));
        // Widgets that a character does not have are not looked up, otherwise they would be
        // reported as missing. The same holds for the buy button of an unsold character and the
        // model of one without a family.
        if (e.secondViewButton) control(w.buttonFromScrollView, Catalogue::widgetName(e, "ButtonFromScrollView"));
        control(w.selectButton, Catalogue::widgetName(e, "SelectButton"));
        control(w.selectedButton, Catalogue::widgetName(e, "SelectedButton"));
        if (e.price > 0) control(w.buyButton, Catalogue::widgetName(e, "BuyButton"));
        if (e.family != 0) object(w.familyModel, Catalogue::widgetName(e, "Big"));
    }
    object(player011NameTag01, "player011NameTag01");
    object(player011NameTag02, "player011NameTag02");

    object(upgradesHolder, "upgradesHolder");
    control(backFromUpgradesButton, "backFromUpgradesButton");
    for (int i = 0; i < Ladders::kCount; ++i) {
        const UpgradeRow& r = kUpgradeRows[static_cast<size_t>(i)];
        const std::string n = kUpgradeNames[i];
        control(this->*r.buyButton, n + "BuyUpgradeButton");
        control(this->*r.slider, n + "UpgradeSlider");
        control(this->*r.priceText, n + "BuyButtonText");
        control(this->*r.infoText, n + "InfoText");
    }
    // An empty list means that every expected widget was found.
    return missing;
}

// Binds the buttons that open and close the two shops and the upgrade buttons. The character
// buttons wait until the character shop is first opened. The opening buttons are not filled by
// BindShopSceneFields, so their fields must be set beforehand.
void GameManager::BindShopButtons() {
    // A button whose row in the controller's binding table has a handler is bound there.
    auto bindUnlessInTable = [this](ButtonRef& field, void (GameManager::*handler)(), const std::string& name) {
        // Binding a button in both places would run its handler twice per click, and an upgrade
        // could then be paid for twice. A table row without a handler does not count, and the
        // button is bound here.
        for (const ButtonBinding& row : buttonBindings())
            if (row.field == name && row.handler) return;
        bindClick(*this, field, handler, name);
    };
    bindUnlessInTable(playerShopButton, &GameManager::PlayerShopButton_isClicked, "playerShopButton");
    bindUnlessInTable(backFromPlayerShopButton, &GameManager::BackFromPlayerShopButton_isClicked,
                      "backFromPlayerShopButton");
    bindUnlessInTable(upgradesButton, &GameManager::UpgradesButton_isClicked, "upgradesButton");
    bindUnlessInTable(backFromUpgradesButton, &GameManager::BackFromUpgradesButton_isClicked, "backFromUpgradesButton");
    for (int i = 0; i < Ladders::kCount; ++i) {
        const UpgradeRow& r = kUpgradeRows[static_cast<size_t>(i)];
        bindUnlessInTable(this->*r.buyButton, r.handler, std::string(kUpgradeNames[i]) + "BuyUpgradeButton");
    }
}

// ---- character shop screen -----------------------------------------------------------------

void GameManager::PlayerShopButton_isClicked() {
    show(moreShopsHolder, false);
    show(playerShopHolder, true);
    // Wired once per scene load: a second opening must not add the handlers again.
    if (!playerShopButtonsConnectedAndAdded) {
        playerShopButtonsConnectedAndAdded = true;
        PlayerShopButtonsConnectAndAddListener();
    }
    // The character viewed last must be remembered before localSelectedPlayer is overwritten,
    // because its buttons are the ones to hide.
    previousLocalSelectedPlayer = localSelectedPlayer;
    DeactivatePreviousLocalSelectedPlayer();
    // The shop opens on the stored choice, not on the character that was being viewed when it was
    // closed.
    localSelectedPlayer = Settings::GetInt("PlayerSelect");
    CheckLocalSelectedPlayer();
    CheckScrollbarValuePlayer();
}

void GameManager::BackFromPlayerShopButton_isClicked() {
    show(moreShopsHolder, true);
    show(playerShopHolder, false);
}

void GameManager::PlayerShopButtonsConnectAndAddListener() {
    // The view and select loops cover the whole catalogue, while the buy loop covers characters
    // with a price.
    for (int i = 0; i < Catalogue::kCount; ++i) {
        const Catalogue::Entry& e = Catalogue::entries()[static_cast<size_t>(i)];
        PlayerShopWidgets& w = playerShopWidgets[static_cast<size_t>(i)];
        const ShopHandlers& h = kShopHandlers[static_cast<size_t>(i)];
        // Both view buttons of a character lead to the same handler.
        if (e.secondViewButton) bindClick(*this, w.buttonFromScrollView, h.view, Catalogue::widgetName(e, "ButtonFromScrollView"));
        bindClick(*this, w.buttonInScrollView, h.view, Catalogue::widgetName(e, "ButtonInScrollView"));
    }
    for (int i = 0; i < Catalogue::kCount; ++i) {
        const Catalogue::Entry& e = Catalogue::entries()[static_cast<size_t>(i)];
        bindClick(*this, playerShopWidgets[static_cast<size_t>(i)].selectButton, kShopHandlers[static_cast<size_t>(i)].select,
             Catalogue::widgetName(e, "SelectButton"));
    }
    for (int i = 0; i < Catalogue::kCount; ++i) {
        const Catalogue::Entry& e = Catalogue::entries()[static_cast<size_t>(i)];
        // The same condition decides whether BindShopSceneFields looks up a buy button; without
        // it, bindClick would log an error for each unsold character.
        if (e.price > 0)
            bindClick(*this, playerShopWidgets[static_cast<size_t>(i)].buyButton, kShopHandlers[static_cast<size_t>(i)].buy,
                 Catalogue::widgetName(e, "BuyButton"));
    }
}

// Draws the viewed character: its big holder, one button and, within a family, its model. It turns
// a button on but hides none, so DeactivatePreviousLocalSelectedPlayer has to run first when the
// view changes.
void GameManager::CheckLocalSelectedPlayer() {
    const int shown = Catalogue::shownIndexOf(localSelectedPlayer);
    // Visiting every row leaves exactly one big holder on, whichever was shown before.
    for (int i = 0; i < Catalogue::kCount; ++i) show(playerShopWidgets[static_cast<size_t>(i)].bigHolder, i == shown);
    const Catalogue::Entry& c = Catalogue::entries()[static_cast<size_t>(shown)];
    const PlayerShopWidgets& w = playerShopWidgets[static_cast<size_t>(shown)];
    // An owned character gets the selected button if it is the stored choice, otherwise the select
    // button.
    if (Catalogue::owned(c))
        show(Settings::GetInt("PlayerSelect") == c.id ? w.selectedButton : w.selectButton, true);
    else
        show(w.buyButton, true);
    // Family 0 means that the character stands alone and has no model to switch.
    if (c.family == 0) return;
    for (int i = 0; i < Catalogue::kCount; ++i)
        if (Catalogue::entries()[static_cast<size_t>(i)].family == c.family)
            show(playerShopWidgets[static_cast<size_t>(i)].familyModel, i == shown);
    if (c.family == 11) {
        show(player011NameTag01, c.id == 11001);
        show(player011NameTag02, c.id == 11002);
    }
}

// Works on previousLocalSelectedPlayer, so callers must set it first. All three buttons are hidden
// because it does not matter here which one was showing.
void GameManager::DeactivatePreviousLocalSelectedPlayer() {
    // Character 1 stands for every value outside the shop, as in the display rule.
    const PlayerShopWidgets& w = playerShopWidgets[static_cast<size_t>(Catalogue::shownIndexOf(previousLocalSelectedPlayer))];
    hide(w.buyButton);
    hide(w.selectButton);
    hide(w.selectedButton);
}

void GameManager::CheckScrollbarValuePlayer() {
    const int i = Catalogue::indexOf(localSelectedPlayer);
    // An id outside the catalogue scrolls to 0, while the display falls back to character 1.
    const float value = i < 0 ? 0.0f : Catalogue::entries()[static_cast<size_t>(i)].scroll;
    if (engine::Scrollbar* bar = playerShopScrollbar.get()) bar->setValue(value);
}

// ---- character catalogue, selection and purchases ------------------------------------------

void GameManager::ViewShopCharacter(int characterId) {
    // Viewing changes the display alone. The stored choice stays as it is until the select or buy
    // button is used.
    previousLocalSelectedPlayer = localSelectedPlayer;
    DeactivatePreviousLocalSelectedPlayer();
    localSelectedPlayer = characterId;
    CheckLocalSelectedPlayer();
}

// Stores the choice and swaps the two buttons directly, with no full redraw.
// CheckLocalSelectedPlayer shows the select button for owned characters only.
void GameManager::SelectShopCharacter(int characterId) {
    const int i = Catalogue::indexOf(characterId);
    if (i < 0) return;
    Settings::SetInt("PlayerSelect", characterId);
    const PlayerShopWidgets& w = playerShopWidgets[static_cast<size_t>(i)];
    hide(w.selectButton);
    show(w.selectedButton, true);
}

void GameManager::BuyShopCharacter(int characterId) {
    const int i = Catalogue::indexOf(characterId);
    if (i < 0) return;
    const Catalogue::Entry& c = Catalogue::entries()[static_cast<size_t>(i)];
    // Characters without a price are not for sale, so a call for one ends here.
    if (c.price <= 0) return;
    // Family 004 is sold from the view of any of its four variants; the viewed variant's buy
    // button is the one that was clicked, so it is the one that shakes and is refreshed.
    int clicked = i;
    // Example: with 4003 on view, its button calls this with 4001. Then i is the row of 4001,
    // while clicked becomes the row of 4003.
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
    const int coins = Settings::GetInt("Coins");
    // A balance equal to the price is enough. If it is too small, the button shakes and nothing is
    // stored.
    if (coins < c.price) {
        if (engine::Button* b = w.buyButton.get()) engine::Tween::shakePosition(b->gameObject(), 1, 5, 15, 130, false, false);
        return;
    }
    engine::Settings& store = Settings::store();
    store.beginBatch();
    // One purchase unlocks the whole family, so buying any variant of 004 sets the unlock key of
    // all four. A character without a family sets its own key alone.
    for (const Catalogue::Entry& e : Catalogue::entries())
        if (e.id == c.id || (c.family != 0 && e.family == c.family)) store.setInt(e.unlockKey, 1);
    store.setInt("Coins", coins - c.price);
    // The purchase also selects the character. For family 004 that is 4001, even when another
    // variant was on view.
    store.setInt("PlayerSelect", c.id);
    store.endBatch();
    // Uses the computed balance, which matches what the batch has just stored.
    setNumber(coinText, coins - c.price);
    hide(w.buyButton);
    // When the bought character is the one on view, it is now the stored choice. When 4003 was on
    // view, the redraw gives it a select button, since 4001 is the choice.
    if (clicked == i)
        show(w.selectedButton, true);
    else
        CheckLocalSelectedPlayer();  // the viewed variant is owned now, the stored choice is 4001
}

// The id is passed separately from the code because a leading zero would make it an octal number:
// 010 would mean 8, not 10.
#define SHOP_CHARACTER(code, id)                                                          \
    void GameManager::Player##code##ButtonInScrollView_isClicked() { ViewShopCharacter(id); } \
    void GameManager::Player##code##SelectButton_isClicked() { SelectShopCharacter(id); }

// Each id must exist in the catalogue. An unknown one would be displayed as character 1 and
// ignored by the select handler.
SHOP_CHARACTER(001, 1)
SHOP_CHARACTER(002, 2)
SHOP_CHARACTER(003, 3)
SHOP_CHARACTER(004001, 4001)
SHOP_CHARACTER(004002, 4002)
SHOP_CHARACTER(004003, 4003)
SHOP_CHARACTER(004004, 4004)
SHOP_CHARACTER(005, 5)
SHOP_CHARACTER(006, 6)
SHOP_CHARACTER(007, 7)
SHOP_CHARACTER(008, 8)
SHOP_CHARACTER(009, 9)
SHOP_CHARACTER(010, 10)
SHOP_CHARACTER(011001, 11001)
SHOP_CHARACTER(011002, 11002)
SHOP_CHARACTER(012001, 12001)
SHOP_CHARACTER(012002, 12002)
SHOP_CHARACTER(013, 13)

#undef SHOP_CHARACTER

void GameManager::Player002BuyButton_isClicked() { BuyShopCharacter(2); }
void GameManager::Player003BuyButton_isClicked() { BuyShopCharacter(3); }
// The buy buttons of all four variants arrive here, and BuyShopCharacter works out which one was
// clicked from the view.
void GameManager::Player004BuyButton_isClicked() { BuyShopCharacter(4001); }
void GameManager::Player005BuyButton_isClicked() { BuyShopCharacter(5); }
void GameManager::Player006BuyButton_isClicked() { BuyShopCharacter(6); }
void GameManager::Player007BuyButton_isClicked() { BuyShopCharacter(7); }
void GameManager::Player008BuyButton_isClicked() { BuyShopCharacter(8); }
void GameManager::Player009BuyButton_isClicked() { BuyShopCharacter(9); }
void GameManager::Player010BuyButton_isClicked() { BuyShopCharacter(10); }

// ---- upgrades shop -------------------------------------------------------------------------

void GameManager::UpgradesButton_isClicked() {
    show(moreShopsHolder, false);
    show(upgradesHolder, true);
    // Redraws on each opening, so coins spent or earned elsewhere since the last visit are shown.
    CheckForUpgradesProcess();
}

void GameManager::BackFromUpgradesButton_isClicked() {
    show(moreShopsHolder, true);
    show(upgradesHolder, false);
}

// Rebuilds the screen from the stored settings and keeps no state of its own, so it serves both
// the opening and the refresh after a purchase.
void GameManager::CheckForUpgradesProcess() {
    setNumber(coinText, Settings::GetInt("Coins"));
    for (int i = 0; i < Ladders::kCount; ++i) {
        const Ladders::Ladder& l = Ladders::ladders()[static_cast<size_t>(i)];
        const UpgradeRow& r = kUpgradeRows[static_cast<size_t>(i)];
        // The level is not stored itself but worked out from the upgrade's stored value.
        const int level = Ladders::levelOf(l, Ladders::stored(l));
        setFill(this->*r.slider, Ladders::fillOf(level));
        setText(this->*r.priceText, Ladders::priceText(level));
        setText(this->*r.infoText, Ladders::infoText(l, level));
    }
}

// Moves one ladder up by one step and charges for it. A number outside the table, a ladder at its
// top or too few coins ends the call with nothing stored.
void GameManager::BuyUpgrade(int ladder) {
    if (ladder < 0 || ladder >= Ladders::kCount) return;
    const Ladders::Ladder& l = Ladders::ladders()[static_cast<size_t>(ladder)];
    const int level = Ladders::levelOf(l, Ladders::stored(l));
    if (level >= Ladders::kLevels) return;  // the top: nothing to buy
    // The price depends on the level alone, so ladders at the same level cost the same.
    const int price = Ladders::priceFrom(level);
    const int coins = Settings::GetInt("Coins");
    if (coins < price) return;
    // Levels count the steps already taken while the values are indexed from 0, so the current
    // level is the index of the next value: at level 2, values[2] is the third step. The test for
    // the top keeps this index below kLevels.
    const float next = l.values[static_cast<size_t>(level)];
    engine::Settings& store = Settings::store();
    // The payment and the new value belong to one purchase and are written as one batch.
    store.beginBatch();
    store.setInt("Coins", coins - price);
    // Ladder values are held as floats, but a whole-number setting must be stored as an int to
    // match how it is read. The cast drops any fraction.
    if (l.isFloat)
        store.setFloat(l.key, next);
    else
        store.setInt(l.key, static_cast<int>(next));
    store.endBatch();
    // Must follow the end of the batch, because the redraw reads the coins and the level back from
    // the store.
    CheckForUpgradesProcess();
}

// The numbers from here on are positions in kUpgradeRows and in Ladders::ladders(). Changing the
// order there without changing it here would make a button charge for another upgrade.
void GameManager::PaintbrushBuyUpgradeButton_isClicked() { BuyUpgrade(0); }
void GameManager::MagnetBuyUpgradeButton_isClicked() { BuyUpgrade(1); }
void GameManager::PatternMultiplierBuyUpgradeButton_isClicked() { BuyUpgrade(2); }
void GameManager::SnakeMultiplierBuyUpgradeButton_isClicked() { BuyUpgrade(3); }
void GameManager::ColorBombBuyUpgradeButton_isClicked() { BuyUpgrade(4); }
void GameManager::NegativBombBuyUpgradeButton_isClicked() { BuyUpgrade(5); }
void GameManager::ClockBuyUpgradeButton_isClicked() { BuyUpgrade(6); }
void GameManager::ScorePointerBuyUpgradeButton_isClicked() { BuyUpgrade(7); }
