#include "menus/UpgradesShop.h"

#include <functional>
#include <map>

#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "platform/core/DebugCheck.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"

using namespace ui_write;
using engine::Settings;

namespace {

void collectByName(engine::GameObject& g, std::map<std::string, engine::GameObject*, std::less<>>& out) {
    out.emplace(g.name(), &g);  // the first of a name wins
    for (int i = 0; i < g.childCount(); ++i) collectByName(g.child(i), out);
}

}  // namespace

const engine::MethodTable<UpgradesShop>& UpgradesShop::methods() {
    static const engine::MethodTable<UpgradesShop> t{
        {"BackFromUpgradesButton_isClicked", &UpgradesShop::BackFromUpgradesButton_isClicked},
        {"CheckForUpgradesProcess", &UpgradesShop::CheckForUpgradesProcess},
    };
    return t;
}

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

std::vector<std::string> UpgradesShop::BindScene(engine::World& world) {
    std::map<std::string, engine::GameObject*, std::less<>> byName;
    for (const auto& root : world.roots()) collectByName(*root, byName);
    std::vector<std::string> missing;
    auto find = [&](const std::string& name) -> engine::GameObject* {
        auto it = byName.find(name);
        if (it == byName.end()) missing.push_back(name);
        return it == byName.end() ? nullptr : it->second;
    };
    auto control = [&]<class T>(engine::Ref<T>& f, const std::string& name) {
        engine::GameObject* g = find(name);
        f = engine::Ref<T>(g ? g->getComponent<T>() : nullptr);
        if (g && !f) missing.push_back(name);
    };
    const engine::Ref<UpgradesShop> self(this);
    auto bind = [&](engine::Ref<engine::Button>& button, const std::string& name, std::function<void(UpgradesShop&)> run) {
        control(button, name);
        if (engine::Button* b = button.get())
            b->onClick().addListener([self, run = std::move(run)] {
                if (UpgradesShop* shop = self.get()) run(*shop);
            });
    };

    upgradesHolder = engine::Ref<engine::GameObject>(find("upgradesHolder"));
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
    return missing;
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
    for (size_t i = 0; i < ladderWidgets.size(); ++i) {
        const Ladders::Ladder& l = Ladders::ladders()[i];
        const LadderWidgets& w = ladderWidgets[i];
        const int level = Ladders::levelOf(l, Ladders::stored(l));
        setFill(w.upgradeSlider, Ladders::fillOf(level));
        setText(w.buyButtonText, Ladders::priceText(level));
        setText(w.infoText, Ladders::infoText(l, level));
    }
}

void UpgradesShop::BuyUpgrade(int ladder) {
    CUBILOOM_CHECK(ladder >= 0 && ladder < Ladders::count(), "a buy handler for a ladder the table does not have");
    if (ladder < 0 || ladder >= Ladders::count()) return;
    const Ladders::Ladder& l = Ladders::ladders()[static_cast<size_t>(ladder)];
    const int level = Ladders::levelOf(l, Ladders::stored(l));
    if (level >= Ladders::kLevels) return;  // the top: nothing to buy
    const int price = Ladders::priceFrom(level);
    const int coins = keys::Coins.get();
    if (coins < price) return;
    const float next = l.values[static_cast<size_t>(level)];
    engine::Settings& store = Settings::store();
    store.beginBatch();
    store.setInt(keys::Coins.name, coins - price);
    if (l.isFloat)
        store.setFloat(l.key, next);
    else
        store.setInt(l.key, static_cast<int>(next));
    store.endBatch();
    CheckForUpgradesProcess();
}
