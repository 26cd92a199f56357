#pragma once
// What the controller asks of the menu components under menus/ (the start page, the options, the
// character shop and the upgrades shop), of the character editor's screens (editor/) and of the
// paint screens (paint/): which
// menu each is. A row of the controller's binding table names the menu whose component runs its
// handler, and the tap reaches that handler by name; the hand-over of a scene start replays the
// start page's Play the same way.
#include "platform/core/Component.h"

enum class Menu { StartPage, Options, CharacterShop, UpgradesShop, CharacterEditor, Paint };

class MenuLink : public engine::Component {
public:
    virtual Menu menu() const = 0;
};
