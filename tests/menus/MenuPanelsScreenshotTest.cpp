// The name entry and both shops as OpenGL draws them at 540 x 960 and 1080 x 1920 on the private
// Xvfb display: panels are opaque (the moving backdrop never shows through their texts), a long
// name stays inside its field, the character shop leaves the coin count in view and the upgrades'
// texts are large enough to read on a phone-sized window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/WindowedGameScene.h"

namespace {

using engine::ScreenRect;

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class MenuPanels : public testing_support::WindowedGameScene {
protected:
    // Every pixel of the panel that no graphic on it covers shows the panel's own colour.
    void expectOpaque(const engine::PixelImage& img, const std::string& panel) {
        SCOPED_TRACE(panel);
        engine::GameObject& g = object(panel);
        const engine::Color own = g.getComponent<engine::Image>()->color();
        ASSERT_GT(own.a, 0.99f) << "a translucent panel";
        const ScreenRect r = rectOf(panel);
        // Whatever else is drawn (on the panel or beside it) is left out; what stands behind the
        // panel (its holders, the scores under the shops) is not.
        std::vector<ScreenRect> children;
        bool after = false;
        for (engine::Canvas* c : engine::UiSystem::of(tw->world()).canvases()) {
            std::vector<engine::GameObject*> todo{&c->gameObject()};
            while (!todo.empty()) {
                engine::GameObject* o = todo.back();
                todo.pop_back();
                if (!o->activeInHierarchy()) continue;
                if (o == &g) after = true;
                if (after && o != &g)
                    for (engine::Graphic* gr : o->getComponents<engine::Graphic>())
                        if (gr->isActiveAndEnabled()) {
                            children.push_back(engine::RectTransform::placementOf(*o).screenBounds());
                            break;
                        }
                for (int i = o->childCount(); i-- > 0;) todo.push_back(&o->child(i));
            }
        }
        int pixels = 0, others = 0;
        for (int y = std::max(0, static_cast<int>(r.y) + 2);
             y < std::min(img.height, static_cast<int>(r.y + r.height) - 2); ++y)
            for (int x = std::max(0, static_cast<int>(r.x) + 2);
                 x < std::min(img.width, static_cast<int>(r.x + r.width) - 2); ++x) {
                bool covered = false;
                for (const ScreenRect& c : children)
                    covered =
                        covered || (x >= c.x - 2 && x <= c.x + c.width + 2 && y >= c.y - 2 && y <= c.y + c.height + 2);
                if (covered) continue;
                ++pixels;
                others += differs(pixel(img, x, y), own) > 0.04f;
            }
        ASSERT_GT(pixels, 1000);
        EXPECT_LT(others, pixels / 500) << "pixels of the panel not in its colour";
    }
};

TEST_P(MenuPanels, NameEntryWithATwentyCharacterName) {
    reload("");
    tap("acceptAGBButton");
    auto& field = *object("chooseNameInputField").getComponent<engine::InputField>();
    field.activate();
    tw->world().input().typeText("WWWWWWWWWWMMMMMMMMMM");
    tw->step();
    ASSERT_EQ(field.text().size(), 20u);
    auto img = shoot("name-entry");
    ASSERT_TRUE(img);
    // Glyphs that ran out of the field would show on the panel around it.
    expectOpaque(*img, "chooseNamePanel");
    const ScreenRect f = rectOf("chooseNameInputField");
    int ink = 0;
    for (int y = static_cast<int>(f.y); y < static_cast<int>(f.y + f.height); ++y)
        for (int x = static_cast<int>(f.x); x < static_cast<int>(f.x + f.width); ++x)
            ink += differs(pixel(*img, x, y), engine::Color::white()) > 1.0f;
    EXPECT_GT(ink, static_cast<int>(0.05f * f.width * f.height)) << "the name is drawn in the field";
}

TEST_P(MenuPanels, BothShops) {
    reload("Ada");
    tap("moreShopsButton");
    tap("playerShopButton");
    tw->step(10);
    auto characters = shoot("character-shop");
    ASSERT_TRUE(characters);
    expectOpaque(*characters, "playerShopTitleBar");
    expectOpaque(*characters, "playerShopFooter");
    EXPECT_FALSE(overlap(rectOf("coinText"), rectOf("playerShopTitleBar"))) << "the title bar covers the coins";
    const ScreenRect coin = rectOf("coinIconInner");
    const engine::Color inner = object("coinIconInner").getComponent<engine::Image>()->color();
    EXPECT_LT(differs(pixel(*characters, static_cast<int>(coin.x + coin.width / 2),
                            static_cast<int>(coin.y + coin.height / 2)),
                      inner),
              0.06f)
        << "the coin icon shows";

    tap("backFromPlayerShopButton");
    tap("upgradesButton");
    tw->step(5);
    auto upgrades = shoot("upgrades-shop");
    ASSERT_TRUE(upgrades);
    expectOpaque(*upgrades, "upgradesHolder");
    // On a 540-pixel-wide window a text needs glyphs of 16 pixels or more to read.
    const float leastPixels = 16.0f * static_cast<float>(GetParam().first) / 540.0f;
    int infoTexts = 0;
    for (engine::Text* t : object("upgradesHolder").getComponentsInChildren<engine::Text>()) {
        if (t->gameObject().name().find("InfoText") == std::string::npos) continue;
        ++infoTexts;
        const float drawn = t->fontSize() * engine::RectTransform::placementOf(t->gameObject()).toScreen.scaleY();
        EXPECT_GE(drawn, leastPixels) << t->gameObject().name();
    }
    EXPECT_EQ(infoTexts, 8);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuPanels, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         testing_support::WindowedGameScene::sizeName);

}  // namespace
