#pragma once
// The screen of a playing rewarded ad: a full-screen card over everything else that takes every
// tap, a progress bar, the time to the reward and a skip button that works after a minimum time.
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {

class Button;
class Image;
class Text;
class World;

class AdCard : public Behaviour<AdCard> {
public:
    static constexpr int kSortOrder = 30000;  // above every screen of the game

    // A new card "RewardedAdCard" at the root of the scene; `onSkip` runs when the skip button
    // is tapped while it works.
    static AdCard& build(World& world, const std::string& title, std::function<void()> onSkip);

    // Shows the state of the ad: seconds shown of `total`, and whether skipping is allowed.
    void refresh(double shown, double total, double skipAfter);

    Ref<Image> progress;
    Ref<Text> countdown;
    Ref<Button> skipButton;
    Ref<Text> skipLabel;
};

}  // namespace engine
