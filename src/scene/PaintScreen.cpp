// Paint mode's screens, laid out for the 1080 x 1920 canvas around the view of the canvas in the
// middle: a top bar (exit, the current colour, the ground colour, save, load, hide), a second row
// (raster, zoom), the palette at the bottom (blank and eraser above four pages of twelve colours,
// each page with its page buttons at its sides); the button that brings the hidden screen back;
// the tutorial's eleven panels in one frame; and the dialogs over one dim backdrop (the exit
// question, the overwrite question, saved and not saved, nothing loaded); the big canvas's
// memory-space chooser and size dialog.
#include <algorithm>
#include <string>

#include "controller/PaintPalette.h"
#include "paint/FixedCanvases.h"
#include "paint/PaintScreens.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/PaintTemplates.h"
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

using engine::Color;
using engine::Vec2;

// Opaque, in the colour they showed at 94 % over the table: the view of the surface then ends at
// their edges and is not drawn under them.
constexpr Color kBar{0.114f, 0.125f, 0.165f, 1};
// The colours go by meaning across these screens: kExit for leaving, kSave for keeping or
// accepting, kLoad for loading, choosing and going on, kTool for neutral buttons, kFailed behind
// the failure notices.
constexpr Color kExit{0.78f, 0.26f, 0.24f, 1};
constexpr Color kSave{0.16f, 0.62f, 0.34f, 1};
constexpr Color kLoad{0.22f, 0.45f, 0.85f, 1};
constexpr Color kTool{0.35f, 0.37f, 0.45f, 1};
constexpr Color kFrame{0.9f, 0.9f, 0.94f, 1};
constexpr Color kSheet{0.14f, 0.15f, 0.22f, 1};
constexpr Color kFailed{0.55f, 0.16f, 0.16f, 1};

// Heights count upwards from the canvas centre, whose top edge is at 960. The 110 high buttons of
// the top row span 830 to 940 and the 90 high ones of the second row 720 to 810, so both lie
// within the top bar's 700 to 960.
constexpr float kTopRow = 885;
constexpr float kSecondRow = 765;
// Shared by the palette pages and the pictures' colour panels, so that one can take the other's
// place.
constexpr float kPaletteCentre = -800;
// Used for the frame here and for the swatch in takeSwatch; a single value keeps the two aligned.
constexpr float kSwatchX = -262;

// What the eleven panels of the tutorial say, in order.
constexpr const char* kTutorialTexts[PaintScreenRefs::kTutorialSteps] = {
    "Welcome to paint mode!\nHop over the canvas: every blank\ncell you land on takes your colour.",
    "Swipe, or press A, D, S or W,\nto hop one cell.",
    "Tap a colour of the palette below.\nThe swatch at the top left\nshows the colour you paint with.",
    "The arrows at the palette's sides\nturn its four pages:\n48 colours in all.",
    "\"No colour\" takes the colour away:\nyou hop without painting.",
    "A painted cell keeps its colour\nuntil you land on it\nwith the eraser.",
    "The square beside the swatch\nshows the colour of the cell\nyou last landed on.",
    "\"Raster\" hides and shows\nthe lines between the cells.",
    "+ brings the camera closer,\n- takes it further away.\n\"Hide\" clears the screen.",
    "\"Save\" keeps your painting,\n\"Load\" brings the saved one back.",
    "\"Exit\" leaves paint mode.\nHave fun painting!",
};

// Switches off an object that has just been built, along with what hangs under it. Taking a
// reference lets it wrap a builder call directly.
void hide(engine::GameObject& g) { g.setActive(false); }

