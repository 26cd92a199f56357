#pragma once
// Turns a level file read into memory (LevelDocument) into a template of the asset registry: an
// object tree outside every scene, kept across scene loads, that the loader instances when the
// level is played. Objects named by a field are found by their path in the same file; templates
// named by a field or by an object's "template" come from the resolver (the level library
// loads another level file when asked for it).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/LevelDocument.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace levels {

// The template of a name, or none with the reason in `why`.
using TemplateResolver = std::function<engine::GameObject*(std::string_view name, std::string& why)>;
// The cubes map cells a template named by a file brings with it (BuildReport::cells of a level
// file's template; 0 for any other).
using TemplateCells = std::function<int(std::string_view name)>;

struct BuildReport {
    // Built from a file marked as a part (LevelDocument::isPart).
    bool isPart = false;
    // The templates named by fields whose cubes count towards the level's cube number.
    std::vector<const engine::GameObject*> fillableHolders;
    // The cells of its cubes maps with those of the level files it names, once per naming (an
    // object's copy, or a field's template times its copies).
    int cells = 0;
};

// Builds the template `templateName` (replacing one of that name). On any fault it leaves no
// template of that name, adds one line per fault to `problems` (file and object path first) and
// answers none. With `cellsOf`, the cells of the templates it names count towards kMaxMapCells,
// and no copy is made once they pass it.
engine::GameObject* BuildTemplate(const LevelDocument& doc, const std::string& templateName,
                                  engine::AssetRegistry& assets, const TemplateResolver& resolve,
                                  std::vector<std::string>& problems, BuildReport* report = nullptr,
                                  const TemplateCells& cellsOf = {});

// The object at `path` below `root`: names or "[index]" of children, separated by '/'; "." is
// the root itself.
engine::GameObject* FindByPath(engine::GameObject& root, std::string_view path);

}  // namespace levels
