#pragma once
// What the controller asks of the character's `PlayerInteraction` component. The player code
// derives its component from this, so the controller can reach it on `playerInformation` without
// depending on the player subsystem.
#include "platform/core/Component.h"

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
};