// Builds the two upper rows. The bar comes first because later siblings are drawn over earlier
// ones, and the frames precede the squares they surround for the same reason.
void buildTopBars(engine::GameObject& holder) {
    ui::image(holder, "paintTopBar", {0, 830}, {1080, 260}, kBar).setRaycastTarget(false);
    ui::button(holder, "paintExitButton", {-440, kTopRow}, {170, 110}, kExit, "Exit", 46);
    // The swatch's frame; the swatch itself is moved into it (below).
    ui::image(holder, "paintSwatchFrame", {kSwatchX, kTopRow}, {126, 126}, kFrame).setRaycastTarget(false);
    // The 126 wide frame leaves a border of (126 - 110) / 2 = 8 units around the 110 wide square.
    // The swatch and its frame have the same sizes.
    ui::image(holder, "paintGroundFrame", {-118, kTopRow}, {126, 126}, kTool).setRaycastTarget(false);
    ui::button(holder, "colorOfGroundButton", {-118, kTopRow}, {110, 110}, Color::white());
    // Every surface has its own save, load and raster buttons in the same places; only the open
    // surface's show.
    for (const PaintFile& file : PaintFiles::All())
        hide(ui::button(holder, PaintScreens::SaveButtonName(file), {80, kTopRow}, {170, 110}, kSave, "Save", 46)
                 .gameObject());
    // The load buttons of the fixed canvases, memory spaces and pictures share one rectangle at x
    // 270. If two were active at once, the later one would cover the earlier, so opening a surface
    // has to leave just its own shown.
    for (const FixedCanvas& row : FixedCanvases::Rows()) {
        hide(ui::button(holder, std::string(row.loadButton), {270, kTopRow}, {170, 110}, kLoad, "Load", 46)
                 .gameObject());
        hide(ui::button(holder, std::string(row.rasterButton), {-360, kSecondRow}, {330, 90}, kTool, "Raster", 44)
                 .gameObject());
    }
    for (const MemorySpace& space : MemorySpaces::Rows())
        hide(ui::button(holder, space.loadButton, {270, kTopRow}, {170, 110}, kLoad, "Load", 46).gameObject());
    for (const ColorByNumberPicture& picture : ColorByNumberPictures::Rows())
        hide(ui::button(holder, picture.loadButton(), {270, kTopRow}, {170, 110}, kLoad, "Load", 46).gameObject());
    // This takes the rectangle of the save buttons, so it would cover one that was shown at the
    // same time. The raster button after it likewise shares the place of the fixed canvases'
    // raster buttons.
    hide(ui::button(holder, "createPaintX_XButton", {80, kTopRow}, {170, 110}, kSave, "New", 46).gameObject());
    hide(ui::button(holder, "rasterXOnOffButton", {-360, kSecondRow}, {330, 90}, kTool, "Raster", 44).gameObject());
    // buildPaintScreens puts the button that brings the screen back in exactly this rectangle, so
    // the two swap places under the player's finger. Move them together.
    ui::button(holder, "paintUIOffButton", {450, kTopRow}, {140, 110}, kTool, "Hide", 44);
    ui::button(holder, "camPlusButton", {300, kSecondRow}, {130, 90}, kTool, "+", 60);
    ui::button(holder, "camMinusButton", {450, kSecondRow}, {130, 90}, kTool, "-", 60);
}

void buildPalette(engine::GameObject& holder) {
    ui::image(holder, "paintPaletteBar", {0, -760}, {1080, 400}, kBar).setRaycastTarget(false);
    ui::button(holder, "blankColorButton", {-250, -612}, {330, 84}, kTool, "No colour", 42);
    // The eraser's face is almost white, so its label is darkened. The lookup relies on ui::button
    // naming the label object after the button with "Label" added.
    ui::button(holder, "deleteColorButton", {250, -612}, {330, 84}, {0.92f, 0.92f, 0.95f, 1}, "Eraser", 42)
        .gameObject()
        .findChild("deleteColorButtonLabel")
        ->getComponent<engine::Text>()
        ->setColor({0.15f, 0.15f, 0.2f, 1});
    // Page numbers start at 1. The pages lie on top of each other and only the first starts
    // active. The side buttons reach inwards to 450 on either side, just clear of the outermost
    // colour frames, which end at 375 + 66 = 441.
    for (int page = 1; page <= PaintPalette::kPages; ++page) {
        engine::GameObject& panel = ui::node(holder, PaintPalette::PageName(page), {0, kPaletteCentre}, {1080, 300});
        ui::button(panel, PaintPalette::PreviousButton(page), {-490, 0}, {80, 270}, kTool, "<", 56);
        ui::button(panel, PaintPalette::NextButton(page), {490, 0}, {80, 270}, kTool, ">", 56);
        if (page != 1) hide(panel);
    }
    // Each colour button shows its own colour.
    for (const PaletteColour& colour : PaintPalette::Colours()) {
        // The page panels must already exist, hence the separate loop above. The dereference below
        // counts on each colour's page lying within 1 to kPages.
        engine::GameObject* panel = holder.findChild(PaintPalette::PageName(colour.page));
        const int place = colour.index - 1;
        // Two lines of six, filled from the left. Index 8 gives place 7, so column 7 % 6 = 1 and x
        // = -375 + 150 = -225, on the lower line at -72; index 6 ends the upper line at x 375.
        const Vec2 at{-375.0f + 150.0f * static_cast<float>(place % 6), place < 6 ? 68.0f : -72.0f};
        ui::image(*panel, colour.button() + "Frame", at, {132, 132}, kFrame).setRaycastTarget(false);
        ui::button(*panel, colour.button(), at, {120, 120}, colour.rgb);
    }
}

