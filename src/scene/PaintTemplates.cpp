#include "scene/PaintTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "paint/Colorable2DSpriteScript.h"
#include "paint/ColorableNumberSpriteScript.h"
#include "paint/LevelPaintColorByNumberGenerator.h"
#include "paint/LevelPaintFixedGenerator.h"
#include "paint/LevelPaintX_XGenerator.h"
#include "paint/PaintBackdrop.h"
#include "paint/PaintCellSurface.h"
#include "paint/PaintNumberSprite.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ColliderGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/CharacterTemplates.h"

namespace scene {

namespace {

using engine::Vec3;

constexpr engine::Color kRasterColour{0.32f, 0.34f, 0.4f, 1};
constexpr engine::Color kStartSurfaceColour{0.45f, 0.48f, 0.56f, 1};
constexpr engine::Color kTableColour{0.78f, 0.8f, 0.86f, 1};
// The table lies this far below the cells: a character that walks off the canvas falls past it.
constexpr float kTableDepth = 3.0f;
// How far above a raster line its strip is drawn: just above the cells.
constexpr float kStripLift = PaintCanvasGenerator::kCellHeight - PaintCanvasGenerator::kRasterHeight + 0.015f;

// A unit square in the x-z plane, facing up.
const std::shared_ptr<const engine::Mesh>& unitStrip() {
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        const engine::Mesh& plane = *engine::Mesh::primitive(engine::PrimitiveType::Plane);
        std::vector<engine::MeshVertex> vertices = plane.vertices();
        for (engine::MeshVertex& v : vertices) v.position = {v.position.x * 0.1f, 0, v.position.z * 0.1f};
        return std::make_shared<const engine::Mesh>("PaintUnitStrip", std::move(vertices), plane.indices());
    }();
    return mesh;
}

void flat(engine::GameObject& g, engine::Color colour, const std::string& name) {
    auto& r = g.addComponent<engine::MeshRenderer>();
    r.setMesh(unitStrip());
    r.setMaterial(engine::Material::create(colour, name));
}

// The table under a surface, seen all round it: the background of the view.
void table(engine::GameObject& holder, Vec3 at) {
    engine::GameObject& table = holder.createChild("PaintTable");
    table.transform().setLocalPosition(at);
    table.addComponent<PaintBackdrop>().colour = kTableColour;
}

engine::GameObject& cellTemplate(engine::AssetRegistry& assets) {
    if (engine::GameObject* t = assets.find("paintCell")) return *t;
    engine::GameObject& t = assets.create("paintCell");
    t.setTag("2DColorableSprite");
    auto& sprite = t.addComponent<engine::SpriteRenderer>(engine::Color::white());
    sprite.setSize({kPaintCellFace, kPaintCellFace});
    sprite.setDrawnByOwner(true);  // by the canvas's PaintCellSurface
    t.addComponent<Colorable2DSpriteScript>();
    // The canvas lays its cells flat (90 degrees about x): the box's centre is put half a unit
    // below the sprite in the world, so the box's top is the sprite.
    auto& box = t.addComponent<engine::BoxCollider>();
    box.setSize({1, 1, 1});
    box.setCenter(engine::Quat::euler(90, 0, 0).inverse() * Vec3{0, -0.5f, 0});
    return t;
}

engine::GameObject& lineTemplate(engine::AssetRegistry& assets, const char* name) {
    if (engine::GameObject* t = assets.find(name)) return *t;
    engine::GameObject& t = assets.create(name);
    // The line stands where the canvas rule puts it, below the cells; its strip is drawn just
    // above them, where the camera looking down sees it on the border between two cells.
    engine::GameObject& strip = t.createChild("PaintRasterStrip");
    strip.transform().setLocalPosition({0, kStripLift, 0});
    flat(strip, kRasterColour, "PaintRaster");
    return t;
}

// A canvas builder's template: its builder's templates, the start surface and the table under a
// canvas of `side` cells.
template <class Builder>
engine::GameObject& builderTemplate(engine::AssetRegistry& assets, const std::string& name, int side) {
    if (engine::GameObject* t = assets.find(name)) return *t;
    engine::GameObject& t = assets.create(name);
    auto& builder = t.addComponent<Builder>();
    builder.colorableSprite = PaintCanvasGenerator::Object(&cellTemplate(assets));
    builder.levelRasterHorizontal = PaintCanvasGenerator::Object(&lineTemplate(assets, "levelRasterHorizontal"));
    builder.levelRasterVertical = PaintCanvasGenerator::Object(&lineTemplate(assets, "levelRasterVertical"));
    for (const std::string& missing : bindSpawnerTemplates(builder, assets))
        engine::Log::error(name + ": no template '" + missing + "'");

    // The start surface: one square at the start point, level with the cells.
    engine::GameObject& start = t.createChild("PaintStartSurface");
    start.transform().setLocalPosition({0, PaintCanvasGenerator::kCellHeight, 0});
    start.transform().setLocalScale({kPaintCellFace, 1, kPaintCellFace});
    flat(start, kStartSurfaceColour, "PaintStartSurface");
    auto& standOn = start.addComponent<engine::BoxCollider>();
    standOn.setSize({1, 1, 1});
    standOn.setCenter({0, -0.5f, 0});

    table(t, {static_cast<float>(side) * 0.5f - 0.5f, -kTableDepth, static_cast<float>(side) * 0.5f + 0.5f});
    return t;
}

constexpr engine::Color kNumberColour{0.3f, 0.32f, 0.4f, 1};
// A cell's side in its number's picture: the digits' pixels (12) and the frame (4) fall on whole
// texels, so the largest picture is the strokes' exact shapes; the halvings below it keep them
// readable as the camera draws back.
constexpr int kNumberTexels = 160;

// The digits as 3 x 5 pixels, top line first.
constexpr const char* kDigitPixels[10] = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111",
};

