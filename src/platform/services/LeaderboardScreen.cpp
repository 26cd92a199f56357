/*
 * Builds a full-screen overlay of leaderboards as a tree of child objects and returns its
 * component. build() works in one pass: canvas and backdrop, heading, one band per board with the
 * text that listing() makes, then the status line and the back button. The texts are filled once
 * from the arguments, so later scores show only on a screen built anew.
 */
#include "platform/services/LeaderboardScreen.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Returns the component on the new child so that a caller can go on to restyle it, as the title
// and the status line do.
Text& addText(GameObject& parent, const std::string& name, const std::string& s, float size, Vec2 anchor, Vec2 box,
              TextAlign align = TextAlign::MiddleCenter) {
    GameObject& g = parent.createChild(name);
    g.addComponent<RectTransform>().place(anchor, {0, 0}, box);
    Text& t = g.addComponent<Text>();
    t.setText(s);
    t.setFontSize(size);
    t.setAlignment(align);
    return t;
}

}  // namespace

std::string LeaderboardScreen::listing(const std::vector<ScoreEntry>& best) {
    if (best.empty()) return "No scores yet";
    std::string out;
    // Entries are numbered by position and not sorted here, so the caller passes them best first;
    // two equal scores still get different numbers. The line break goes before every entry but the
    // first, which leaves none at the end.
    for (size_t i = 0; i < best.size() && i < kShownScores; ++i) {
        if (i) out += '\n';
        out += std::to_string(i + 1) + ". " + best[i].player + "  " + std::to_string(best[i].score);
    }
    return out;
}

LeaderboardScreen& LeaderboardScreen::build(World& world, const std::vector<Board>& boards, const std::string& status,
                                            std::function<void()> onBack) {
    GameObject& root = world.createObject("LeaderboardScreen");
    root.addComponent<Canvas>().setSortOrder(kSortOrder);
    LeaderboardScreen& screen = root.addComponent<LeaderboardScreen>();

    // A ray-cast target over the whole screen, so taps stay on this screen.
    GameObject& backdrop = root.createChild("Backdrop");
    backdrop.addComponent<RectTransform>().stretch();
    backdrop.addComponent<Image>().setColor({0.08f, 0.1f, 0.16f, 0.96f});

    addText(root, "Heading", "Leaderboards", 88, {0.5f, 0.93f}, {1000, 130});

    // Boards from the top down, each a title over its list.
    const float band = boards.empty() ? 0.0f : 0.72f / static_cast<float>(boards.size());
    for (size_t i = 0; i < boards.size(); ++i) {
        GameObject& holder = root.createChild("Board" + std::to_string(i));
        // The bands share the height from 0.86 down to 0.14. With two boards band is 0.36: board 0
        // spans 0.86 to 0.50 and board 1 spans 0.50 to 0.14, just above the status line at 0.12.
        const float top = 0.86f - band * static_cast<float>(i);
        holder.addComponent<RectTransform>().setAnchors({0.08f, top - band}, {0.92f, top});
        holder.getComponent<RectTransform>()->setSizeDelta({0, 0});
        Text& title = addText(holder, "Title", boards[i].title, 64, {0.5f, 1.0f}, {900, 90});
        // With anchor and pivot both at the top centre, the title hangs below the band's upper
        // edge instead of lying across it.
        title.gameObject().getComponent<RectTransform>()->setPivot({0.5f, 1.0f});
        title.setColor({0.98f, 0.78f, 0.2f, 1.0f});
        GameObject& scores = holder.createChild("Scores");
        scores.addComponent<RectTransform>().stretch(20, 10, 20, 100);
        Text& list = scores.addComponent<Text>();
        list.setText(listing(boards[i].best));
        list.setFontSize(42);
        list.setAlignment(TextAlign::UpperLeft);
    }

    addText(root, "Status", status, 40, {0.5f, 0.12f}, {1000, 80}).setColor({0.8f, 0.8f, 0.85f, 1});

    GameObject& back = root.createChild("BackButton");
    back.addComponent<RectTransform>().place({0.5f, 0.05f}, {0, 0}, {420, 120});
    back.addComponent<Image>().setColor({0.2f, 0.22f, 0.3f, 1.0f});
    back.addComponent<Button>().onClick().addListener(std::move(onBack));
    addText(back, "Label", "Back", 52, {0.5f, 0.5f}, {420, 120});
    return screen;
}

}  // namespace engine
