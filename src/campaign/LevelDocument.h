#pragma once
// A level file read into memory (content/levels/README.md describes the format): the tree of
// objects with their transforms, models, colliders, bodies and components, the shorthand rows of
// cubes already expanded into ordinary objects, and the level's solution path. Reading checks
// the file's shape and the component types and field names against the component table; the
// values of references are checked when the template is built (LevelBuilder).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/LevelComponentRegistry.h"
#include "campaign/LevelSolution.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace levels {

// The height of a cube cell's top above its root (the cube templates' own measure).
inline constexpr float kCellTop = 0.2f;
// How high a cube rests above its cell's origin.
inline constexpr float kCubeRest = 0.1f;
// Files larger than this are refused unread.
inline constexpr size_t kMaxLevelFileBytes = 1u << 20;
// Deeper nesting of objects (or of JSON) is refused.
inline constexpr int kMaxDepth = 48;
// A file whose cubes maps hold more cells (cubes and ground) than this is refused: the largest
// level has a few hundred, and each cell is objects and colliders of its own. The cells of the
// part files it names count too, once for every time they are named.
inline constexpr int kMaxMapCells = 10000;

struct ModelSpec {
    engine::PrimitiveType mesh = engine::PrimitiveType::Cube;
    engine::Color colour = engine::Color::white();
    engine::Vec3 size{1, 1, 1};  // the mesh scaled by this, before the object's own scale
    engine::Vec3 offset;         // and moved by this
};

struct ColliderSpec {
    enum class Shape { Box, Sphere, Capsule } shape = Shape::Box;
    engine::Vec3 size{1, 1, 1};
    engine::Vec3 centre;
    float radius = 0.5f;
    float height = 2.0f;
    bool trigger = false;
    bool enabled = true;  // false: starts switched off, for code to switch on
};

struct BodySpec {
    float mass = 1;
    bool gravity = true;
    bool kinematic = false;
    bool freezeRotation = false;
};

struct FieldSpec {
    std::string name;
    // The value, checked against the field's kind; for Object, Objects and Template fields the
    // objects are found when the template is built, from `names`.
    FieldValue value;
    std::vector<std::string> names;  // object paths or the template's name
};

struct ComponentSpec {
    std::string type;
    std::vector<FieldSpec> fields;  // in the file's order
    bool enabled = true;            // "enabled": false starts it switched off
};

struct NodeSpec {
    std::string name;
    std::string path;  // "Root/Board/r0c1": for messages and references
    std::string tag;
    bool active = true;
    engine::Vec3 position;
    engine::Vec3 rotation;  // Euler degrees
    engine::Vec3 scale{1, 1, 1};
    // The object starts as a copy of this template; its own parts are added to the copy.
    std::string templateName;
    std::optional<ModelSpec> model;
    std::vector<ColliderSpec> colliders;
    std::optional<BodySpec> body;
    std::vector<ComponentSpec> components;
    std::vector<NodeSpec> children;
};

struct LevelDocument {
    std::string file;  // the name messages give it
    // The component table the file was read against (the game's own unless a test gives one).
    const ComponentTable* types = &ComponentTypes();
    NodeSpec root;
    std::vector<SolutionStep> solution;
    bool hasSolution = false;
    // A piece that other files name (a platform a dispenser sends out, a boss's holder), not a
    // level: it carries no round data and is not played by itself.
    bool isPart = false;
    // The cells of the file's own cubes maps.
    int mapCells = 0;
};

// Reads a level file's text. Every fault is one line in `problems`, starting with the file's
// name and the path of the object at fault; nothing is returned when there is any.
std::optional<LevelDocument> ParseLevel(std::string_view text, std::string_view fileName,
                                        std::vector<std::string>& problems,
                                        const ComponentTable& types = ComponentTypes());

// The reason a file with more than kMaxMapCells cells is refused for.
std::string TooManyCells();

// The colour of a name: a colour of play ("red" ... "violet", also "turquoise") or one of
// "white", "grey", "slate", "dark", "black".
std::optional<engine::Color> NamedColour(std::string_view name);

// The character map of the "cubes" shorthand: the cell template of a letter (R, G, B, O, P, Y,
// T, V: the colours of play; "" for '#', plain ground), or none for a character it does not use.
std::optional<std::string> CellOfMapCharacter(char c);

}  // namespace levels