// The frame round a blank cell, of its side, and its strokes, the last of a number's.
constexpr float kFrame = 0.025f;
constexpr size_t kFrameStrokes = 4;

struct Stroke {
    float x0, y0, x1, y1;  // in cell sides from the cell's middle, y up the cell
};

// A number's digits and a thin frame around the cell, as rectangles.
std::vector<Stroke> numberStrokes(int number) {
    std::vector<Stroke> out;
    const std::string digits = std::to_string(number);
    const float pixel = 0.075f;
    const float gap = pixel;
    const float width = static_cast<float>(digits.size()) * 3 * pixel + static_cast<float>(digits.size() - 1) * gap;
    float left = -width / 2;
    for (char d : digits) {
        // The lit pixels as few rectangles (a run along a line, grown down over the lines that
        // repeat it).
        std::string bits = kDigitPixels[d - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                if (bits[static_cast<size_t>(row * 3 + col)] != '1') continue;
                int end = col;
                while (end < 3 && bits[static_cast<size_t>(row * 3 + end)] == '1') ++end;
                auto runAt = [&](int r) {
                    for (int c = col; c < end; ++c)
                        if (bits[static_cast<size_t>(r * 3 + c)] != '1') return false;
                    return true;
                };
                int bottom = row + 1;
                while (bottom < 5 && runAt(bottom)) ++bottom;
                for (int r = row; r < bottom; ++r)
                    for (int c = col; c < end; ++c) bits[static_cast<size_t>(r * 3 + c)] = '0';
                out.push_back({left + static_cast<float>(col) * pixel, 2.5f * pixel - static_cast<float>(bottom) * pixel,
                               left + static_cast<float>(end) * pixel, 2.5f * pixel - static_cast<float>(row) * pixel});
            }
        left += 3 * pixel + gap;
    }
    const float h = kPaintCellFace / 2;
    const float t = kFrame;
    out.push_back({-h, -h, h, -h + t});
    out.push_back({-h, h - t, h, h});
    out.push_back({-h, -h + t, -h + t, h - t});
    out.push_back({h - t, -h + t, h, h - t});
    return out;
}

