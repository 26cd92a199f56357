// The colour pickers of the paint screens: the RGB picker, the device camera's centre pixel and
// the eyedropper that takes the colour of the cell last landed on. Each ends in a colour setter
// of the character, which sets its colour code, the swatch and its material's colour.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "controller/GameManager.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "paint/PaintScreens.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceCamera.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace ui_write;

namespace {

// Sliders, fields and the character's SetIndividualColor work in 0 to 255, while engine colours
// work in 0 to 1. Dividing by this value converts between the two.
constexpr float kChannelMax = 255;
// The arrays of sliders, fields and readouts share one order: red, green, blue.
constexpr size_t kChannels = 3;

// A channel of 0 to 1 as a whole number of 0 to 255, with 0 shown as no text.
std::string channelText(float unit) {
    // lround rounds halves away from zero: 0.5 gives 127.5 and is shown as 128, while 0.001 gives
    // 0.255, rounds to 0 and is shown as no text.
    const long v = std::lround(unit * kChannelMax);
    return v == 0 ? std::string() : std::to_string(v);
}

// The whole text as a signed 32-bit number, or none.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An empty text, a lone minus sign, "12a" and a number beyond 32 bits all give none; "-7" is
    // accepted and gives -7.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The whole text as a number, or none; a number too large for a float reads as infinite, so it
// is limited like any other.
std::optional<float> anyNumber(const std::string& text) {
    float value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (!text.empty() && *begin == '+') return std::nullopt;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Tested before the range error, because from_chars moves stop past a number even when it is
    // too large. Trailing characters are therefore refused for large numbers too.
    if (text.empty() || stop != end) return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    if (error != std::errc()) return std::nullopt;
    return value;
}

// Null when the reference is empty or the button has no image, and callers then skip their work.
// The pickers also use button faces as storage: a captured colour lives on the face until it is
// applied.
engine::Image* ImageOf(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.get();
    return b ? b->gameObject().getComponent<engine::Image>() : nullptr;
}

// Colours a button's face and keeps its label readable on it: dark on a light face.
void ShowOnFace(const engine::Ref<engine::Button>& button, engine::Color face) {
    engine::Button* b = button.get();
    if (!b) return;
    if (engine::Image* image = b->gameObject().getComponent<engine::Image>()) image->setColor(face);
    // The label is found by name, the button's own name followed by "Label". A button without such
    // a child still gets its face coloured.
    engine::GameObject* label = b->gameObject().findChild(b->gameObject().name() + "Label");
    engine::Text* text = label ? label->getComponent<engine::Text>() : nullptr;
    // The weights follow how bright each channel looks. Pure green gives 0.59 and gets the dark
    // label; pure red gives 0.3 and pure blue 0.11, and both get the white one.
    const bool light = 0.3f * face.r + 0.59f * face.g + 0.11f * face.b >= 0.5f;
    if (text) text->setColor(light ? engine::Color{0.12f, 0.12f, 0.16f, 1} : engine::Color::white());
}

// The caller's name serves only the log message. Null means that the controller, the player object
// or its component is absent, and the callers then apply no colour.
PlayerInteractionLink* Character(std::string_view caller) {
    GameManager* gm = GameManager::instance.get();
    engine::GameObject* player = gm ? gm->playerInformation.get() : nullptr;
    auto* link = player ? player->getComponent<PlayerInteractionLink>() : nullptr;
    if (!link) engine::Log::error(std::string(caller) + ": no character with its colours");
    return link;
}

}  // namespace

