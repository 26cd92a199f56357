/*
 * Drives the paint mode's screens, from finding their controls in the scene to saving a painting.
 * BindScene fills the references by name; an entry such as EnterFixedCanvas then runs PrepareVisit
 * and InstantiateAllColorButtons, which attach listeners through Wire. A click reaches its handler
 * by name, so the names in the button rows must match those in methods() and generatedMethods().
 * The tables of canvases, files, pictures, memory spaces and palette colours supply both names and
 * indexes, and the reference arrays run parallel to them. GameManager holds the state shared with
 * the rest of the game, including the zoom limit and the save-and-exit flag.
 */
#include "paint/PaintScreens.h"

#include "controller/CameraRigLink.h"
#include "controller/GameManager.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/SceneNames.h"
#include "controller/SettingKeys.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"
#include "menus/StorageNotice.h"
#include "paint/LevelPaintColorByNumberGenerator.h"
#include "paint/LevelPaintFixedGenerator.h"
#include "paint/LevelPaintX_XGenerator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/DeviceCamera.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StoreFile.h"
#include "platform/ui/InputField.h"

using namespace ui_write;

namespace {

// Pads to two digits for the palette page handler names: 3 gives "03" and 12 gives "12". The
// registration and the button rows both use it, so the two spellings stay equal.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The paint camera's lowest height, and the height one zoom step changes.
constexpr float kLowestCamera = 17;
constexpr float kZoomStep = 4;

// Returns null after logging under the caller's name, so a handler only has to test the pointer
// and return.
GameManager* Controller(std::string_view caller) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) engine::Log::error(std::string(caller) + ": no controller");
    return gm;
}

// The character's colour component, through the controller's `playerInformation`.
PlayerInteractionLink* CharacterColours(std::string_view caller) {
    // Walks from controller to player object to component, and a null at one link carries through
    // to the last. A missing controller therefore logs twice: once in Controller and once below.
    GameManager* gm = Controller(caller);
    engine::GameObject* player = gm ? gm->playerInformation.get() : nullptr;
    auto* link = player ? player->getComponent<PlayerInteractionLink>() : nullptr;
    if (!link) engine::Log::error(std::string(caller) + ": no character with its colours");
    return link;
}

}  // namespace

// Maps handler names to the handlers that take no table row. The strings are part of the wiring:
// OwnButton builds "PaintExitButton_isClicked" from "paintExitButton", and SaveAndShow schedules
// "DisablePaintSavingImage" by name, so renaming a row means changing those places too.
const engine::MethodTable<PaintScreens>& PaintScreens::methods() {
    static const engine::MethodTable<PaintScreens> t{
        {"PaintButton_isClicked", &PaintScreens::PaintButton_isClicked},
        {"InstantiateAllColorButtons", &PaintScreens::InstantiateAllColorButtons},
        {"PaintUIOffButton_isClicked", &PaintScreens::PaintUIOffButton_isClicked},
        {"PaintUIOnButton_isClicked", &PaintScreens::PaintUIOnButton_isClicked},
        {"CamPlusButton_isClicked", &PaintScreens::CamPlusButton_isClicked},
        {"camMinusButton_isClicked", &PaintScreens::camMinusButton_isClicked},
        {"PaintExitButton_isClicked", &PaintScreens::PaintExitButton_isClicked},
        {"PaintNoExitButton_isClicked", &PaintScreens::PaintNoExitButton_isClicked},
        {"PaintYesExitButton_isClicked", &PaintScreens::PaintYesExitButton_isClicked},
        {"PaintNoSaveAndGoBackButton_isClicked", &PaintScreens::PaintNoSaveAndGoBackButton_isClicked},
        {"PaintSaveAndOverrideButton_isClicked", &PaintScreens::PaintSaveAndOverrideButton_isClicked},
        {"PaintYesExitAndSaveButton_isClicked", &PaintScreens::PaintYesExitAndSaveButton_isClicked},
        {"DisablePaintSavingImage", &PaintScreens::DisablePaintSavingImage},
        {"BlankColorButton_isClicked", &PaintScreens::BlankColorButton_isClicked},
        {"DeleteColorButton_isClicked", &PaintScreens::DeleteColorButton_isClicked},
        {"NextPaintTutButton_isClicked", &PaintScreens::NextPaintTutButton_isClicked},
        {"PaintX_XPlayButton_isClicked", &PaintScreens::PaintX_XPlayButton_isClicked},
        {"BackFromBigPaintMode_isClicked", &PaintScreens::BackFromBigPaintMode_isClicked},
        {"CreatePaintX_XButton_isClicked", &PaintScreens::CreatePaintX_XButton_isClicked},
        {"CreatePatternButton_isClicked", &PaintScreens::CreatePatternButton_isClicked},
        {"RasterXOnOffButton_isClicked", &PaintScreens::RasterXOnOffButton_isClicked},
        {"PaintCBNButton_isClicked", &PaintScreens::PaintCBNButton_isClicked},
        {"BackFromCBNPaintModeButton_isClicked", &PaintScreens::BackFromCBNPaintModeButton_isClicked},
        {"InstantiateColorByNumberButtons", &PaintScreens::InstantiateColorByNumberButtons},
        {"IndividualColorButton_isClicked", &PaintScreens::IndividualColorButton_isClicked},
        {"IndividualColorSliderOnValueChanged", &PaintScreens::IndividualColorSliderOnValueChanged},
        {"IndividualInputFieldOnValueChanged", &PaintScreens::IndividualInputFieldOnValueChanged},
        {"SetIndividualColor_isClicked", &PaintScreens::SetIndividualColor_isClicked},
        {"CameraInPaintButton_isClicked", &PaintScreens::CameraInPaintButton_isClicked},
        {"StartBackCamera", &PaintScreens::StartBackCamera},
        {"GetCenterPixelOfCameraButton_isClicked", &PaintScreens::GetCenterPixelOfCameraButton_isClicked},
        {"UseCenterPixelOfCameraButton_isClicked", &PaintScreens::UseCenterPixelOfCameraButton_isClicked},
        {"BackFromCameraPaintButton_isClicked", &PaintScreens::BackFromCameraPaintButton_isClicked},
        {"ColorOfGroundButton_isClicked", &PaintScreens::ColorOfGroundButton_isClicked},
        {"GetColorOfGroundButton_isClicked", &PaintScreens::GetColorOfGroundButton_isClicked},
        {"SetColorOfGroundButtonToPlayer_isClicked", &PaintScreens::SetColorOfGroundButtonToPlayer_isClicked},
    };
    return t;
}

