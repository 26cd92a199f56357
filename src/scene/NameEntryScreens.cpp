// The name entry and, drawn over it, the terms screen that a new player accepts first. The
// terms close with their own button and leave the name entry, which an accepted name closes.
#include <string>

#include "platform/core/Ref.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

// Longer than any accepted name, so a name that is too long can be typed and answered.
constexpr int kNameFieldLimit = 40;
// The longest name the name entry accepts, in UTF-16 units as the field counts them.
constexpr size_t kLongestName = 18;

constexpr engine::Color kSheet{0.10f, 0.11f, 0.19f, 1.0f};
constexpr engine::Color kAccept{0.16f, 0.72f, 0.36f, 1.0f};
constexpr engine::Color kLink{0.30f, 0.34f, 0.50f, 1.0f};

constexpr const char* kTerms =
    "Cubiloom is a free game. Your progress, coins and names stay on this device; the "
    "leaderboards keep your best scores under your player name.\n\n"
    "You may watch a video to continue a lost run; nobody has to. Play fair, and have fun.\n\n"
    "The buttons below open the advertising terms, the privacy policy of the game engine and "
    "our website.";

void buildNameEntry(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "chooseNameHolder");
    holder.addComponent<engine::Image>().setColor({0.0f, 0.0f, 0.0f, 0.55f});
    engine::GameObject& panel = ui::image(holder, "chooseNamePanel", {0, 150}, {940, 900}, kSheet).gameObject();
    ui::text(panel, "chooseNamePrompt", {0, 320}, {860, 120}, "Choose your name", 76);
    ui::text(panel, "chooseNameHint", {0, 210}, {860, 90}, "Up to 18 characters", 44)
        .setColor({1.0f, 1.0f, 1.0f, 0.7f});

    engine::Image& face = ui::image(panel, "chooseNameInputField", {0, 50}, {780, 140}, engine::Color::white());
    engine::InputField& field = face.gameObject().addComponent<engine::InputField>();
    field.setCharacterLimit(kNameFieldLimit);
    engine::Text& typed = ui::text(face.gameObject(), "chooseNameInputText", {0, 0}, {720, 140}, "", 60);
    typed.setColor({0.08f, 0.08f, 0.12f, 1.0f});
    typed.setAlignment(engine::TextAlign::MiddleLeft);
    typed.setWrap(false);
    typed.setShrinkToFit(true);  // a long name stays inside the field
    engine::Text& hint = ui::text(face.gameObject(), "chooseNamePlaceholder", {0, 0}, {720, 140}, "Your name", 60);
    hint.setColor({0.55f, 0.55f, 0.60f, 1.0f});
    hint.setAlignment(engine::TextAlign::MiddleLeft);
    field.setTextComponent(&typed);
    field.setPlaceholder(&hint);

    engine::Button& ok = ui::button(panel, "chooseNameButton", {0, -150}, {420, 150}, kAccept, "OK", 70);
    engine::Text& tooLong = ui::text(panel, "nameTooLongText", {0, -320}, {860, 130},
                                     "That name is too long.\nPlease use 18 characters at most.", 44);
    tooLong.setColor({1.0f, 0.45f, 0.40f, 1.0f});
    tooLong.gameObject().setActive(false);

    // Return in the field confirms, as the button does.
    field.onSubmit().addListener([button = engine::Ref<engine::Button>(&ok)](const std::string&) {
        if (engine::Button* b = button.get()) b->press();
    });
    // Once shown, the notice stays up; its words show only while the typed name is too long.
    field.onValueChanged().addListener([notice = engine::Ref<engine::Text>(&tooLong)](const std::string& name) {
        if (engine::Text* t = notice.get()) t->setEnabled(engine::utf8::utf16Length(name) > kLongestName);
    });
    // The field starts with the name the player goes by, which the options' change of name shows.
    field.setTextWithoutNotify(engine::Settings::GetString("PlayerName"));
    holder.setActive(false);
}

void buildTerms(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "agbHolder");
    holder.addComponent<engine::Image>().setColor({0.0f, 0.0f, 0.0f, 0.65f});
    engine::GameObject& panel = ui::image(holder, "agbPanel", {0, 0}, {960, 1500}, kSheet).gameObject();
    ui::text(panel, "agbTitle", {0, 620}, {880, 130}, "Welcome!", 90);
    ui::text(panel, "agbSubtitle", {0, 520}, {880, 80}, "Before you play", 50).setColor({1.0f, 1.0f, 1.0f, 0.75f});
    engine::Text& body = ui::text(panel, "agbText", {0, 130}, {840, 640}, kTerms, 44);
    body.setAlignment(engine::TextAlign::UpperLeft);
    ui::button(panel, "admobPolicyButton", {-290, -300}, {260, 110}, kLink, "Ad terms", 40);
    ui::button(panel, "corvexPolicyButton", {0, -300}, {260, 110}, kLink, "Privacy", 40);
    ui::button(panel, "morvanePolicyButton", {290, -300}, {260, 110}, kLink, "Website", 40);
    ui::button(panel, "acceptAGBButton", {0, -560}, {520, 170}, kAccept, "Accept", 76);
    holder.setActive(false);
}

}  // namespace

void buildNameAndTermsScreens(engine::GameObject& canvas) {
    buildNameEntry(canvas);
    buildTerms(canvas);
}

}  // namespace scene
