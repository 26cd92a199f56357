// Every obstacle the level files can place is met somewhere in the campaign's numbered levels
// 1 to 49, directly or through a part file a level names as a template.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "campaign/LevelLibrary.h"
#include "campaign/bosses/BossComponentTypes.h"

namespace {

using levels::NodeSpec;

// The obstacle rows of the component table: all but the round's own script and the bosses'.
std::set<std::string> ObstacleTypes() {
    std::set<std::string> bosses;
    for (const levels::ComponentType& t : levels::BossComponentTypes()) bosses.insert(t.name);
    std::set<std::string> out;
    for (const levels::ComponentType& t : levels::ComponentTypes())
        if (t.name != "LevelPrefabScript" && !bosses.count(t.name)) out.insert(t.name);
    return out;
}

// The component types of a file's tree and of the shipped files its objects name as templates.
void CollectTypes(const std::string& file, std::set<std::string>& seenFiles, std::set<std::string>& types) {
    if (!seenFiles.insert(file).second) return;
    std::vector<std::string> problems;
    const auto doc = LevelLibrary::ReadDocument(file, problems);
    ASSERT_TRUE(doc) << file << ": " << ::testing::PrintToString(problems);
    const std::vector<std::string> shipped = LevelLibrary::ShippedNames();
    std::function<void(const NodeSpec&)> walk = [&](const NodeSpec& node) {
        for (const levels::ComponentSpec& c : node.components) types.insert(c.type);
        if (!node.templateName.empty() && std::find(shipped.begin(), shipped.end(), node.templateName) != shipped.end())
            CollectTypes(node.templateName, seenFiles, types);
        for (const NodeSpec& child : node.children) walk(child);
    };
    walk(doc->root);
}

TEST(ObstacleCoverage, EveryObstacleAppearsInALevelUpToFortyNine) {
    const std::set<std::string> obstacles = ObstacleTypes();
    ASSERT_GE(obstacles.size(), 30u) << "the table's obstacle rows";
    std::set<std::string> seenFiles, used;
    for (const std::string& name : LevelLibrary::ShippedNames()) {
        if (!std::regex_match(name, std::regex("level[0-9]{3}"))) continue;
        const int n = std::stoi(name.substr(5));
        if (n >= 1 && n <= 49) CollectTypes(name, seenFiles, used);
    }
    std::vector<std::string> missing;
    for (const std::string& t : obstacles)
        if (!used.count(t)) missing.push_back(t);
    EXPECT_TRUE(missing.empty()) << "in no level 1 to 49: " << ::testing::PrintToString(missing);
}

}  // namespace