// Registers the handlers that differ only by the table row they act on. Each lambda binds its row,
// so one method such as LoadCanvas serves all the fixed canvases under separate names.
const engine::GeneratedMethods<PaintScreens>& PaintScreens::generatedMethods() {
    // The immediately called lambda fills the list once, on first use. The entries keep references
    // to table rows, so those rows must stay at the same address for as long as this static list
    // is used.
    static const engine::GeneratedMethods<PaintScreens> t = [] {
        engine::GeneratedMethods<PaintScreens> rows;
        for (const FixedCanvas& row : FixedCanvases::Rows()) {
            rows.push_back({std::string(row.entryHandler), [&row](PaintScreens& s) { s.EnterFixedCanvas(row); }});
            rows.push_back({std::string(row.loadHandler), [&row](PaintScreens& s) { s.LoadCanvas(row); }});
            rows.push_back({std::string(row.rasterHandler), [&row](PaintScreens& s) { s.RasterOnOff(row); }});
        }
        for (const PaintFile& file : PaintFiles::All())
            rows.push_back({SaveHandlerName(file), [&file](PaintScreens& s) { s.SaveButton(file); }});
        for (const ColorByNumberPicture& picture : ColorByNumberPictures::Rows()) {
            rows.push_back({picture.entryHandler(), [&picture](PaintScreens& s) { s.EnterPicture(picture); }});
            rows.push_back({picture.loadHandler(), [&picture](PaintScreens& s) { s.LoadPicture(picture); }});
            // The button number runs from 1 and is captured by value, because the loop variable is
            // gone when the handler runs; the picture is captured by reference to its table row.
            for (int j = 1; j <= picture.buttons; ++j)
                rows.push_back(
                    {picture.colourHandler(j), [&picture, j](PaintScreens& s) { s.PickPictureColour(picture, j); }});
        }
        for (const MemorySpace& space : MemorySpaces::Rows()) {
            rows.push_back({space.chooserHandler, [&space](PaintScreens& s) { s.OpenMemorySpace(space); }});
            rows.push_back({space.loadHandler, [&space](PaintScreens& s) { s.LoadMemorySpace(space); }});
        }
        for (const PaletteColour& colour : PaintPalette::Colours())
            rows.push_back({colour.handler(), [&colour](PaintScreens& s) { s.PickPaletteColour(colour); }});
        // Two handlers per page, each knowing its own page number. Page 3 gives
        // "NextPaletteButton03_isClicked" and "PreviousPaletteButton03_isClicked", the same text
        // that FreeCanvasButtons builds for its rows.
        for (int page = 1; page <= PaintPalette::kPages; ++page) {
            rows.push_back({"NextPaletteButton" + twoDigits(page) + "_isClicked",
                            [page](PaintScreens& s) { s.TurnPage(page, true); }});
            rows.push_back({"PreviousPaletteButton" + twoDigits(page) + "_isClicked",
                            [page](PaintScreens& s) { s.TurnPage(page, false); }});
        }
        return rows;
    }();
    return t;
}

// ---- scene references ----------------------------------------------------------------------------

