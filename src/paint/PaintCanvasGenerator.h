#pragma once
// What every free paint canvas's builder does (the fixed canvases' and the big canvas's): it
// spawns the chosen character, hands it to the controller and the camera, and lays out a grid of
// cells with a raster of thin lines between them by the canvas rule; it hides and shows the
// raster, describes its cells for the save file and rebuilds the canvas from a saved painting.
//
// Geometry: one cell is one world unit; columns run along x from 0 to width - 1, rows along z
// from 1 to height. Cells lie flat at y = 0.5, raster lines at y = 0.01. The cells hang under
// the builder's child "PaintCells" (one collider group), the lines under "PaintRaster".
#include <string>
#include <vector>

#include "characters/CharacterSpawner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/nrbf/SaveRecords.h"

class PaintCanvasGenerator : public CharacterSpawner {
public:
    using Object = engine::Ref<engine::GameObject>;

    static constexpr float kCellHeight = 0.5f;
    static constexpr float kRasterHeight = 0.01f;
    static constexpr float kRasterWidth = 0.05f;
    // Where a fallen character is put back, and its rotation there.
    static constexpr engine::Vec3 kRespawnPoint{0, 1, 0};

    bool isRasterOn = true;
    // The cells in creation order: row by row from z = 1, within a row from x = 0.
    std::vector<Object> cubes;
    // The raster lines, the horizontal ones first.
    std::vector<Object> raster;
    Object colorableSprite;
    Object levelRasterHorizontal;
    Object levelRasterVertical;
    float width = 0;
    float height = 0;
    int sizeOfRasterList = 0;

    // The canvas rule: `cubes` and `raster` for a w x h canvas (no cells when w or h is below 1).
    void CreatePattern(int functionWidth, int functionHeight);
    // Hides the raster when it is shown, shows it when it is hidden.
    void SetRaster();
    // One cell per five values (x, z, red, green, blue; alpha 1, painted unless exactly white),
    // then the raster for the saved size, shown. With `replace` (a fixed canvas) the cells and
    // lines before are removed first and `isRasterOn` becomes true; without it (the big canvas,
    // loaded only while it has no canvas) they are added and the flag is left as it is.
    void ApplySaved(const cubiloom::nrbf::CanvasContent& saved, bool replace = true);
    // The cells' x, z, red, green, blue in the order of `cubes`, and the size.
    cubiloom::nrbf::CanvasContent SavedContent() const;

protected:
    // The creation steps: the character chosen by "PlayerSelect" on the start surface, its
    // campaign movement off, registered with the controller and the camera, the camera on its
    // paint follow, the raster flag set, a saved editor character's parts rebuilt.
    void SpawnPaintCharacter(const std::string& builderName);

private:
    // Steps 3 to 6 of the canvas rule: the lines for `width` x `height`.
    void BuildRaster();
    engine::GameObject& Holder(Object& holder, const char* name);
    engine::GameObject& CellsHolder();
    engine::GameObject* PlaceLine(const Object& line, engine::Vec3 at, engine::Quat rotation, float length);
    Object cellsHolder_;
    Object rasterHolder_;
};
