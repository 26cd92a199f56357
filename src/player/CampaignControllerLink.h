#pragma once
// The controller's campaign calls that the character's landing and contact rules make: the
// decider after every filled cube of a campaign level or challenge stage, and the finish of the
// Swapped challenge. The controller (or a scene component standing in for it) implements them.
class CampaignControllerLink {
public:
    virtual ~CampaignControllerLink() = default;
    virtual void CheckIfLevelDone() = 0;
    virtual void SwappedChallengeFinished() = 0;
};