std::vector<std::string> PaintScreens::BindScene(engine::World& world) {
    // Collects the outcome of the lookups below; the function returns its list of missing names
    // instead of stopping at the first failure.
    SceneNames names(world);
    auto object = [&](Object& f, std::string_view name) { names.object(f, name); };
    // Deduces the component type from the reference passed in, so the same call binds buttons,
    // images, texts, sliders and input fields.
    auto control = [&]<class T>(engine::Ref<T>& f, std::string_view name) { names.control(f, name); };

    object(paintHolder, "paintHolder");
    control(paintUIOffButton, "paintUIOffButton");
    control(paintUIOnButton, "paintUIOnButton");
    control(camPlusButton, "camPlusButton");
    control(camMinusButton, "camMinusButton");
    control(colorOfGroundButton, "colorOfGroundButton");
    for (const FixedCanvas& row : FixedCanvases::Rows()) {
        CanvasButtons& b = ButtonsOf(row);
        control(b.load, row.loadButton);
        control(b.raster, row.rasterButton);
    }
    // The index is shared with PaintFiles::All(). ShownSaveRow and FreeCanvasButtons rely on
    // saveButtons[i] belonging to file i, so the two must keep the same order and length.
    for (size_t i = 0; i < saveButtons.size(); ++i) control(saveButtons[i], SaveButtonName(PaintFiles::All()[i]));
    object(paintX_XMemorySpaceHolder, "paintX_XMemorySpaceHolder");
    for (const MemorySpace& space : MemorySpaces::Rows()) {
        // Space numbers start at 1 and the arrays at 0, so space 1 sits at index 0. Pictures,
        // palette pages, colour codes and tutorial steps below follow the same rule.
        const size_t i = static_cast<size_t>(space.number - 1);
        control(memorySpaceButtons[i], space.chooserButton);
        control(loadSpaceButtons[i], space.loadButton);
    }
    control(backFromBigPaintMode, "backFromBigPaintMode");
    control(createPaintX_XButton, "createPaintX_XButton");
    object(createPaintX_XHolder, "createPaintX_XHolder");
    control(createPatternX_XWidthInputField, "createPatternX_XWidthInputField");
    control(createPatternX_XHeightInputField, "createPatternX_XHeightInputField");
    control(createPatternButton, "createPatternButton");
    control(rasterXOnOffButton, "rasterXOnOffButton");
    control(paintLoadFailedImage, "paintLoadFailedImage");
    object(individualColorHolder, "individualColorHolder");
    control(individualColorButton, "individualColorButton");
    control(setIndividualColor, "setIndividualColor");
    // Index 0, 1 and 2 stand for red, green and blue in the three channel arrays. Two spellings
    // are needed because the name part is at the front in one case and in the middle in the other:
    // index 0 gives "redSlider", "redInputField" and "getCenterPixelColorRedText".
    static constexpr const char* kChannelNames[3] = {"red", "green", "blue"};
    static constexpr const char* kCapturedNames[3] = {"Red", "Green", "Blue"};
    for (size_t c = 0; c < 3; ++c) {
        control(channelSliders[c], std::string(kChannelNames[c]) + "Slider");
        control(channelFields[c], std::string(kChannelNames[c]) + "InputField");
        control(getCenterPixelColorTexts[c], std::string("getCenterPixelColor") + kCapturedNames[c] + "Text");
    }
    control(cameraInPaintButton, "cameraInPaintButton");
    control(cameraRawImage, "cameraRawImage");
    control(cameraInnerCircleImage, "cameraInnerCircleImage");
    object(cameraColourHolder, "cameraColourHolder");
    control(getCenterPixelOfCameraButton, "getCenterPixelOfCameraButton");
    control(useCenterPixelOfCameraButton, "useCenterPixelOfCameraButton");
    control(backFromCameraPaintButton, "backFromCameraPaintButton");
    object(cameraNoticePanel, "cameraNoticePanel");
    object(colorOfGroundHolder, "colorOfGroundHolder");
    control(getColorOfGroundButton, "getColorOfGroundButton");
    control(setColorOfGroundButtonToPlayer, "setColorOfGroundButtonToPlayer");
    object(paintColorByNumberButtonsHolder, "paintColorByNumberButtonsHolder");
    control(backFromCBNPaintModeButton, "backFromCBNPaintModeButton");
    for (const ColorByNumberPicture& picture : ColorByNumberPictures::Rows()) {
        const size_t i = static_cast<size_t>(picture.number - 1);
        control(pictureEntryButtons[i], picture.entryButton());
        control(pictureLoadButtons[i], picture.loadButton());
        object(pictureColourPanels[i], picture.paletteName());
        // Sized before the loop binds into it, so the elements passed to control already exist and
        // do not move. Using assign also drops references left from an earlier bind.
        pictureColourButtons[i].assign(static_cast<size_t>(picture.buttons), ButtonRef());
        for (int j = 1; j <= picture.buttons; ++j)
            control(pictureColourButtons[i][static_cast<size_t>(j - 1)], picture.colourButton(j));
    }
    object(paintExitOptionsBG, "paintExitOptionsBG");
    object(paintExitOptionsHolder, "paintExitOptionsHolder");
    control(paintExitOptionsText, "paintExitOptionsText");
    control(paintExitButton, "paintExitButton");
    control(paintNoExitButton, "paintNoExitButton");
    control(paintYesExitButton, "paintYesExitButton");
    control(paintYesExitAndSaveButton, "paintYesExitAndSaveButton");
    object(paintSaveAndOverrideHolder, "paintSaveAndOverrideHolder");
    control(paintSaveAndOverrideButton, "paintSaveAndOverrideButton");
    control(paintNoSaveAndGoBackButton, "paintNoSaveAndGoBackButton");
    control(paintSavingImage, "paintSavingImage");
    control(paintSaveFailedImage, "paintSaveFailedImage");
    control(paintSaveFailedText, "paintSaveFailedText");
    for (int page = 1; page <= PaintPalette::kPages; ++page) {
        const size_t i = static_cast<size_t>(page - 1);
        object(colorPalettes[i], PaintPalette::PageName(page));
        control(nextPaletteButtons[i], PaintPalette::NextButton(page));
        control(previousPaletteButtons[i], PaintPalette::PreviousButton(page));
    }
    // Placed by the colour's code and not by its position in the table, so codes must start at 1
    // and fit the array. FreeCanvasButtons reads the button back with the same code - 1.
    for (const PaletteColour& colour : PaintPalette::Colours())
        control(colorPaintButtons[static_cast<size_t>(colour.code() - 1)], colour.button());
    control(blankColorButton, "blankColorButton");
    control(deleteColorButton, "deleteColorButton");
    object(paintTutorialHolder, "paintTutorialHolder");
    for (int step = 1; step <= kTutorialSteps; ++step) {
        object(paintTutStepHolders[static_cast<size_t>(step - 1)], "paintTut" + std::to_string(step) + "StepHolder");
        control(nextPaintTutButtons[static_cast<size_t>(step - 1)], "nextPaintTut" + std::to_string(step) + "Button");
    }
    return names.missing();
}

