#pragma once
// Puts its object where the scene's camera starts, facing the same way, when it wakes: what
// hangs under it in front of that frame's origin lies in the menus' view, wherever the camera
// rig is set up. The camera tagged "MainCamera" is taken, else the first camera; without one the
// object stays where it is.
#include "platform/core/Behaviour.h"

namespace scene {

class MenuViewAnchor : public engine::Behaviour<MenuViewAnchor> {
public:
    void awake() override;
};

}  // namespace scene
