// The character editor's screens, laid out around the view of the body in the middle of the
// 1080 x 1920 canvas: a top bar (exit, the character's name, save, load), the camera views on
// the right, the tools on the left, the 28 part colours in a band above the part catalogue at the
// bottom (an overview of nine lists, each list a grid of its part buttons); over it the tutorial's
// panels (they take no taps) and the dialogs (load question, overwrite question, saving, exit),
// each over the dim background `exitOptionsBG`.
//
// A colour button's child 3 is its lock; a part button's child 3 is its add badge and child 4
// its lock (the unlock groups switch them).
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "characters/PartCatalogue.h"
#include "editor/EditorPartColours.h"
#include "editor/EditorPartLists.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "scene/Screens.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

using engine::Color;
using engine::Vec2;

// Opaque, in the colour they showed over the floor: the scene need not be drawn under them.
constexpr Color kBar{0.086f, 0.098f, 0.137f, 1};
constexpr Color kTool{0.25f, 0.32f, 0.5f, 1};
constexpr Color kView{0.2f, 0.42f, 0.62f, 1};
constexpr Color kSave{0.16f, 0.62f, 0.34f, 1};
constexpr Color kExit{0.78f, 0.26f, 0.24f, 1};
constexpr Color kBack{0.35f, 0.37f, 0.45f, 1};
constexpr Color kLockTile{0.3f, 0.31f, 0.35f, 1};
constexpr Color kSheet{0.14f, 0.15f, 0.22f, 1};
// The tint of each list's buttons, in the lists' order.
constexpr Color kListTints[EditorPartLists::kLists] = {
    {0.22f, 0.45f, 0.85f, 1}, {0.85f, 0.3f, 0.38f, 1}, {0.6f, 0.42f, 0.26f, 1},
    {0.52f, 0.36f, 0.78f, 1}, {0.2f, 0.6f, 0.6f, 1},   {0.5f, 0.52f, 0.58f, 1},
    {0.72f, 0.22f, 0.22f, 1}, {0.26f, 0.6f, 0.3f, 1},  {0.9f, 0.58f, 0.12f, 1},
};

// Pads a slot number for the widget names, so 4 gives "04" and 10 stays "10"; the callers pass 1
// to 10.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A padlock drawn over a tile that covers the whole button.
void lock(engine::GameObject& button, Vec2 size) {
    engine::GameObject& tile = ui::image(button, button.name() + "Lock", {0, 0}, size, kLockTile).gameObject();
    // The tile and its four images let taps through, so a locked button still receives the tap
    // itself.
    tile.getComponent<engine::Image>()->setRaycastTarget(false);
    // One unit is a seventieth of the shorter side, so the padlock keeps its proportions on both
    // button sizes: 58 x 58 gives u = 0.83 and a body 26.5 wide, 146 x 72 gives u = 1.03 and a
    // body 33 wide.
    const float u = std::min(size.x, size.y) / 70.0f;
    const Color metal{0.85f, 0.86f, 0.9f, 1};
    ui::image(tile, "Shackle", {0, 9 * u}, {22 * u, 22 * u}, metal).setRaycastTarget(false);
    // Painted in the tile's colour over the solid shackle, this leaves an arch 5u thick at the
    // sides and 4u at the top; the body, reaching from -20u to 4u, then covers its open lower end.
    // The order of these images matters, as a later child is drawn over an earlier one.
    ui::image(tile, "ShackleHole", {0, 7 * u}, {12 * u, 18 * u}, kLockTile).setRaycastTarget(false);
    ui::image(tile, "Body", {0, -8 * u}, {32 * u, 24 * u}, metal).setRaycastTarget(false);
    ui::image(tile, "Keyhole", {0, -8 * u}, {5 * u, 10 * u}, kLockTile).setRaycastTarget(false);
    tile.setActive(false);
}

