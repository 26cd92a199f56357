// The character editor as OpenGL draws it at 540 x 960 and 1080 x 1920 on the private Xvfb
// display: the slot list, the editor with a character built on slot 2's body and each of the nine
// part lists. The body stands clear of every control, no two controls overlap, and each list's
// buttons fit the catalogue panel. Set CUBILOOM_SCREEN_SHOTS to a folder to keep the PNGs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "characters/PartCatalogue.h"
#include "editor/EditorPartLists.h"
#include "editor/PlayerEditorGeneratorScript.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "support/WindowedGameScene.h"

namespace {

using engine::ScreenRect;

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool inside(const ScreenRect& r, const ScreenRect& in) {
    return r.x >= in.x - 0.5f && r.y >= in.y - 0.5f && r.x + r.width <= in.x + in.width + 0.5f &&
           r.y + r.height <= in.y + in.height + 0.5f;
}

class EditorScreenshot : public testing_support::WindowedGameScene {
protected:
    void SetUp() override {
        WindowedGameScene::SetUp();
        tw->settings().setInt("LevelUnlocked", 51);
        tw->settings().setInt("EditorTutorial", 7);
        reload("Ada");
    }
    void enterSlot(const std::string& button) {
        tap("playButton");
        tap("characterEditorButton");
        tap(button);
        tw->advance(2.3);
    }
    // The shown buttons under `root`, by name.
    std::vector<std::pair<std::string, ScreenRect>> buttonsUnder(engine::GameObject& root) {
        std::vector<std::pair<std::string, ScreenRect>> out;
        std::vector<engine::GameObject*> todo{&root};
        while (!todo.empty()) {
            engine::GameObject* g = todo.back();
            todo.pop_back();
            if (!g->activeInHierarchy()) continue;
            if (g->getComponent<engine::Button>())
                out.emplace_back(g->name(), engine::RectTransform::placementOf(*g).screenBounds());
            for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
        }
        return out;
    }
    void expectApartAndOnScreen(const std::vector<std::pair<std::string, ScreenRect>>& buttons) {
        const ScreenRect screen{0, 0, static_cast<float>(GetParam().first), static_cast<float>(GetParam().second)};
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(inside(buttons[i].second, screen)) << buttons[i].first;
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(overlap(buttons[i].second, buttons[j].second))
                    << buttons[i].first << " and " << buttons[j].first;
        }
    }
};

TEST_P(EditorScreenshot, TheSlotListShowsTenSlotsAndTheWayBack) {
    tap("playButton");
    tap("characterEditorButton");
    auto img = shoot("editor-slots");
    ASSERT_TRUE(img);
    auto buttons = buttonsUnder(object("characterEditorSlotsHolder"));
    EXPECT_EQ(buttons.size(), 11u);
    expectApartAndOnScreen(buttons);
}

TEST_P(EditorScreenshot, ABuiltCharacterStandsClearOfTheControls) {
    enterSlot("slot02CylinderButton");
    PlayerEditorGeneratorScript* builder = PlayerEditorGeneratorScript::instance.get();
    ASSERT_NE(builder, nullptr);
    // A character a player might build: the parts added from their lists and then placed, turned
    // and sized as the editor's tools would leave them.
    struct Placed {
        const char* list;
        const char* part;
        engine::Vec3 at;
        engine::Vec3 turn;  // added to the start rotation
        float size;         // times the standard scale
    };
    const Placed parts[] = {
        {"openEyesScrollViewButton", "eyes02Button", {0, 1.32f, -0.52f}, {}, 1.1f},
        {"openMouthScrollViewButton", "mouth03Button", {0, 0.95f, -0.54f}, {}, 1.0f},
        {"openHornsScrollViewButton", "horn05Button", {-0.3f, 1.62f, -0.05f}, {0, 0, 20}, 1.0f},
        {"openHornsScrollViewButton", "horn05Button", {0.3f, 1.62f, -0.05f}, {0, 0, -20}, 1.0f},
        {"openWeaponsScrollViewButton", "weapon01Button", {0.62f, 1.0f, -0.2f}, {}, 1.0f},
    };
    for (const Placed& p : parts) {
        tap(p.list);
        tap(p.part);
        engine::GameObject* added = builder->selectedGameObject.get();
        ASSERT_NE(added, nullptr) << p.part;
        added->transform().setPosition(p.at);
        added->transform().setEulerAngles(added->transform().eulerAngles() + p.turn);
        added->transform().setLocalScale(added->transform().localScale() * p.size);
        tap("backFromObjectScrollViewButton");
    }
    tw->step();
    auto img = shoot("editor-built");
    ASSERT_TRUE(img);

    // The body's middle and its top and bottom edges, where the camera shows them, are clear of
    // every control of the editor.
    const engine::Camera* camera = engine::Camera::main(tw->world());
    ASSERT_NE(camera, nullptr);
    std::vector<engine::ScreenRect> controls = graphicsUnder(object("editorButtonsHolder"));
    for (engine::Vec3 point : {engine::Vec3{0, 1.0f, -0.5f}, engine::Vec3{0, 1.6f, -0.5f}, engine::Vec3{0, 0.5f, -0.5f},
                               engine::Vec3{-0.5f, 1.0f, -0.5f}, engine::Vec3{0.5f, 1.0f, -0.5f}}) {
        const engine::Vec3 s = camera->worldToScreenPoint(point);
        const ScreenRect spot{s.x - 1, s.y - 1, 2, 2};
        for (const ScreenRect& c : controls)
            EXPECT_FALSE(overlap(spot, c)) << "the body at (" << point.x << ", " << point.y << ") is covered";
    }
    // The body itself is lit and pale: its middle is no dark background.
    const engine::Vec3 mid = camera->worldToScreenPoint({0, 1.0f, -0.5f});
    const engine::Color c = pixel(*img, static_cast<int>(mid.x), static_cast<int>(mid.y));  // rows bottom-up
    EXPECT_GT(c.r + c.g + c.b, 1.5f);

    auto buttons = buttonsUnder(object("editorButtonsHolder"));
    EXPECT_GT(buttons.size(), 50u) << "tools, views, colours and the overview's lists";
    expectApartAndOnScreen(buttons);
}

