#include "paint/PaintCellSurface.h"

#include <cmath>
#include <map>
#include <utility>

#include "paint/PaintNumberSprite.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteRenderer.h"

// The cells are the object's children, laid where they stay; a surface whose children change
// (a canvas made again) gathers them again.
void PaintCellSurface::gather() {
    cells_.clear();
    blocks_.clear();
    const engine::GameObject& self = gameObject();
    gatheredChildren_ = self.childCount();
    const engine::Mat4 toLocal = transform().localToWorld().inverse();
    std::map<std::pair<int, int>, size_t> blockAt;
    for (int i = 0; i < self.childCount(); ++i) {
        engine::GameObject& child = self.child(i);
        auto* sprite = child.getComponent<engine::SpriteRenderer>();
        if (!sprite || !sprite->drawnByOwner()) continue;
        const engine::Vec3 at = toLocal.transformPoint(child.transform().position());
        const std::pair<int, int> key{static_cast<int>(std::floor(at.x / kBlockCells)),
                                      static_cast<int>(std::floor(at.z / kBlockCells))};
        auto [it, fresh] = blockAt.emplace(key, blocks_.size());
        if (fresh) {
            blocks_.emplace_back();
            blocks_.back().lo = blocks_.back().hi = at;
        }
        Block& b = blocks_[it->second];
        for (int a = 0; a < 3; ++a) {
            b.lo[a] = std::min(b.lo[a], at[a]);
            b.hi[a] = std::max(b.hi[a], at[a]);
        }
        b.cells.push_back(cells_.size());
        cells_.push_back({engine::Ref<engine::SpriteRenderer>(sprite), {}, {}});
    }
}

PaintCellSurface::Shown PaintCellSurface::showing(Cell& c) {
    Shown s;
    const engine::SpriteRenderer* sprite = c.sprite.get();
    if (!sprite) {
        gatheredChildren_ = -1;  // cells replaced: gather them again next frame
        return s;
    }
    // A picture cell's number comes in as its first child when the cell starts.
    const engine::GameObject& cell = sprite->gameObject();
    if (!c.number && cell.childCount() > 0) c.number = cell.child(0).getComponent<PaintNumberSprite>();
    if (const PaintNumberSprite* n = c.number.get(); n && n->isActiveAndEnabled()) s.number = true;
    if (sprite->isActiveAndEnabled()) {
        s.painted = true;
        s.paint = sprite->color();
    }
    return s;
}

