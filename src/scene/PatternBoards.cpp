#include "scene/PatternBoards.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "modes/pattern/PatternDoMoveScript.h"
#include "modes/pattern/PatternSpawnMotionLineScript.h"
#include "modes/pattern/grids/PatternGrids.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ColliderGroup.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/TextAssets.h"
#include "scene/CharacterTemplates.h"
#include "scene/CubeTemplates.h"
#include "scene/PartTemplates.h"
#include "scene/PickUpTemplates.h"
#include "scene/TemplateRegistry.h"

namespace scene {

namespace {

using engine::Vec3;

constexpr Vec3 kRootRest{0.0f, 0.0f, 2.8f};
// The visible base lies a little below the cube tiles' tops, so the tiles show on it.
constexpr float kBaseTopBelowSurface = 0.02f;
constexpr float kBaseThickness = 0.2f;
constexpr float kSurfaceDepth = 1.0f;  // thickness of the walking surface's collider

const std::shared_ptr<engine::Material>& BaseMaterial() {
    static const std::shared_ptr<engine::Material> m =
        engine::Material::create({0.86f, 0.87f, 0.9f, 1.0f}, "PatternBoardBase");
    return m;
}

// A walking surface `width` x `depth` cells whose top lies kPatternBoardSurface above `centre`'s
// height, with its visible base.
void AddSurface(engine::GameObject& parent, const char* name, Vec3 centre, float width, float depth) {
    engine::GameObject& surface = parent.createChild(name);
    surface.transform().setLocalPosition({centre.x, centre.y + kPatternBoardSurface, centre.z});
    auto& box = surface.addComponent<engine::BoxCollider>();
    box.setSize({width, kSurfaceDepth, depth});
    box.setCenter({0, -kSurfaceDepth / 2, 0});
    engine::GameObject& base = surface.createChild("Base");
    base.transform().setLocalPosition({0, -kBaseTopBelowSurface - kBaseThickness / 2, 0});
    base.transform().setLocalScale({width, kBaseThickness, depth});
    base.addComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, BaseMaterial());
}

void BuildBoard(engine::AssetRegistry& assets, const std::string& name, int gridRow, bool startBoard) {
    const PatternGridSize& size = kPatternGridSizes[static_cast<size_t>(gridRow)];
    engine::GameObject& root = assets.create(name);
    root.transform().setPosition(kRootRest);
    PatternGridScript& grid = AddPatternGrid(root, gridRow);
    root.addComponent<PatternDoMoveScript>();
    // The cells and walking surfaces move with the board: one compound in the physics world.
    root.addComponent<engine::ColliderGroup>();

    for (int t = 1; t <= 10; ++t) grid.TextOfDraw(t) = patternLevelText(name, t);
    for (const GameColourRow& row : kGameColourTable)
        grid.ColourCube(row.colour) = PatternGridScript::Object(&cubeTemplate(assets, code(row.colour)));
    grid.coin = PatternGridScript::Object(&pickUpTemplate(assets, PickUpKind::Coin));

    for (int r = 0; r < size.rows; ++r) {
        engine::GameObject& line = root.createChild("spawnLine" + std::to_string(r + 1));
        auto& motion = line.addComponent<PatternSpawnMotionLineScript>();
        motion.delay = kPatternFirstRowDelay + (kPatternLastRowDelay - kPatternFirstRowDelay) * static_cast<float>(r) /
                                                   static_cast<float>(size.rows - 1);
        *grid.SpawnLine(r + 1) = PatternGridScript::Object(&line);
        // The row's cells, relative to its line while the line stands at the root's origin.
        if (!startBoard)
            AddSurface(line, "RowSurface", {0, 0, grid.CellZ(r) - kRootRest.z}, static_cast<float>(size.columns), 1.0f);
    }
    if (!startBoard) {
        // Two power-up spawn points on the tops of two cells, a third and two thirds down the
        // board at its edges, away from the middle column where the start cells lie. Each rides
        // with its row and goes with the board.
        const int rows[2] = {size.rows / 3, (2 * size.rows) / 3};
        const int columns[2] = {0, size.columns - 1};
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& line = *grid.SpawnLine(rows[i] + 1)->get();
            addPatternSpawnPoint(assets, line,
                                 {grid.CellX(columns[i]), kPatternBoardSurface, grid.CellZ(rows[i]) - kRootRest.z});
        }
    }
    if (startBoard) {
        // The middle row lies at 5.8 when built and comes to rest on the root's origin.
        AddSurface(root, "Surface", {0, 0, 0}, static_cast<float>(size.columns), static_cast<float>(size.rows));
    }
}

}  // namespace

