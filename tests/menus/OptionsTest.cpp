// The music and sound switches of the options screen, and the links of the terms screen and the
// start page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/SceneStartFixture.h"
#include "menus/MenuLinks.h"
#include "platform/services/WebLinks.h"

using namespace controller_test;

namespace {

// Checks the option switches against the settings, their on and off images and the sound manager,
// and checks the links through a launcher that only records. Options opens its screen as a
// returning player and keeps the sound manager found after that load. Links loads no scene in
// SetUp(), so each of its tests chooses a new or a returning player. The launcher is set for the
// whole process and captures the fixture, so TearDown() must put the previous one back before the
// fixture is gone.
class Options : public SceneStart {
protected:
    SoundManagerScript* sound = nullptr;
    void SetUp() override {
        loadReturning();
        sound = SoundManagerScript::instance.get();
        ASSERT_NE(sound, nullptr);
        tap("optionsButton");
    }
};

TEST_F(Options, MusicOffStopsTheMusicAtOnce) {
    ASSERT_TRUE(sound->currentBGMusic && sound->currentBGMusic->isPlaying());
    tap("musicOnOffButton");
    EXPECT_EQ(stored("Music"), 0);
    EXPECT_FALSE(sound->currentBGMusic->isPlaying());
    EXPECT_TRUE(shownSelf("musicOffImage"));
    EXPECT_FALSE(shownSelf("musicOnImage"));
    tw.advance(1.0);
    EXPECT_FALSE(sound->currentBGMusic->isPlaying()) << "a waiting fade step does not bring it back";
}

TEST_F(Options, MusicOnFromAnyOtherValuePlaysTheMenuMusicAndFadesItIn) {
    // 7 stands for a stored value that is neither on nor off; the switch treats it like 0 and
    // turns the music on.
    for (int before : {0, 7}) {
        tw.settings().setInt("Music", before);
        // Stopped and silenced by hand, so the playing and the rising volume seen below can only
        // come from the tap.
        sound->currentBGMusic->Stop();
        sound->currentBGMusic->setVolume(0.0f);
        tap("musicOnOffButton");
        EXPECT_EQ(stored("Music"), 1) << before;
        EXPECT_EQ(sound->currentBGMusic, sound->menuMusic) << before;
        EXPECT_TRUE(sound->currentBGMusic->isPlaying()) << before;
        EXPECT_TRUE(shownSelf("musicOnImage")) << before;
        EXPECT_FALSE(shownSelf("musicOffImage")) << before;
        // Two samples follow the fade: above 0.15 after 0.35 seconds, and at full volume by 1.35
        // seconds.
        tw.advance(0.35);
        EXPECT_GT(sound->currentBGMusic->volume(), 0.15f) << before;
        tw.advance(1.0);
        EXPECT_FLOAT_EQ(sound->currentBGMusic->volume(), 1.0f) << before;
    }
}

TEST_F(Options, MusicOnAtFullVolumeStartsNoFade) {
    tap("musicOnOffButton");  // off
    sound->menuMusic->setVolume(1.0f);
    // Counted after the music is off and the volume is back at 1, so a fade started by the second
    // tap would show as one routine more.
    const size_t routines = tw.world().routines().size();
    tap("musicOnOffButton");  // on
    EXPECT_TRUE(sound->menuMusic->isPlaying());
    EXPECT_EQ(tw.world().routines().size(), routines);
}

TEST_F(Options, SoundSwitchStoresOneFromAnyOtherValue) {
    struct Row {
        int before, after;
    };
    for (const Row r : {Row{1, 0}, Row{0, 1}, Row{5, 1}}) {
        // The setting is changed behind the open screen, so the tap has to go by the stored value.
        // In the last row a switch that remembered its own 1 would store 0, but 5 must become 1.
        tw.settings().setInt("Sound", r.before);
        tap("soundOnOffButton");
        EXPECT_EQ(stored("Sound"), r.after) << r.before;
        EXPECT_EQ(shownSelf("soundOnImage"), r.after == 1) << r.before;
        EXPECT_EQ(shownSelf("soundOffImage"), r.after != 1) << r.before;
    }
    EXPECT_TRUE(shown("optionsHolder"));
}

// Records what would have been started instead of starting it.
class Links : public SceneStart {
protected:
    std::vector<std::vector<std::string>> launched;
    engine::WebLinks::Launcher previous;
    void SetUp() override {
        previous = engine::WebLinks::setLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override { engine::WebLinks::setLauncher(previous); }
    // Looks only at the last argument, where the address stands, in what was launched since the
    // list was last cleared.
    bool opened(const std::string& address) {
        for (const auto& argv : launched)
            if (!argv.empty() && argv.back() == address) return true;
        return false;
    }
};

TEST_F(Links, EachLinkButtonOpensItsSettingOrItsPlaceholder) {
    load();  // a new player: the terms carry the links
    struct Row {
        const char* button;
        MenuLinks::Link link;
    };
    const Row rows[] = {{"admobPolicyButton", MenuLinks::Link::AdTerms},
                        {"corvexPolicyButton", MenuLinks::Link::EnginePrivacy},
                        {"morvanePolicyButton", MenuLinks::Link::MakerWebsite}};
    // No address is stored for these links yet, so the placeholder is used, and one tap must
    // launch exactly once.
    for (const Row& r : rows) {
        launched.clear();
        tap(r.button);
        ASSERT_EQ(launched.size(), 1u) << r.button;
        EXPECT_TRUE(opened(std::string(MenuLinks::placeholder(r.link)))) << r.button;
        EXPECT_EQ(MenuLinks::placeholder(r.link).substr(0, 8), "https://") << r.button;
    }
    // A stored address takes the place of the placeholder.
    tw.settings().setString(std::string(MenuLinks::key(MenuLinks::Link::EnginePrivacy)), "https://example.net/p");
    launched.clear();
    tap("corvexPolicyButton");
    EXPECT_TRUE(opened("https://example.net/p"));
    EXPECT_TRUE(shown("agbHolder")) << "the terms stay";
}

TEST_F(Links, OnlyWebAddressesAreOpened) {
    load();
    // The scheme alone does not decide: an https address with a space in it is refused too. A
    // refused address does not fall back to the placeholder either, as nothing at all is launched.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x.org/a b", "$(reboot)", ""}) {
        launched.clear();
        tw.settings().setString(std::string(MenuLinks::key(MenuLinks::Link::AdTerms)), bad);
        tap("admobPolicyButton");
        EXPECT_TRUE(launched.empty()) << bad;
    }
}

TEST_F(Links, CrossPromotionIsStoredAsFollowedBeforeItsPageOpens) {
    loadReturning([](engine::Settings& s) { s.setInt("DownloadNewGame01Counter", 1); });
    ASSERT_TRUE(shown("downloadNewGameOnStartPageButton"));
    // Even a page that cannot be opened counts as followed.
    tw.settings().setString(std::string(MenuLinks::key(MenuLinks::Link::OtherGame)), "not an address");
    tap("downloadNewGameOnStartPageButton");
    EXPECT_TRUE(launched.empty());
    // The mark is set although nothing was launched, so it does not depend on the page opening.
    EXPECT_EQ(stored("DownloadNewGame01"), 1);
    EXPECT_EQ(stored("DownloadNewGame01Counter"), 1);
    EXPECT_TRUE(shown("downloadNewGameOnStartPageButton")) << "it stays for this load";

    tw.settings().deleteKey(std::string(MenuLinks::key(MenuLinks::Link::OtherGame)));
    tap("downloadNewGameOnStartPageButton");
    EXPECT_TRUE(opened(std::string(MenuLinks::placeholder(MenuLinks::Link::OtherGame))));

    // The stored mark takes effect on the next load, which leaves the button switched off.
    load();
    EXPECT_FALSE(shownSelf("downloadNewGameOnStartPageButton"));
}

}  // namespace