// The numbers' pictures side by side, four a row: number k at place k - 1.
constexpr int kAtlasSide = 4;
static_assert(kAtlasSide * kAtlasSide >= ColorableNumberSpriteScript::kNumbers);

// The blank cell with number `number` in ink at its place in `atlas`: each texel the share of it
// the strokes cover.
void drawNumber(engine::PixelImage& atlas, int number) {
    constexpr int n = kNumberTexels;
    std::vector<float> cover(static_cast<size_t>(n) * n, 0.0f);
    for (const Stroke& r : numberStrokes(number)) {
        // In texels from the cell's bottom-left corner.
        const float x0 = (r.x0 / kPaintCellFace + 0.5f) * n, x1 = (r.x1 / kPaintCellFace + 0.5f) * n;
        const float y0 = (r.y0 / kPaintCellFace + 0.5f) * n, y1 = (r.y1 / kPaintCellFace + 0.5f) * n;
        for (int y = std::max(0, static_cast<int>(y0)); y < std::min(n, static_cast<int>(std::ceil(y1))); ++y) {
            const float dy = std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y));
            for (int x = std::max(0, static_cast<int>(x0)); x < std::min(n, static_cast<int>(std::ceil(x1))); ++x) {
                const float dx = std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x));
                if (dx > 0 && dy > 0) cover[static_cast<size_t>(y) * n + x] += dx * dy;
            }
        }
    }
    auto channel = [](float white, float ink, float c) {
        return static_cast<uint8_t>(std::lround((white + (ink - white) * std::min(c, 1.0f)) * 255));
    };
    const int place = number - 1;
    const int left = place % kAtlasSide * n, bottom = place / kAtlasSide * n;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float c = cover[static_cast<size_t>(y) * n + x];
            uint8_t* p = &atlas.rgba[(static_cast<size_t>(bottom + y) * atlas.width + left + x) * 4];
            p[0] = channel(1, kNumberColour.r, c);
            p[1] = channel(1, kNumberColour.g, c);
            p[2] = channel(1, kNumberColour.b, c);
            p[3] = 255;
        }
}

const std::shared_ptr<const engine::PixelImage>& numberAtlas() {
    static const std::shared_ptr<const engine::PixelImage> atlas = [] {
        auto img = std::make_shared<engine::PixelImage>();
        img->width = img->height = kAtlasSide * kNumberTexels;
        // White where no number lies, as the numbers' own ground.
        img->rgba.assign(static_cast<size_t>(img->width) * img->height * 4, 255);
        for (int k = 1; k <= ColorableNumberSpriteScript::kNumbers; ++k) drawNumber(*img, k);
        img->version = 1;
        return img;
    }();
    return atlas;
}

// Where number k lies in the atlas.
std::pair<engine::Vec2, engine::Vec2> atlasPlace(int number) {
    const int place = number - 1;
    const float step = 1.0f / kAtlasSide;
    const engine::Vec2 lo{static_cast<float>(place % kAtlasSide) * step, static_cast<float>(place / kAtlasSide) * step};
    return {lo, {lo.x + step, lo.y + step}};
}

engine::GameObject& numberSpriteTemplate(engine::AssetRegistry& assets, int number) {
    const std::string name = std::string("sprite2D") + (number < 10 ? "0" : "") + std::to_string(number);
    if (engine::GameObject* t = assets.find(name)) return *t;
    engine::GameObject& t = assets.create(name);
    // The number on a blank cell of its own: it comes and goes with the number, so a cell is
    // drawn once whether painted (its own sprite) or not (this one), with no ground under them all.
    auto& sprite = t.addComponent<PaintNumberSprite>();
    std::tie(sprite.uv0, sprite.uv1) = atlasPlace(number);
    sprite.side = kPaintCellFace;
    // The digits' box, and a margin round it wider than the filtered picture's blur at the sizes
    // where the digits read.
    const std::vector<Stroke> strokes = numberStrokes(number);
    engine::Vec2 lo{1, 1}, hi{-1, -1};
    for (size_t i = 0; i + kFrameStrokes < strokes.size(); ++i) {
        lo = {std::min(lo.x, strokes[i].x0), std::min(lo.y, strokes[i].y0)};
        hi = {std::max(hi.x, strokes[i].x1), std::max(hi.y, strokes[i].y1)};
    }
    constexpr float kMargin = 0.06f;
    sprite.ink0 = {std::max(-0.5f, lo.x - kMargin), std::max(-0.5f, lo.y - kMargin)};
    sprite.ink1 = {std::min(0.5f, hi.x + kMargin), std::min(0.5f, hi.y + kMargin)};
    return t;
}