// The bars over the scene are opaque: a bright wall right in front of the camera changes no pixel
// of them, and shows everywhere else.
TEST_P(EditorScreenshot, NothingOfTheSceneShowsThroughTheBars) {
    enterSlot("slot02CylinderButton");
    tap("openEyesScrollViewButton");
    tap("eyes02Button");  // a part selected: the tools panel shows
    tap("backFromObjectScrollViewButton");
    const auto plain = shoot("editor-bars");
    ASSERT_TRUE(plain);
    engine::Camera* camera = engine::Camera::main(tw->world());
    ASSERT_NE(camera, nullptr);
    engine::GameObject& wall = tw->world().createObject("Wall", &camera->gameObject());
    wall.transform().setLocalPosition({0, 0, 1});
    wall.transform().setLocalScale({20, 20, 0.01f});
    auto red = engine::Material::create({1, 0, 0});
    red->setLit(false);
    wall.addComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, red);
    const auto walled = shoot("editor-bars-wall");
    ASSERT_TRUE(walled);
    const engine::Vec3 open = camera->worldToScreenPoint(camera->transform().position() + camera->transform().forward());
    EXPECT_LT(differs(pixel(*walled, static_cast<int>(open.x), static_cast<int>(open.y)), {1, 0, 0, 1}), 0.05f)
        << "the wall fills the view";
    int bars = 0;
    for (const char* bar : {"editorTopBar", "editorToolsPanel", "editorColoursPanel"}) {
        SCOPED_TRACE(bar);
        ASSERT_TRUE(object(bar).activeInHierarchy());
        ++bars;
        const ScreenRect r = rectOf(bar);
        int changed = 0;
        for (int y = static_cast<int>(std::ceil(r.y)); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(std::ceil(r.x)); x < static_cast<int>(r.x + r.width); ++x)
                if (differs(pixel(*plain, x, y), pixel(*walled, x, y)) > 0) ++changed;
        EXPECT_EQ(changed, 0);
    }
    EXPECT_EQ(bars, 3);
}

TEST_P(EditorScreenshot, EachPartListFitsTheCataloguePanel) {
    enterSlot("slot05CylinderButton");
    const ScreenRect panel = rectOf("editorCataloguePanel");
    for (const EditorPartLists::List& l : EditorPartLists::Lists()) {
        SCOPED_TRACE(std::string(l.scrollView));
        tap(std::string(l.openButton));
        auto img = shoot(std::string("editor-") + std::string(l.scrollView));
        ASSERT_TRUE(img);
        auto buttons = buttonsUnder(object(std::string(l.scrollView)));
        int parts = 0;
        for (const PartCatalogue::Kind& k : PartCatalogue::Kinds())
            parts +=
                EditorPartLists::Lists()[static_cast<size_t>(EditorPartLists::ListOf(k))].scrollView == l.scrollView;
        EXPECT_EQ(static_cast<int>(buttons.size()), parts);
        for (const auto& [name, r] : buttons) EXPECT_TRUE(inside(r, panel)) << name;
        buttons.emplace_back("backFromObjectScrollViewButton", rectOf("backFromObjectScrollViewButton"));
        buttons.emplace_back("backFromObjectScrollViewHigherZButton", rectOf("backFromObjectScrollViewHigherZButton"));
        expectApartAndOnScreen(buttons);
        tap("backFromObjectScrollViewHigherZButton");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditorScreenshot, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         EditorScreenshot::sizeName);

}  // namespace
