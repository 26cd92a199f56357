#include "campaign/CampaignControllerCalls.h"

#include "controller/GameManager.h"
#include "platform/core/Log.h"

void CampaignControllerCalls::CheckIfLevelDone() {
    if (GameManager* gm = GameManager::instance.get())
        gm->CheckIfLevelDone();
    else
        engine::Log::error("CheckIfLevelDone: the scene has no GameManager");
}

void CampaignControllerCalls::SwappedChallengeFinished() {
    // A name the controller does not have yet is logged by the lookup.
    if (GameManager* gm = GameManager::instance.get())
        gm->call("SwappedChallengeFinished");
    else
        engine::Log::error("SwappedChallengeFinished: the scene has no GameManager");
}