// Each picture's colour buttons in place of the palette, one or two lines of up to seven, each
// button in its face colour with the number it serves.
void buildPictureColours(engine::GameObject& holder) {
    for (const ColorByNumberPicture& picture : ColorByNumberPictures::Rows()) {
        engine::GameObject& panel = ui::node(holder, picture.paletteName(), {0, kPaletteCentre}, {1080, 300});
        const std::optional<PictureGrid>& grid = picture.grid();
        // More than seven buttons are split in two with the odd one on the first line: 9 gives 5
        // and 4, while 7 stay on one line. A picture with no buttons would give 0 here, but the
        // loop then never runs and nothing is divided by it.
        const int perLine = picture.buttons > 7 ? (picture.buttons + 1) / 2 : picture.buttons;
        for (int j = 1; j <= picture.buttons; ++j) {
            const int line = (j - 1) / perLine;
            const int place = (j - 1) % perLine;
            // The last line may be shorter and is centred on its own count. With 9 buttons the
            // second line holds min(5, 9 - 5) = 4, at x -210, -70, 70 and 210.
            const int inLine = std::min(perLine, picture.buttons - line * perLine);
            const Vec2 at{140.0f * (static_cast<float>(place) - static_cast<float>(inLine - 1) / 2),
                          picture.buttons > 7 ? (line == 0 ? 68.0f : -72.0f) : 0.0f};
            // Without a grid the buttons are still built, with white faces. With one, its buttons
            // must hold at least picture.buttons colours, since j - 1 indexes them directly.
            const Color face = grid ? grid->buttons[static_cast<size_t>(j - 1)] : Color::white();
            ui::image(panel, picture.colourButton(j) + "Frame", at, {132, 132}, kFrame).setRaycastTarget(false);
            engine::Button& b = ui::button(panel, picture.colourButton(j), at, {120, 120}, face, std::to_string(j), 50);
            // A weighted brightness picks the label colour, green counting most and blue least.
            // Pure blue gives 0.11 and gets a white number; full yellow gives 0.3 + 0.59 = 0.89
            // and gets a dark one.
            const bool dark = 0.3f * face.r + 0.59f * face.g + 0.11f * face.b < 0.5f;
            if (auto* label = b.gameObject().findChild(picture.colourButton(j) + "Label"))
                label->getComponent<engine::Text>()->setColor(dark ? Color::white() : Color{0.12f, 0.12f, 0.16f, 1});
        }
        // All the pictures' panels overlap in the palette's place, so they start hidden, and
        // showing one also means hiding the palette page there.
        hide(panel);
    }
}

// A slider of one channel, 0 to 255 in whole steps, filled in the channel's colour.
void channelSlider(engine::GameObject& parent, const std::string& name, Vec2 at, Color colour) {
    // The background image carries the slider and is what the finger touches; the fill above it
    // gives up its raycasts so that it does not get in the way of a drag.
    engine::Image& back = ui::image(parent, name, at, {560, 70}, {0.25f, 0.26f, 0.32f, 1});
    engine::Image& fill = ui::image(back.gameObject(), name + "Fill", {0, 0}, {560, 70}, colour);
    fill.setRaycastTarget(false);
    auto* rect = fill.gameObject().getComponent<engine::RectTransform>();
    // The fill follows the background's size with a margin of 4 units on each side, which leaves
    // the dark background visible as a rim.
    rect->stretch(4, 4, 4, 4);
    auto& slider = back.gameObject().addComponent<engine::Slider>();
    // The range and whole steps are set before the value, so that 128 is taken on the scale of 0
    // to 255. It is also the starting text of the channel's field.
    slider.setRange(0, 255);
    slider.setWholeNumbers(true);
    slider.setFillRect(rect);
    slider.setEndZone(16);
    slider.setValue(128);
}

