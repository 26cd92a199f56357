#pragma once
// What the controller asks of the upgrades shop (`UpgradesShop` in menus/): the more-shops
// screen opens it; the shop returns to that screen by itself.
#include "platform/core/Component.h"

class UpgradesShopLink : public engine::Component {
public:
    // Shows the shop with every ladder's row written from the stored values.
    virtual void OpenUpgradesShop() = 0;
};
