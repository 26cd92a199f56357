#pragma once
// The paint screens as their controller (`PaintScreens`) sees them; each member is named as the
// scene object that fills it. Families are arrays in their tables' order: the fixed canvases'
// buttons (FixedCanvases), the palette's pages and colours (PaintPalette, code order) and the
// tutorial's eleven panels.
#include <array>

#include <vector>
#include "controller/PaintPalette.h"
#include "controller/screens/SceneRefs.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"

#include "paint/ColorByNumberPictures.h"
#include "paint/FixedCanvases.h"
#include "paint/MemorySpaces.h"
#include "paint/PaintFiles.h"

struct PaintScreenRefs {
    using Object = screen_refs::Object;
    using ImageRef = screen_refs::ImageRef;
    using TextRef = screen_refs::TextRef;
    using ButtonRef = screen_refs::ButtonRef;
    using InputRef = screen_refs::InputRef;
    using SliderRef = engine::Ref<engine::Slider>;
    using RawImageRef = engine::Ref<engine::RawImage>;

    static constexpr int kTutorialSteps = 11;

    // The paint screen, and the button that brings it back while it is hidden.
    Object paintHolder;
    ButtonRef paintUIOffButton;
    ButtonRef paintUIOnButton;
    ButtonRef camPlusButton;
    ButtonRef camMinusButton;
    // Its image shows the colour of the cell the character last landed on.
    ButtonRef colorOfGroundButton;

    // Each fixed canvas's load and raster buttons (`loadPaint2_2Button`, `raster10OnOffButton`
    // ...), in the rows' order.
    struct CanvasButtons {
        ButtonRef load;
        ButtonRef raster;
    };
    std::array<CanvasButtons, FixedCanvases::kCount> canvasButtons;
    // The 21 save buttons in the order of the paint files (`savePaint2_2Button`,
    // `savePaintX_X_01Button`, `savePaintCBN_1Button` ...): the shown one names the open surface.
    std::array<ButtonRef, PaintFiles::kCount> saveButtons;

    // The big canvas: the memory-space chooser with its ten buttons and its back button, the
    // create button and the size dialog, each space's load button, the raster button, and what
    // a load that found nothing says.
    Object paintX_XMemorySpaceHolder;
    std::array<ButtonRef, MemorySpaces::kCount> memorySpaceButtons;
    ButtonRef backFromBigPaintMode;
    ButtonRef createPaintX_XButton;
    Object createPaintX_XHolder;
    InputRef createPatternX_XWidthInputField;
    InputRef createPatternX_XHeightInputField;
    ButtonRef createPatternButton;
    std::array<ButtonRef, MemorySpaces::kCount> loadSpaceButtons;
    ButtonRef rasterXOnOffButton;
    ImageRef paintLoadFailedImage;

    // The pictures: the chooser with its seven entries and its back button, and each picture's
    // load button, colour buttons' panel and colour buttons, in the pictures' order.
    Object paintColorByNumberButtonsHolder;
    std::array<ButtonRef, ColorByNumberPictures::kCount> pictureEntryButtons;
    ButtonRef backFromCBNPaintModeButton;
    std::array<ButtonRef, ColorByNumberPictures::kCount> pictureLoadButtons;
    std::array<Object, ColorByNumberPictures::kCount> pictureColourPanels;
    std::array<std::vector<ButtonRef>, ColorByNumberPictures::kCount> pictureColourButtons;

    // The RGB picker: its panel, the button that opens it (whose image shows the composed
    // colour), a slider (0 to 255) and a whole-number field per channel, and the apply button.
    Object individualColorHolder;
    ButtonRef individualColorButton;
    std::array<SliderRef, 3> channelSliders;  // redSlider, greenSlider, blueSlider
    std::array<InputRef, 3> channelFields;    // redInputField, greenInputField, blueInputField
    ButtonRef setIndividualColor;

    // The device camera's view: its button, the live image with the marker over its centre, the
    // live read-out of the centre pixel, the capture button (whose image shows the captured
    // colour) with the captured values, the use and back buttons.
    ButtonRef cameraInPaintButton;
    RawImageRef cameraRawImage;
    ImageRef cameraInnerCircleImage;
    Object cameraColourHolder;
    ButtonRef getCenterPixelOfCameraButton;
    std::array<TextRef, 3> getCenterPixelColorTexts;  // getCenterPixelColorRedText ...
    ButtonRef useCenterPixelOfCameraButton;
    ButtonRef backFromCameraPaintButton;
    Object cameraNoticePanel;  // says so when the view shows the test image, not a camera

    // The eyedropper: its panel (opened by `colorOfGroundButton`), the snapshot button (whose
    // image shows the snapshot) and the apply button.
    Object colorOfGroundHolder;
    ButtonRef getColorOfGroundButton;
    ButtonRef setColorOfGroundButtonToPlayer;

    // The exit question, the overwrite question and what a save shows, over one backdrop.
    Object paintExitOptionsBG;
    Object paintExitOptionsHolder;
    TextRef paintExitOptionsText;
    ButtonRef paintExitButton;
    ButtonRef paintNoExitButton;
    ButtonRef paintYesExitButton;
    ButtonRef paintYesExitAndSaveButton;
    Object paintSaveAndOverrideHolder;
    ButtonRef paintSaveAndOverrideButton;
    ButtonRef paintNoSaveAndGoBackButton;
    ImageRef paintSavingImage;
    // Shown in place of the saving image when the file could not be written.
    ImageRef paintSaveFailedImage;
    TextRef paintSaveFailedText;

    // The palette: page 1 to 4 (`colorPalette01` ...) with their page buttons, the 48 colour
    // buttons in code order, the blank button and the eraser.
    std::array<Object, PaintPalette::kPages> colorPalettes;
    std::array<ButtonRef, PaintPalette::kPages> nextPaletteButtons;
    std::array<ButtonRef, PaintPalette::kPages> previousPaletteButtons;
    std::array<ButtonRef, PaintPalette::kColours> colorPaintButtons;
    ButtonRef blankColorButton;
    ButtonRef deleteColorButton;

    // The tutorial's frame, its panels `paintTut1StepHolder` ... and their next buttons.
    Object paintTutorialHolder;
    std::array<Object, kTutorialSteps> paintTutStepHolders;
    std::array<ButtonRef, kTutorialSteps> nextPaintTutButtons;
};