// A whole-number field of one channel.
void channelField(engine::GameObject& parent, const std::string& name, Vec2 at) {
    engine::Image& face = ui::image(parent, name, at, {200, 80}, Color::white());
    engine::InputField& field = face.gameObject().addComponent<engine::InputField>();
    engine::Text& typed = ui::text(face.gameObject(), name + "Text", {0, 0}, {180, 80}, "", 46);
    typed.setColor({0.08f, 0.08f, 0.12f, 1});
    typed.setWrap(false);
    field.setTextComponent(&typed);
    // Four characters are more than 255 needs, so a text such as 9999 fits: the range is not kept
    // by the field itself.
    field.setCharacterLimit(4);
    // Nothing here ties the field to its slider; they only start out equal. Change this text and
    // the slider's starting value together.
    field.setText("128");
}

// The colour pickers: the RGB panel, the device camera's view and the eyedropper's panel, with
// their buttons on the second row and beside the ground colour.
void buildPickers(engine::GameObject& holder) {
    // The second row is tightly filled: Raster ends at -195, this button spans -185 to -15, Camera
    // 5 to 195, and the zoom buttons begin at 235. A wider button here needs its neighbours moved.
    ui::button(holder, "individualColorButton", {-100, kSecondRow}, {170, 90}, {0.5f, 0.5f, 0.5f, 1}, "RGB", 42);
    ui::button(holder, "cameraInPaintButton", {100, kSecondRow}, {190, 90}, kTool, "Camera", 42);

    // The panel spans -520 to -80, which keeps it clear of the palette bar's upper edge at -560,
    // so the palette stays reachable while it is open.
    engine::GameObject& rgb = ui::node(holder, "individualColorHolder", {0, -300}, {1000, 440});
    ui::image(rgb, "individualColorPanel", {0, 0}, {1000, 440}, kSheet);
    static constexpr const char* kNames[3] = {"red", "green", "blue"};
    static constexpr Color kFills[3] = {{0.85f, 0.25f, 0.25f, 1}, {0.25f, 0.75f, 0.3f, 1}, {0.3f, 0.45f, 0.9f, 1}};
    for (int c = 0; c < 3; ++c) {
        // The channels stand at y 140, 30 and -80 in the order red, green, blue, which kNames and
        // kFills must share.
        const float y = 140.0f - 110.0f * static_cast<float>(c);
        channelSlider(rgb, std::string(kNames[c]) + "Slider", {-150, y}, kFills[c]);
        channelField(rgb, std::string(kNames[c]) + "InputField", {300, y});
    }
    ui::button(rgb, "setIndividualColor", {0, -170}, {400, 90}, kSave, "Use colour", 44);
    hide(rgb);

    // The node is created full screen and then placed again as a 900 unit square, spanning -330 to
    // 570 in height. Its three buttons start right below that edge.
    engine::RawImage& view = ui::fullScreen(holder, "cameraRawImage").addComponent<engine::RawImage>();
    view.gameObject().getComponent<engine::RectTransform>()->place(ui::kCentre, {0, 120}, {900, 900});
    hide(view.gameObject());
    // The ring marks the middle of the camera's view only while both share the centre (0, 120). It
    // is a sibling of the view, not a child, so it has to be shown, hidden and moved separately.
    engine::Image& ring = ui::image(holder, "cameraInnerCircleImage", {0, 120}, {70, 70}, {1, 1, 1, 0.6f});
    ring.setRaycastTarget(false);
    hide(ring.gameObject());
    hide(ui::button(holder, "getCenterPixelOfCameraButton", {-300, -380}, {260, 100}, kTool, "Take", 44).gameObject());
    hide(ui::button(holder, "useCenterPixelOfCameraButton", {0, -380}, {260, 100}, kSave, "Use", 44).gameObject());
    hide(ui::button(holder, "backFromCameraPaintButton", {300, -380}, {260, 100}, kTool, "Back", 44).gameObject());
    // Capitalised, unlike kNames above, because these words stand in the middle of the object
    // names, as in getCenterPixelColorRedText.
    static constexpr const char* kCaptured[3] = {"Red", "Green", "Blue"};
    for (int c = 0; c < 3; ++c)
        hide(ui::text(holder, std::string("getCenterPixelColor") + kCaptured[c] + "Text",
                      {-420.0f + 90.0f * static_cast<float>(c), -450}, {90, 50}, "", 34)
                 .gameObject());

    // Centred under the ground colour's square at the same x. Its top edge at 695 sits just below
    // the top bar, which ends at 700.
    engine::GameObject& ground = ui::node(holder, "colorOfGroundHolder", {-118, 620}, {400, 150});
    ui::image(ground, "colorOfGroundPanel", {0, 0}, {400, 150}, kSheet);
    ui::button(ground, "getColorOfGroundButton", {-95, 0}, {170, 110}, kTool, "Take", 40);
    // Hidden on its own as well as through its holder, so opening the panel shows only the button
    // for taking a colour; this one needs its own activation.
    hide(ui::button(ground, "setColorOfGroundButtonToPlayer", {95, 0}, {170, 110}, kSave, "Use", 40).gameObject());
    hide(ground);
}