// "Eyes04_1" -> "Eyes 4A"; "Other19" -> "Other 19".
std::string partLabel(std::string_view name) {
    size_t digits = 0;
    while (digits < name.size() && !std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
    std::string family(name.substr(0, digits));
    std::string rest(name.substr(digits));
    std::string half;
    if (const size_t bar = rest.find('_'); bar != std::string::npos) {
        // The half is A for exactly "1" after the bar and B for anything else; a name without a
        // bar gets no letter.
        half = rest.substr(bar + 1) == "1" ? "A" : "B";
        rest = rest.substr(0, bar);
    }
    // stoi() drops the leading zero, turning "04" into 4. It throws when there is no number to
    // read, so each catalogue name needs a digit.
    return family + " " + std::to_string(std::stoi(rest)) + half;
}

// ---- the editor buttons' panel ---------------------------------------------------------------

void buildTopBar(engine::GameObject& holder) {
    ui::image(holder, "editorTopBar", {0, 885}, {1080, 150}, kBar);
    ui::button(holder, "editorExitButton", {-440, 885}, {170, 110}, kExit, "Exit", 46);

    engine::Image& face = ui::image(holder, "setEditorCharNameInputField", {-70, 885}, {520, 110}, Color::white());
    // The input field sits on the white face image; its typed text and its hint are children of
    // that image and are linked to the field once both exist.
    engine::InputField& field = face.gameObject().addComponent<engine::InputField>();
    engine::Text& typed = ui::text(face.gameObject(), "setEditorCharNameInputText", {0, 0}, {480, 110}, "", 44);
    typed.setColor({0.08f, 0.08f, 0.12f, 1});
    typed.setAlignment(engine::TextAlign::MiddleLeft);
    // Without wrapping and with shrinking on, a long name stays on one line and gets smaller
    // instead of running out of its 480 wide box.
    typed.setWrap(false);
    typed.setShrinkToFit(true);
    engine::Text& hint =
        ui::text(face.gameObject(), "charInputFieldPlaceholderText", {0, 0}, {480, 110}, "Name your character", 40);
    hint.setColor({0.55f, 0.55f, 0.6f, 1});
    hint.setAlignment(engine::TextAlign::MiddleLeft);
    hint.setShrinkToFit(true);
    field.setTextComponent(&typed);
    field.setPlaceholder(&hint);
    ui::button(holder, "setCharacterNameButton", {240, 885}, {100, 110}, kSave, "OK", 42);
    engine::Image& good = ui::image(holder, "charNameCheckmarkImage", {240, 810}, {44, 44}, kSave);
    ui::text(good.gameObject(), "charNameCheckmarkMark", {0, 0}, {44, 44}, "\u2713", 36);
    good.gameObject().setActive(false);
    engine::Image& bad = ui::image(holder, "charNameNotWorkingImage", {240, 810}, {44, 44}, kExit);
    ui::text(bad.gameObject(), "charNameNotWorkingMark", {0, 0}, {44, 44}, "\u2717", 36);
    bad.gameObject().setActive(false);
    engine::Text& tooLong = ui::text(holder, "charNameTooLongText", {-70, 790}, {520, 60}, "At most 27 characters", 34);
    tooLong.setColor({1, 0.5f, 0.45f, 1});
    tooLong.gameObject().setActive(false);

    // One save and one load button per slot, on the same spots; the visit shows its slot's.
    for (int slot = 1; slot <= 10; ++slot) {
        // The padded number gives editorSave01Button to editorSave10Button. The bar ends at y =
        // 810, so Save lies on it and Load, reaching up to 808, hangs just below.
        const std::string nn = twoDigits(slot);
        ui::button(holder, "editorSave" + nn + "Button", {440, 885}, {170, 110}, kSave, "Save", 46)
            .gameObject()
            .setActive(false);
        ui::button(holder, "editorLoad" + nn + "Button", {440, 760}, {170, 96}, kTool, "Load", 42)
            .gameObject()
            .setActive(false);
    }
}

void buildCameraButtons(engine::GameObject& holder) {
    ui::text(holder, "editorViewTitle", {460, 680}, {160, 50}, "View", 34);
    struct Row {
        const char* name;
        const char* caption;
        float y;
    };
    // The three views stand 110 apart; the step of 130 before the zoom buttons sets that pair off
    // as a group.
    constexpr Row rows[] = {
        {"cameraTiltViewButton", "Tilt", 600},     {"cameraFrontViewButton", "Front", 490},
        {"cameraTopDownViewButton", "Top", 380},   {"editorCamZoomInButton", "+", 250},
        {"editorCamZoomOutButton", "\u2212", 140},
    };
    for (const Row& r : rows) ui::button(holder, r.name, {460, r.y}, {150, 96}, kView, r.caption, 40);
}

void arrowPair(engine::GameObject& holder, const std::string& stem, const std::string& axis, const std::string& minus,
               const std::string& plus, float y) {
    // The names are stem, sign, axis: "moveObject" and "X" give moveObjectMinusXButton and
    // moveObjectPlusXButton. At 74 wide and 40 from the centre, the two leave a gap of 6.
    ui::button(holder, stem + "Minus" + axis + "Button", {-40, y}, {74, 70}, kTool, minus, 34);
    ui::button(holder, stem + "Plus" + axis + "Button", {40, y}, {74, 70}, kTool, plus, 34);
}

void buildTools(engine::GameObject& holder) {
    engine::GameObject& tools = ui::node(holder, "objectInteractionButtonsHolder", {-455, 255}, {170, 930});
    ui::image(tools, "editorToolsPanel", {0, 0}, {170, 930}, kBar);
    // Move starts as the chosen tool: its button is black while Rotate and Scale are a translucent
    // grey, and of the five arrow holders below only Move's is left active.
    ui::button(tools, "moveObjectButton", {0, 420}, {150, 80}, Color{0, 0, 0, 1}, "Move", 36);
    ui::button(tools, "rotateObjectButton", {0, 330}, {150, 80}, Color{0.6415094f, 0.6415094f, 0.6415094f, 0.8f},
               "Rotate", 36);
    ui::button(tools, "scaleObjectButton", {0, 240}, {150, 80}, Color{0.6415094f, 0.6415094f, 0.6415094f, 0.8f},
               "Scale", 36);
    const char* axes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        ui::button(tools, std::string("rotate") + axes[i] + "ObjectButton",
                   {-52.0f + 52.0f * static_cast<float>(i), 155}, {48, 60},
                   Color{0.6415094f, 0.6415094f, 0.6415094f, 0.8f}, axes[i], 32)
            .gameObject()
            .setActive(false);
    }
    // The arrow holders, one on the other; the chosen tool shows its own.
    engine::GameObject& move = ui::node(tools, "moveObjectButtonsHolder", {0, 40}, {170, 240});
    for (int i = 0; i < 3; ++i)
        arrowPair(move, "moveObject", axes[i], std::string("\u2212") + axes[i], std::string("+") + axes[i],
                  80.0f - 80.0f * static_cast<float>(i));
    for (int i = 0; i < 3; ++i) {
        // Moving shows its three axis pairs together, but turning has a holder for each axis, all
        // at the same place, so one axis can be shown at a time and its pair keeps the same spot.
        engine::GameObject& turn =
            ui::node(tools, std::string("rotateObject") + axes[i] + "ButtonsHolder", {0, 40}, {170, 240});
        arrowPair(turn, "rotateObject", axes[i], std::string("\u21ba") + axes[i], std::string("\u21bb") + axes[i], 40);
        turn.setActive(false);
    }
    engine::GameObject& scale = ui::node(tools, "scaleObjectButtonsHolder", {0, 40}, {170, 240});
    ui::button(scale, "scaleObjectBiggerButton", {0, 40}, {150, 70}, kTool, "Bigger", 32);
    ui::button(scale, "scaleObjectSmallerButton", {0, -40}, {150, 70}, kTool, "Smaller", 32);
    scale.setActive(false);

    ui::button(tools, "copyObjectButton", {0, -140}, {150, 76}, kTool, "Copy", 36);
    ui::button(tools, "deleteObjectButton", {0, -225}, {150, 76}, kExit, "Delete", 36);
    ui::button(tools, "mirrorObjectButton", {0, -310}, {150, 76}, kTool, "Mirror", 36);
    // Here the axis letter follows Object (mirrorObjectXButton), whereas the rotate axis buttons
    // above have it before (rotateXObjectButton); a lookup by name has to keep the two forms
    // apart.
    for (int i = 0; i < 3; ++i) {
        ui::button(tools, std::string("mirrorObject") + axes[i] + "Button",
                   {-52.0f + 52.0f * static_cast<float>(i), -390}, {48, 60}, kTool, axes[i], 32)
            .gameObject()
            .setActive(false);
    }
    tools.setActive(false);
}