void PaintScreens::PrepareVisit() {
    // Lets the setup run once per object. A second run would attach the listeners again, and one
    // click would then call its handler twice.
    if (prepared_) return;
    // Set before the hook is called, so a hook that comes back into PrepareVisit returns at once
    // instead of starting the setup again.
    prepared_ = true;
    // The optional hook runs ahead of the wiring, so references it changes on this object are the
    // ones Wire reads.
    if (prepareVisit) prepareVisit(*this);
    for (const PaintButton& row : ChooserButtons()) Wire(row);
    WireControls();
}

// ---- menu and entry ------------------------------------------------------------------------------

void PaintScreens::HideModeMenu(GameManager& gm) {
    // Looping over member pointers works because the listed fields share one type; a field of
    // another type would not compile in this list. The canvas-size and colour-by-number buttons
    // are hidden too, since PaintButton_isClicked may have opened them.
    for (auto field :
         {&GameManager::patternPlayButton, &GameManager::snakePlayButton, &GameManager::paintButton,
          &GameManager::levelButton, &GameManager::challengeButton, &GameManager::paint10_10PlayButton,
          &GameManager::paint20_20PlayButton, &GameManager::paint30_30PlayButton, &GameManager::paint40_40PlayButton,
          &GameManager::paintX_XPlayButton, &GameManager::backFromPlayMode, &GameManager::characterEditorButton,
          &GameManager::paintCBNButton})
        show(gm.*field, false);
}

void PaintScreens::ShowModeMenu(GameManager& gm) {
    // Shorter than the list in HideModeMenu: the four fixed sizes, paintX_XPlayButton and
    // paintCBNButton stay hidden until PaintButton_isClicked shows them.
    for (auto field : {&GameManager::patternPlayButton, &GameManager::snakePlayButton, &GameManager::paintButton,
                       &GameManager::levelButton, &GameManager::challengeButton, &GameManager::backFromPlayMode,
                       &GameManager::characterEditorButton})
        show(gm.*field, true);
}

void PaintScreens::PaintButton_isClicked() {
    GameManager* gm = Controller("PaintButton_isClicked");
    if (!gm) return;
    // Opens the second level of the menu and hides nothing, so the other mode buttons stay as they
    // are until a canvas is entered.
    show(gm->paint10_10PlayButton, true);
    show(gm->paint20_20PlayButton, true);
    show(gm->paint30_30PlayButton, true);
    show(gm->paint40_40PlayButton, true);
    show(gm->paintX_XPlayButton, true);
    show(gm->paintCBNButton, true);
}

// Opens one fixed canvas: prepares the shared controls, swaps the menu for the paint screen,
// creates the builder from its template and shows the load, save and raster buttons of this row.
// Without a controller it leaves the screen untouched.
void PaintScreens::EnterFixedCanvas(const FixedCanvas& row) {
    GameManager* gm = Controller(row.entryHandler);
    if (!gm) return;
    PrepareVisit();
    InstantiateAllColorButtons();
    gm->isPaintGameStarted = true;
    gm->isGameStarted = true;
    HideModeMenu(*gm);
    show(gm->coinText, false);
    show(gm->patternHighscore, false);
    show(gm->snakeHighscore, false);
    show(gm->uiHighscore3DObject, false);
    // The template is found by the row's position in the table, so canvasTemplates must follow the
    // order of FixedCanvases::Rows(). A missing template is logged, and the rest of the screen
    // still opens.
    if (const engine::GameObject* t = canvasTemplates[static_cast<size_t>(FixedCanvases::IndexOf(row))].get())
        gameObject().world()->instantiate(*t);
    else
        engine::Log::error(std::string(row.entryHandler) + ": no builder template '" +
                           std::string(row.builderTemplate) + "'");
    show(paintHolder, true);
    const CanvasButtons& b = ButtonsOf(row);
    show(b.load, true);
    // This also marks which surface is open: ShownSaveRow looks for the active save button when
    // the player saves from a dialog.
    show(saveButtons[PaintFiles::IndexOf(row.file())], true);
    show(b.raster, true);
    // The upper limit that Zoom tests, set per canvas so that a different canvas can let the
    // camera rise to a different height.
    gm->maxCamOffsetZ = row.maxCamOffsetZ;
}

// Resets the paint controls on each entry and wires the free-canvas buttons on the first one. The
// part above the colorPaletteColorsInstantiated test runs on each call; the part below it runs
// once for as long as the controller's flag stays set.
void PaintScreens::InstantiateAllColorButtons() {
    GameManager* gm = Controller("InstantiateAllColorButtons");
    if (!gm) return;
    // Puts the palette back on page 1, whichever page was left open before.
    for (int page = 1; page <= PaintPalette::kPages; ++page)
        show(colorPalettes[static_cast<size_t>(page - 1)], page == 1);
    // Only a stored progress of 0 opens the tutorial, at its first step.
    // NextPaintTutButton_isClicked raises that number with the first press.
    if (keys::PaintTutorial.get() == 0) {
        show(paintTutorialHolder, true);
        show(paintTutStepHolders[0], true);
    }
    // The setting is tested first, so a scene without a sound manager is logged only while music
    // is switched on.
    if (SoundManagerScript::MusicOn()) {
        if (SoundManagerScript* sound = SoundManagerScript::instance.get())
            sound->PlayModeMusic(*this, sound->paintMusic);
        else
            engine::Log::error("InstantiateAllColorButtons: the scene has no sound manager");
    }
    // Comes before the once-only guard, so a player who has not granted the camera is asked again
    // on a later entry.
    if (!engine::DeviceCamera::permissionGranted()) engine::DeviceCamera::requestPermission();
    // The flag belongs to the controller and not to this object, and it keeps the listeners below
    // from being attached a second time.
    if (gm->colorPaletteColorsInstantiated) return;
    gm->colorPaletteColorsInstantiated = true;
    firstClickOnGetColor = false;
    for (const PaintButton& row : FreeCanvasButtons()) Wire(row);
    IntegerFields();
}