// The chooser of the seven pictures.
void buildPictureChooser(engine::GameObject& screens) {
    engine::GameObject& chooser = ui::node(screens, "paintColorByNumberButtonsHolder", {0, -80}, {940, 1100});
    ui::image(chooser, "paintColorByNumberPanel", {0, 0}, {940, 1100}, kSheet);
    ui::text(chooser, "paintColorByNumberTitle", {0, 460}, {880, 110}, "Colour by number", 58);
    // Indexed by picture number less one, so the titles must stay in the order of the numbers.
    static constexpr const char* kTitles[ColorByNumberPictures::kCount] = {"Sunset",    "House", "Tree",   "Flower",
                                                                           "Mountains", "Fish",  "Rainbow"};
    for (const ColorByNumberPicture& picture : ColorByNumberPictures::Rows()) {
        const int place = picture.number - 1;
        // Four places on the left, the rest on the right: picture 6 has place 5 and lands at (215,
        // 140). The seven leave the eighth place at (215, -180) free, and the Back button fills
        // it.
        const Vec2 at{place < 4 ? -215.0f : 215.0f, 300.0f - 160.0f * static_cast<float>(place % 4)};
        ui::button(chooser, picture.entryButton(), at, {380, 130}, kLoad, kTitles[place], 48);
    }
    ui::button(chooser, "backFromCBNPaintModeButton", {215, -180}, {380, 130}, kTool, "Back", 48);
    hide(chooser);
}

void buildTutorial(engine::GameObject& screens) {
    engine::GameObject& frame = ui::node(screens, "paintTutorialHolder", {0, 330}, {940, 420});
    // The frame lets swipes and taps through, since the steps ask the player to hop while the
    // tutorial is showing.
    ui::image(frame, "paintTutorialFrame", {0, 0}, {940, 420}, kSheet).setRaycastTarget(false);
    // The panels lie on top of each other inside the frame. To show a step, both the frame and
    // that step's panel must be active. The text objects have the same names in each panel, so
    // they can only be told apart through the step's holder.
    for (int step = 1; step <= PaintScreenRefs::kTutorialSteps; ++step) {
        engine::GameObject& panel =
            ui::node(frame, "paintTut" + std::to_string(step) + "StepHolder", {0, 0}, {940, 420});
        ui::text(panel, "paintTutText", {0, 60}, {880, 260}, kTutorialTexts[step - 1], 46);
        // The total is written out in the text and has to be changed along with kTutorialSteps.
        ui::text(panel, "paintTutProgress", {-330, -150}, {200, 60}, std::to_string(step) + " / 11", 36);
        ui::button(panel, "nextPaintTut" + std::to_string(step) + "Button", {300, -150}, {260, 90}, kLoad,
                   step < PaintScreenRefs::kTutorialSteps ? "Next" : "Done", 44);
        hide(panel);
    }
    hide(frame);
}

// A whole-number field with its label above it.
void sizeField(engine::GameObject& parent, const std::string& name, const std::string& label, Vec2 at) {
    // The label is a sibling of the field. Centred 100 higher, its lower edge at 65 stays 10 units
    // above the field's upper edge at 55.
    ui::text(parent, name + "Label", at + Vec2{0, 100}, {380, 70}, label, 46);
    engine::Image& face = ui::image(parent, name, at, {300, 110}, Color::white());
    engine::InputField& field = face.gameObject().addComponent<engine::InputField>();
    engine::Text& typed = ui::text(face.gameObject(), name + "Text", {0, 0}, {270, 110}, "", 56);
    typed.setColor({0.08f, 0.08f, 0.12f, 1});
    typed.setWrap(false);
    // The "10" is only a placeholder. The field's own text stays empty until something is typed,
    // so reading it can yield an empty string.
    engine::Text& hint = ui::text(face.gameObject(), name + "Placeholder", {0, 0}, {270, 110}, "10", 56);
    hint.setColor({0.6f, 0.6f, 0.65f, 1});
    field.setTextComponent(&typed);
    field.setPlaceholder(&hint);
    // Four characters hold 100 with one to spare. The limit alone does not keep the number within
    // the 1 to 100 that the dialog's title asks for.
    field.setCharacterLimit(4);
}

