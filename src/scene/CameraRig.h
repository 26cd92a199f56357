#pragma once
// The game scene's camera object with its rig, and the directional light.
namespace engine {
class World;
}

namespace scene {

// The camera object is named and tagged "MainCamera". It starts looking straight down, as the plain
// and paint follows keep it (they never turn the camera), from high above the boards: the menus'
// 3D backdrop and trophy hang in front of that view and so never stand in a round's view.
void buildCameraRig(engine::World& world);

// The camera's vertical lens: from the Pattern top-down pose, 20 units above the boards, the
// widest board (9 cells) fills most of a portrait screen's width.
inline constexpr float kCameraFieldOfView = 50.0f;
// The Snake follow's view: 17 above the character (the rig's follow), tipped forwards so the
// character stands about a third up the screen, above the colour buttons, through a lens wide
// enough that the next eight path cubes stay on screen after any turn, even eight sideways in a
// row (half the screen's width is then about 9 cells), and the path reaches the top of the
// screen about 30 cells ahead, where it ends.
inline constexpr float kSnakeViewPitch = 75.0f;
inline constexpr float kSnakeFieldOfView = 92.0f;
// The paint follow's lens. From its start height (25 above the character, which stands 0.3 above
// the cells) a 9:16 screen is 19 cells wide: the 10 x 10 canvas shows whole beside the start,
// and a larger canvas shows its first ten columns, the screen's edge on a border between two.
inline constexpr float kPaintFieldOfView = 67.45f;
// Where the camera starts: above the top-down pose by far more than the play views reach, so the
// menus' floating cubes (130 below it) stay above the paint camera at its zoom-out limit.
inline constexpr float kMenuViewHeight = 400.0f;

}  // namespace scene
