/*
 * Turns level files into templates on demand. A lookup asks the registry first and the file
 * second: the text is read, parsed into a document and built, and the build calls back into the
 * lookup for templates it needs by name, so levels can nest. Three records keep this in order:
 * names whose file failed, names being built at the moment, and the build report of each template
 * that came out. Faults travel in a list of texts that is logged at the end of a load.
 */
#include "campaign/LevelLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace {

// With no '/', '\' or '.' in a name, FileOf gives a file directly inside the level folder. The
// empty name and names of 65 or more characters are refused too.
bool plainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

}  // namespace

// Finds or makes the one library of this registry, so repeated calls give the same object with its
// records intact. The registry pointer is set here; until then Template returns nothing.
LevelLibrary& LevelLibrary::Of(engine::AssetRegistry& assets) {
    engine::GameObject* holder = assets.find(kTemplateName);
    if (!holder) holder = &assets.create(std::string(kTemplateName));
    auto* library = holder->getComponent<LevelLibrary>();
    if (!library) library = &holder->addComponent<LevelLibrary>();
    library->assets_ = &assets;
    return *library;
}

std::string LevelLibrary::FileOf(std::string_view name) {
    return std::string(kFolder) + "/" + std::string(name) + ".json";
}

std::optional<levels::LevelDocument> LevelLibrary::ReadDocument(std::string_view name,
                                                                std::vector<std::string>& problems) {
    const std::string file = FileOf(name);
    if (!plainName(name)) {
        problems.push_back(file + ": not a level file's name (letters, digits and '_' only)");
        return std::nullopt;
    }
    std::optional<std::string> text = engine::TextAssets::read(file, levels::kMaxLevelFileBytes);
    if (!text) {
        problems.push_back(file + ": cannot be read");
        return std::nullopt;
    }
    return levels::ParseLevel(*text, file, problems);
}

std::vector<std::string> LevelLibrary::ShippedNames() {
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(engine::TextAssets::root()) / kFolder;
    // With the error code a missing folder gives an empty walk instead of an exception, and so an
    // empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

engine::GameObject* LevelLibrary::Build(const levels::LevelDocument& doc, const std::string& name,
                                        std::vector<std::string>& problems) {
    loading_.insert(name);
    levels::BuildReport report;
    const levels::TemplateResolver resolve = [this](std::string_view other, std::string& why) -> engine::GameObject* {
        // Asked before Template, to end cycles. If a names b and b names a, building a marks a,
        // resolving b marks b, and b's request for a stops here with a reason instead of starting
        // a again.
        if (loading_.count(other)) {
            why = "its file names this one in turn";
            return nullptr;
        }
        engine::GameObject* t = Template(other);
        if (!t) why = HasFailed(other) ? "its file is faulty" : "there is no such template or level file";
        return t;
    };
    // Templates not built from a file, such as a cube, have no report and count as 0 cells.
    const levels::TemplateCells cellsOf = [this](std::string_view other) {
        const levels::BuildReport* r = ReportOf(other);
        return r ? r->cells : 0;
    };
    engine::GameObject* t = levels::BuildTemplate(doc, name, *assets_, resolve, problems, &report, cellsOf);
    loading_.erase(name);
    if (t) reports_[name] = std::move(report);
    return t;
}

engine::GameObject* LevelLibrary::Template(std::string_view name) {
    if (!assets_) return nullptr;
    if (engine::GameObject* t = assets_->find(name)) return t;
    // A faulty file is not read again for the life of the library, so its faults are logged once
    // and not at every request.
    if (failed_.count(name) || !plainName(name)) return nullptr;
    // Only names with a file of their own are level files; anything else is just missing.
    std::error_code ec;
    // A missing file is not entered in failed_. That lets the resolver tell "faulty" from "no such
    // template", and a file added later is still found.
    if (!std::filesystem::is_regular_file(std::filesystem::path(engine::TextAssets::root()) / FileOf(name), ec))
        return nullptr;
    std::vector<std::string> problems;
    std::optional<levels::LevelDocument> doc = ReadDocument(name, problems);
    engine::GameObject* t = doc ? Build(*doc, std::string(name), problems) : nullptr;
    if (!t) {
        failed_.insert(std::string(name));
        for (const std::string& p : problems) engine::Log::error("level file " + p);
        engine::Log::error("level file " + FileOf(name) + " gives no template; that level cannot be played");
    }
    return t;
}

// Skips the registry lookup and the record of failures, so each call reads the file afresh, and a
// failure here does not block a later Template call for the same name.
engine::GameObject* LevelLibrary::LoadFile(const std::string& path, const std::string& templateName,
                                           std::vector<std::string>& problems) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!in || ec || !std::filesystem::is_regular_file(path, ec)) {
        problems.push_back(path + ": cannot be read");
        return nullptr;
    }
    // Checked before the text is read, so an oversized file never gets into memory.
    if (size > levels::kMaxLevelFileBytes) {
        problems.push_back(path + ": the file is larger than " + std::to_string(levels::kMaxLevelFileBytes) + " bytes");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<levels::LevelDocument> doc = levels::ParseLevel(text.str(), path, problems);
    engine::GameObject* t = doc ? Build(*doc, templateName, problems) : nullptr;
    for (const std::string& p : problems) engine::Log::error("level file " + p);
    return t;
}

// The pointer stays good while other reports are added, since map entries do not move; building
// the same name again overwrites the report it points to.
const levels::BuildReport* LevelLibrary::ReportOf(std::string_view name) const {
    auto it = reports_.find(name);
    return it == reports_.end() ? nullptr : &it->second;
}
