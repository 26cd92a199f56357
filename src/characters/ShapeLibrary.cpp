/*
 * Turns three JSON texts into lookup tables of shapes. Reader's methods return an empty optional,
 * or false, after naming a fault, and that result travels up from a number through its step and
 * step list to the named entry, so one bad value drops its whole entry while the other entries
 * still load. parse fills the palette first, because the groups of parts and characters look their
 * colours up in it and keep the colour itself, not its name. shipped() runs readShipped, and
 * through it parse, a single time and then hands out the same library.
 */
#include "characters/ShapeLibrary.h"

#include <array>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace {

using Json = nlohmann::json;
using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

// The shapes a step may name.
constexpr std::array<std::pair<std::string_view, PrimitiveType>, 11> kShapes = {{
    {"Cube", PrimitiveType::Cube},
    {"Sphere", PrimitiveType::Sphere},
    {"Cylinder", PrimitiveType::Cylinder},
    {"Cone", PrimitiveType::Cone},
    {"Capsule", PrimitiveType::Capsule},
    {"Plane", PrimitiveType::Plane},
    {"Quad", PrimitiveType::Quad},
    {"IcoSphere", PrimitiveType::IcoSphere},
    {"Torus", PrimitiveType::Torus},
    {"TriangularPrism", PrimitiveType::TriangularPrism},
    {"Ring", PrimitiveType::Ring},
}};

