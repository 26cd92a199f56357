#pragma once
// The screens of the game scene, one builder per screen. Each makes its objects under the game
// canvas with the names of the controller fields they fill; the game scene wires them after.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scene {

void buildStartPage(engine::GameObject& canvas);
void buildModeMenu(engine::GameObject& canvas);
void buildEditorSlotList(engine::GameObject& canvas);
// The character editor's panel of buttons, its tutorial panels and its dialogs, into `holder`: a
// full-screen node that the game scene keeps for them in the canvas's drawing order. Built when
// a slot is first entered in a load (EditorTemplates.h).
void buildEditorScreens(engine::GameObject& holder);
void buildMoreShopsScreen(engine::GameObject& canvas);
void buildOptionsScreen(engine::GameObject& canvas);
// The name entry with the terms screen drawn over it.
void buildNameAndTermsScreens(engine::GameObject& canvas);
// Above every other screen: the hand-over's transition overlay and the first Play's fade.
void buildTransitionOverlays(engine::GameObject& canvas);
void buildPatternScreen(engine::GameObject& canvas);
void buildColourButtons(engine::GameObject& canvas);
void buildSnakeScreen(engine::GameObject& canvas);
void buildLevelHud(engine::GameObject& canvas);
// The tutorial level's panel and hints.
void buildLevelTutorialScreen(engine::GameObject& canvas);
// A campaign level's win screen, rating prompt and lose screen.
void buildLevelEndScreens(engine::GameObject& canvas);
// The level list of the mode menu.
void buildLevelSelectScreen(engine::GameObject& canvas);
// The level loader's object, its templates set when the first level is loaded.
void buildLevelLoader(engine::World& world);
// The challenge menu, and the challenge win and completed screens.
void buildChallengeMenu(engine::GameObject& canvas);
void buildChallengeEndScreens(engine::GameObject& canvas);
// The Swapped challenge's set-up template "ChallengeSwappedGenerator" (kept across loads).
void registerSwappedGenerator(engine::World& world);
void buildPowerUpIcons(engine::GameObject& canvas);
void buildPaintCameraReadout(engine::GameObject& canvas);
void buildPauseScreen(engine::GameObject& canvas);
// The sound manager's object with its music tracks and sound effects.
void buildSoundManager(engine::World& world);
// The floating cubes behind the menus and the trophy of the start page, in the frame of the
// camera's starting view.
void buildMenuBackdrop(engine::World& world);

}  // namespace scene
