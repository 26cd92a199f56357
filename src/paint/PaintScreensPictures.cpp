// The colour-by-number pictures' part of the paint screens: the picture chooser, a picture's
// entry and set-up, its load button and its colour buttons.
#include "controller/GameManager.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"
#include "paint/LevelPaintColorByNumberGenerator.h"
#include "paint/PaintScreens.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/DeviceCamera.h"
#include "platform/ui/Image.h"

using namespace ui_write;

namespace {

// Picture numbers start at 1, so picture 1 has index 0. The same index serves the pictures' colour
// panels, colour buttons and load buttons. A number of 0 would wrap to a huge index, so rows must
// be numbered from 1.
size_t IndexOf(const ColorByNumberPicture& row) { return static_cast<size_t>(row.number - 1); }

}  // namespace

// As with the big canvas, PrepareVisit has to run first, since it gets the screens built and the
// references filled that the lines below use.
void PaintScreens::PaintCBNButton_isClicked() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    PrepareVisit();
    HideModeMenu(*gm);
    show(paintColorByNumberButtonsHolder, true);
}

void PaintScreens::BackFromCBNPaintModeButton_isClicked() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    show(paintColorByNumberButtonsHolder, false);
    ShowModeMenu(*gm);
}

void PaintScreens::EnterPicture(const ColorByNumberPicture& row) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // Set before the set-up call, which reads this number to choose the colour panel and the
    // buttons to wire.
    gm->colorByNumberCurrentInt = row.number;
    InstantiateColorByNumberButtons();
    gm->isPaintGameStarted = true;
    gm->isGameStarted = true;
    show(paintColorByNumberButtonsHolder, false);
    show(gm->coinText, false);
    show(gm->patternHighscore, false);
    show(gm->snakeHighscore, false);
    show(gm->uiHighscore3DObject, false);
    // pictureTemplate may be unset, and calling an empty std::function throws, so it is tested
    // first. If there is no template, the error is logged and the paint screen still opens.
    if (const engine::GameObject* t = pictureTemplate ? pictureTemplate(row) : nullptr)
        gameObject().world()->instantiate(*t);
    else
        engine::Log::error(row.entryHandler() + ": no template '" + row.templateName() + "'");
    show(paintHolder, true);
    show(pictureLoadButtons[IndexOf(row)], true);
    show(saveButtons[PaintFiles::IndexOf(row.file())], true);
    // The zoom-out limit comes from the picture's own row, whereas the big canvas uses one
    // constant.
    gm->maxCamOffsetZ = row.maxCamOffsetZ;
}

void PaintScreens::InstantiateColorByNumberButtons() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // From here to the flag test the steps run at every entry: pages hidden, permission requested
    // if not yet granted, and music started if it is switched on.
    for (const Object& page : colorPalettes) show(page, false);
    if (!engine::DeviceCamera::permissionGranted()) engine::DeviceCamera::requestPermission();
    if (SoundManagerScript::MusicOn()) {
        if (SoundManagerScript* sound = SoundManagerScript::instance.get())
            sound->PlayModeMusic(*this, sound->paintMusic);
        else
            engine::Log::error("InstantiateColorByNumberButtons: the scene has no sound manager");
    }
    // The flag lives on the controller and limits the wiring below to one pass per load. It is set
    // before the work starts.
    if (gm->colorPaletteColorsInstantiated) return;
    gm->colorPaletteColorsInstantiated = true;
    // Goes with the new wiring: no snapshot has been taken yet, so the eyedropper's panel opens
    // without its apply button.
    firstClickOnGetColor = false;
    // Any number but 2 to 7 chooses the first picture.
    const ColorByNumberPicture* row = ColorByNumberPictures::Of(gm->colorByNumberCurrentInt);
    if (!row || row->number == 1) row = &ColorByNumberPictures::Rows()[0];
    show(pictureColourPanels[IndexOf(*row)], true);
    for (const PaintButton& b : PictureButtons(*row)) Wire(b);
    show(paintYesExitAndSaveButton, true);
    IntegerFields();
}

std::vector<PaintScreens::PaintButton> PaintScreens::PictureButtons(const ColorByNumberPicture& row) {
    std::vector<PaintButton> rows;
    const size_t k = IndexOf(row);
    // Buttons are numbered from 1 but stored from 0, so colour 3 is element 2. The lambda captures
    // k and j by value because it is called after this loop has moved on.
    for (int j = 1; j <= row.buttons; ++j)
        rows.push_back({row.colourButton(j), row.colourHandler(j), [k, j](PaintScreens& s) -> ButtonRef& {
                            return s.pictureColourButtons[k][static_cast<size_t>(j - 1)];
                        }});
    // The save button sits in the array shared by all paint files, so it needs the file's index
    // there and not the picture's index k.
    const size_t save = PaintFiles::IndexOf(row.file());
    rows.push_back({SaveButtonName(row.file()), SaveHandlerName(row.file()),
                    [save](PaintScreens& s) -> ButtonRef& { return s.saveButtons[save]; }});
    rows.push_back(
        {row.loadButton(), row.loadHandler(), [k](PaintScreens& s) -> ButtonRef& { return s.pictureLoadButtons[k]; }});
    for (const PaintButton& common : CommonButtons()) rows.push_back(common);
    return rows;
}

// The builder is looked up by picture number, so the load reaches the builder of this row's
// picture.
void PaintScreens::LoadPicture(const ColorByNumberPicture& row) {
    if (LevelPaintColorByNumberGenerator* builder = LevelPaintColorByNumberGenerator::InstanceOf(row.number))
        builder->LoadPicture();
    else
        engine::Log::error(row.loadHandler() + ": no " + row.builderClass());
}

void PaintScreens::PickPictureColour(const ColorByNumberPicture& row, int j) {
    // The button number is checked against the array before use: 0, a negative number or one past
    // the end gives no button, and ends in the logged error below without changing the swatch.
    const auto& buttons = pictureColourButtons[IndexOf(row)];
    const engine::Button* button =
        j >= 1 && static_cast<size_t>(j) <= buttons.size() ? buttons[static_cast<size_t>(j - 1)].get() : nullptr;
    const auto* face = button ? button->gameObject().getComponent<engine::Image>() : nullptr;
    GameManager* gm = GameManager::instance.get();
    engine::Image* swatch = gm ? gm->currentPaintColorImage.get() : nullptr;
    if (!face || !swatch) {
        engine::Log::error(row.colourHandler(j) + ": no button face or no swatch");
        return;
    }
    const engine::Color c = face->color();
    // Opacity is fixed at 1, so a partly transparent button face still gives a solid paint colour.
    swatch->setColor({c.r, c.g, c.b, 1});
    // The character gets the colour read back from the swatch, so the two agree. The swatch is set
    // first and keeps the new colour even when no character is found.
    const engine::Color shown = swatch->color();
    engine::GameObject* player = gm->playerInformation.get();
    if (auto* character = player ? player->getComponent<PlayerInteractionLink>() : nullptr)
        character->SetPlayerToCorrectColor(shown.r, shown.g, shown.b);
    else
        engine::Log::error(row.colourHandler(j) + ": no character with its colours");
}
