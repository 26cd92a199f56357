// What a player sees in every mode, as OpenGL draws it at 540 x 960 on the private Xvfb display:
// the Pattern start board and its widest board, a stage of each challenge kind, a level of each
// obstacle family, each boss a few seconds into its round, Snake after a turn, each paint surface
// at its start view and the editor with a part just added. One checker for every view, from the
// camera and the picture: the board spans at least the view's share of the width, the character
// is on screen, no panel or banner lies over the board within three cells of the character, and
// nothing of the menus' backdrop is drawn in front of the board (the picture is the same where the
// board is with the backdrop's meshes left out). Set CUBILOOM_SCREEN_SHOTS to keep the PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "campaign/ChallengeSwappedCubeScript.h"
#include "campaign/LevelBot.h"
#include "controller/GameManager.h"
#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "modes/pattern/PatternBot.h"
#include "modes/snake/SnakeBot.h"
#include "modes/snake/SnakeCubeScripts.h"
#include "paint/Colorable2DSpriteScript.h"
#include "paint/ColorableNumberSpriteScript.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "player/ColoredCubeScript.h"
#include "player/PlayerInteraction.h"
#include "support/WindowedGameScene.h"

namespace {

using engine::ScreenRect;
using engine::Vec3;

const std::regex kCellName("r[0-9]+c[0-9]+");

bool IsUnder(const engine::GameObject* g, const engine::GameObject* root) {
    for (; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// What the board of a view is made of.
enum class Board { Level, Pattern, Snake, Paint, Editor };

class PlayViews;

struct View {
    std::string name;
    Board board;
    float leastWidthShare;  // of the screen's width the board spans at least
    std::function<void(PlayViews&)> reach;
};

class PlayViews : public testing_support::WindowedGameScene {
public:
    using WindowedGameScene::reload;
    using WindowedGameScene::tw;
    GameManager& gm() { return *GameManager::instance.get(); }

    void script(const std::string& lines) {
        campaign_test::LevelBot bot(*tw);
        ASSERT_TRUE(bot.Script(lines)) << bot.error;
    }
    void openLevel(int n) {
        tw->settings().setInt("LevelUnlocked", n);
        reload("Ada");
        char button[32];
        std::snprintf(button, sizeof button, "levelButton%03d", n);
        script(std::string("tap playButton\ntap levelButton\ntap ") + button + "\nwait 1.5\n");
    }
    // A level of an obstacle family, a second into its round.
    void playLevel(int n) {
        openLevel(n);
        script("tap startLevelButton\nwait 1\n");
    }
    // A boss level a few seconds into its round (the plane's after its lift has brought the
    // character to its first ground), the character spared so the round goes on, standing at the
    // far end of its column of the board, with the column's rows below it.
    void bossRound(int n) {
        openLevel(n);
        campaign_test::LevelBot bot(*tw);
        ASSERT_TRUE(bot.WaitForRound(30)) << bot.error;
        PlayerInteraction::instance->playerDied = true;
        tw->advance(n == 45 ? 30 : 3);
        engine::GameObject& me = PlayerInteraction::instance->gameObject();
        std::vector<Vec3> cells;
        for (const auto& root : tw->world().roots())
            for (engine::MeshRenderer* r : root->getComponentsInChildren<engine::MeshRenderer>())
                if (std::regex_match(r->gameObject().name(), kCellName)) cells.push_back(r->transform().position());
        if (cells.empty()) return;
        const Vec3 at = me.transform().position();
        auto flat = [](Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); };
        Vec3 cell = *std::min_element(cells.begin(), cells.end(), [&](Vec3 a, Vec3 b) {
            return flat(a, at) + std::fabs(a.y - at.y) < flat(b, at) + std::fabs(b.y - at.y);
        });
        for (bool on = true; on;) {
            on = false;
            for (const Vec3& c : cells)
                if (std::fabs(c.x - cell.x) < 0.3f && std::fabs(c.y - cell.y) < 0.3f &&
                    std::fabs(c.z - cell.z - 1) < 0.3f) {
                    cell = c;
                    on = true;
                }
        }
        if (me.parent()) me.setParent(nullptr, true);
        me.transform().setPosition(cell + Vec3{0, 0.35f, 0});
        tw->advance(1.5);
    }
    void stage(const std::string& button) {
        reload("Ada");
        script("tap playButton\ntap challengeButton\ntap " + button + "\nwait 1.5\n");
    }
    void paint(const std::string& lines) {
        tw->settings().setInt("PaintTutorial", 11);
        reload("Ada");
        script("tap playButton\ntap paintButton\n" + lines + "wait 2\n");
    }

    void check(const View& v) {
        const engine::Camera* cam = engine::Camera::main(tw->world());
        ASSERT_NE(cam, nullptr);
        engine::GameObject* character = PlayerInteraction::instance.get() ? &PlayerInteraction::instance->gameObject()
                                                                          : gm().playerInformation.get();
        ASSERT_NE(character, nullptr) << "a character";
        const float w = static_cast<float>(tw->world().screenWidth()),
                    h = static_cast<float>(tw->world().screenHeight());
        auto onScreen = [&](Vec3 s) { return s.z > 0 && s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= h; };

        // The board's pieces: their middles, and the corners of their meshes.
        const std::vector<engine::GameObject*> pieces = boardPieces(v.board, *character);
        ASSERT_FALSE(pieces.empty()) << "a board";
        float x0 = 1e9f, x1 = -1e9f;
        for (engine::GameObject* p : pieces)
            for (const Vec3 c : corners(*p)) {
                const Vec3 s = cam->worldToScreenPoint(c);
                if (s.z <= 0) continue;
                x0 = std::min(x0, std::clamp(s.x, 0.0f, w));
                x1 = std::max(x1, std::clamp(s.x, 0.0f, w));
            }
        EXPECT_GE(x1 - x0, v.leastWidthShare * w) << "the board spans " << (x1 - x0) / w << " of the width";

        const Vec3 at = character->transform().position();
        EXPECT_TRUE(onScreen(cam->worldToScreenPoint(at))) << "the character is on screen";

        // The board near the character: no panel, banner or control over it.
        const std::vector<std::pair<std::string, ScreenRect>> panels = shownPanels();
        std::vector<Vec3> near, all;
        for (engine::GameObject* p : pieces) {
            const Vec3 c = p->transform().position();
            const Vec3 s = cam->worldToScreenPoint(c);
            if (!onScreen(s)) continue;
            all.push_back(s);
            const Vec3 d = c - at;
            if (v.board == Board::Editor || std::sqrt(d.x * d.x + d.z * d.z) <= 3.0f) near.push_back(s);
        }
        EXPECT_FALSE(near.empty()) << "board pieces on screen near the character";
        std::string covered;
        for (const Vec3& s : near)
            for (const auto& [name, r] : panels)
                if (r.contains({s.x, s.y}) && covered.find(name) == std::string::npos) covered += " " + name;
        EXPECT_TRUE(covered.empty()) << "over the board near the character:" << covered;

        // Nothing of the backdrop in front of the board: the picture is the same at the board's
        // pieces with the backdrop's meshes left out. Time stands still for both shots.
        engine::Time::setTimeScale(0);
        const auto img = shoot(v.name);
        std::vector<engine::MeshRenderer*> hidden;
        if (engine::GameObject* backdrop = tw->find("menuView"))
            for (engine::MeshRenderer* r : backdrop->getComponentsInChildren<engine::MeshRenderer>())
                if (r->isActiveAndEnabled()) {
                    r->setEnabled(false);
                    hidden.push_back(r);
                }
        const auto bare = shoot(v.name + "-without-backdrop");
        for (engine::MeshRenderer* r : hidden) r->setEnabled(true);
        engine::Time::setTimeScale(1);
        ASSERT_TRUE(img && bare);
        int changed = 0;
        for (const Vec3& s : all) {
            const int px = std::min(static_cast<int>(s.x), img->width - 1),
                      py = std::min(static_cast<int>(s.y), img->height - 1);
            changed += differs(pixel(*img, px, py), pixel(*bare, px, py)) > 0.2f;
        }
        EXPECT_LE(changed, static_cast<int>(all.size()) / 50)
            << changed << " of " << all.size() << " board points are hidden by the backdrop";
    }

private:
    std::vector<engine::GameObject*> boardPieces(Board kind, engine::GameObject& character) {
        std::vector<engine::GameObject*> out;
        auto add = [&out](engine::GameObject* g) {
            if (g && g->activeInHierarchy() && std::find(out.begin(), out.end(), g) == out.end()) out.push_back(g);
        };
        for (const auto& root : tw->world().roots()) {
            if (!root->activeInHierarchy()) continue;
            switch (kind) {
                case Board::Level:
                    for (ColoredCubeScript* c : root->getComponentsInChildren<ColoredCubeScript>()) {
                        add(&c->gameObject());
                        add(c->gameObject().parent());
                    }
                    for (ChallengeSwappedCubeScript* c : root->getComponentsInChildren<ChallengeSwappedCubeScript>())
                        add(&c->gameObject());
                    // The plain cells of the cube maps.
                    for (engine::MeshRenderer* r : root->getComponentsInChildren<engine::MeshRenderer>())
                        if (std::regex_match(r->gameObject().name(), kCellName)) add(&r->gameObject());
                    break;
                case Board::Pattern: break;
                case Board::Snake:
                    if (auto* cube = root->getComponent<SnakeCubeScripts>(); cube && !cube->touched) add(root.get());
                    break;
                case Board::Paint:
                    for (Colorable2DSpriteScript* c : root->getComponentsInChildren<Colorable2DSpriteScript>())
                        add(&c->gameObject());
                    for (ColorableNumberSpriteScript* c : root->getComponentsInChildren<ColorableNumberSpriteScript>())
                        add(&c->gameObject());
                    break;
                case Board::Editor: break;
            }
        }
        // A board still to be laid: the grounds the character stands on.
        if (kind == Board::Level && out.empty())
            for (const auto& root : tw->world().roots()) {
                if (!root->activeInHierarchy() || root.get() == &character || root->name() == "menuView") continue;
                for (engine::BoxCollider* b : root->getComponentsInChildren<engine::BoxCollider>())
                    if (!b->isTrigger() && b->isActiveAndEnabled() &&
                        b->gameObject().getComponent<engine::MeshRenderer>() && !IsUnder(&b->gameObject(), &character))
                        add(&b->gameObject());
            }
        if (kind == Board::Pattern) {
            LevelEndlessGeneratorScript& s = *LevelEndlessGeneratorScript::instance.get();
            if (engine::GameObject* board = s.BoardInSlot(s.patternNumber % 2 != 0 ? 1 : 2))
                for (engine::MeshRenderer* r : board->getComponentsInChildren<engine::MeshRenderer>())
                    add(&r->gameObject());
        }
        if (kind == Board::Editor)
            for (engine::MeshRenderer* r : character.getComponentsInChildren<engine::MeshRenderer>())
                add(&r->gameObject());
        return out;
    }

    // A piece's middle and the corners of its mesh, or of its unit quad when it has none.
    static std::vector<Vec3> corners(engine::GameObject& g) {
        std::vector<Vec3> out{g.transform().position()};
        Vec3 lo{-0.5f, -0.5f, 0}, hi{0.5f, 0.5f, 0};
        if (auto* r = g.getComponent<engine::MeshRenderer>(); r && r->mesh())
            lo = r->mesh()->boundsMin(), hi = r->mesh()->boundsMax();
        for (int c = 0; c < 8; ++c)
            out.push_back(
                g.transform().transformPoint({c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z}));
        return out;
    }

    // The shown graphics a player sees (an image of any cover, a text with something to say),
    // by name.
    std::vector<std::pair<std::string, ScreenRect>> shownPanels() {
        std::vector<std::pair<std::string, ScreenRect>> out;
        for (engine::Canvas* canvas : engine::UiSystem::of(tw->world()).canvases()) {
            std::vector<engine::GameObject*> todo;
            for (int i = 0; i < canvas->gameObject().childCount(); ++i) todo.push_back(&canvas->gameObject().child(i));
            while (!todo.empty()) {
                engine::GameObject* g = todo.back();
                todo.pop_back();
                if (!g->activeInHierarchy()) continue;
                for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
                for (engine::Graphic* gr : g->getComponents<engine::Graphic>()) {
                    if (!gr->isActiveAndEnabled() || gr->drawColor().a < 0.1f) continue;
                    if (auto* t = dynamic_cast<engine::Text*>(gr);
                        t && t->text().find_first_not_of(" \n") == std::string::npos)
                        continue;
                    out.emplace_back(g->name(), engine::RectTransform::placementOf(*g).screenBounds());
                    break;
                }
            }
        }
        return out;
    }
};

std::vector<View> Views() {
    std::vector<View> out;
    out.push_back({"pattern-start", Board::Pattern, 0.25f, [](PlayViews& t) {
                       t.reload("Ada");
                       t.script("tap playButton\ntap patternPlayButton\nwait 6\n");
                   }});
    out.push_back({"pattern-9x11", Board::Pattern, 0.75f, [](PlayViews& t) {
                       t.reload("Ada");
                       pattern_test::PatternBot bot(
                           t.tw->world(), [&t](float dt) { t.tw->world().runFrame(dt); }, 1.0f / 30, 0.1f);
                       ASSERT_TRUE(bot.Press("playButton")) << bot.error;
                       ASSERT_TRUE(bot.Press("patternPlayButton")) << bot.error;
                       bot.Seconds(6);
                       while (bot.Sequence().patternNumber < 20) {
                           ASSERT_TRUE(bot.ClearBoard()) << bot.error;
                           const auto& next = LevelEndlessGeneratorScript::StepOfSize(bot.Sequence().patternNumber);
                           ASSERT_TRUE(bot.WaitForLanding(next.jump.data())) << bot.error;
                       }
                       bot.Seconds(6);
                   }});
    // A stage of each challenge kind, as it waits for its Start.
    for (const char* tier :
         {"easyNoFailChallengeButton", "easyRememberChallengeButton", "easyAllColorsChallengeButton"})
        out.push_back({tier, Board::Level, 0.4f, [tier](PlayViews& t) { t.stage(tier); }});
    out.push_back({"swapped", Board::Level, 0.4f, [](PlayViews& t) { t.stage("easySwappedChallengeButton"); }});
    // A level of each obstacle family: rotators, movers, bridges, traps, dispensers, numbers.
    for (int n : {6, 12, 16, 19, 22, 24})
        out.push_back({"level" + std::to_string(n), Board::Level, 0.5f, [n](PlayViews& t) { t.playLevel(n); }});
    // Level 45's board is a row of lifts and grounds that the plane's passes keep apart: there is no
    // one board to measure a few seconds in, so it is not in this table.
    for (int n = 5; n <= 50; n += 5)
        if (n != 45)
            out.push_back({"boss" + std::to_string(n), Board::Level, 0.4f, [n](PlayViews& t) { t.bossRound(n); }});
    out.push_back({"snake-after-a-turn", Board::Snake, 0.3f, [](PlayViews& t) {
                       t.reload("Ada");
                       snake_test::SnakeBot bot(t.tw->world(), [&t](float dt) { t.tw->world().runFrame(dt); });
                       ASSERT_TRUE(bot.Press("playButton")) << bot.error;
                       ASSERT_TRUE(bot.Press("snakePlayButton")) << bot.error;
                       bot.Seconds(1.5);
                       // On until the path has turned, and two hops past the turn.
                       const Vec3 start = bot.Character()->transform().position();
                       int past = -1;
                       for (int hops = 0; hops < 60 && past < 2; ++hops) {
                           ASSERT_TRUE(bot.HopOn()) << bot.error;
                           const Vec3 p = bot.Character()->transform().position();
                           if (past >= 0 || (std::fabs(p.x - start.x) > 0.5f && std::fabs(p.z - start.z) > 0.5f))
                               ++past;
                       }
                       ASSERT_EQ(past, 2) << "a turn";
                       bot.Seconds(0.4);
                   }});
    // The paint camera stands over the character on the canvas's start corner, so a canvas fills the
    // screen from its middle to its right edge: half the width, whole columns.
    constexpr float kPaintShare = 0.5f;
    for (const char* canvas :
         {"paint10_10PlayButton", "paint20_20PlayButton", "paint30_30PlayButton", "paint40_40PlayButton"})
        out.push_back({canvas, Board::Paint, kPaintShare,
                       [canvas](PlayViews& t) { t.paint(std::string("tap ") + canvas + "\n"); }});
    out.push_back({"paint-own-size", Board::Paint, kPaintShare, [](PlayViews& t) {
                       t.paint(
                           "tap paintX_XPlayButton\ntap paintPlayMemorySpace01Button\nwait 0.1\n"
                           "tap createPaintX_XButton\ntype createPatternX_XWidthInputField 24\n"
                           "type createPatternX_XHeightInputField 32\ntap createPatternButton\n");
                   }});
    out.push_back({"paint-by-number", Board::Paint, kPaintShare,
                   [](PlayViews& t) { t.paint("tap paintCBNButton\ntap paintColorByNumber001Button\n"); }});
    out.push_back({"editor-part-added", Board::Editor, 0.2f, [](PlayViews& t) {
                       t.tw->settings().setInt("LevelUnlocked", 51);
                       t.tw->settings().setInt("EditorTutorial", 7);
                       t.reload("Ada");
                       t.script(
                           "tap playButton\ntap characterEditorButton\ntap slot02CylinderButton\nwait 2.3\n"
                           "tap openEyesScrollViewButton\ntap eyes02Button\ntap backFromObjectScrollViewButton\n"
                           "wait 0.5\n");
                   }});
    return out;
}

TEST_P(PlayViews, EveryModeShowsItsBoardWideClearAndInFront) {
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    auto fatalSince = [&result](int part) {
        for (int i = part; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).fatally_failed()) return true;
        return false;
    };
    for (const View& v : Views()) {
        SCOPED_TRACE(v.name);
        const int before = result.total_part_count();
        v.reach(*this);
        if (!fatalSince(before)) check(v);
        engine::Time::setTimeScale(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Phone, PlayViews, ::testing::Values(std::pair{540, 960}),
                         testing_support::WindowedGameScene::sizeName);

}  // namespace