// Reads one file's entries, naming every fault it finds with `where` in front.
class Reader {
public:
    // Keeps a reference to the caller's list, which therefore has to outlive the reader.
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    void fault(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

    std::optional<Json> document(std::string_view text, const std::string& file) {
        // The last argument switches exceptions off: malformed text comes back as a discarded
        // value, tested next, instead of throwing out of the load.
        Json doc = Json::parse(text, nullptr, false);
        if (doc.is_discarded()) {
            fault(file, "not well-formed JSON");
            return std::nullopt;
        }
        if (!doc.is_object()) {
            fault(file, "the top level is not an object of named entries");
            return std::nullopt;
        }
        return doc;
    }

    std::optional<float> number(const Json& j, const std::string& where) {
        if (!j.is_number()) {
            fault(where, "not a number");
            return std::nullopt;
        }
        const double d = j.get<double>();
        // The range is tested on the double, before the narrowing to float. 1000000 still passes,
        // 1000001 is refused.
        if (!std::isfinite(d) || std::fabs(d) > 1e6) {
            fault(where, "out of range");
            return std::nullopt;
        }
        return static_cast<float>(d);
    }

    std::optional<Vec3> vec3(const Json& step, const char* key, const std::string& where,
                             std::optional<Vec3> otherwise) {
        // `otherwise` decides whether the key is required: with nullopt a missing key is a fault,
        // with a value that value is returned silently. A key that is present but malformed never
        // falls back to `otherwise`.
        if (!step.contains(key)) {
            if (!otherwise) fault(where, std::string("no \"") + key + "\"");
            return otherwise;
        }
        const Json& j = step.at(key);
        if (!j.is_array() || j.size() != 3) {
            fault(where + "." + key, "not three numbers");
            return std::nullopt;
        }
        Vec3 v;
        for (int a = 0; a < 3; ++a) {
            const auto n = number(j.at(static_cast<size_t>(a)), where + "." + key);
            // Stops at the first bad component, so a vector adds at most one line to the problems.
            if (!n) return std::nullopt;
            v[a] = *n;
        }
        return v;
    }

    std::optional<float> scalar(const Json& step, const char* key, const std::string& where) {
        if (!step.contains(key)) {
            fault(where, std::string("no \"") + key + "\"");
            return std::nullopt;
        }
        return number(step.at(key), where + "." + key);
    }

    std::optional<int> count(const Json& step, const std::string& where) {
        // A number written as 3.0 is a floating-point value in JSON and is refused here; only 3
        // passes.
        if (!step.contains("count") || !step.at("count").is_number_integer()) {
            fault(where, "no whole \"count\"");
            return std::nullopt;
        }
        // Read as long long so that the range is tested before the cast to int. 4294967297 would
        // otherwise shrink to 1 on a 32-bit int and pass.
        const auto n = step.at("count").get<long long>();
        if (n < 1 || n > 256) {
            fault(where + ".count", "outside 1 to 256");
            return std::nullopt;
        }
        return static_cast<int>(n);
    }

    std::optional<PrimitiveType> shape(const Json& name, const std::string& where) {
        // The match is exact, including upper and lower case: "cube" is not found. Anything but a
        // string falls through to the same fault.
        if (name.is_string())
            for (const auto& [n, type] : kShapes)
                if (n == name.get_ref<const std::string&>()) return type;
        fault(where, "not a shape name");
        return std::nullopt;
    }

    // One step added to `model`; false (named) when the step is malformed, leaving `model` as it was.
    bool step(const Json& s, PrimitiveModel& model, const std::string& where) {
        if (!s.is_object()) {
            fault(where, "a step is not an object");
            return false;
        }
        const Vec3 none{};
        // The kinds are tested in the order add, arc, taper, and the first key found decides. A
        // step with both "add" and "arc" is read as an add, and its other keys are ignored.
        if (s.contains("add")) {
            const auto type = shape(s.at("add"), where + ".add");
            const auto at = vec3(s, "at", where, std::nullopt);
            const auto size = vec3(s, "size", where, std::nullopt);
            const auto turn = vec3(s, "turn", where, none);
            // All the fields are read before this test, so a single pass names every faulty one.
            // The model is touched only after it, which keeps a refused step from leaving anything
            // behind.
            if (!type || !at || !size || !turn) return false;
            model.add(*type, *at, *size, *turn);
            return true;
        }
        const bool arc = s.contains("arc");
        // Arc and taper share the fields up to "plane"; only the size fields, "turn" and "follow"
        // differ. "plane" without a value means zero angles.
        if (arc || s.contains("taper")) {
            const auto type = shape(s.at(arc ? "arc" : "taper"), where + (arc ? ".arc" : ".taper"));
            const auto centre = vec3(s, "centre", where, std::nullopt);
            const auto radius = scalar(s, "radius", where);
            const auto from = scalar(s, "from", where);
            const auto to = scalar(s, "to", where);
            const auto n = count(s, where);
            const auto plane = vec3(s, "plane", where, none);
            if (!type || !centre || !radius || !from || !to || !n || !plane) return false;
            // From here on the shared fields are known to be good, so they can be dereferenced in
            // both branches.
            if (arc) {
                const auto size = vec3(s, "size", where, std::nullopt);
                const auto turn = vec3(s, "turn", where, none);
                bool follow = true;
                if (s.contains("follow")) {
                    if (!s.at("follow").is_boolean()) {
                        fault(where + ".follow", "not true or false");
                        return false;
                    }
                    follow = s.at("follow").get<bool>();
                }
                if (!size || !turn) return false;
                model.arc(*type, *centre, *radius, *from, *to, *n, *size, *plane, follow, *turn);
            } else {
                // A taper takes one number at each end instead of a size vector, and both are
                // required. It reads neither "turn" nor "follow".
                const auto sizeFrom = scalar(s, "sizeFrom", where);
                const auto sizeTo = scalar(s, "sizeTo", where);
                if (!sizeFrom || !sizeTo) return false;
                model.taper(*type, *centre, *radius, *from, *to, *n, *sizeFrom, *sizeTo, *plane);
            }
            return true;
        }
        fault(where, "a step is none of add, arc, taper");
        return false;
    }

    // A whole shape; none when any of its steps is malformed.
    std::optional<PrimitiveModel> model(const Json& steps, const std::string& where) {
        if (!steps.is_array()) {
            fault(where, "not a list of steps");
            return std::nullopt;
        }
        PrimitiveModel m;
        bool ok = true;
        // step() stands to the left of && so that it runs even when an earlier step has failed.
        // With `ok` first, the reading would stop at the first bad step and the later faults would
        // go unnamed.
        for (size_t i = 0; i < steps.size(); ++i)
            ok = step(steps.at(i), m, where + "[" + std::to_string(i) + "]") && ok;
        // The good steps already in `m` are dropped too: half a shape is never returned. An empty
        // list of steps is no fault and gives an empty model.
        if (!ok) return std::nullopt;
        return m;
    }

    // The fixed-colour groups under `key`: [{"colour": name, "shape": [...]}, ...].
    std::optional<std::vector<std::pair<Color, PrimitiveModel>>> groups(
        const Json& entry, const char* key, const std::string& where,
        const std::map<std::string, Color, std::less<>>& palette) {
        std::vector<std::pair<Color, PrimitiveModel>> out;
        // A missing key is an empty list, not a fault. The caller can tell it from nullopt, which
        // means that a group was malformed.
        if (!entry.contains(key)) return out;
        const Json& list = entry.at(key);
        if (!list.is_array()) {
            fault(where + "." + key, "not a list");
            return std::nullopt;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
            const Json& g = list.at(i);
            // Settles the types before get_ref and at are used below, as these throw on a wrong
            // type or a missing key.
            if (!g.is_object() || !g.contains("colour") || !g.at("colour").is_string() || !g.contains("shape")) {
                fault(at, "not {\"colour\": name, \"shape\": steps}");
                return std::nullopt;
            }
            // A colour that was itself refused in palette.json is not in the map, so each group
            // naming it is refused as well, and its entry with it.
            const auto colour = palette.find(g.at("colour").get_ref<const std::string&>());
            if (colour == palette.end()) {
                fault(at, "the colour '" + g.at("colour").get<std::string>() + "' is not in the palette");
                return std::nullopt;
            }
            // The step index is added behind `at`, so a fault in the third step of the first
            // accent of a part X reads "parts.json: X.accents[0][2]".
            auto m = model(g.at("shape"), at);
            if (!m) return std::nullopt;
            out.emplace_back(colour->second, std::move(*m));
        }
        return out;
    }

private:
    std::vector<std::string>& problems_;
};

}  // namespace