std::vector<PaintScreens::PaintButton> PaintScreens::PickerButtons() {
    std::vector<PaintButton> rows;
    for (auto [field, member] : std::initializer_list<std::pair<const char*, ButtonRef PaintScreenRefs::*>>{
             {"individualColorButton", &PaintScreenRefs::individualColorButton},
             {"setIndividualColor", &PaintScreenRefs::setIndividualColor},
             {"colorOfGroundButton", &PaintScreenRefs::colorOfGroundButton},
             {"getColorOfGroundButton", &PaintScreenRefs::getColorOfGroundButton},
             {"setColorOfGroundButtonToPlayer", &PaintScreenRefs::setColorOfGroundButtonToPlayer},
             {"cameraInPaintButton", &PaintScreenRefs::cameraInPaintButton},
             {"backFromCameraPaintButton", &PaintScreenRefs::backFromCameraPaintButton},
             {"getCenterPixelOfCameraButton", &PaintScreenRefs::getCenterPixelOfCameraButton},
             {"useCenterPixelOfCameraButton", &PaintScreenRefs::useCenterPixelOfCameraButton}})
        rows.push_back(OwnButton(field, member));
    return rows;
}

void PaintScreens::WireControls() {
    // The listeners hold this reference and test it at each report, instead of using a bare this,
    // so a report that finds it empty does nothing.
    const engine::Ref<PaintScreens> self(this);
    for (const SliderRef& slider : channelSliders)
        if (engine::Slider* s = slider.get())
            s->onValueChanged().addListener([self](float) {
                if (PaintScreens* p = self.get()) p->IndividualColorSliderOnValueChanged();
            });
    for (const InputRef& field : channelFields)
        if (engine::InputField* f = field.get())
            f->onValueChanged().addListener([self](const std::string&) {
                if (PaintScreens* p = self.get()) p->IndividualInputFieldOnValueChanged();
            });
}

// The content type doesn't replace checking: a field can still be empty or hold just a minus sign,
// so the code that reads these fields parses the text itself.
void PaintScreens::IntegerFields() {
    for (const InputRef& field : channelFields)
        if (engine::InputField* f = field.get()) f->setContentType(engine::InputField::ContentType::IntegerNumber);
    for (const InputRef& field : {createPatternX_XWidthInputField, createPatternX_XHeightInputField})
        if (engine::InputField* f = field.get()) f->setContentType(engine::InputField::ContentType::IntegerNumber);
}

// ---- the RGB picker ------------------------------------------------------------------------------

void PaintScreens::IndividualColorButton_isClicked() {
    // A press while the panel is open only closes it. The sliders keep their values for the next
    // opening.
    if (engine::GameObject* panel = individualColorHolder.get(); panel && panel->activeSelf()) {
        panel->setActive(false);
        return;
    }
    // One picker panel at a time: the camera view would cover the sliders' readouts.
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->backCamIsActive)
        BackFromCameraPaintButton_isClicked();
    show(individualColorHolder, true);
    // Brings the button's face and the three fields into line with the sliders at once, without
    // waiting for the first slider movement.
    IndividualColorSliderOnValueChanged();
}

// The sliders are the source here, and the face and the fields follow them. A missing slider
// counts as 0.
void PaintScreens::IndividualColorSliderOnValueChanged() {
    float v[kChannels] = {0, 0, 0};
    for (size_t c = 0; c < kChannels; ++c)
        if (const engine::Slider* s = channelSliders[c].get()) v[c] = s->value();
    if (engine::Image* image = ImageOf(individualColorButton))
        image->setColor({v[0] / kChannelMax, v[1] / kChannelMax, v[2] / kChannelMax, 1});
    for (size_t c = 0; c < kChannels; ++c)
        if (engine::InputField* f = channelFields[c].get())
            f->setText(std::to_string(static_cast<long>(std::lround(v[c]))));
}

// The opposite direction to the slider handler: the texts move the sliders. Fields are taken in
// order, so an unreadable red field ends the call before any slider is set.
void PaintScreens::IndividualInputFieldOnValueChanged() {
    for (size_t c = 0; c < kChannels; ++c) {
        engine::InputField* f = channelFields[c].get();
        const std::optional<int> v = f ? wholeNumber(f->text()) : std::nullopt;
        // A field that holds no whole number ends the change here.
        if (!v) return;
        if (engine::Slider* s = channelSliders[c].get()) s->setValue(static_cast<float>(*v));
    }
    // The values are read back from the sliders, not reused from the texts, so the face shows what
    // the sliders actually hold.
    float v[kChannels] = {0, 0, 0};
    for (size_t c = 0; c < kChannels; ++c)
        if (const engine::Slider* s = channelSliders[c].get()) v[c] = s->value();
    if (engine::Image* image = ImageOf(individualColorButton))
        image->setColor({v[0] / kChannelMax, v[1] / kChannelMax, v[2] / kChannelMax, 1});
}

