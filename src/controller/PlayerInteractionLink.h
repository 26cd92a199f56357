#pragma once
// What the controller asks of the character's `PlayerInteraction` component. The player code
// derives its component from this, so the controller can reach it on `playerInformation` without
// depending on the player subsystem.
#include "controller/GameColours.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PlayerInteractionLink : public engine::Component {
public:
    virtual void RedButton_isClicked() = 0;
    virtual void GreenButton_isClicked() = 0;
    virtual void BlueButton_isClicked() = 0;
    virtual void OrangeButton_isClicked() = 0;
    virtual void PinkButton_isClicked() = 0;
    virtual void YellowButton_isClicked() = 0;
    virtual void TourquoisButton_isClicked() = 0;
    virtual void VioletButton_isClicked() = 0;

    // The character holds no colour again (the level loader's reset of a character that stays).
    virtual void SetToStartColor() {}
    // Paint mode: the eraser, and palette colour `code` (1 to 48) as the current paint colour.
    virtual void DeleteColorButton_isClicked() {}
    virtual void PaintPaletteColour(int code) {}
    // A boss's shake of the character for `d` seconds.
    virtual void ShakePlayer(float d) {}
    // Paint mode's other colour sources: a picture's colour button (channels 0 to 1), the RGB
    // picker (0 to 255), the ground colour and the device camera.
    virtual void SetPlayerToCorrectColor(float red, float green, float blue) {}
    virtual void SetIndividualColor(float red, float green, float blue) {}
    virtual void ColorOfGroundButton_isClicked(engine::Color functionColor) {}
    virtual void ColorFromCamera(engine::Color functionColor) {}

    // The pick of one colour; by default the colour's own handler above.
    virtual void PickColour(GameColour c) {
        switch (c) {
            case GameColour::Red: RedButton_isClicked(); return;
            case GameColour::Green: GreenButton_isClicked(); return;
            case GameColour::Blue: BlueButton_isClicked(); return;
            case GameColour::Orange: OrangeButton_isClicked(); return;
            case GameColour::Pink: PinkButton_isClicked(); return;
            case GameColour::Yellow: YellowButton_isClicked(); return;
            case GameColour::Tourquois: TourquoisButton_isClicked(); return;
            case GameColour::Violet: VioletButton_isClicked(); return;
        }
    }
};