std::string patternBoardName(int phase, int columns, int rows) {
    return "pattern" + std::to_string(phase + 2) + "_" + std::to_string(columns) + "_" + std::to_string(rows);
}

// The level texts are content of the game: read once per process and shared by every world. A
// text over the cap is refused unread, so no outside file can make the game hold much memory.
TextAssetRef patternLevelText(std::string_view boardName, int text) {
    static std::mutex lock;
    static std::map<std::string, TextAssetRef> cache;
    const std::string path = patternLevelTextPath(boardName, text);
    const std::string key = engine::TextAssets::root() + "/" + path;
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    TextAssetRef asset;
    if (std::optional<std::string> content = engine::TextAssets::read(path, PatternGridScript::kMaxLevelTextBytes))
        asset = std::make_shared<const std::string>(std::move(*content));
    else
        engine::Log::error("Pattern boards: the level text '" + path + "' cannot be used");
    cache.emplace(key, asset);
    return asset;
}

std::string patternLevelTextPath(std::string_view boardName, int text) {
    std::string number = std::to_string(text);
    while (number.size() < 3) number.insert(number.begin(), '0');
    return "pattern/" + std::string(boardName) + "/textLevel" + number + ".txt";
}

void registerPatternBoards(engine::AssetRegistry& assets) {
    registerCubeTemplates(assets);
    if (!assets.has(kPatternStartBoard))
        BuildBoard(assets, std::string(kPatternStartBoard), PatternGridRow(3, 3), true);
    for (int phase = 1; phase <= 3; ++phase) {
        for (int row = 0; row < static_cast<int>(kPatternGridSizes.size()); ++row) {
            const PatternGridSize& size = kPatternGridSizes[static_cast<size_t>(row)];
            const std::string name = patternBoardName(phase, size.columns, size.rows);
            if (!assets.has(name)) BuildBoard(assets, name, row, false);
        }
    }
}

void bindPatternSequence(LevelEndlessGeneratorScript& sequence, engine::AssetRegistry& assets) {
    registerAllTemplates(assets);
    sequence.pattern3_3_3First = LevelEndlessGeneratorScript::Object(assets.find(kPatternStartBoard));
    for (int phase = 1; phase <= 3; ++phase) {
        for (int row = 0; row < static_cast<int>(kPatternGridSizes.size()); ++row) {
            const PatternGridSize& size = kPatternGridSizes[static_cast<size_t>(row)];
            sequence.*LevelEndlessGeneratorScript::TemplateField(phase, row) =
                LevelEndlessGeneratorScript::Object(assets.find(patternBoardName(phase, size.columns, size.rows)));
        }
    }
    std::vector<std::string> missing = sequence.BindCharacterTemplates(assets);
    for (std::string& name : sequence.BindPartTemplates(assets)) missing.push_back(std::move(name));
    for (const std::string& name : missing) engine::Log::error("Pattern sequence: no template '" + name + "'");
}

LevelEndlessGeneratorScript& buildPatternSequence(engine::World& world) {
    auto& sequence = world.createObject("LevelEndlessGenerator").addComponent<LevelEndlessGeneratorScript>();
    engine::AssetRegistry* assets = &world.assets();
    sequence.templateBinder = [assets](LevelEndlessGeneratorScript& s) { bindPatternSequence(s, *assets); };
    return sequence;
}

}  // namespace scene