void PaintScreens::SetIndividualColor_isClicked() {
    // The corrections below leave the sliders as they are, so they notify nobody.
    float v[kChannels] = {0, 0, 0};
    // The fields, not the sliders, decide the colour applied. "300" becomes 255 and "-4" becomes
    // 0, and the field is rewritten to match. Nothing reaches the face or the character until all
    // three channels have been read.
    for (size_t c = 0; c < kChannels; ++c) {
        engine::InputField* f = channelFields[c].get();
        if (!f) return;
        // An empty field counts as 0. The text is filled in before the read because anyNumber
        // gives none for an empty text, which would end the handler.
        if (f->text().empty()) f->setTextWithoutNotify("0");
        const std::optional<float> read = anyNumber(f->text());
        // A text that reads as no number (a lone minus sign) applies no colour.
        if (!read) return;
        v[c] = *read;
        if (v[c] > kChannelMax) {
            v[c] = kChannelMax;
            f->setTextWithoutNotify("255");
        } else if (v[c] < 0) {
            v[c] = 0;
            f->setTextWithoutNotify("0");
        }
    }
    if (engine::Image* image = ImageOf(individualColorButton))
        image->setColor({v[0] / kChannelMax, v[1] / kChannelMax, v[2] / kChannelMax, 1});
    // The character receives 0 to 255, unlike the face above: a red of 128 colours the face with
    // about 0.502 but is passed on as 128.
    if (PlayerInteractionLink* character = Character("SetIndividualColor_isClicked"))
        character->SetIndividualColor(v[0], v[1], v[2]);
}

// ---- the device camera ---------------------------------------------------------------------------

void PaintScreens::CameraInPaintButton_isClicked() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (keys::FirstBackCamStart.get() == 0) {
        // The very first press makes the camera and opens the view half a second later.
        GameManager::backCam = engine::DeviceCamera::openDefault();
        // Set before the delayed call is scheduled. The repeat then passes this branch and opens
        // the view; with the key still 0 it would schedule itself again every half second.
        keys::FirstBackCamStart.set(1);
        invoke("CameraInPaintButton_isClicked", 0.5f);
        return;
    }
    // A press while the view is open changes nothing, so the camera in use isn't replaced by a
    // newly opened one.
    if (gm->backCamIsActive) return;
    GameManager::backCam = engine::DeviceCamera::openDefault();
    gm->backCamIsActive = true;
    // The counterpart of IndividualColorButton_isClicked, which closes the camera view before it
    // opens the RGB panel.
    show(individualColorHolder, false);
    show(cameraRawImage, true);
    show(backFromCameraPaintButton, true);
    show(getCenterPixelOfCameraButton, true);
    // With no camera the view gets a null texture, so it doesn't keep the picture of an earlier
    // one.
    if (engine::RawImage* raw = cameraRawImage.get())
        raw->setTexture(GameManager::backCam ? GameManager::backCam->image() : nullptr);
    show(cameraInnerCircleImage, true);
    show(cameraColourHolder, true);
    show(cameraNoticePanel, GameManager::backCam && GameManager::backCam->isTestImage());
    for (const auto& t : getCenterPixelColorTexts) show(t, true);
    StartBackCamera();
}

// Without the permission this call only asks for it and leaves the camera unstarted. Closing the
// view and opening it again comes back here and checks anew.
void PaintScreens::StartBackCamera() {
    if (engine::DeviceCamera::permissionGranted()) {
        if (GameManager::backCam) GameManager::backCam->start();
    } else {
        engine::DeviceCamera::requestPermission();
    }
}

