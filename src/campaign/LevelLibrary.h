#pragma once
// The level templates of the asset registry, made from the files under content/levels/ when each
// is first needed and kept with the other templates across scene loads. A file that cannot be
// read or built is logged, every fault with the file and the object path, and gives no template;
// the game goes on without that level. The library itself sits on the registry's template
// "LevelLibrary", so it lives exactly as long as the templates it made.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/LevelBuilder.h"
#include "campaign/LevelDocument.h"
#include "platform/core/Behaviour.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

class LevelLibrary : public engine::Behaviour<LevelLibrary> {
public:
    static constexpr std::string_view kTemplateName = "LevelLibrary";
    // The folder of the level files below the content folder.
    static constexpr std::string_view kFolder = "levels";

    static LevelLibrary& Of(engine::AssetRegistry& assets);

    // The template of that name: one the registry has (a cube, a character ...) or the level file
    // of that name, built now if it has not been. None when neither exists or the file is faulty.
    engine::GameObject* Template(std::string_view name);
    // Builds the level file at `path` (anywhere) as the template `templateName`, replacing one of
    // that name; the faults go to `problems` as well as to the log.
    engine::GameObject* LoadFile(const std::string& path, const std::string& templateName,
                                 std::vector<std::string>& problems);
    // What the build of a template found (its holders of fillable cubes); none for a template
    // that was not built from a file.
    const levels::BuildReport* ReportOf(std::string_view name) const;
    bool HasFailed(std::string_view name) const { return failed_.count(std::string(name)) > 0; }

    // The level file of that name read afresh (for the checks and the tests' player).
    static std::optional<levels::LevelDocument> ReadDocument(std::string_view name, std::vector<std::string>& problems);
    // The names of the level files shipped, sorted.
    static std::vector<std::string> ShippedNames();
    static std::string FileOf(std::string_view name);

private:
    engine::GameObject* Build(const levels::LevelDocument& doc, const std::string& name,
                              std::vector<std::string>& problems);

    engine::AssetRegistry* assets_ = nullptr;
    std::set<std::string, std::less<>> failed_;
    std::set<std::string, std::less<>> loading_;
    std::map<std::string, levels::BuildReport, std::less<>> reports_;
};
