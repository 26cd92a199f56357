// The level list: the 50 level buttons in two columns in a scroll view, level 1 at the top (scroll
// value 1) and level 50 at the bottom (0), the lock images over the buttons of levels 2 to 50,
// the vertical scroll bar beside it and the way back.
//
// The view shows 4.8 rows: the scroll values the controller sets for each eight levels unlocked
// (1, 0.826, 0.628, 0.433, 0.235, 0.04, 0) then bring the highest open level into full view.
#include <string>

#include "controller/LevelButtonFamily.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

constexpr float kViewWidth = 900;
constexpr float kRowPitch = 270;
constexpr float kViewHeight = 4.8f * kRowPitch;
constexpr int kColumns = 2;
constexpr engine::Vec2 kButtonSize{400, 230};
constexpr engine::Color kLevel{0.22f, 0.45f, 0.85f, 1.0f};
constexpr engine::Color kBoss{0.62f, 0.18f, 0.22f, 1.0f};
constexpr engine::Color kLockVeil{0.05f, 0.05f, 0.08f, 0.72f};
constexpr engine::Color kLockMetal{0.80f, 0.80f, 0.84f, 1.0f};

// A padlock over the whole button: a veil with the lock's body and shackle drawn on it.
void lock(engine::GameObject& button, const std::string& name) {
    engine::GameObject& veil = ui::image(button, name, {0, 0}, kButtonSize, kLockVeil).gameObject();
    ui::image(veil, name + "Body", {0, -22}, {120, 92}, kLockMetal);
    ui::image(veil, name + "ShackleLeft", {-40, 46}, {18, 70}, kLockMetal);
    ui::image(veil, name + "ShackleRight", {40, 46}, {18, 70}, kLockMetal);
    ui::image(veil, name + "ShackleTop", {0, 78}, {98, 18}, kLockMetal);
    ui::image(veil, name + "Keyhole", {0, -14}, {20, 36}, kLockVeil);
}

}  // namespace

void buildLevelSelectScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "levelButtonScrollView");
    ui::image(holder, "levelSelectBackground", {0, 0}, {1080, 1920}, ui::kPanel);
    ui::text(holder, "levelSelectTitle", {0, 840}, {900, 120}, "Levels", 96);

    engine::GameObject& viewport = ui::node(holder, "levelButtonsViewport", {-40, 40}, {kViewWidth, kViewHeight});
    viewport.addComponent<engine::RectMask>();
    const int rows = (level_buttons::kLevels + kColumns - 1) / kColumns;
    engine::GameObject& content =
        ui::node(viewport, "levelButtonsContent", {0, 0}, {kViewWidth, rows * kRowPitch}, {0.5f, 1.0f});
    content.getComponent<engine::RectTransform>()->setPivot({0.5f, 1.0f});
    for (const level_buttons::Row& r : level_buttons::Rows()) {
        const int i = r.level - 1;
        const float x = (static_cast<float>(i % kColumns) + 0.5f) * (kViewWidth / kColumns);
        const float y = -(static_cast<float>(i / kColumns) + 0.5f) * kRowPitch;
        engine::Button& b = ui::button(content, r.button, {x, y}, kButtonSize, r.level % 5 == 0 ? kBoss : kLevel,
                                       std::to_string(r.level), 104, {0.0f, 1.0f});
        if (!r.lock.empty()) lock(b.gameObject(), r.lock);
    }
    auto& scroll = viewport.addComponent<engine::ScrollRect>();
    scroll.setViewport(viewport.getComponent<engine::RectTransform>());
    scroll.setContent(content.getComponent<engine::RectTransform>());
    scroll.setHorizontal(false);
    scroll.setVertical(true);

    engine::Image& track = ui::image(holder, "levelButtonsScrollbar", {470, 40}, {44, kViewHeight}, ui::kBarBack);
    engine::Image& handle = ui::image(track.gameObject(), "levelButtonsScrollbarHandle", {0, 0}, {44, 240}, ui::kGrey);
    // The bar places the handle by its anchors alone.
    handle.gameObject().getComponent<engine::RectTransform>()->stretch();
    auto& bar = track.gameObject().addComponent<engine::Scrollbar>();
    bar.setDirection(engine::UiDirection::BottomToTop);
    bar.setHandleRect(handle.gameObject().getComponent<engine::RectTransform>());
    bar.setSize(4.8f / static_cast<float>(rows));
    scroll.setVerticalScrollbar(&bar);
    bar.setValue(1);

    ui::button(holder, "backFromLevelButton", {0, -860}, {420, 130}, {0.35f, 0.37f, 0.45f, 1.0f}, "Back", 56);
    holder.setActive(false);
}

}  // namespace scene
