#pragma once
// A coloured cube of a board: whether it has been filled, and how a filling shows in the running
// mode (sinking in Pattern, vanishing in the campaign, Snake and Swapped play, appearing in the
// Remember challenge, whose cubes are hidden while it is played).
#include <string_view>

#include "platform/core/Behaviour.h"

class ColoredCubeScript : public engine::Behaviour<ColoredCubeScript> {
public:
    static const engine::MethodTable<ColoredCubeScript>& methods();

    // The callers set it when they fill or empty the cube.
    bool touched = false;

    void start() override;

    // Shows the filling, then plays the cube sound while "Sound" is on.
    void MoveDown();
    // Shows the cube empty again; silent.
    void MoveBack();

    // The cube kind of a tag: 1 "RedCube" ... 8 "VioletCube" (the colour codes 1 to 8), 0 for
    // any other tag.
    static int KindOfTag(std::string_view tag);
    // The tag of kind 1 to 8; empty for any other number.
    static std::string_view TagOfKind(int kind);

    static constexpr float kSunkHeight = -0.8f;
    static constexpr float kRestHeight = 0.1f;
    static constexpr float kMoveTime = 0.01f;

private:
    void SetRendererOn(bool on);
};