// Attaches one row's handler to its button. A missing button is logged with its field name and
// skipped, so the other rows in the caller's loop are still wired.
void PaintScreens::Wire(const PaintButton& row) {
    engine::Button* button = row.button(*this).get();
    if (!button) {
        engine::Log::error("paint buttons: the scene has no button '" + row.field + "'");
        return;
    }
    // The listener keeps a Ref and tests it at click time instead of holding a bare this, because
    // the button may outlive these screens.
    const engine::Ref<PaintScreens> self(this);
    // The name is copied into the listener. The rows come from lists returned by value and are
    // destroyed after the wiring loop, so a reference to row.handler would dangle by the first
    // click.
    button->onClick().addListener([self, name = row.handler] {
        if (PaintScreens* s = self.get()) s->call(name);
    });
}

// A button of the screens' references whose handler bears its name with a capital first letter.
PaintScreens::PaintButton PaintScreens::OwnButton(std::string field, ButtonRef PaintScreenRefs::*member) {
    // Works on a copy because field itself is still needed for the row: "paintExitButton" keeps
    // its spelling there and becomes "PaintExitButton_isClicked" as the handler.
    std::string handler = field;
    // The cast to unsigned char is required, since toupper is undefined for negative char values
    // other than EOF.
    handler[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(handler[0])));
    // The row stores a way to reach the button and not the button itself, so the reference is read
    // when Wire runs and the row is not tied to one PaintScreens object.
    return {std::move(field), handler + "_isClicked", [member](PaintScreens& s) -> ButtonRef& { return s.*member; }};
}

// Builds the rows for exit, interface, zoom, save-question and colour-removal buttons, plus the
// picker buttons. FreeCanvasButtons contains the same rows, so wiring both lists to the same
// buttons would attach these handlers twice.
std::vector<PaintScreens::PaintButton> PaintScreens::CommonButtons() {
    std::vector<PaintButton> rows;
    for (auto [field, member] : std::initializer_list<std::pair<const char*, ButtonRef PaintScreenRefs::*>>{
             {"paintExitButton", &PaintScreenRefs::paintExitButton},
             {"paintYesExitButton", &PaintScreenRefs::paintYesExitButton},
             {"paintNoSaveAndGoBackButton", &PaintScreenRefs::paintNoSaveAndGoBackButton},
             {"paintNoExitButton", &PaintScreenRefs::paintNoExitButton},
             {"paintUIOffButton", &PaintScreenRefs::paintUIOffButton},
             {"paintUIOnButton", &PaintScreenRefs::paintUIOnButton},
             {"camPlusButton", &PaintScreenRefs::camPlusButton}})
        rows.push_back(OwnButton(field, member));
    // Written out because OwnButton would produce "CamMinusButton_isClicked", a name that has no
    // row in methods().
    rows.push_back(
        {"camMinusButton", "camMinusButton_isClicked", [](PaintScreens& s) -> ButtonRef& { return s.camMinusButton; }});
    for (auto [field, member] : std::initializer_list<std::pair<const char*, ButtonRef PaintScreenRefs::*>>{
             {"paintSaveAndOverrideButton", &PaintScreenRefs::paintSaveAndOverrideButton},
             {"paintYesExitAndSaveButton", &PaintScreenRefs::paintYesExitAndSaveButton},
             {"blankColorButton", &PaintScreenRefs::blankColorButton},
             {"deleteColorButton", &PaintScreenRefs::deleteColorButton}})
        rows.push_back(OwnButton(field, member));
    for (const PaintButton& picker : PickerButtons()) rows.push_back(picker);
    return rows;
}

