#include <string>

#include "campaign/CampaignControllerCalls.h"
#include "controller/GameManager.h"
#include "controller/GoogleAdmobScript.h"
#include "editor/EditorScreens.h"
#include "menus/CharacterShop.h"
#include "menus/OptionsMenu.h"
#include "menus/StartPage.h"
#include "menus/UpgradesShop.h"
#include "paint/PaintScreens.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "scene/CameraRig.h"
#include "scene/EditorTemplates.h"
#include "scene/PaintTemplates.h"
#include "scene/PatternBoards.h"
#include "scene/PickUpTemplates.h"
#include "scene/Scenes.h"
#include "scene/Screens.h"
#include "scene/SnakePath.h"
#include "scene/UiBuild.h"

namespace scene {

// The round-end screens, over the play screens in this order.
void buildDeathScreen(engine::GameObject& canvas);
void buildPatternLoseScreen(engine::GameObject& canvas);
void buildSnakeLoseScreen(engine::GameObject& canvas);
void buildChallengeLoseScreen(engine::GameObject& canvas);
void buildNewHighscoreScreen(engine::GameObject& canvas);
// The first Play's cinematic: its templates and its two overlays (IntroTemplates.cpp).
void buildIntro(engine::World& world, engine::GameObject& canvas);
void buildCharacterShopScreen(engine::GameObject& canvas);
void buildUpgradesShopScreen(engine::GameObject& canvas);

void buildGameScene(engine::World& world) {
    // The controller comes first, so it is the first to wake and writes the first-run settings
    // before anything reads them.
    GameManager& controller = world.createObject("GameManager").addComponent<GameManager>();
    // The menus run their screens' handlers beside it.
    controller.gameObject().addComponent<StartPage>();
    controller.gameObject().addComponent<OptionsMenu>();
    CharacterShop& characterShop = controller.gameObject().addComponent<CharacterShop>();
    UpgradesShop& upgradesShop = controller.gameObject().addComponent<UpgradesShop>();
    EditorScreens& editorScreens = controller.gameObject().addComponent<EditorScreens>();
    PaintScreens& paintScreens = controller.gameObject().addComponent<PaintScreens>();
    // The character's landing and contact rules reach the level deciders through it.
    controller.gameObject().addComponent<CampaignControllerCalls>();
    buildSoundManager(world);
    world.createObject("AdvertisingService").addComponent<GoogleAdmobScript>();
    buildCameraRig(world);
    // The pick-ups the scene needs at once; the rest of the templates are registered, in their
    // one order, when the first character is spawned (TemplateRegistry.h).
    registerPickUpTemplates(world.assets());
    buildPatternSequence(world);
    buildLevelLoader(world);
    registerSwappedGenerator(world);
    buildSnakeGenerator(world);

    engine::GameObject& canvas = ui::canvas(world, "GameCanvas");
    buildStartPage(canvas);
    buildModeMenu(canvas);
    buildEditorSlotList(canvas);
    // The editor's screens take this place in the drawing order when a slot is first entered.
    bindEditorScreens(editorScreens, world.assets(), ui::fullScreen(canvas, "editorScreens"));
    buildMoreShopsScreen(canvas);
    buildCharacterShopScreen(canvas);
    buildUpgradesShopScreen(canvas);
    buildOptionsScreen(canvas);
    buildPatternScreen(canvas);
    buildSnakeScreen(canvas);
    buildLevelHud(canvas);
    buildLevelTutorialScreen(canvas);
    buildPowerUpIcons(canvas);
    buildColourButtons(canvas);
    buildPaintCameraReadout(canvas);
    // The paint screens take this place in the drawing order when a canvas is first entered.
    bindPaintScreens(paintScreens, world.assets(), ui::fullScreen(canvas, "paintScreens"));
    buildPauseScreen(canvas);
    buildDeathScreen(canvas);
    buildPatternLoseScreen(canvas);
    buildSnakeLoseScreen(canvas);
    buildChallengeLoseScreen(canvas);
    buildNewHighscoreScreen(canvas);
    buildLevelEndScreens(canvas);
    buildLevelSelectScreen(canvas);
    buildChallengeMenu(canvas);
    buildChallengeEndScreens(canvas);
    buildNameAndTermsScreens(canvas);
    buildTransitionOverlays(canvas);
    buildIntro(world, canvas);
    buildMenuBackdrop(world);

    for (std::string_view missing : controller.bindSceneFields(world))
        engine::Log::error("game scene: no object for the controller's '" + std::string(missing) + "'");
    for (const std::string& missing : characterShop.BindShopSceneFields(world))
        engine::Log::error("game scene: no object for the character shop's '" + missing + "'");
    characterShop.BindShopButtons();
    for (const std::string& missing : upgradesShop.BindScene(world))
        engine::Log::error("game scene: no object for the upgrades shop's '" + missing + "'");
}

}  // namespace scene
