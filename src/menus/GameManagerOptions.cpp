// The small screens around the start page: the terms, the policy and cross-promotion links, the
// name entry, and the options with the music and sound switches.
#include <string>

#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"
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

bool isBlankName(const std::string& name) {
    return name.size() <= kMaxBlankSpaces && name.find_first_not_of(' ') == std::string::npos;
}

SoundManagerScript* soundManager(const char* caller) {
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    if (!sound) engine::Log::error(std::string(caller) + ": the scene has no SoundManagerScript");
    return sound;
}

}  // namespace

void GameManager::AcceptAGBButton_isClicked() { show(agbHolder, false); }

void GameManager::AdmobPolicyButton_isClicked() { MenuLinks::open(MenuLinks::Link::AdTerms); }
void GameManager::CorvexPolicyButton_isClicked() { MenuLinks::open(MenuLinks::Link::EnginePrivacy); }
void GameManager::MorvanePolicyButton_isClicked() { MenuLinks::open(MenuLinks::Link::MakerWebsite); }

void GameManager::DownloadNewGameOnStartPageButton_isClicked() {
    // Stored first: the button goes from the next start on, whether the page opens or not.
    keys::DownloadNewGame01.set(1);
    MenuLinks::open(MenuLinks::Link::OtherGame);
}

void GameManager::ChooseNameButton_isClicked() {
    engine::InputField* field = chooseNameInputField.get();
    if (!field) {
        engine::Log::error("ChooseNameButton_isClicked: the scene has no 'chooseNameInputField'");
        return;
    }
    // Taken exactly as typed: not trimmed, and only ever shown or stored as plain text.
    const std::string name = field->text();
    if (isBlankName(name)) {
        engine::Tween::shakePosition(field->gameObject(), 1.0f, 10.0f, 10, 90.0f, false, true);
        return;
    }
    if (engine::utf8::utf16Length(name) > kMaxNameUnits) {
        show(nameTooLongText, true);
        return;
    }
    // One transaction, so the check never says a name was chosen without the name being there.
    Settings& store = Settings::store();
    store.beginBatch();
    store.setInt(keys::PlayerNameCheck.name, 1);
    store.setString(keys::PlayerName.name, name);
    store.endBatch();
    show(chooseNameHolder, false);
    ShowStartPage(true);
}

void GameManager::OptionsButton_isClicked() {
    ShowStartPage(false);
    show(optionsHolder, true);
}

void GameManager::BackFromOptionsButton_isClicked() {
    ShowStartPage(true);
    show(optionsHolder, false);
}

void GameManager::ChangeNameButton_isClicked() {
    show(optionsHolder, false);
    show(chooseNameHolder, true);
}

void GameManager::MusicOnOffButton_isClicked() {
    if (keys::Music.get() == 1) {
        keys::Music.set(0);
        if (SoundManagerScript* sound = soundManager("MusicOnOffButton_isClicked")) sound->StopMusic();
        show(musicOffImage, true);
        show(musicOnImage, false);
        return;
    }
    keys::Music.set(1);
    // Makes the menu music current, plays it and fades it in when it is below full volume.
    if (SoundManagerScript* sound = soundManager("MusicOnOffButton_isClicked")) sound->PlayMenuMusic(*this);
    show(musicOffImage, false);
    show(musicOnImage, true);
}

void GameManager::SoundOnOffButton_isClicked() {
    const bool on = keys::Sound.get() != 1;
    keys::Sound.set(on ? 1 : 0);
    show(soundOffImage, !on);
    show(soundOnImage, on);
}