void buildColours(engine::GameObject& holder) {
    ui::image(holder, "editorColoursPanel", {0, -480}, {1080, 140}, kBar);
    constexpr Vec2 kSwatch{58, 58};
    constexpr float kStep = 66;
    // Greys and the warm colours on the first row, the cool ones on the second.
    constexpr int kFirstRow = 13;
    for (int i = 0; i < EditorPartColours::kCount; ++i) {
        const EditorPartColours::Colour& c = EditorPartColours::Colours()[static_cast<size_t>(i)];
        const bool first = i < kFirstRow;
        const int inRow = first ? i : i - kFirstRow;
        const int rowLength = first ? kFirstRow : EditorPartColours::kCount - kFirstRow;
        // Each row is centred by its own length: the 13 of the first run from x = -396 to 396, and
        // with 28 colours the 15 of the second run from -462 to 462.
        const float x = (static_cast<float>(inRow) - static_cast<float>(rowLength - 1) * 0.5f) * kStep;
        engine::Button& b = ui::button(holder, std::string(c.button), {x, first ? -447.0f : -513.0f}, kSwatch, c.tint);
        engine::GameObject& g = b.gameObject();
        // Shine, Shade and Glint take child places 0 to 2, which puts the lock on 3; an image
        // added before the lock would move it off the number the unlock groups use.
        ui::image(g, "Shine", {0, 21}, {50, 9}, {1, 1, 1, 0.28f}).setRaycastTarget(false);
        ui::image(g, "Shade", {0, -22}, {50, 7}, {0, 0, 0, 0.22f}).setRaycastTarget(false);
        ui::image(g, "Glint", {-17, 13}, {8, 8}, {1, 1, 1, 0.6f}).setRaycastTarget(false);
        lock(g, kSwatch);
    }
}

