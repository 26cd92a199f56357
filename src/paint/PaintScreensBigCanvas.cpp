// The big canvas's part of the paint screens: the memory-space chooser, opening a space, the size
// dialog and the creation, the load of a space and the raster button.
#include <algorithm>
#include <charconv>
#include <limits>

#include "controller/GameManager.h"
#include "controller/UiWrite.h"
#include "paint/LevelPaintX_XGenerator.h"
#include "paint/PaintScreens.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/InputField.h"

using namespace ui_write;

namespace {

// The big canvas's zoom-out limit for the whole visit.
constexpr int kBigCanvasMaxCamOffsetZ = 201;
// Stands in for a missing size field as well as for an unreadable text.
constexpr int kDefaultSide = 10;
constexpr int kMaxSide = 100;

}  // namespace

// PrepareVisit comes before the first show because the scene builds the paint screens and fills
// this component's references in it.
void PaintScreens::PaintX_XPlayButton_isClicked() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    PrepareVisit();
    HideModeMenu(*gm);
    gm->maxCamOffsetZ = kBigCanvasMaxCamOffsetZ;
    show(paintX_XMemorySpaceHolder, true);
}

void PaintScreens::BackFromBigPaintMode_isClicked() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    show(paintX_XMemorySpaceHolder, false);
    ShowModeMenu(*gm);
}

void PaintScreens::OpenMemorySpace(const MemorySpace& space) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // Kept for the whole visit: CreatePatternButton_isClicked looks the space up again by this
    // number to choose the save button.
    gm->paintX_XMode = space.number;
    InstantiateAllColorButtons();
    gm->isPaintGameStarted = true;
    gm->isGameStarted = true;
    show(gm->coinText, false);
    show(gm->patternHighscore, false);
    show(gm->snakeHighscore, false);
    show(gm->uiHighscore3DObject, false);
    if (const engine::GameObject* t = bigCanvasTemplate.get())
        gameObject().world()->instantiate(*t);
    else
        engine::Log::error(space.chooserHandler + ": no builder template 'levelPaintX_XGenerator'");
    show(paintHolder, true);
    show(createPaintX_XButton, true);
    // Space numbers start at 1 and the array at 0, so space 3 uses loadSpaceButtons[2]. The button
    // appears only when the space already has a file to load.
    show(loadSpaceButtons[static_cast<size_t>(space.number - 1)], PaintFiles::Exists(space.file()));
    show(rasterXOnOffButton, true);
    show(paintX_XMemorySpaceHolder, false);
}

void PaintScreens::CreatePaintX_XButton_isClicked() {
    show(createPaintX_XHolder, true);
    show(createPaintX_XButton, false);
    // Hides every space's load button, so this handler needs no knowledge of which space is open.
    for (const ButtonRef& load : loadSpaceButtons) show(load, false);
}

// Examples: "40" gives 40, "250" gives 100 and "-5" gives 1, and in these cases the field keeps
// its text; "12a" and "99999999999" give 10 and the field is rewritten.
int PaintScreens::CanvasSide(engine::InputField* field) {
    if (!field) return kDefaultSide;
    const std::string& text = field->text();
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "12a" yields 12 without an error.
    // Only the comparison of stop with end rejects such a text.
    if (text.empty() || error != std::errc() || stop != end) {
        field->setText(std::to_string(kDefaultSide));
        return kDefaultSide;
    }
    return std::clamp(value, 1, kMaxSide);
}

void PaintScreens::CreatePatternButton_isClicked() {
    show(createPaintX_XHolder, false);
    const int width = CanvasSide(createPatternX_XWidthInputField.get());
    const int height = CanvasSide(createPatternX_XHeightInputField.get());
    LevelPaintX_XGenerator* builder = LevelPaintX_XGenerator::instance.get();
    if (!builder) {
        engine::Log::error("CreatePatternButton_isClicked: no LevelPaintX_XGenerator");
        return;
    }
    builder->CreatePattern(width, height);
    const GameManager* gm = GameManager::instance.get();
    // Without a controller the lookup uses 0. A lookup that finds no space falls back to the first
    // row, so there is a space whose save button can be shown.
    const MemorySpace* space = MemorySpaces::Of(gm ? gm->paintX_XMode : 0);
    if (!space || space->number == 1) space = &MemorySpaces::Rows()[0];
    // The index is the file's place among all paint files, not the space number. ShownSaveRow
    // recognises the surface by its shown save button, so this waits until a pattern was requested
    // from the builder.
    show(saveButtons[PaintFiles::IndexOf(space->file())], true);
    show(paintYesExitAndSaveButton, true);
}

void PaintScreens::LoadMemorySpace(const MemorySpace& space) {
    LevelPaintX_XGenerator* builder = LevelPaintX_XGenerator::instance.get();
    if (!builder) {
        engine::Log::error(space.loadHandler + ": no LevelPaintX_XGenerator");
        return;
    }
    // A load that finds nothing keeps the create and load buttons, and says so.
    if (!builder->LoadSpace(space)) {
        show(paintExitOptionsBG, true);
        show(paintLoadFailedImage, true);
        invoke("DisablePaintSavingImage", 1.5f);
        return;
    }
    show(createPaintX_XButton, false);
    // Only this space's button needs hiding, since OpenMemorySpace shows no other space's load
    // button.
    show(loadSpaceButtons[static_cast<size_t>(space.number - 1)], false);
    show(saveButtons[PaintFiles::IndexOf(space.file())], true);
    show(paintYesExitAndSaveButton, true);
}

void PaintScreens::RasterXOnOffButton_isClicked() {
    if (LevelPaintX_XGenerator* builder = LevelPaintX_XGenerator::instance.get())
        builder->SetRaster();
    else
        engine::Log::error("RasterXOnOffButton_isClicked: no LevelPaintX_XGenerator");
}
