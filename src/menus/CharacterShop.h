#pragma once
// The character shop: viewing, choosing and buying the 18 shop characters of
// CharacterShopCatalogue. It opens from the more-shops screen and returns to it. The view, select
// and buy handlers (`Player002ButtonInScrollView_isClicked` ...) are rows of `generatedMethods()`
// made from the catalogue.
#include <array>
#include <string>
#include <vector>

#include "controller/CharacterShopCatalogue.h"
#include "controller/MenuLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"

namespace engine {
class World;
}

class CharacterShop : public engine::Behaviour<CharacterShop, MenuLink> {
public:
    using Object = engine::Ref<engine::GameObject>;
    using ButtonRef = engine::Ref<engine::Button>;

    static const engine::MethodTable<CharacterShop>& methods();
    // The view, select and buy handlers, rows made from the catalogue.
    static const engine::GeneratedMethods<CharacterShop>& generatedMethods();
    Menu menu() const override { return Menu::CharacterShop; }

    Object playerShopHolder;
    engine::Ref<engine::Scrollbar> playerShopScrollbar;
    ButtonRef backFromPlayerShopButton;
    bool playerShopButtonsConnectedAndAdded = false;
    int localSelectedPlayer = 0;
    int previousLocalSelectedPlayer = 0;
    // The widgets of one shop character, in the order of CharacterShopCatalogue. Each fills from
    // the scene object named with the character's code: "player002BigHolder",
    // "player002ButtonInScrollView", "player004001ButtonFromScrollView", "player002SelectButton",
    // "player002SelectedButton", "player002BuyButton", "player004001Big".
    struct PlayerShopWidgets {
        Object bigHolder;
        ButtonRef buttonInScrollView;
        ButtonRef buttonFromScrollView;  // 4001, 11001 and 12001 only
        ButtonRef selectButton;
        ButtonRef selectedButton;
        ButtonRef buyButton;  // the twelve sold for coins only
        Object familyModel;   // members of the families 004, 011 and 012 only
    };
    std::array<PlayerShopWidgets, CharacterShopCatalogue::kCount> playerShopWidgets;
    Object player011NameTag01;
    Object player011NameTag02;

    // Fills the references from the scene objects of their names; answers the names that found
    // nothing.
    std::vector<std::string> BindShopSceneFields(engine::World& world);
    // The way back's handler; the catalogue's buttons are wired at the first opening.
    void BindShopButtons();

    void PlayerShopButton_isClicked();
    void BackFromPlayerShopButton_isClicked();
    void PlayerShopButtonsConnectAndAddListener();
    void CheckLocalSelectedPlayer();
    void DeactivatePreviousLocalSelectedPlayer();
    void CheckScrollbarValuePlayer();
    // What the view, select and buy handlers run for their character.
    void ViewShopCharacter(int characterId);
    void SelectShopCharacter(int characterId);
    void BuyShopCharacter(int characterId);
    // The family 004 buy button that every variant's view shows.
    void Player004BuyButton_isClicked() { BuyShopCharacter(4001); }
};