// The three texts are read independently: one that can't be parsed leaves its own table empty and
// the next is still read. Without a palette, though, only entries free of colour groups can load.
ShapeLibrary ShapeLibrary::parse(std::string_view paletteText, std::string_view partsText,
                                 std::string_view charactersText, std::vector<std::string>& problems) {
    ShapeLibrary lib;
    Reader read(problems);

    if (auto doc = read.document(paletteText, "palette.json")) {
        for (const auto& [name, value] : doc->items()) {
            const std::string where = "palette.json: " + name;
            if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
                read.fault(where, "not three or four channels");
                continue;
            }
            // With three channels, c.a is not assigned and keeps the default of Color.
            Color c;
            bool ok = true;
            for (size_t i = 0; i < value.size() && ok; ++i) {
                const auto n = read.number(value.at(i), where);
                ok = n && *n >= 0 && *n <= 1;
                // number() has already named a value that is no number, so only a real number
                // outside the range is named here. 1.2 gets this line; "red" gets only the one
                // from number().
                if (n && !ok) read.fault(where, "a channel outside 0 to 1");
                if (ok) (i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a) = *n;
            }
            if (ok) lib.palette_.emplace(name, c);
        }
    }

    if (auto doc = read.document(partsText, "parts.json")) {
        for (const auto& [name, entry] : doc->items()) {
            const std::string where = "parts.json: " + name;
            if (!entry.is_object() || !entry.contains("main")) {
                read.fault(where, "no \"main\" shape");
                continue;
            }
            PartShape part;
            if (entry.contains("scale")) {
                const auto s = read.number(entry.at("scale"), where + ".scale");
                // Same split as for the channels: 0 or -1 is named here, a non-number by number().
                // Either way the part is skipped before its shapes are looked at.
                if (!s || *s <= 0) {
                    if (s) read.fault(where + ".scale", "not above 0");
                    continue;
                }
                part.scale = *s;
            }
            auto main = read.model(entry.at("main"), where + ".main");
            // Starts as an empty model, so a part without "trim" passes the test below. A
            // malformed trim replaces it with nullopt and fails the part.
            std::optional<PrimitiveModel> trim = PrimitiveModel{};
            if (entry.contains("trim")) trim = read.model(entry.at("trim"), where + ".trim");
            auto accents = read.groups(entry, "accents", where, lib.palette_);
            // Tested only after main, trim and accents have all been read, so that the faults of
            // all three are reported together.
            if (!main || !trim || !accents) continue;
            part.main = std::move(*main);
            part.trim = std::move(*trim);
            part.accents = std::move(*accents);
            lib.parts_.emplace(name, std::move(part));
        }
    }

    if (auto doc = read.document(charactersText, "characters.json")) {
        for (const auto& [field, entry] : doc->items()) {
            const std::string where = "characters.json: " + field;
            if (!entry.is_object() || !entry.contains("body")) {
                read.fault(where, "no \"body\" shape");
                continue;
            }
            auto body = read.model(entry.at("body"), where + ".body");
            auto details = read.groups(entry, "details", where, lib.palette_);
            // As with parts, both pieces are read first and a fault in either leaves the character
            // out.
            if (!body || !details) continue;
            lib.characters_.emplace(field, CharacterShape{std::move(*body), std::move(*details)});
        }
    }
    return lib;
}

ShapeLibrary ShapeLibrary::readShipped(std::vector<std::string>& problems) {
    auto text = [&](const char* file) {
        auto t = engine::TextAssets::read(std::string("shapes/") + file);
        if (!t) problems.push_back(std::string(file) + ": missing from the content folder");
        // A missing file is replaced by an empty object, which parse accepts without complaint. An
        // empty string would be reported a second time as malformed JSON.
        return t.value_or("{}");
    };
    const std::string palette = text("palette.json");
    const std::string parts = text("parts.json");
    const std::string characters = text("characters.json");
    return parse(palette, parts, characters, problems);
}

const ShapeLibrary& ShapeLibrary::shipped() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together. Later changes to the files don't show in it; readShipped reads them again.
    static const ShapeLibrary lib = [] {
        std::vector<std::string> problems;
        ShapeLibrary l = readShipped(problems);
        for (const std::string& p : problems) engine::Log::error("shapes: " + p);
        return l;
    }();
    return lib;
}

// The maps' std::less<> comparator lets find take the string_view without building a string. The
// pointer leads into the map, so it holds only while this library exists and is not assigned over.
const PartShape* ShapeLibrary::part(std::string_view name) const {
    auto it = parts_.find(name);
    return it == parts_.end() ? nullptr : &it->second;
}

const CharacterShape* ShapeLibrary::character(std::string_view field) const {
    auto it = characters_.find(field);
    return it == characters_.end() ? nullptr : &it->second;
}
