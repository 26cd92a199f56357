/*
 * Builds a full-screen card with a progress bar, a countdown and a skip button, then updates it
 * from times the caller supplies. build creates the object tree and stores references to the four
 * widgets that change; refresh writes the current state into them. The countdown and skip label
 * stay empty until the first refresh, so call it once before the card is shown.
 */
#include "platform/services/AdCard.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

Text& addText(GameObject& parent, const std::string& name, const std::string& s, float size, Vec2 anchor, Vec2 box) {
    GameObject& g = parent.createChild(name);
    g.addComponent<RectTransform>().place(anchor, {0, 0}, box);
    Text& t = g.addComponent<Text>();
    t.setText(s);
    t.setFontSize(size);
    return t;
}

// Rounds up, so 0.2 gives "1" and "0" appears only once the time is used up; a negative remainder
// is clamped to "0".
std::string wholeSeconds(double s) { return std::to_string(static_cast<long>(std::ceil(std::max(0.0, s)))); }

}  // namespace

AdCard& AdCard::build(World& world, const std::string& title, std::function<void()> onSkip) {
    GameObject& root = world.createObject("RewardedAdCard");
    root.addComponent<Canvas>().setSortOrder(kSortOrder);
    AdCard& card = root.addComponent<AdCard>();

    // The backdrop is a ray-cast target over the whole screen: taps never reach the game below.
    GameObject& backdrop = root.createChild("Backdrop");
    backdrop.addComponent<RectTransform>().stretch();
    backdrop.addComponent<Image>().setColor({0.06f, 0.07f, 0.12f, 1.0f});

    addText(root, "Title", title, 84, {0.5f, 0.66f}, {1000, 140});
    addText(root, "Note", "Thanks for watching!", 48, {0.5f, 0.58f}, {1000, 90}).setColor({0.8f, 0.8f, 0.85f, 1});

    GameObject& track = root.createChild("ProgressTrack");
    track.addComponent<RectTransform>().place({0.5f, 0.45f}, {0, 0}, {800, 36});
    track.addComponent<Image>().setColor({0.25f, 0.27f, 0.35f, 1.0f});
    // The bar stretches over its track, so resizing the track is enough; progress shows through
    // the fill amount, not the width.
    GameObject& bar = track.createChild("Progress");
    bar.addComponent<RectTransform>().stretch();
    Image& fill = bar.addComponent<Image>();
    fill.setColor({0.98f, 0.78f, 0.2f, 1.0f});
    fill.setFillAmount(0);
    card.progress = Ref<Image>(&fill);

    card.countdown = Ref<Text>(&addText(root, "Countdown", "", 48, {0.5f, 0.39f}, {1000, 90}));

    GameObject& skip = root.createChild("SkipButton");
    skip.addComponent<RectTransform>().place({0.85f, 0.93f}, {0, 0}, {260, 110});
    skip.addComponent<Image>().setColor({0.2f, 0.22f, 0.3f, 1.0f});
    Button& button = skip.addComponent<Button>();
    // Stays disabled until a refresh reaches skipAfter, so onSkip cannot be triggered by a tap
    // before then.
    button.setInteractable(false);
    button.onClick().addListener(std::move(onSkip));
    card.skipButton = Ref<Button>(&button);
    card.skipLabel = Ref<Text>(&addText(skip, "Label", "", 44, {0.5f, 0.5f}, {260, 110}));
    return card;
}

// With shown 3.2, total 10 and skipAfter 5, the bar fills to 0.32 and the texts read "Reward in 7
// s" and "Skip in 2". Widgets whose reference yields null are passed over.
void AdCard::refresh(double shown, double total, double skipAfter) {
    // A total of zero or less shows a full bar and avoids the division.
    if (Image* p = progress.get()) p->setFillAmount(total > 0 ? static_cast<float>(shown / total) : 1.0f);
    if (Text* t = countdown.get()) t->setText("Reward in " + wholeSeconds(total - shown) + " s");
    // Recomputed on each call and inclusive, so a skipAfter of 0 enables the button at shown 0.
    const bool canSkip = shown >= skipAfter;
    if (Button* b = skipButton.get()) b->setInteractable(canSkip);
    if (Text* t = skipLabel.get()) t->setText(canSkip ? "Skip" : "Skip in " + wholeSeconds(skipAfter - shown));
}

}  // namespace engine