void PaintCellSurface::build(Block& b) {
    b.built = true;
    ++rebuilds_;
    struct Faces {
        std::vector<engine::MeshVertex> vertices;
        std::vector<engine::Vec2> uvs;
        std::vector<engine::Color> colours;
        std::vector<uint32_t> indices;
    } paint, numbers;
    const engine::Mat4 toLocal = transform().localToWorld().inverse();
    // A rectangle of the object's x-y plane, corners lo and hi, lifted `lift` along its -z (up),
    // mapped to the surface.
    auto rectangle = [&](Faces& to, const engine::Mat4& objectToWorld, engine::Vec2 lo, engine::Vec2 hi,
                         float lift = 0) {
        const engine::Mat4 m = toLocal * objectToWorld;
        const engine::Vec3 up = m.transformDirection({0, 0, -1}).normalized();
        const auto first = static_cast<uint32_t>(to.vertices.size());
        for (engine::Vec2 c : {lo, engine::Vec2{hi.x, lo.y}, hi, engine::Vec2{lo.x, hi.y}})
            to.vertices.push_back({m.transformPoint({c.x, c.y, 0}) + up * lift, up});
        for (uint32_t k : {0u, 2u, 1u, 0u, 3u, 2u}) to.indices.push_back(first + k);
    };
    auto square = [&](Faces& to, const engine::Mat4& objectToWorld, engine::Vec2 half) {
        rectangle(to, objectToWorld, {-half.x, -half.y}, half);
    };
    // The numbers' ink lies just above their white, the frame's strips just below it.
    constexpr float kLift = 0.004f;
    bool anyNumber = false;
    for (size_t i : b.cells) {
        Cell& c = cells_[i];
        const engine::SpriteRenderer* sprite = c.sprite.get();
        if (!sprite) continue;
        if (c.shown.painted) {
            square(paint, sprite->transform().localToWorld(), sprite->size() * 0.5f);
            paint.colours.insert(paint.colours.end(), 4, c.shown.paint);
        } else if (c.shown.number) {
            const PaintNumberSprite* n = c.number.get();
            const engine::Mat4 at = n->transform().localToWorld();
            rectangle(numbers, at, n->ink0 * n->side, n->ink1 * n->side, kLift);
            auto uv = [&](float x, float y) {
                return engine::Vec2{n->uv0.x + (x + 0.5f) * (n->uv1.x - n->uv0.x), n->uv0.y + (y + 0.5f) * (n->uv1.y - n->uv0.y)};
            };
            numbers.uvs.insert(numbers.uvs.end(), {uv(n->ink0.x, n->ink0.y), uv(n->ink1.x, n->ink0.y),
                                                   uv(n->ink1.x, n->ink1.y), uv(n->ink0.x, n->ink1.y)});
            anyNumber = true;
        }
    }
    if (anyNumber) {
        // Under the block's cells (a painted one covers its part): one white ground, and over it
        // each grid line of the cells as a strip of twice the frame, cut at the block's edge (the
        // next block draws the other half; at the picture's edge no half is drawn). The cells fill
        // the block's rectangle, a picture being a whole grid.
        const float x0 = b.lo.x - 0.5f, x1 = b.hi.x + 0.5f, z0 = b.lo.z - 0.5f, z1 = b.hi.z + 0.5f;
        const engine::Vec3 up{0, 1, 0};
        auto flat = [&](float ax, float az, float bx, float bz, float y, engine::Color colour) {
            const auto first = static_cast<uint32_t>(paint.vertices.size());
            for (engine::Vec3 p : {engine::Vec3{ax, y, az}, engine::Vec3{bx, y, az}, engine::Vec3{bx, y, bz},
                                   engine::Vec3{ax, y, bz}})
                paint.vertices.push_back({p, up});
            paint.colours.insert(paint.colours.end(), 4, colour);
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) paint.indices.push_back(first + k);
        };
        flat(x0, z0, x1, z1, b.lo.y - 2 * kLift, engine::Color::white());
        if (frame > 0) {
            const float y = b.lo.y - kLift;
            for (float x = x0; x <= x1 + 0.25f; x += 1)
                flat(std::max(x0, x - frame), z0, std::min(x1, x + frame), z1, y, frameColour);
            for (float z = z0; z <= z1 + 0.25f; z += 1)
                flat(x0, std::max(z0, z - frame), x1, std::min(z1, z + frame), y, frameColour);
        }
    }
    b.paint = paint.indices.empty() ? nullptr
                                    : std::make_shared<const engine::Mesh>("PaintCellBlock", std::move(paint.vertices),
                                                                           std::move(paint.indices),
                                                                           std::move(paint.colours));
    if (!numbers.indices.empty() && !picture)
        engine::Log::once("paint cell surface/picture", "paint cell surface: no picture for the numbers");
    b.numbers = numbers.indices.empty() || !picture
                    ? nullptr
                    : std::make_shared<const engine::Mesh>("PaintNumberBlock", std::move(numbers.vertices),
                                                           std::move(numbers.indices), std::move(numbers.uvs), picture);
}

bool PaintCellSurface::inView(const engine::RenderFrame& frame, const engine::Mat4& model, const Block& b) const {
    // The block's cells reach half a cell past their middles.
    const engine::Vec3 half{0.5f, 0.5f, 0.5f};
    return !frame.cullOutsideView || !frame.outsideView(b.lo - half, b.hi + half, model);
}

void PaintCellSurface::collect(engine::RenderFrame& frame, engine::RenderStats& stats) {
    if (gatheredChildren_ != gameObject().childCount()) gather();
    const engine::Mat4 model = transform().localToWorld();
    for (Block& b : blocks_) {
        if (!inView(frame, model, b)) continue;
        bool changed = !b.built;
        for (size_t i : b.cells) {
            Cell& c = cells_[i];
            const Shown now = showing(c);
            if (!(now == c.shown)) {
                c.shown = now;
                changed = true;
            }
            if (now.painted || now.number) ++stats.sprites;
        }
        if (changed) build(b);
        if (b.paint) frame.add(b.paint, false, true, model, engine::Color::white());
        if (b.numbers) frame.add(b.numbers, false, true, model, engine::Color::white());
    }
}
