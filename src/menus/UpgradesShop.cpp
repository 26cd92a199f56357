/*
 * Runs the upgrades shop from the table in Ladders: the index of a ladder there is also the index
 * of its widgets and the argument of its buy handler. BindScene finds the widgets by name and
 * connects the buttons. Opening the shop and each purchase go through CheckForUpgradesProcess,
 * which redraws everything from the stored settings, so no level is cached here.
 */
#include "menus/UpgradesShop.h"

#include <functional>

#include "controller/GameManager.h"
#include "controller/SceneNames.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "platform/core/DebugCheck.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"

using namespace ui_write;
using engine::Settings;

const engine::MethodTable<UpgradesShop>& UpgradesShop::methods() {
    static const engine::MethodTable<UpgradesShop> t{
        {"UpgradesButton_isClicked", &UpgradesShop::UpgradesButton_isClicked},
        {"BackFromUpgradesButton_isClicked", &UpgradesShop::BackFromUpgradesButton_isClicked},
        {"CheckForUpgradesProcess", &UpgradesShop::CheckForUpgradesProcess},
    };
    return t;
}

// One buy handler per ladder, named by Ladders and built on the first call. The index is captured
// by value because the loop variable is gone when a handler runs.
const engine::GeneratedMethods<UpgradesShop>& UpgradesShop::generatedMethods() {
    static const engine::GeneratedMethods<UpgradesShop> t = [] {
        engine::GeneratedMethods<UpgradesShop> rows;
        for (int i = 0; i < Ladders::count(); ++i)
            rows.push_back({Ladders::handlerName(Ladders::ladders()[static_cast<size_t>(i)]),
                            [i](UpgradesShop& shop) { shop.BuyUpgrade(i); }});
        return rows;
    }();
    return t;
}

// Fills the widget references from the scene's object names and returns the names that were not
// found. A missing button is passed over and the rest is still bound.
std::vector<std::string> UpgradesShop::BindScene(engine::World& world) {
    SceneNames names(world);
    auto control = [&]<class T>(engine::Ref<T>& f, const std::string& name) { names.control(f, name); };
    const engine::Ref<UpgradesShop> self(this);
    auto bind = [&](engine::Ref<engine::Button>& button, const std::string& name,
                    std::function<void(UpgradesShop&)> run) {
        control(button, name);
        if (engine::Button* b = button.get())
            b->onClick().addListener([self, run = std::move(run)] {
                if (UpgradesShop* shop = self.get()) run(*shop);
            });
    };

    names.object(upgradesHolder, "upgradesHolder");
    // Sized in full before the loop, because the loop takes references to the entries and growing
    // the vector would invalidate them.
    ladderWidgets.assign(static_cast<size_t>(Ladders::count()), {});
    bind(backFromUpgradesButton, "backFromUpgradesButton", &UpgradesShop::BackFromUpgradesButton_isClicked);
    for (int i = 0; i < Ladders::count(); ++i) {
        const std::string n(Ladders::ladders()[static_cast<size_t>(i)].sceneName);
        LadderWidgets& w = ladderWidgets[static_cast<size_t>(i)];
        bind(w.buyUpgradeButton, n + "BuyUpgradeButton", [i](UpgradesShop& shop) { shop.BuyUpgrade(i); });
        control(w.upgradeSlider, n + "UpgradeSlider");
        control(w.buyButtonText, n + "BuyButtonText");
        control(w.infoText, n + "InfoText");
    }
    return names.missing();
}

// The shop opens even without a controller; only the screen it came from is then not hidden.
void UpgradesShop::UpgradesButton_isClicked() {
    if (GameManager* gm = GameManager::instance.get()) show(gm->moreShopsHolder, false);
    OpenUpgradesShop();
}

void UpgradesShop::OpenUpgradesShop() {
    show(upgradesHolder, true);
    CheckForUpgradesProcess();
}

void UpgradesShop::BackFromUpgradesButton_isClicked() {
    if (GameManager* gm = GameManager::instance.get()) show(gm->moreShopsHolder, true);
    show(upgradesHolder, false);
}

void UpgradesShop::CheckForUpgradesProcess() {
    if (GameManager* gm = GameManager::instance.get()) setNumber(gm->coinText, keys::Coins.get());
    // Runs over the bound widgets, so before BindScene it touches none.
    for (size_t i = 0; i < ladderWidgets.size(); ++i) {
        const Ladders::Ladder& l = Ladders::ladders()[i];
        const LadderWidgets& w = ladderWidgets[i];
        const int level = Ladders::levelOf(l, Ladders::stored(l));
        setFill(w.upgradeSlider, Ladders::fillOf(level));
        setText(w.buyButtonText, Ladders::priceText(level));
        setText(w.infoText, Ladders::infoText(l, level));
    }
}

// Buys the next step of one ladder if the coins suffice; a price equal to the coins is accepted
// and leaves 0.
void UpgradesShop::BuyUpgrade(int ladder) {
    CUBILOOM_CHECK(ladder >= 0 && ladder < Ladders::count(), "a buy handler for a ladder the table does not have");
    // Keeps a bad index off the table even where the check above lets execution go on.
    if (ladder < 0 || ladder >= Ladders::count()) return;
    const Ladders::Ladder& l = Ladders::ladders()[static_cast<size_t>(ladder)];
    const int level = Ladders::levelOf(l, Ladders::stored(l));
    if (level >= Ladders::kLevels) return;  // the top: nothing to buy
    const int price = Ladders::priceFrom(level);
    const int coins = keys::Coins.get();
    if (coins < price) return;
    // The current level is also the index of the next value: level 0 buys values[0] and level 2
    // buys values[2]. The return at kLevels above keeps this inside the steps.
    const float next = l.values[static_cast<size_t>(level)];
    engine::Settings& store = Settings::store();
    // Payment and upgrade go into one batch, so the coins are not stored as spent without the new
    // value.
    store.beginBatch();
    store.setInt(keys::Coins.name, coins - price);
    if (l.isFloat)
        store.setFloat(l.key, next);
    else
        store.setInt(l.key, static_cast<int>(next));
    store.endBatch();
    CheckForUpgradesProcess();
}
