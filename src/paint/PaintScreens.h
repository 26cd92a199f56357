#pragma once
// Paint mode's screens and their handlers, on the game scene's controller object: the paint menu
// and the fixed canvases' entries, the one-time wiring of the paint screen's buttons with the
// palette and the tutorial, the canvases' load, raster and save buttons, hiding the screen, the
// zoom, and the exit and overwrite questions. A visit ends through the controller's
// `PaintEditorGameOver`. It also takes the ground colour that every landing on a paint cell
// reports (PaintControllerLink).
//
// The shared state stays on `GameManager` under its names: `isPaintGameStarted`,
// `isGameStarted`, `maxCamOffsetZ`, `colorPaletteColorsInstantiated`, `saveAndExitIsClicked`
// and the swatch `currentPaintColorImage`, whose colour is the colour landings paint with.
#include <functional>
#include <string>
#include <vector>

#include "controller/MenuLink.h"
#include "paint/FixedCanvases.h"
#include "paint/MemorySpaces.h"
#include "paint/PaintScreenRefs.h"
#include "platform/core/Behaviour.h"
#include "player/PaintControllerLink.h"

namespace engine {
class GameObject;
class InputField;
class World;
}  // namespace engine
class GameManager;

class PaintScreens : public engine::Behaviour<PaintScreens, MenuLink>,
                     public PaintControllerLink,
                     public PaintScreenRefs {
public:
    static const engine::MethodTable<PaintScreens>& methods();
    // Families: each fixed canvas's entry, load and raster handlers
    // (`Paint10_10PlayButton_isClicked`, `LoadPaint2_2Button_isClicked`,
    // `Raster10OnOffButton_isClicked` ...), the 21 save handlers (`SavePaint2_2Button_isClicked`,
    // `SavePaintX_X_01Button_isClicked`, `SavePaintCBN_1Button_isClicked` ...), each memory
    // space's chooser and load handlers (`PaintPlayMemorySpace01Button_isClicked`,
    // `LoadPaintX_X_01Button_isClicked` ...), the 48 palette
    // handlers (`ColorPaint1_1_isClicked` ...) and the page buttons' (`NextPaletteButton01_isClicked`,
    // `PreviousPaletteButton01_isClicked` ...).
    static const engine::GeneratedMethods<PaintScreens>& generatedMethods();

    Menu menu() const override { return Menu::Paint; }

    // The builders' templates of the fixed canvases, in the rows' order.
    std::array<Object, FixedCanvases::kCount> canvasTemplates;
    // The big canvas's builder template (`levelPaintX_XGenerator`).
    Object bigCanvasTemplate;
    // Set by the scene: a picture's template (`levelPaintColorByNumber001Generator` ...), made at
    // its first entry of a run.
    std::function<const engine::GameObject*(const ColorByNumberPicture&)> pictureTemplate;
    // Set by the scene: builds the paint screens, calls `BindScene` and fills the builders' templates.
    // It runs at the first entry of a load, so a load without paint builds none of it.
    std::function<void(PaintScreens&)> prepareVisit;
    void PrepareVisit();

    // Fills the references from the scene objects of their names; answers the names that found
    // nothing. The buttons get their handlers when the first entry wires them.
    std::vector<std::string> BindScene(engine::World& world);

    // ---- menu and entry ---------------------------------------------------------------------------
    void PaintButton_isClicked();
    void EnterFixedCanvas(const FixedCanvas& row);
    // Every free-canvas entry's set-up: the first palette page, the tutorial on the very first
    // visit, the paint music, the device camera's permission and, once per load, the wiring.
    void InstantiateAllColorButtons();

    // ---- the big canvas ------------------------------------------------------------------------------
    void PaintX_XPlayButton_isClicked();
    void BackFromBigPaintMode_isClicked();
    void OpenMemorySpace(const MemorySpace& space);
    void CreatePaintX_XButton_isClicked();
    void CreatePatternButton_isClicked();
    void RasterXOnOffButton_isClicked();
    void LoadMemorySpace(const MemorySpace& space);
    // A size field's text as the canvas's side: a text that is not a whole number of 32 bits
    // (empty among them) counts as 10 and the field then reads "10"; the number is limited to 1
    // to 100.
    static int CanvasSide(engine::InputField* field);

    // ---- the colour-by-number pictures ------------------------------------------------------------
    void PaintCBNButton_isClicked();
    void BackFromCBNPaintModeButton_isClicked();
    void EnterPicture(const ColorByNumberPicture& row);
    // Every picture entry's set-up: the palette pages hidden, the camera's permission, the paint
    // music and, once per load, the open picture's colour buttons and the common buttons wired.
    void InstantiateColorByNumberButtons();
    void LoadPicture(const ColorByNumberPicture& row);
    // Colour button `j` of a picture: its face colour becomes the paint colour.
    void PickPictureColour(const ColorByNumberPicture& row, int j);

    // ---- the paint screen ---------------------------------------------------------------------------
    void LoadCanvas(const FixedCanvas& row);
    void RasterOnOff(const FixedCanvas& row);
    void PaintUIOffButton_isClicked();
    void PaintUIOnButton_isClicked();
    void CamPlusButton_isClicked();
    void camMinusButton_isClicked();

    // ---- the exit question and the save flow ------------------------------------------------------
    void PaintExitButton_isClicked();
    void PaintNoExitButton_isClicked();
    void PaintYesExitButton_isClicked();
    void PaintNoSaveAndGoBackButton_isClicked();
    // A surface's save button (its row of the paint files): the overwrite question when its file
    // exists, else the save.
    void SaveButton(const PaintFile& file);
    void PaintSaveAndOverrideButton_isClicked();
    void PaintYesExitAndSaveButton_isClicked();
    void DisablePaintSavingImage();

    // ---- colours and the tutorial -------------------------------------------------------------------
    void PickPaletteColour(const PaletteColour& colour);
    void BlankColorButton_isClicked();
    void DeleteColorButton_isClicked();
    // The page button of `page` (1 to 4): its page is hidden, the next or previous one shown.
    void TurnPage(int page, bool next);
    void NextPaintTutButton_isClicked();

    // ---- the colour pickers ----------------------------------------------------------------------------
    void IndividualColorButton_isClicked();
    void IndividualColorSliderOnValueChanged();
    void IndividualInputFieldOnValueChanged();
    void SetIndividualColor_isClicked();
    void CameraInPaintButton_isClicked();
    void StartBackCamera();
    void GetCenterPixelOfCameraButton_isClicked();
    void UseCenterPixelOfCameraButton_isClicked();
    void BackFromCameraPaintButton_isClicked();
    void ColorOfGroundButton_isClicked();
    void GetColorOfGroundButton_isClicked();
    void SetColorOfGroundButtonToPlayer_isClicked();
    // From the first snapshot of the scene on, the eyedropper's panel opens with its apply button.
    bool firstClickOnGetColor = false;
    // A camera left running when the scene goes away is stopped.
    void onDestroy() override;

    // The landing's report (PaintControllerLink).
    void SetColorOf_ColorOfGroundButton(float r, float g, float b, float a) override;

    // The buttons the first free-canvas entry wires, in wiring order: its field (also the scene
    // object's name), its handler's name on this component and the reference it fills.
    struct PaintButton {
        std::string field;
        std::string handler;
        std::function<ButtonRef&(PaintScreens&)> button;
    };
    static std::vector<PaintButton> FreeCanvasButtons();
    // The buttons a picture's first entry wires: its own colour, save and load buttons, then the
    // buttons common to all pictures.
    static std::vector<PaintButton> PictureButtons(const ColorByNumberPicture& row);
    // The buttons every paint screen wires, free canvas or picture: the exit and overwrite
    // questions' answers, hiding the screen, the zoom, the blank colour and the eraser.
    static std::vector<PaintButton> CommonButtons();
    static PaintButton OwnButton(std::string field, ButtonRef PaintScreenRefs::*member);
    // The colour pickers' buttons, wired with every paint screen.
    static std::vector<PaintButton> PickerButtons();
    // The buttons of the choosers of the mode menu, wired when the screens are built.
    static std::vector<PaintButton> ChooserButtons();
    // The save button's name and its handler's of a surface's file.
    static std::string SaveButtonName(const PaintFile& file);
    static std::string SaveHandlerName(const PaintFile& file);

private:
    bool prepared_ = false;
    void Wire(const PaintButton& row);
    // The mode menu's buttons, all hidden when a paint surface or chooser opens; the chooser's
    // back brings the mode menu's own ones back.
    static void HideModeMenu(GameManager& gm);
    static void ShowModeMenu(GameManager& gm);
    // The set-up of the paint screen's own controls: the pickers' sliders and fields report
    // their changes.
    void WireControls();
    // The three fields take whole numbers only (and the size fields of the big canvas).
    void IntegerFields();
    // One zoom step in (the camera 4 lower, down to 17) or out (4 higher, up to the canvas's limit).
    void Zoom(bool in);
    // The first surface, in the paint files' order, whose save button is shown, or none.
    const PaintFile* ShownSaveRow() const;
    // The save operation of the surface's builder; false when nothing was written.
    bool SaveSurface(const PaintFile& file);
    // Writes the surface and shows the outcome; leaves 1.1 s later when saving and exiting.
    void SaveAndShow(const PaintFile& file);
    CanvasButtons& ButtonsOf(const FixedCanvas& row) {
        return canvasButtons[static_cast<size_t>(FixedCanvases::IndexOf(row))];
    }
};