// Builds the full list for the fixed canvases and memory spaces. It covers the controls of all the
// surfaces at once, not just the open one, because InstantiateAllColorButtons wires it a single
// time and a later visit may open another surface.
std::vector<PaintScreens::PaintButton> PaintScreens::FreeCanvasButtons() {
    std::vector<PaintButton> rows;
    auto add = [&](std::string field, std::string handler, std::function<ButtonRef&(PaintScreens&)> button) {
        rows.push_back({std::move(field), std::move(handler), std::move(button)});
    };
    auto own = [&](std::string field, ButtonRef PaintScreenRefs::*member) {
        rows.push_back(OwnButton(std::move(field), member));
    };
    // The step buttons share one handler, which takes the current step from the stored progress;
    // the captured step serves only to find the button.
    for (int step = 1; step <= kTutorialSteps; ++step)
        add("nextPaintTut" + std::to_string(step) + "Button", "NextPaintTutButton_isClicked",
            [step](PaintScreens& s) -> ButtonRef& { return s.nextPaintTutButtons[static_cast<size_t>(step - 1)]; });
    own("paintExitButton", &PaintScreenRefs::paintExitButton);
    own("paintYesExitButton", &PaintScreenRefs::paintYesExitButton);
    own("paintNoSaveAndGoBackButton", &PaintScreenRefs::paintNoSaveAndGoBackButton);
    own("paintNoExitButton", &PaintScreenRefs::paintNoExitButton);
    // Captures the table row by reference, and the lambda outlives this loop, so it depends on the
    // row staying in place just as generatedMethods() does.
    for (const FixedCanvas& row : FixedCanvases::Rows())
        add(std::string(row.rasterButton), std::string(row.rasterHandler),
            [&row](PaintScreens& s) -> ButtonRef& { return s.ButtonsOf(row).raster; });
    own("paintUIOffButton", &PaintScreenRefs::paintUIOffButton);
    own("paintUIOnButton", &PaintScreenRefs::paintUIOnButton);
    for (const FixedCanvas& row : FixedCanvases::Rows())
        add(std::string(row.loadButton), std::string(row.loadHandler),
            [&row](PaintScreens& s) -> ButtonRef& { return s.ButtonsOf(row).load; });
    own("camPlusButton", &PaintScreenRefs::camPlusButton);
    // The zoom-out handler keeps its small first letter.
    add("camMinusButton", "camMinusButton_isClicked", [](PaintScreens& s) -> ButtonRef& { return s.camMinusButton; });
    own("paintSaveAndOverrideButton", &PaintScreenRefs::paintSaveAndOverrideButton);
    own("paintYesExitAndSaveButton", &PaintScreenRefs::paintYesExitAndSaveButton);
    // The canvases' save buttons (fixed canvases and memory spaces); a picture's are wired when
    // it opens.
    for (size_t i = 0; i < PaintFiles::All().size(); ++i)
        if (!PaintFiles::All()[i].isPicture())
            add(SaveButtonName(PaintFiles::All()[i]), SaveHandlerName(PaintFiles::All()[i]),
                [i](PaintScreens& s) -> ButtonRef& { return s.saveButtons[i]; });
    own("createPaintX_XButton", &PaintScreenRefs::createPaintX_XButton);
    own("createPatternButton", &PaintScreenRefs::createPatternButton);
    own("rasterXOnOffButton", &PaintScreenRefs::rasterXOnOffButton);
    // The index is computed while the row is built and captured by value, so the accessor needs
    // nothing from the table later.
    for (const MemorySpace& space : MemorySpaces::Rows())
        add(space.loadButton, space.loadHandler,
            [i = static_cast<size_t>(space.number - 1)](PaintScreens& s) -> ButtonRef& {
                return s.loadSpaceButtons[i];
            });
    own("blankColorButton", &PaintScreenRefs::blankColorButton);
    own("deleteColorButton", &PaintScreenRefs::deleteColorButton);
    for (const PaletteColour& colour : PaintPalette::Colours())
        add(colour.button(), colour.handler(), [code = colour.code()](PaintScreens& s) -> ButtonRef& {
            return s.colorPaintButtons[static_cast<size_t>(code - 1)];
        });
    for (int page = 1; page <= PaintPalette::kPages; ++page) {
        const size_t i = static_cast<size_t>(page - 1);
        add(PaintPalette::NextButton(page), "NextPaletteButton" + twoDigits(page) + "_isClicked",
            [i](PaintScreens& s) -> ButtonRef& { return s.nextPaletteButtons[i]; });
        add(PaintPalette::PreviousButton(page), "PreviousPaletteButton" + twoDigits(page) + "_isClicked",
            [i](PaintScreens& s) -> ButtonRef& { return s.previousPaletteButtons[i]; });
    }
    for (const PaintButton& picker : PickerButtons()) rows.push_back(picker);
    return rows;
}

// Lists the buttons that choose a memory space or a picture, and the two that go back.
// PrepareVisit wires them, apart from FreeCanvasButtons, so neither list may take over a row of
// the other without dropping it there.
std::vector<PaintScreens::PaintButton> PaintScreens::ChooserButtons() {
    std::vector<PaintButton> rows;
    for (const MemorySpace& space : MemorySpaces::Rows())
        rows.push_back({space.chooserButton, space.chooserHandler,
                        [i = static_cast<size_t>(space.number - 1)](PaintScreens& s) -> ButtonRef& {
                            return s.memorySpaceButtons[i];
                        }});
    rows.push_back({"backFromBigPaintMode", "BackFromBigPaintMode_isClicked",
                    [](PaintScreens& s) -> ButtonRef& { return s.backFromBigPaintMode; }});
    for (const ColorByNumberPicture& picture : ColorByNumberPictures::Rows())
        rows.push_back({picture.entryButton(), picture.entryHandler(),
                        [i = static_cast<size_t>(picture.number - 1)](PaintScreens& s) -> ButtonRef& {
                            return s.pictureEntryButtons[i];
                        }});
    rows.push_back({"backFromCBNPaintModeButton", "BackFromCBNPaintModeButton_isClicked",
                    [](PaintScreens& s) -> ButtonRef& { return s.backFromCBNPaintModeButton; }});
    return rows;
}

// With SaveHandlerName this turns a file's key into its pair of names: a key K gives
// "savePaintKButton" for the scene object and "SavePaintKButton_isClicked" for the handler.
// BindScene, generatedMethods() and FreeCanvasButtons depend on both staying in step.
std::string PaintScreens::SaveButtonName(const PaintFile& file) {
    return "savePaint" + std::string(file.key) + "Button";
}

std::string PaintScreens::SaveHandlerName(const PaintFile& file) {
    return "SavePaint" + std::string(file.key) + "Button_isClicked";
}

// ---- the paint screen ----------------------------------------------------------------------------