// A picture's template: its cells as the first children in reading order, then the table far
// below.
engine::GameObject* pictureTemplate(engine::AssetRegistry& assets, const ColorByNumberPicture& row) {
    const std::string name = row.templateName();
    if (engine::GameObject* t = assets.find(name)) return t;
    const std::optional<PictureGrid>& grid = row.grid();
    if (!grid) return nullptr;
    std::array<engine::Ref<engine::GameObject>, ColorableNumberSpriteScript::kNumbers> numbers;
    for (int n = 1; n <= ColorableNumberSpriteScript::kNumbers; ++n)
        numbers[static_cast<size_t>(n - 1)] = engine::Ref<engine::GameObject>(&numberSpriteTemplate(assets, n));

    engine::GameObject& t = assets.create(name);
    auto& builder = t.addComponent<LevelPaintColorByNumberGenerator>();
    builder.picture = row.number;
    for (const std::string& missing : bindSpawnerTemplates(builder, assets))
        engine::Log::error(name + ": no template '" + missing + "'");
    t.addComponent<engine::ColliderGroup>();
    auto& surface = t.addComponent<PaintCellSurface>();
    surface.picture = numberAtlas();
    surface.frame = kFrame;
    surface.frameColour = kNumberColour;
    const engine::Quat flatPose = engine::Quat::euler(90, 0, 0);
    const Vec3 boxCentre = flatPose.inverse() * Vec3{0, -0.5f, 0};
    for (size_t i = 0; i < grid->numbers.size(); ++i) {
        engine::GameObject& cell = t.createChild("numberCell");
        cell.setTag("2DColorableNumberSprite");
        cell.transform().setLocalPosition(grid->CellPosition(i, PaintCanvasGenerator::kCellHeight));
        cell.transform().setLocalRotation(flatPose);
        auto& sprite = cell.addComponent<engine::SpriteRenderer>(engine::Color::white());
        sprite.setSize({kPaintCellFace, kPaintCellFace});
        sprite.setDrawnByOwner(true);
        auto& state = cell.addComponent<ColorableNumberSpriteScript>();
        state.colorNumber = grid->numbers[i];
        state.numberSprites = numbers;
        auto& box = cell.addComponent<engine::BoxCollider>();
        box.setSize({1, 1, 1});
        box.setCenter(boxCentre);
    }
    const Vec3 first = grid->CellPosition(0, 0);
    const Vec3 last = grid->CellPosition(grid->numbers.size() - 1, 0);
    const Vec3 middle{(first.x + last.x) / 2, 0, (first.z + last.z) / 2};
    table(t, {middle.x, -kTableDepth, middle.z});
    return &t;
}

}  // namespace

const engine::GameObject* registerPictureTemplate(engine::AssetRegistry& assets, const ColorByNumberPicture& row) {
    return pictureTemplate(assets, row);
}

PaintTemplates registerPaintTemplates(engine::AssetRegistry& assets) {
    PaintTemplates out;
    for (const FixedCanvas& row : FixedCanvases::Rows()) {
        engine::GameObject& t =
            builderTemplate<LevelPaintFixedGenerator>(assets, std::string(row.builderTemplate), row.side);
        t.getComponent<LevelPaintFixedGenerator>()->side = row.side;
        out.fixed[static_cast<size_t>(FixedCanvases::IndexOf(row))] = &t;
    }
    out.bigCanvas = &builderTemplate<LevelPaintX_XGenerator>(assets, "levelPaintX_XGenerator", 100);
    return out;
}

}  // namespace scene
