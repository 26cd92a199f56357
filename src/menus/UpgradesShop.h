#pragma once
// The upgrades shop: its opening from the more-shops screen, one row per ladder of
// UpgradesShopLadders (its info text, level bar and buy button), the way back to the more-shops
// screen, and the purchase of a ladder's next level.
// Its scene objects and handlers are named after the ladder's `sceneName`: the row
// "magnet" has `magnetBuyUpgradeButton`, `magnetUpgradeSlider`, `magnetBuyButtonText`,
// `magnetInfoText` and the handler `MagnetBuyUpgradeButton_isClicked`.
#include <string>
#include <vector>

#include "controller/MenuLink.h"
#include "menus/UpgradesShopLadders.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class World;
}

class UpgradesShop : public engine::Behaviour<UpgradesShop, MenuLink> {
public:
    using Ladders = UpgradesShopLadders;

    static const engine::MethodTable<UpgradesShop>& methods();
    // The buy handlers, one row per ladder.
    static const engine::GeneratedMethods<UpgradesShop>& generatedMethods();

    struct LadderWidgets {
        engine::Ref<engine::Button> buyUpgradeButton;
        engine::Ref<engine::Image> upgradeSlider;
        engine::Ref<engine::Text> buyButtonText;
        engine::Ref<engine::Text> infoText;
    };

    engine::Ref<engine::GameObject> upgradesHolder;
    engine::Ref<engine::Button> backFromUpgradesButton;
    // One per ladder, in the ladders' order.
    std::vector<LadderWidgets> ladderWidgets;

    // Fills the references from the scene objects of their names and adds the buttons'
    // handlers; answers the names that found nothing.
    std::vector<std::string> BindScene(engine::World& world);

    Menu menu() const override { return Menu::UpgradesShop; }

    // Leaves the more-shops screen for the shop.
    void UpgradesButton_isClicked();
    // Shows the shop with every ladder's row written from the stored values.
    void OpenUpgradesShop();
    void BackFromUpgradesButton_isClicked();
    void CheckForUpgradesProcess();
    // Ladder 0 to count() - 1: its next level, when there is one and the coins suffice.
    void BuyUpgrade(int ladder);
};
