#pragma once
// The controller's campaign deciders as the character's landing and contact rules reach them
// (CampaignControllerLink): a component on the controller's object that hands each call to the
// scene's GameManager.
#include "platform/core/Behaviour.h"
#include "player/CampaignControllerLink.h"

class CampaignControllerCalls : public engine::Behaviour<CampaignControllerCalls>, public CampaignControllerLink {
public:
    void CheckIfLevelDone() override;
    // The Swapped challenge's finish, by its name: the challenge series provides it.
    void SwappedChallengeFinished() override;
};