void PaintScreens::LoadCanvas(const FixedCanvas& row) {
    // The builder is looked up by the canvas side at the moment of the click, so no pointer to it
    // is kept between visits. If there is none, the click is logged and changes nothing.
    if (LevelPaintFixedGenerator* builder = LevelPaintFixedGenerator::InstanceOf(row.side))
        builder->LoadCanvas();
    else
        engine::Log::error(std::string(row.loadHandler) + ": no " + std::string(row.builderClass));
}

void PaintScreens::RasterOnOff(const FixedCanvas& row) {
    if (LevelPaintFixedGenerator* builder = LevelPaintFixedGenerator::InstanceOf(row.side))
        builder->SetRaster();
    else
        engine::Log::error(std::string(row.rasterHandler) + ": no " + std::string(row.builderClass));
}

void PaintScreens::PaintUIOffButton_isClicked() {
    // Hides the whole paint interface for a clear view; the button shown next is what calls
    // PaintUIOnButton_isClicked to bring it back.
    show(paintHolder, false);
    show(paintUIOnButton, true);
}

void PaintScreens::PaintUIOnButton_isClicked() {
    show(paintHolder, true);
    show(paintUIOnButton, false);
}

void PaintScreens::CamPlusButton_isClicked() { Zoom(true); }

void PaintScreens::camMinusButton_isClicked() { Zoom(false); }

// Moves the camera one step, lower for zooming in and higher for zooming out. Without a camera rig
// or controller the press is ignored and nothing is logged.
void PaintScreens::Zoom(bool in) {
    auto* camera = gameObject().world()->findComponent<CameraRigLink>();
    GameManager* gm = GameManager::instance.get();
    if (!camera || !gm) return;
    const float height = camera->CamZOffset();
    // The limit is tested on the height before the step. Zooming in from 21 gives 17, and the next
    // press at 17 does nothing; zooming out stops once the height has reached the open canvas's
    // maxCamOffsetZ.
    if (in ? height <= kLowestCamera : height >= static_cast<float>(gm->maxCamOffsetZ)) return;
    // The camera's first child moves the other way.
    if (engine::GameObject* cam = gm->MainCamera.get(); cam && cam->childCount() > 0) {
        // Zooming in lowers the rig by 4 and raises this child by 4. The child count is checked
        // first because child(0) needs a child to exist; without one, only the rig's offset
        // changes.
        engine::Transform& first = cam->child(0).transform();
        first.setPosition(first.position() + engine::Vec3{0, in ? kZoomStep : -kZoomStep, 0});
    }
    camera->SetCamZOffset(in ? height - kZoomStep : height + kZoomStep);
}

// ---- the exit question and the save flow ---------------------------------------------------------

void PaintScreens::PaintExitButton_isClicked() {
    show(paintExitOptionsBG, true);
    show(paintExitOptionsHolder, true);
    setText(paintExitOptionsText, keys::PlayerName.get() + ", \ndo you want to exit?");
}

void PaintScreens::PaintNoExitButton_isClicked() {
    show(paintExitOptionsBG, false);
    show(paintExitOptionsHolder, false);
}

void PaintScreens::PaintYesExitButton_isClicked() {
    // Leaves without saving: the question closes and the controller ends the paint visit.
    show(paintExitOptionsHolder, false);
    if (GameManager* gm = Controller("PaintYesExitButton_isClicked")) gm->PaintEditorGameOver();
}

void PaintScreens::PaintNoSaveAndGoBackButton_isClicked() {
    show(paintSaveAndOverrideHolder, false);
    show(paintExitOptionsBG, false);
    // Turning down the overwrite also cancels a pending save-and-exit. If the flag stayed set, the
    // next ordinary save would end the visit.
    if (GameManager* gm = GameManager::instance.get()) gm->saveAndExitIsClicked = false;
}

// Finds the file that belongs to the open surface, for dialog buttons that carry no file of their
// own. Returns null when no save button is active, so callers must test the result.
const PaintFile* PaintScreens::ShownSaveRow() const {
    // Only the open surface shows its save button, and no code hides it again.
    for (size_t i = 0; i < saveButtons.size(); ++i) {
        const engine::Button* save = saveButtons[i].get();
        if (save && save->gameObject().activeSelf()) return &PaintFiles::All()[i];
    }
    return nullptr;
}

void PaintScreens::SaveButton(const PaintFile& file) {
    // A file that already exists is not written here. The question opens instead, and
    // PaintSaveAndOverrideButton_isClicked does the saving if the player agrees.
    if (PaintFiles::Exists(file)) {
        show(paintExitOptionsBG, true);
        show(paintSaveAndOverrideHolder, true);
        return;
    }
    SaveAndShow(file);
}

// Passes the save to the builder that owns the file, looking through fixed canvases, memory spaces
// and pictures in turn. A missing builder counts as a failed save, so SaveAndShow reports it to
// the player.
bool PaintScreens::SaveSurface(const PaintFile& file) {
    const std::string handler = SaveHandlerName(file);
    for (const FixedCanvas& row : FixedCanvases::Rows()) {
        // Compares addresses, not contents. The caller must pass the element of PaintFiles::All()
        // itself; a copy would match no row and end at the error below.
        if (&row.file() != &file) continue;
        if (LevelPaintFixedGenerator* builder = LevelPaintFixedGenerator::InstanceOf(row.side))
            return builder->SaveCanvas();
        engine::Log::error(handler + ": no " + std::string(row.builderClass));
        return false;
    }
    for (const MemorySpace& space : MemorySpaces::Rows()) {
        if (&space.file() != &file) continue;
        if (LevelPaintX_XGenerator* builder = LevelPaintX_XGenerator::instance.get()) return builder->SaveSpace(space);
        engine::Log::error(handler + ": no LevelPaintX_XGenerator");
        return false;
    }
    for (const ColorByNumberPicture& picture : ColorByNumberPictures::Rows()) {
        if (&picture.file() != &file) continue;
        if (auto* builder = LevelPaintColorByNumberGenerator::InstanceOf(picture.number)) return builder->SavePicture();
        engine::Log::error(handler + ": no " + picture.builderClass());
        return false;
    }
    engine::Log::error(handler + ": no builder saves " + std::string(file.fileName));
    return false;
}