void buildCatalogue(engine::GameObject& holder) {
    // The panel fills the canvas below the colours: a heading row, then the overview's grid of
    // lists or an open list's grid of parts.
    constexpr float kPanelY = -755;
    // Centred on -755 and 410 high, the panel runs from -960, the canvas's lower edge, up to -550,
    // where the colour panel ends.
    constexpr Vec2 kPanelSize{1080, 410};
    constexpr float kHeadingY = 172;
    ui::image(holder, "editorCataloguePanel", {0, kPanelY}, kPanelSize, kSheet);

    engine::GameObject& overview = ui::node(holder, "objectsOverviewScrollView", {0, kPanelY}, kPanelSize);
    ui::text(overview, "objectsOverviewTitle", {0, kHeadingY}, {900, 60}, "Add a part", 42);
    for (int list = 0; list < EditorPartLists::kLists; ++list) {
        const EditorPartLists::List& l = EditorPartLists::Lists()[static_cast<size_t>(list)];
        // Three lists to a row: list 5 has column 5 % 3 = 2 and row 5 / 3 = 1, so it stands at x =
        // 340, y = -32.
        const float x = -340.0f + 340.0f * static_cast<float>(list % 3);
        const float y = 80.0f - 112.0f * static_cast<float>(list / 3);
        ui::button(overview, std::string(l.openButton), {x, y}, {320, 100}, kListTints[list], std::string(l.caption),
                   46);
    }

    // Seven to a row: the boss list's 25 parts take four rows.
    constexpr int kColumns = 7;
    constexpr Vec2 kPart{146, 72};
    constexpr float kColumnStep = 152;
    constexpr float kRowStep = 80;
    for (int list = 0; list < EditorPartLists::kLists; ++list) {
        const EditorPartLists::List& l = EditorPartLists::Lists()[static_cast<size_t>(list)];
        engine::GameObject& view = ui::node(holder, std::string(l.scrollView), {0, kPanelY}, kPanelSize);
        // Narrower than the overview's title, since the Back and Close buttons share this heading
        // row: their inner edges lie 340 from the centre, the title's ends 280.
        ui::text(view, std::string(l.scrollView) + "Title", {0, kHeadingY}, {560, 60}, std::string(l.caption), 42);
        int n = 0;
        // Each list goes through the whole catalogue and keeps its own parts, so the buttons
        // follow the catalogue's order, and a part that ListOf() puts in none of the lists gets no
        // button. n counts just the parts placed in this list.
        for (const PartCatalogue::Kind& part : PartCatalogue::Kinds()) {
            if (EditorPartLists::ListOf(part) != list) continue;
            const float x = kColumnStep * (static_cast<float>(n % kColumns) - (kColumns - 1) * 0.5f);
            // The tenth part (n = 9) falls in column 2 of row 1, at x = 152 x (2 - 3) = -152 and y
            // = 95 - 80 = 15. With 25 parts the last row is at -145, so its tiles end at -181,
            // inside the panel's edge at -205.
            const float y = 95.0f - kRowStep * static_cast<float>(n / kColumns);
            ++n;
            const std::string name = EditorPartLists::ButtonName(part);
            engine::GameObject& b = ui::button(view, name, {x, y}, kPart, kListTints[list]).gameObject();
            // Shine, label and stripe are children 0 to 2, so the add badge becomes child 3 and
            // the lock child 4, the numbers the unlock groups go by. The plus sign hangs under the
            // badge and does not count.
            ui::image(b, "Shine", {0, 29}, {138, 9}, {1, 1, 1, 0.22f}).setRaycastTarget(false);
            engine::Text& caption = ui::text(b, name + "Label", {-4, -4}, {122, 60}, partLabel(part.name), 30);
            caption.setWrap(false);
            caption.setShrinkToFit(true);
            ui::image(b, "Stripe", {-70, 0}, {5, 60}, {1, 1, 1, 0.55f}).setRaycastTarget(false);
            engine::Image& add = ui::image(b, "Add", {60, 23}, {22, 22}, {1, 1, 1, 0.9f});
            add.setRaycastTarget(false);
            ui::text(add.gameObject(), "AddMark", {0, 1}, {22, 22}, "+", 22).setColor(kListTints[list]);
            lock(b, kPart);
        }
        // The lists start hidden and the overview stays active, so the catalogue opens on the
        // overview.
        view.setActive(false);
    }
    // The two ways back, over whichever list is open.
    ui::button(holder, "backFromObjectScrollViewButton", {-435, kPanelY + kHeadingY}, {190, 58}, kBack, "\u2039 Back",
               34)
        .gameObject()
        .setActive(false);
    ui::button(holder, "backFromObjectScrollViewHigherZButton", {435, kPanelY + kHeadingY}, {190, 58}, kBack, "Close",
               34)
        .gameObject()
        .setActive(false);
}