// The big canvas's chooser of its ten memory spaces, and its size dialog.
void buildBigCanvasDialogs(engine::GameObject& screens) {
    engine::GameObject& chooser = ui::node(screens, "paintX_XMemorySpaceHolder", {0, -80}, {940, 1100});
    ui::image(chooser, "paintX_XMemorySpacePanel", {0, 0}, {940, 1100}, kSheet);
    ui::text(chooser, "paintX_XMemorySpaceTitle", {0, 460}, {880, 110}, "Choose a memory space", 58);
    for (const MemorySpace& space : MemorySpaces::Rows()) {
        const int place = space.number - 1;
        // Five places in each column: space 7 has place 6 and lands at (215, 150). The lowest
        // buttons end at -360, leaving room for Back, whose upper edge is at -385.
        const Vec2 at{place < 5 ? -215.0f : 215.0f, 300.0f - 150.0f * static_cast<float>(place % 5)};
        ui::button(chooser, space.chooserButton, at, {380, 120}, kLoad, "Space " + std::to_string(space.number), 48);
    }
    ui::button(chooser, "backFromBigPaintMode", {0, -440}, {400, 110}, kTool, "Back", 48);
    hide(chooser);

    // A separate object from the chooser, so each can be shown without the other. Some names
    // inside say Pattern although they belong to this canvas; objects are bound by name, so
    // renaming one here breaks its binding.
    engine::GameObject& size = ui::node(screens, "createPaintX_XHolder", {0, 0}, {860, 620});
    ui::image(size, "createPaintX_XPanel", {0, 0}, {860, 620}, kSheet);
    ui::text(size, "createPaintX_XTitle", {0, 230}, {800, 100}, "Canvas size (1 to 100)", 52);
    sizeField(size, "createPatternX_XWidthInputField", "Width", {-190, 0});
    sizeField(size, "createPatternX_XHeightInputField", "Height", {190, 0});
    ui::button(size, "createPatternButton", {0, -210}, {500, 120}, kSave, "Create", 52);
    hide(size);
}

void buildDialogs(engine::GameObject& screens) {
    // One backdrop serves the dialogs below and is a sibling of them, so it is switched
    // separately. It is built first so that they are drawn over it.
    hide(ui::image(screens, "paintExitOptionsBG", {0, 0}, {1080, 1920}, ui::kDim).gameObject());

    engine::GameObject& exit = ui::node(screens, "paintExitOptionsHolder", {0, 0}, {860, 760});
    ui::image(exit, "paintExitOptionsPanel", {0, 0}, {860, 760}, kSheet);
    // Built empty, so the question has to be filled in before this dialog is shown.
    ui::text(exit, "paintExitOptionsText", {0, 230}, {800, 220}, "", 56);
    ui::button(exit, "paintYesExitAndSaveButton", {0, 40}, {600, 120}, kSave, "Save and exit", 50);
    ui::button(exit, "paintYesExitButton", {0, -110}, {600, 120}, kExit, "Exit without saving", 50);
    ui::button(exit, "paintNoExitButton", {0, -260}, {600, 120}, kTool, "Keep painting", 50);
    hide(exit);

    engine::GameObject& replace = ui::node(screens, "paintSaveAndOverrideHolder", {0, 0}, {860, 560});
    ui::image(replace, "paintSaveAndOverridePanel", {0, 0}, {860, 560}, kSheet);
    ui::text(replace, "paintSaveAndOverrideText", {0, 150}, {800, 200}, "Replace the painting\nsaved for this canvas?",
             52);
    ui::button(replace, "paintSaveAndOverrideButton", {0, -40}, {600, 120}, kSave, "Replace", 50);
    ui::button(replace, "paintNoSaveAndGoBackButton", {0, -190}, {600, 120}, kTool, "Back", 50);
    hide(replace);

    engine::Image& saved = ui::image(screens, "paintSavingImage", {0, 0}, {620, 240}, kSave);
    ui::text(saved.gameObject(), "paintSavingText", {0, 0}, {600, 200}, "Saved!", 70);
    hide(saved.gameObject());
    // Its text, why the file could not be written, is set with each failed save.
    engine::Image& failed = ui::image(screens, "paintSaveFailedImage", {0, 0}, {900, 340}, kFailed);
    ui::text(failed.gameObject(), "paintSaveFailedText", {0, 0}, {860, 300}, "", 46);
    hide(failed.gameObject());
    engine::Image& nothing = ui::image(screens, "paintLoadFailedImage", {0, 0}, {760, 280}, kFailed);
    ui::text(nothing.gameObject(), "paintLoadFailedText", {0, 0}, {740, 260}, "Nothing could be loaded.", 54);
    hide(nothing.gameObject());
}

