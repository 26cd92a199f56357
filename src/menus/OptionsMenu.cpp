/*
 * Handles the buttons of the screens around the start page by showing and hiding the controller's
 * widgets and writing settings. Handlers that touch widgets fetch the controller first and do
 * nothing without one, while the link buttons go straight to MenuLinks. Moving between screens is
 * a matter of pairs: one holder is hidden and another shown. The music and sound switches store
 * their new state and swap an on and an off image to match.
 */
#include "menus/OptionsMenu.h"

#include <string>

#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"
#include "menus/MenuController.h"
#include "menus/MenuLinks.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Utf8.h"

using namespace ui_write;
using engine::Settings;

namespace {

// The longest name accepted, in UTF-16 code units.
constexpr size_t kMaxNameUnits = 18;
// The empty text and texts of up to this many plain spaces are refused as blank.
constexpr size_t kMaxBlankSpaces = 20;

// With the limit at 20, 19 or 20 spaces count as blank although they also exceed the 18 units of a
// name. 21 spaces are not blank here, but the length test in ChooseNameButton_isClicked then
// refuses them.
bool isBlankName(const std::string& name) {
    return name.size() <= kMaxBlankSpaces && name.find_first_not_of(' ') == std::string::npos;
}

// Returns null after logging; the callers then skip only the sound call and still update the
// setting and the images.
SoundManagerScript* soundManager(const char* caller) {
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    if (!sound) engine::Log::error(std::string(caller) + ": the scene has no SoundManagerScript");
    return sound;
}

}  // namespace

const engine::MethodTable<OptionsMenu>& OptionsMenu::methods() {
    static const engine::MethodTable<OptionsMenu> t{
        {"AcceptAGBButton_isClicked", &OptionsMenu::AcceptAGBButton_isClicked},
        {"AdmobPolicyButton_isClicked", &OptionsMenu::AdmobPolicyButton_isClicked},
        {"CorvexPolicyButton_isClicked", &OptionsMenu::CorvexPolicyButton_isClicked},
        {"MorvanePolicyButton_isClicked", &OptionsMenu::MorvanePolicyButton_isClicked},
        {"DownloadNewGameOnStartPageButton_isClicked", &OptionsMenu::DownloadNewGameOnStartPageButton_isClicked},
        {"ChooseNameButton_isClicked", &OptionsMenu::ChooseNameButton_isClicked},
        {"OptionsButton_isClicked", &OptionsMenu::OptionsButton_isClicked},
        {"BackFromOptionsButton_isClicked", &OptionsMenu::BackFromOptionsButton_isClicked},
        {"ChangeNameButton_isClicked", &OptionsMenu::ChangeNameButton_isClicked},
        {"MusicOnOffButton_isClicked", &OptionsMenu::MusicOnOffButton_isClicked},
        {"SoundOnOffButton_isClicked", &OptionsMenu::SoundOnOffButton_isClicked},
    };
    return t;
}

void OptionsMenu::AcceptAGBButton_isClicked() {
    if (GameManager* gm = MenuController("AcceptAGBButton_isClicked")) show(gm->agbHolder, false);
}

void OptionsMenu::AdmobPolicyButton_isClicked() { MenuLinks::open(MenuLinks::Link::AdTerms); }
void OptionsMenu::CorvexPolicyButton_isClicked() { MenuLinks::open(MenuLinks::Link::EnginePrivacy); }
void OptionsMenu::MorvanePolicyButton_isClicked() { MenuLinks::open(MenuLinks::Link::MakerWebsite); }

void OptionsMenu::DownloadNewGameOnStartPageButton_isClicked() {
    // Stored first: the button goes from the next start on, whether the page opens or not.
    keys::DownloadNewGame01.set(1);
    MenuLinks::open(MenuLinks::Link::OtherGame);
}

// Checks the typed name, stores it and moves on to the start page. Both refusals return before
// anything is stored and leave the entry open for another try.
void OptionsMenu::ChooseNameButton_isClicked() {
    GameManager* gm = MenuController("ChooseNameButton_isClicked");
    if (!gm) return;
    engine::InputField* field = gm->chooseNameInputField.get();
    if (!field) {
        engine::Log::error("ChooseNameButton_isClicked: the scene has no 'chooseNameInputField'");
        return;
    }
    // Taken exactly as typed: not trimmed, and only ever shown or stored as plain text.
    const std::string name = field->text();
    // Blank is tested before length, so 19 spaces shake the field instead of showing the too-long
    // text.
    if (isBlankName(name)) {
        engine::Tween::shakePosition(field->gameObject(), 1.0f, 10.0f, 10, 90.0f, false, true);
        return;
    }
    // 18 units pass and 19 are refused. A character outside the Basic Multilingual Plane, such as
    // most emoji, takes two units, so nine of those fill the name.
    if (engine::utf8::utf16Length(name) > kMaxNameUnits) {
        show(gm->nameTooLongText, true);
        return;
    }
    // One transaction, so the check never says a name was chosen without the name being there.
    Settings& store = Settings::store();
    store.beginBatch();
    store.setInt(keys::PlayerNameCheck.name, 1);
    store.setString(keys::PlayerName.name, name);
    store.endBatch();
    show(gm->chooseNameHolder, false);
    gm->ShowStartPage(true);
}

void OptionsMenu::OptionsButton_isClicked() {
    GameManager* gm = MenuController("OptionsButton_isClicked");
    if (!gm) return;
    gm->ShowStartPage(false);
    show(gm->optionsHolder, true);
}

void OptionsMenu::BackFromOptionsButton_isClicked() {
    GameManager* gm = MenuController("BackFromOptionsButton_isClicked");
    if (!gm) return;
    gm->ShowStartPage(true);
    show(gm->optionsHolder, false);
}

// Swaps the options for the name entry without bringing back the start page. An accepted name then
// leads to the start page, not back to the options.
void OptionsMenu::ChangeNameButton_isClicked() {
    GameManager* gm = MenuController("ChangeNameButton_isClicked");
    if (!gm) return;
    show(gm->optionsHolder, false);
    show(gm->chooseNameHolder, true);
}

// Only the value 1 counts as on. The setting is written before the sound manager is looked up, so
// the choice is kept and the images are right even in a scene without one.
void OptionsMenu::MusicOnOffButton_isClicked() {
    GameManager* gm = MenuController("MusicOnOffButton_isClicked");
    if (!gm) return;
    if (keys::Music.get() == 1) {
        keys::Music.set(0);
        if (SoundManagerScript* sound = soundManager("MusicOnOffButton_isClicked")) sound->StopMusic();
        show(gm->musicOffImage, true);
        show(gm->musicOnImage, false);
        return;
    }
    keys::Music.set(1);
    // Makes the menu music current, plays it and fades it in when it is below full volume; the
    // controller runs the fade.
    if (SoundManagerScript* sound = soundManager("MusicOnOffButton_isClicked")) sound->PlayMenuMusic(*gm);
    show(gm->musicOffImage, false);
    show(gm->musicOnImage, true);
}

void OptionsMenu::SoundOnOffButton_isClicked() {
    GameManager* gm = MenuController("SoundOnOffButton_isClicked");
    if (!gm) return;
    // Any value but 1 counts as off: 1 becomes 0, while 0 or a stray value such as 5 becomes 1.
    // One flag drives the setting and both images, so they cannot disagree.
    const bool on = keys::Sound.get() != 1;
    keys::Sound.set(on ? 1 : 0);
    show(gm->soundOffImage, !on);
    show(gm->soundOnImage, on);
}
