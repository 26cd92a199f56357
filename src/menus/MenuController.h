#pragma once
// The game scene's controller as the menu components reach it: the shared widgets and state they
// show and change. None, and a line in the log naming the handler, in a scene without one.
#include <string>
#include <string_view>

#include "controller/GameManager.h"
#include "platform/core/Log.h"

inline GameManager* MenuController(std::string_view caller) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) engine::Log::error(std::string(caller) + ": the scene has no GameManager");
    return gm;
}