// The one swatch of the current paint colour: it moves from the Pattern panel into its frame on
// the paint screen, where it stays until the scene is loaded again.
void takeSwatch(engine::GameObject& paintHolder, engine::World& world) {
    // The Pattern panel must have been built before this runs. Once moved, the swatch is no longer
    // found under this path, so a second call in the same scene would log the error and leave the
    // new holder without one.
    engine::GameObject* swatch = nullptr;
    for (const auto& root : world.roots())
        if (!swatch) swatch = root->findChild("patternEndlessHolder/currentPaintColorImage");
    if (!swatch) {
        engine::Log::error("paint screens: no swatch 'currentPaintColorImage'");
        return;
    }
    // As the newest child of the holder it is drawn over its frame. Its old position means nothing
    // here, so it is not preserved and the next line sets anchors, place and size anew.
    swatch->setParent(&paintHolder, false);
    swatch->getComponent<engine::RectTransform>()->place(ui::kCentre, {kSwatchX, kTopRow}, {110, 110});
}

}  // namespace

// Order decides what covers what: the paint screen first, then the Show button, tutorial and
// choosers, and the dialogs last, on top. These are siblings of the holder, not children, so they
// can appear while the holder is hidden.
void buildPaintScreens(engine::GameObject& screens) {
    engine::GameObject& holder = ui::fullScreen(screens, "paintHolder");
    buildTopBars(holder);
    buildPalette(holder);
    buildPictureColours(holder);
    buildPickers(holder);
    hide(holder);
    hide(ui::button(screens, "paintUIOnButton", {450, kTopRow}, {140, 110}, kTool, "Show", 44).gameObject());
    buildTutorial(screens);
    buildBigCanvasDialogs(screens);
    buildPictureChooser(screens);
    buildDialogs(screens);
    // Comes after buildTopBars, which made the frame the swatch has to cover. Without a world
    // there are no roots to search, and the swatch stays where it is.
    if (engine::World* world = screens.world()) takeSwatch(holder, *world);
}

// Builds nothing itself, but installs the steps that run when a visit is prepared. The registry is
// captured as a plain pointer and must outlive the screens, while the holder is held by a Ref and
// may be destroyed earlier.
void bindPaintScreens(PaintScreens& screens, engine::AssetRegistry& assets, engine::GameObject& holder) {
    engine::AssetRegistry* registry = &assets;
    screens.prepareVisit = [registry, place = engine::Ref<engine::GameObject>(&holder)](PaintScreens& s) {
        // The objects must exist before BindScene looks them up by name. If the holder is gone,
        // building is skipped but binding still runs and logs each name it misses. Each run builds
        // a fresh set without checking for an existing one.
        if (engine::GameObject* p = place.get()) buildPaintScreens(*p);
        for (const std::string& missing : s.BindScene(*s.gameObject().world()))
            engine::Log::error("paint screens: no object for '" + missing + "'");
        const PaintTemplates templates = registerPaintTemplates(*registry);
        // Copied position by position, so both lists must keep the same order and canvasTemplates
        // must have room for each fixed template.
        for (size_t i = 0; i < templates.fixed.size(); ++i)
            s.canvasTemplates[i] = PaintScreens::Object(templates.fixed[i]);
        s.bigCanvasTemplate = PaintScreens::Object(templates.bigCanvas);
        // Unlike the canvases above, a picture's template is registered only when this function is
        // called for its row.
        s.pictureTemplate = [registry](const ColorByNumberPicture& row) {
            return registerPictureTemplate(*registry, row);
        };
    };
}

}  // namespace scene