void PaintScreens::SaveAndShow(const PaintFile& file) {
    // Cleared before the attempt, so that a failure which never reached a write, such as a missing
    // builder, is not explained with the error of an earlier save.
    engine::AtomicFile::forgetLastWriteError();
    const bool saved = SaveSurface(file);
    show(paintExitOptionsBG, true);
    // A failed save says so and why, and the visit goes on: leaving would lose the painting.
    if (!saved)
        setText(paintSaveFailedText, StorageNotice::notSavedText(
                                         engine::StoreFile::stateOfWriteError(engine::AtomicFile::lastWriteError())));
    show(saved ? paintSavingImage : paintSaveFailedImage, true);
    // Scheduled by name, so the string must match its row in methods(). A successful save shows
    // its notice for 1 second; a failure uses the length that StorageNotice sets.
    invoke("DisablePaintSavingImage", saved ? 1.0f : StorageNotice::kNotSavedSeconds);
    GameManager* gm = GameManager::instance.get();
    // An ordinary save ends here. The steps below apply only when the player chose to save and
    // exit.
    if (!gm || !gm->saveAndExitIsClicked) return;
    if (saved)
        gm->invoke("PaintEditorGameOver", 1.1f);
    else
        gm->saveAndExitIsClicked = false;
}

void PaintScreens::PaintSaveAndOverrideButton_isClicked() {
    // The question does not record which file it was opened for, so the file is found again from
    // the visible save button.
    const PaintFile* file = ShownSaveRow();
    if (!file) return;
    show(paintSaveAndOverrideHolder, false);
    SaveAndShow(*file);
}

void PaintScreens::PaintYesExitAndSaveButton_isClicked() {
    show(paintExitOptionsHolder, false);
    // Set before SaveButton runs. A new file is saved within that call, and SaveAndShow reads the
    // flag there; for an existing file the flag waits until the overwrite question is answered.
    if (GameManager* gm = GameManager::instance.get()) gm->saveAndExitIsClicked = true;
    if (const PaintFile* file = ShownSaveRow()) SaveButton(*file);
}

// Closes the saved, save-failed and load-failed notices together, so one delayed call fits
// whichever of them is showing.
void PaintScreens::DisablePaintSavingImage() {
    show(paintExitOptionsBG, false);
    show(paintSavingImage, false);
    show(paintSaveFailedImage, false);
    show(paintLoadFailedImage, false);
}

// ---- colours and the tutorial --------------------------------------------------------------------

void PaintScreens::PickPaletteColour(const PaletteColour& colour) {
    // Hands over the colour's code and leaves the painting to the character; without a character
    // the click is logged and dropped.
    if (PlayerInteractionLink* character = CharacterColours(colour.handler()))
        character->PaintPaletteColour(colour.code());
}

void PaintScreens::BlankColorButton_isClicked() {
    if (PlayerInteractionLink* character = CharacterColours("BlankColorButton_isClicked")) character->SetToStartColor();
}

void PaintScreens::DeleteColorButton_isClicked() {
    if (PlayerInteractionLink* character = CharacterColours("DeleteColorButton_isClicked"))
        character->DeleteColorButton_isClicked();
}

// Takes the page whose button was pressed, numbered from 1, instead of tracking the open page.
// That works because the page buttons come in pairs, one pair per page, each with its number bound
// in generatedMethods().
void PaintScreens::TurnPage(int page, bool next) {
    show(colorPalettes[static_cast<size_t>(page - 1)], false);
    // PaintPalette decides which page follows, including at either end. Its answer is used as an
    // index, so it must lie between 1 and kPages.
    const int shown = next ? PaintPalette::NextPage(page) : PaintPalette::PreviousPage(page);
    show(colorPalettes[static_cast<size_t>(shown - 1)], true);
}

void PaintScreens::NextPaintTutButton_isClicked() {
    // The stored number counts the steps already passed, which makes it the index of the step now
    // on screen: 0 means the first holder is showing.
    const int passed = keys::PaintTutorial.get();
    // Keeps the indexes below inside the array and makes a press after the last step do nothing.
    if (passed < 0 || passed >= kTutorialSteps) return;
    keys::PaintTutorial.set(passed + 1);
    show(paintTutStepHolders[static_cast<size_t>(passed)], false);
    // With 0 passed, holder 0 closes and holder 1 opens. On the last step there is no next holder,
    // so the whole tutorial closes, and the stored count then equals kTutorialSteps.
    if (passed + 1 < kTutorialSteps)
        show(paintTutStepHolders[static_cast<size_t>(passed + 1)], true);
    else
        show(paintTutorialHolder, false);
}

// Tints the button's own image and does nothing if the button or its Image component is absent.
void PaintScreens::SetColorOf_ColorOfGroundButton(float r, float g, float b, float a) {
    if (engine::Button* button = colorOfGroundButton.get())
        if (auto* image = button->gameObject().getComponent<engine::Image>()) image->setColor({r, g, b, a});
}