// ---- over the panel --------------------------------------------------------------------------

void buildTutorial(engine::GameObject& canvas) {
    // A step shows only when both this holder and its own panel are active, as each is hidden
    // separately below.
    engine::GameObject& holder = ui::fullScreen(canvas, "editorTutorialHolder");
    constexpr const char* kSteps[] = {
        "Drag the floor beside your\ncharacter to turn the camera.",
        "Open a list below and\ntap a part to add it.",
        "Choose a tool on the left:\nmove, rotate or scale.",
        "Hold an arrow button\nto change the part.",
        "Try the camera views\non the right.",
        "Save your character\nwith the Save button.",
        "Tap Exit to leave\nthe editor.",
    };
    // The 7 must match the number of texts in kSteps, as a larger count would read past the array.
    // The step numbers in the names start at 1 and have no leading zero, unlike the slot numbers.
    for (int i = 0; i < 7; ++i) {
        engine::Image& panel = ui::image(holder, "editorTut" + std::to_string(i + 1) + "StepHolder", {0, 640},
                                         {620, 150}, {0.98f, 0.85f, 0.3f, 0.95f});
        panel.setRaycastTarget(false);
        engine::Text& t = ui::text(panel.gameObject(), "editorTut" + std::to_string(i + 1) + "StepText", {0, 0},
                                   {590, 140}, kSteps[i], 38);
        t.setColor({0.1f, 0.1f, 0.14f, 1});
        panel.gameObject().setActive(false);
    }
    holder.setActive(false);
}

