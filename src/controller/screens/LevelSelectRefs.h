#pragma once
// The level list: its scroll view and bar, its way back, and the family of the 50 level
// buttons with the lock images of levels 2 to 50 (controller/LevelButtonFamily.h names them).
// The controller's references (GameManager derives from this); each member is named as the
// scene object that fills it.
#include <array>

#include "controller/LevelButtonFamily.h"
#include "controller/screens/SceneRefs.h"
#include "platform/ui/Scrollbar.h"

struct LevelSelectRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;

    Object levelButtonScrollView;
    engine::Ref<engine::Scrollbar> levelButtonsScrollbar;
    ButtonRef backFromLevelButton;
    // `levelButton001` ... `levelButton050`: element n - 1 is level n's.
    std::array<ButtonRef, level_buttons::kLevels> levelButtons;
    // `levelLockedImage02` ... `levelLockedImage50`: element n - 2 is level n's.
    std::array<ImageRef, level_buttons::kLevels - 1> levelLockedImages;

    ButtonRef& LevelButtonOf(int level) { return levelButtons[level_buttons::ButtonIndex(level)]; }
    ImageRef& LevelLockOf(int level) { return levelLockedImages[level_buttons::LockIndex(level)]; }
};