void PaintScreens::GetCenterPixelOfCameraButton_isClicked() {
    const engine::DeviceCamera* cam = GameManager::backCam.get();
    if (!cam) return;
    // Whole-number halves give the centre: a picture of 640 by 480 is read at 320, 240.
    const engine::Color c = cam->pixel(cam->width() / 2, cam->height() / 2);
    // The face holds the captured colour until UseCenterPixelOfCameraButton_isClicked reads it
    // back.
    ShowOnFace(getCenterPixelOfCameraButton, c);
    setText(getCenterPixelColorTexts[0], channelText(c.r));
    setText(getCenterPixelColorTexts[1], channelText(c.g));
    setText(getCenterPixelColorTexts[2], channelText(c.b));
    // The apply button appears only after a capture, because before that the face holds no colour
    // taken in this view.
    show(useCenterPixelOfCameraButton, true);
}

// Takes the colour from the capture button's face, not from the live picture, so later camera
// movement doesn't alter it. The view closes even when no colour could be applied.
void PaintScreens::UseCenterPixelOfCameraButton_isClicked() {
    if (const engine::Image* image = ImageOf(getCenterPixelOfCameraButton))
        if (PlayerInteractionLink* character = Character("UseCenterPixelOfCameraButton_isClicked"))
            character->ColorFromCamera(image->color());
    BackFromCameraPaintButton_isClicked();
}

void PaintScreens::BackFromCameraPaintButton_isClicked() {
    if (GameManager::backCam) GameManager::backCam->stop();
    // Must be cleared on closing, since CameraInPaintButton_isClicked returns early while it is
    // set.
    if (GameManager* gm = GameManager::instance.get()) gm->backCamIsActive = false;
    show(cameraRawImage, false);
    show(backFromCameraPaintButton, false);
    show(getCenterPixelOfCameraButton, false);
    // Hidden with the view, so the next opening needs a fresh capture before a colour can be
    // applied.
    show(useCenterPixelOfCameraButton, false);
    show(cameraInnerCircleImage, false);
    show(cameraColourHolder, false);
    // The captured numbers are kept for the next opening but belong to the view.
    for (const auto& t : getCenterPixelColorTexts) show(t, false);
}

void PaintScreens::onDestroy() {
    // The camera outlives the scene (the controller keeps it); a view left open with the scene
    // would leave it running.
    if (GameManager::backCam && GameManager::backCam->isPlaying()) GameManager::backCam->stop();
}

// ---- the eyedropper ------------------------------------------------------------------------------

void PaintScreens::ColorOfGroundButton_isClicked() {
    if (engine::GameObject* panel = colorOfGroundHolder.get(); panel && panel->activeSelf()) {
        panel->setActive(false);
        return;
    }
    show(colorOfGroundHolder, true);
    // Until a first snapshot is taken there is nothing to apply, so the apply button stays hidden.
    show(setColorOfGroundButtonToPlayer, firstClickOnGetColor);
}

void PaintScreens::GetColorOfGroundButton_isClicked() {
    // Copies the ground button's colour to the snapshot button's own face. What gets applied later
    // is the colour at the time of this press, whatever the ground button shows by then.
    if (const engine::Image* ground = ImageOf(colorOfGroundButton)) ShowOnFace(getColorOfGroundButton, ground->color());
    const engine::Button* apply = setColorOfGroundButtonToPlayer.get();
    // Only the first snapshot finds the apply button hidden and sets the flag; later presses just
    // refresh the colour.
    if (apply && !apply->gameObject().activeSelf()) {
        firstClickOnGetColor = true;
        show(setColorOfGroundButtonToPlayer, true);
    }
}

void PaintScreens::SetColorOfGroundButtonToPlayer_isClicked() {
    // Uses the snapshot's face, not the ground button's. Without that image or the character,
    // nothing is applied.
    if (const engine::Image* snapshot = ImageOf(getColorOfGroundButton))
        if (PlayerInteractionLink* character = Character("SetColorOfGroundButtonToPlayer_isClicked"))
            character->ColorOfGroundButton_isClicked(snapshot->color());
}