// Makes the frame of a dialog and returns it hidden for the caller to fill. The panel image goes
// in first, so texts and buttons added afterwards are drawn on it.
engine::GameObject& dialog(engine::GameObject& canvas, const std::string& name, Vec2 size) {
    engine::GameObject& holder = ui::node(canvas, name, {0, 120}, size);
    ui::image(holder, name + "Panel", {0, 0}, size, kSheet);
    holder.setActive(false);
    return holder;
}

void buildDialogs(engine::GameObject& canvas) {
    // Added before the dialogs so that it lies under them and over the editor's panel. It is their
    // sibling, not their parent, so a dialog and its background are switched separately.
    engine::GameObject& bg = ui::fullScreen(canvas, "exitOptionsBG");
    bg.addComponent<engine::Image>().setColor({0, 0, 0, 0.6f});
    bg.setActive(false);

    engine::GameObject& load = dialog(canvas, "startEditorLoadQuestionHolder", {880, 560});
    ui::text(load, "startEditorLoadQuestionText", {0, 110}, {800, 260}, "", 50);
    // Ten Yes buttons share one spot, each with its slot in its name, and a single No serves them
    // all; the right Yes has to be switched on when the question is shown.
    for (int slot = 1; slot <= 10; ++slot)
        ui::button(load, "yesLoadStartEditor" + twoDigits(slot) + "Button", {-200, -160}, {340, 130}, kSave, "Yes", 56)
            .gameObject()
            .setActive(false);
    ui::button(load, "noLoadAtStartButton", {200, -160}, {340, 130}, kBack, "No", 56);

    engine::GameObject& overwrite = dialog(canvas, "editorSaveAndOverrideHolder", {880, 520});
    ui::text(overwrite, "editorSaveAndOverrideText", {0, 100}, {800, 220},
             "This slot has a saved\ncharacter. Save over it?", 50);
    // Unlike the load question, this Yes has no slot in its name, so the slot has to be known from
    // elsewhere.
    ui::button(overwrite, "editorSaveAndOverrideButton", {-200, -150}, {340, 130}, kSave, "Yes", 56);
    ui::button(overwrite, "editorNoSaveAndGoBackButton", {200, -150}, {340, 130}, kBack, "No", 56);

    // Room for the three lines of a save that failed.
    engine::Image& saving = ui::image(canvas, "editorSavingImage", {0, 120}, {900, 340}, kSheet);
    ui::text(saving.gameObject(), "editorSavingText", {0, 0}, {860, 300}, "Saving\u2026", 50);
    saving.gameObject().setActive(false);

    engine::GameObject& exit = dialog(canvas, "exitOptionsHolder", {900, 960});
    ui::text(exit, "exitOptionsText", {0, 320}, {820, 220}, "", 50);
    // Two buttons per slot, stacked like the Yes buttons of the load question. Exit without saving
    // and Stay do not depend on the slot and are left active.
    for (int slot = 1; slot <= 10; ++slot) {
        const std::string nn = twoDigits(slot);
        ui::button(exit, "editorYesExitSaveSelect" + nn + "Button", {0, 130}, {720, 130}, kSave,
                   "Save, play with it\nand exit", 44)
            .gameObject()
            .setActive(false);
        ui::button(exit, "editorYesExitSave" + nn + "Button", {0, -20}, {720, 120}, kSave, "Save and exit", 48)
            .gameObject()
            .setActive(false);
    }
    ui::button(exit, "editorYesExitButton", {0, -170}, {720, 120}, kExit, "Exit without saving", 48);
    ui::button(exit, "editorNoExitButton", {0, -330}, {720, 120}, kBack, "Stay", 48);
}

}  // namespace

void buildEditorScreens(engine::GameObject& screens) {
    // The panel's parts share one holder, while the tutorial and the dialogs go straight under
    // screens after it. That draws them over the panel and lets them be switched apart from it.
    engine::GameObject& holder = ui::fullScreen(screens, "editorButtonsHolder");
    buildTopBar(holder);
    buildCameraButtons(holder);
    buildTools(holder);
    buildColours(holder);
    buildCatalogue(holder);
    holder.setActive(false);
    buildTutorial(screens);
    buildDialogs(screens);
}

}  // namespace scene
