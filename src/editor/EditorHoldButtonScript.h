#pragma once
// The hold button of one editor arrow: a pointer going down on the button sets its hold flag on
// the builder of the visit, the pointer going up (wherever it is released) clears it. While the
// flag is set the builder runs the arrow's held step once per frame. One class per arrow, each a
// row of the builder's held-step table (`MoveObjectMinusXButtonScript` is row 0 ...).
#include <string>
#include <vector>

#include "editor/PlayerEditorGeneratorScript.h"
#include "platform/core/Behaviour.h"

template <int Row>
class EditorHoldButtonScript : public engine::Behaviour<EditorHoldButtonScript<Row>> {
public:
    static const PlayerEditorGeneratorScript::HeldRow& Arrow() {
        return PlayerEditorGeneratorScript::HeldRows()[static_cast<size_t>(Row)];
    }
    // The arrow button's scene name: "moveObjectMinusXButton" for `MoveObjectMinusXButton_isClicked`.
    static std::string ButtonName() {
        std::string name(Arrow().step.substr(0, Arrow().step.size() - std::string_view("_isClicked").size()));
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        return name;
    }

    void onPointerDown(const engine::PointerEvent&) override { Hold(true); }
    void onPointerUp(const engine::PointerEvent&) override { Hold(false); }

private:
    static void Hold(bool held) {
        if (PlayerEditorGeneratorScript* builder = PlayerEditorGeneratorScript::instance.get())
            builder->*Arrow().flag = held;
    }
};

using MoveObjectMinusXButtonScript = EditorHoldButtonScript<0>;
using MoveObjectPlusXButtonScript = EditorHoldButtonScript<1>;
using MoveObjectMinusYButtonScript = EditorHoldButtonScript<2>;
using MoveObjectPlusYButtonScript = EditorHoldButtonScript<3>;
using MoveObjectMinusZButtonScript = EditorHoldButtonScript<4>;
using MoveObjectPlusZButtonScript = EditorHoldButtonScript<5>;
using RotateObjectMinusXButtonScript = EditorHoldButtonScript<6>;
using RotateObjectPlusXButtonScript = EditorHoldButtonScript<7>;
using RotateObjectMinusYButtonScript = EditorHoldButtonScript<8>;
using RotateObjectPlusYButtonScript = EditorHoldButtonScript<9>;
using RotateObjectMinusZButtonScript = EditorHoldButtonScript<10>;
using RotateObjectPlusZButtonScript = EditorHoldButtonScript<11>;
using ScaleObjectBiggerButtonScript = EditorHoldButtonScript<12>;
using ScaleObjectSmallerButtonScript = EditorHoldButtonScript<13>;

// Attaches each arrow's hold button to the scene object of its name under `root`; answers the
// arrows whose button was not found.
std::vector<std::string> AttachEditorHoldButtons(engine::GameObject& root);
