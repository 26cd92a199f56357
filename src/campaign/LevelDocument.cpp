/*
 * Turns the text of a level file into a `LevelDocument`, a tree of `NodeSpec` values, or into a
 * list of problems that say where in the file each was found. `ParseLevel` first refuses text that
 * is too large, too deeply nested or not JSON, then a `Reader` walks the tree: `node` calls itself
 * for children and hands the other parts of an object to `model`, `collider`, `body`, `component`
 * and `cubes`. The small converters only answer false; their callers report through `fail`, which
 * also sets a flag, and reading goes on so that one run can show several faults. A document is
 * returned only if that flag was never set. Names of objects and templates are kept as texts here
 * and are not resolved.
 */
#include "campaign/LevelDocument.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

namespace levels {

namespace {

using Json = nlohmann::json;

// The name is a view, so a row must be made from a string literal or other text that outlives it.
struct NamedColourRow {
    std::string_view name;
    engine::Color colour;
};

// Names must be in lower case, because `NamedColour` lowers the name it is asked for and then
// compares exactly. It asks `ColourOfName` first, so a name known there hides a row here. `Ground`
// and `Base` dereference the answer for "slate" without a test, so that name has to keep
// resolving.
constexpr NamedColourRow kExtraColours[] = {
    {"white", {0.93f, 0.93f, 0.93f, 1}}, {"grey", {0.62f, 0.63f, 0.66f, 1}},  {"slate", {0.44f, 0.46f, 0.52f, 1}},
    {"dark", {0.30f, 0.31f, 0.35f, 1}},  {"black", {0.08f, 0.08f, 0.10f, 1}},
};

// Pairs the text a file uses with the engine's primitive.
struct MeshName {
    std::string_view name;
    engine::PrimitiveType type;
};

// Lower case again, as `model` lowers the file's text before comparing. The names are also spelled
// out in the message `model` gives for an unknown mesh, so a new row needs a change there too.
constexpr MeshName kMeshes[] = {
    {"cube", engine::PrimitiveType::Cube},         {"sphere", engine::PrimitiveType::Sphere},
    {"cylinder", engine::PrimitiveType::Cylinder}, {"cone", engine::PrimitiveType::Cone},
    {"capsule", engine::PrimitiveType::Capsule},   {"plane", engine::PrimitiveType::Plane},
    {"quad", engine::PrimitiveType::Quad},         {"icosphere", engine::PrimitiveType::IcoSphere},
    {"torus", engine::PrimitiveType::Torus},       {"prism", engine::PrimitiveType::TriangularPrism},
    {"ring", engine::PrimitiveType::Ring},
};

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to `unsigned char` is needed because `std::tolower` is undefined for negative
    // values other than EOF, and where `char` is signed the bytes of a non-ASCII letter are
    // negative.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The deepest nesting of arrays and objects, found before the text is parsed: the parser and
// the tree's destruction recurse, and a file is outside input to the review tool.
int nesting(std::string_view text) {
    // `depth` follows the open brackets and `deepest` keeps the highest count: `{"a":[[1]]}` goes
    // 1, 2, 3 and answers 3.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside a text must not count. In `"a\"["` the backslash sets `escaped`, so the
        // quote after it does not end the text and the `[` is skipped.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

// Holds the state of reading one file. The file name is a view, and the problem list and type
// table are references, so all three must outlive the reader. The failure flag and the cell count
// only go up and are never reset, so each file needs a reader of its own.
class Reader {
public:
    Reader(std::string_view file, std::vector<std::string>& problems, const ComponentTable& types)
        : file_(file), problems_(problems), types_(types) {}

    // Asks the flag and not whether the problem list is empty: the list belongs to the caller and
    // may already hold entries from before this reader.
    bool failed() const { return failed_; }

    // Builds "file: path: what", for example `a.json: Root/Gate: "active" is not true or false`.
    // An empty path drops the middle part, which is used for faults of the file as a whole.
    void fail(const std::string& path, const std::string& what) {
        failed_ = true;
        problems_.push_back(std::string(file_) + ": " + (path.empty() ? "" : path + ": ") + what);
    }

    bool number(const Json& j, float& out) {
        if (!j.is_number()) return false;
        const double d = j.get<double>();
        // Tested as a double, before the value is narrowed. The limit of 1e7 is inclusive and lies
        // below 16777216, up to which a float holds every whole number exactly, so whole numbers
        // that pass arrive unchanged.
        if (!std::isfinite(d) || std::fabs(d) > 1e7) return false;
        out = static_cast<float>(d);
        return true;
    }

    bool vec3(const Json& j, engine::Vec3& out) {
        if (!j.is_array() || j.size() != 3) return false;
        // Writes as it goes: `[1, 2, "x"]` answers false with x and y already changed. Callers
        // turn that answer into a failure, and a failed file yields no document, so the
        // half-written value is not used.
        for (int i = 0; i < 3; ++i)
            if (!number(j[static_cast<size_t>(i)], out[i])) return false;
        return true;
    }

    bool colour(const Json& j, engine::Color& out) {
        if (j.is_string()) {
            auto c = NamedColour(j.get<std::string>());
            if (!c) return false;
            out = *c;
            return true;
        }
        if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
        // Alpha starts at 1, so `[1, 0.5, 0]` gives an opaque colour while a fourth number
        // replaces it. The values are gathered here and `out` is written at the end, so a refused
        // list leaves it untouched.
        float v[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < j.size(); ++i)
            if (!number(j[i], v[i]) || v[i] < 0 || v[i] > 1) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }

    // Checks that `j` is an object whose keys are all in `allowed`.
    bool keys(const Json& j, const std::string& path, std::initializer_list<std::string_view> allowed,
              std::string_view what) {
        if (!j.is_object()) {
            fail(path, std::string(what) + " is not an object");
            return false;
        }
        // All the keys are walked even after a wrong one, so several misspelled keys are reported
        // in one go.
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (std::string_view a : allowed) known = known || it.key() == a;
            if (!known) {
                fail(path, "unknown key '" + it.key() + "' in " + std::string(what));
                ok = false;
            }
        }
        return ok;
    }

    // `out` is usually an element of the parent's `children` vector. It stays valid during the
    // call because deeper calls only add to `out.children`, never to the vector that holds `out`
    // itself.
    void node(const Json& j, const std::string& parentPath, NodeSpec& out, int depth) {
        // The root is read at depth 0, so an object at depth `kMaxDepth` is still accepted and its
        // children are not.
        if (depth > kMaxDepth) {
            fail(parentPath, "objects nested deeper than " + std::to_string(kMaxDepth));
            return;
        }
        // The object's own name is not known yet, so its place is shown as a question mark below
        // its parent, such as `Root/Wall/?`.
        const std::string here = parentPath.empty() ? "root" : parentPath + "/?";
        // A wrong key ends the reading of this object and everything below it, so faults further
        // down show up only after the key is corrected.
        if (!keys(j, here,
                  {"name", "tag", "active", "position", "rotation", "scale", "template", "model", "collider", "body",
                   "components", "children"},
                  "an object"))
            return;
        // A '/' is refused because paths are joined with it: an object called `a/b` would look the
        // same as `b` inside `a`.
        auto name = j.find("name");
        if (name == j.end() || !name->is_string() || name->get<std::string>().empty() ||
            name->get<std::string>().find('/') != std::string::npos) {
            fail(here, "an object needs a \"name\": a text without '/'");
            return;
        }
        out.name = name->get<std::string>();
        out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        const std::string& p = out.path;

        // From here on a missing key leaves the default of `NodeSpec`, and a wrong value is
        // reported without ending the call, so the object's other keys are still checked.
        if (auto t = j.find("tag"); t != j.end()) {
            if (t->is_string())
                out.tag = t->get<std::string>();
            else
                fail(p, "\"tag\" is not a text");
        }
        if (auto a = j.find("active"); a != j.end()) {
            if (a->is_boolean())
                out.active = a->get<bool>();
            else
                fail(p, "\"active\" is not true or false");
        }
        if (auto v = j.find("position"); v != j.end() && !vec3(*v, out.position))
            fail(p, "\"position\" is not [x, y, z]");
        if (auto v = j.find("rotation"); v != j.end() && !vec3(*v, out.rotation))
            fail(p, "\"rotation\" is not [x, y, z] in degrees");
        // The single number is tried first and stands for all three axes: `2` becomes (2, 2, 2).
        if (auto v = j.find("scale"); v != j.end()) {
            float s = 0;
            if (number(*v, s))
                out.scale = {s, s, s};
            else if (!vec3(*v, out.scale))
                fail(p, "\"scale\" is not a number or [x, y, z]");
        }
        if (auto t = j.find("template"); t != j.end()) {
            if (t->is_string() && !t->get<std::string>().empty())
                out.templateName = t->get<std::string>();
            else
                fail(p, "\"template\" is not the name of a template");
        }
        if (auto m = j.find("model"); m != j.end()) model(*m, p, out);
        if (auto c = j.find("collider"); c != j.end()) {
            // One collider may be given as an object or several as a list. Both forms end in the
            // same vector, in the file's order.
            if (c->is_array()) {
                for (const Json& one : *c) collider(one, p, out);
            } else {
                collider(*c, p, out);
            }
        }
        if (auto b = j.find("body"); b != j.end()) body(*b, p, out);
        if (auto cs = j.find("components"); cs != j.end()) {
            if (!cs->is_array())
                fail(p, "\"components\" is not a list");
            else
                for (const Json& c : *cs) component(c, p, out);
        }
        if (auto ch = j.find("children"); ch != j.end()) {
            if (!ch->is_array()) {
                fail(p, "\"children\" is not a list");
            } else {
                for (const Json& c : *ch) {
                    // An entry with a "cubes" key is the map shorthand and not an object, so it
                    // must be told apart before `node` would refuse that key. It adds one or two
                    // children in its place. An entry that is not an object at all goes to `node`,
                    // which reports it.
                    if (c.is_object() && c.contains("cubes"))
                        cubes(c, p, out);
                    else
                        node(c, p, out.children.emplace_back(), depth + 1);
                }
            }
        }
        // Done once all children are in, so the holders made by `cubes` are compared too: two maps
        // under one parent that both leave out "name" would both be called `Cubes` and are
        // refused. Children whose reading stopped before they had a name are passed over, since
        // they have been reported already.
        std::set<std::string> names;
        for (const NodeSpec& c : out.children)
            if (!c.name.empty() && !names.insert(c.name).second)
                fail(p, "two children are named '" + c.name + "': references could not tell them apart");
    }

    void model(const Json& j, const std::string& p, NodeSpec& out) {
        if (!keys(j, p, {"mesh", "colour", "size", "offset"}, "the model")) return;
        ModelSpec m;
        if (auto mesh = j.find("mesh"); mesh != j.end()) {
            // A "mesh" that is not a text skips the search and leaves `found` false, so it gets
            // the same message as an unknown name.
            bool found = false;
            if (mesh->is_string())
                for (const MeshName& n : kMeshes)
                    if (n.name == lower(mesh->get<std::string>())) {
                        m.mesh = n.type;
                        found = true;
                    }
            if (!found)
                fail(p,
                     "the model's \"mesh\" is none of cube, sphere, cylinder, cone, capsule, plane, quad, icosphere, "
                     "torus, prism, ring");
        }
        if (auto c = j.find("colour"); c != j.end() && !colour(*c, m.colour))
            fail(p, "the model's \"colour\" is neither a colour's name nor [r, g, b] or [r, g, b, a] from 0 to 1");
        if (auto s = j.find("size"); s != j.end() && !vec3(*s, m.size))
            fail(p, "the model's \"size\" is not [x, y, z]");
        if (auto o = j.find("offset"); o != j.end() && !vec3(*o, m.offset))
            fail(p, "the model's \"offset\" is not [x, y, z]");
        out.model = m;
    }

    void collider(const Json& j, const std::string& p, NodeSpec& out) {
        if (!keys(j, p, {"shape", "size", "centre", "radius", "height", "trigger", "enabled"}, "a collider")) return;
        ColliderSpec c;
        if (auto s = j.find("shape"); s != j.end()) {
            // Anything but a text becomes an empty shape, which matches no branch and falls
            // through to the message.
            const std::string shape = s->is_string() ? lower(s->get<std::string>()) : "";
            if (shape == "box")
                c.shape = ColliderSpec::Shape::Box;
            else if (shape == "sphere")
                c.shape = ColliderSpec::Shape::Sphere;
            else if (shape == "capsule")
                c.shape = ColliderSpec::Shape::Capsule;
            else
                fail(p, "a collider's \"shape\" is none of box, sphere, capsule");
        }
        if (auto v = j.find("size"); v != j.end() && !vec3(*v, c.size))
            fail(p, "a collider's \"size\" is not [x, y, z]");
        if (auto v = j.find("centre"); v != j.end() && !vec3(*v, c.centre))
            fail(p, "a collider's \"centre\" is not [x, y, z]");
        // If the number is valid, `c.radius` is written before it is compared, so 0 and negative
        // values are caught by the second test; "height" and the body's "mass" work the same way.
        if (auto v = j.find("radius"); v != j.end() && (!number(*v, c.radius) || c.radius <= 0))
            fail(p, "a collider's \"radius\" is not a number above 0");
        if (auto v = j.find("height"); v != j.end() && (!number(*v, c.height) || c.height <= 0))
            fail(p, "a collider's \"height\" is not a number above 0");
        if (auto v = j.find("trigger"); v != j.end()) {
            if (v->is_boolean())
                c.trigger = v->get<bool>();
            else
                fail(p, "a collider's \"trigger\" is not true or false");
        }
        if (auto v = j.find("enabled"); v != j.end()) {
            if (v->is_boolean())
                c.enabled = v->get<bool>();
            else
                fail(p, "a collider's \"enabled\" is not true or false");
        }
        out.colliders.push_back(c);
    }

    void body(const Json& j, const std::string& p, NodeSpec& out) {
        if (!keys(j, p, {"mass", "gravity", "kinematic", "freezeRotation"}, "the body")) return;
        // The mere presence of "body" gives the object one: `{}` yields a body with the defaults
        // of `BodySpec`.
        BodySpec b;
        if (auto v = j.find("mass"); v != j.end() && (!number(*v, b.mass) || b.mass <= 0))
            fail(p, "the body's \"mass\" is not a number above 0");
        // The pointers lead into the local `b`, so the loop has to finish before `b` is copied
        // into the node.
        for (auto [key, flag] : {std::pair{"gravity", &b.gravity}, std::pair{"kinematic", &b.kinematic},
                                 std::pair{"freezeRotation", &b.freezeRotation}}) {
            auto v = j.find(key);
            if (v == j.end()) continue;
            if (v->is_boolean())
                *flag = v->get<bool>();
            else
                fail(p, std::string("the body's \"") + key + "\" is not true or false");
        }
        out.body = b;
    }

    void component(const Json& j, const std::string& p, NodeSpec& out) {
        // The order of these tests matters: on a const JSON object `operator[]` must not be used
        // with a key that is missing, so `contains` comes first.
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
            fail(p, "a component is not an object with a \"type\"");
            return;
        }
        ComponentSpec spec;
        spec.type = j["type"].get<std::string>();
        const ComponentType* type = FindComponentType(spec.type, types_);
        // Without a row there is no list of fields to check against, so the component's other keys
        // are not looked at.
        if (!type) {
            fail(p, "unknown component '" + spec.type + "'");
            return;
        }
        // nlohmann's `json` keeps the keys of an object sorted, so the fields are stored in that
        // order and not as written in the file: `counter` comes before `speed` either way.
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "type") continue;
            // Taken before the table is asked, for any type. A type must therefore not have a
            // field called "enabled" of its own, as its setter would never be reached from a file.
            if (it.key() == "enabled") {
                if (it->is_boolean())
                    spec.enabled = it->get<bool>();
                else
                    fail(p, spec.type + ".enabled is not true or false");
                continue;
            }
            const LevelField* f = type->field(it.key());
            if (!f) {
                fail(p, spec.type + " has no field '" + it.key() + "'");
                continue;
            }
            FieldSpec fs;
            fs.name = f->name;
            if (!value(*it, *f, fs)) {
                fail(p, spec.type + "." + f->name + " is not " + std::string(KindName(f->kind)));
                continue;
            }
            // Applies when the file gives the field. With a minimum of 2 and one point the message
            // says that the field has 1 points; a minimum of 0 lets an empty list through.
            if (f->kind == FieldKind::Points && static_cast<int>(fs.value.points.size()) < f->minPoints) {
                fail(p, spec.type + "." + f->name + " has " + std::to_string(fs.value.points.size()) +
                            " points; a path needs at least " + std::to_string(f->minPoints));
                continue;
            }
            spec.fields.push_back(std::move(fs));
        }
        out.components.push_back(std::move(spec));
    }

    // Fills `out` according to the field's kind and answers false when the shape does not fit,
    // leaving the message to `component`, which knows the type and the path.
    bool value(const Json& j, const LevelField& f, FieldSpec& out) {
        FieldValue& v = out.value;
        v.kind = f.kind;
        switch (f.kind) {
            case FieldKind::Int:
                // `3` passes, while `3.0` is stored by the parser as a floating-point number and
                // is refused.
                if (!j.is_number_integer()) return false;
                // The range is tested in 64 bits before narrowing. Non-negative numbers are held
                // as unsigned and must be compared that way, because one above the signed 64-bit
                // range would not survive the conversion. `3000000000` is refused here.
                if (j.is_number_unsigned() ? j.get<uint64_t>() > INT_MAX
                                           : (j.get<int64_t>() < INT_MIN || j.get<int64_t>() > INT_MAX))
                    return false;
                v.integer = static_cast<int>(j.get<int64_t>());
                return true;
            case FieldKind::Float: return number(j, v.number);
            case FieldKind::Bool:
                if (!j.is_boolean()) return false;
                v.flag = j.get<bool>();
                return true;
            case FieldKind::Text:
                if (!j.is_string()) return false;
                v.text = j.get<std::string>();
                return true;
            case FieldKind::Vec3: return vec3(j, v.vector);
            case FieldKind::Points:
                if (!j.is_array()) return false;
                for (const Json& p : j) {
                    engine::Vec3 point;
                    if (!vec3(p, point)) return false;
                    v.points.push_back(point);
                }
                return true;
            // Only the text is kept, in `names`; `v.objects` stays empty, as the tree with the
            // objects does not exist yet.
            case FieldKind::Object:
            case FieldKind::Template:
                if (!j.is_string() || j.get<std::string>().empty()) return false;
                out.names.push_back(j.get<std::string>());
                return true;
            case FieldKind::Objects:
                if (!j.is_array()) return false;
                for (const Json& p : j) {
                    if (!p.is_string() || p.get<std::string>().empty()) return false;
                    out.names.push_back(p.get<std::string>());
                }
                return true;
        }
        // The switch has no default label, so a compiler can warn when `FieldKind` gains a value.
        // Until such a kind gets a case, its fields are refused here.
        return false;
    }

    // The "cubes" shorthand: one holder whose children are the map's cells, row by row from the
    // first text (the far row, largest z) to the last, each row from left to right (x growing).
    // Its "layout" says how a cube stands on its cell:
    //   "cells" (the default): each cell is a cube cell template, the cube its child 0;
    //   "apart": the holder's children are the cubes themselves and a second holder, the map's
    //     name + "Ground", right after it holds their supports (a Remember stage, whose rule hides
    //     its first child's children);
    //   "sliding": each cube is a Swapped cube that carries its support; the holder stays at z 0
    //     (a cube's slide mixes its local and its world z), the rows lie at "at"'s z and below.
    void cubes(const Json& j, const std::string& p, NodeSpec& out) {
        if (!keys(j, p, {"cubes", "at", "name", "layout"}, "a cubes map")) return;
        NodeSpec holder;
        holder.name = "Cubes";
        if (auto n = j.find("name"); n != j.end()) {
            if (n->is_string() && !n->get<std::string>().empty() &&
                n->get<std::string>().find('/') == std::string::npos)
                holder.name = n->get<std::string>();
            else
                fail(p, "a cubes map's \"name\" is not a text without '/'");
        }
        // The path is set once the name is settled, so later messages and the cells' paths use the
        // file's name if it gave a valid one.
        holder.path = p + "/" + holder.name;
        enum class Layout { Cells, Apart, Sliding } layout = Layout::Cells;
        if (auto l = j.find("layout"); l != j.end()) {
            const std::string v = l->is_string() ? l->get<std::string>() : std::string();
            if (v == "apart")
                layout = Layout::Apart;
            else if (v == "sliding")
                layout = Layout::Sliding;
            else if (v != "cells")
                fail(holder.path, "a cubes map's \"layout\" is \"cells\", \"apart\" or \"sliding\"");
        }
        engine::Vec3 at{};
        if (auto a = j.find("at"); a == j.end() || !vec3(*a, at))
            fail(holder.path,
                 "a cubes map needs \"at\": [x, y, z], the first cell's middle at the height of the cells' tops");
        // Filled for all layouts but added to the tree for "apart" alone.
        NodeSpec ground;
        ground.name = holder.name + "Ground";
        ground.path = p + "/" + ground.name;
        ground.position = at;
        holder.position = at;
        // Where the cell (row 0, column 0) stands in the holder, and how high its cube rests.
        engine::Vec3 origin{0, -kCellTop, 0};
        // The three layouts reach the same height by different sums. For "apart" the holder sinks
        // by `kCellTop` and the cubes rise by `kCubeRest`; the supports hang `kCellTop` below a
        // holder that stays at "at". For "sliding" the holder keeps its height, the cells sit at
        // `-kCellTop`, and the cubes gain `kCubeRest` later on.
        if (layout == Layout::Apart) {
            holder.position.y -= kCellTop;
            origin = {0, kCubeRest, 0};
        } else if (layout == Layout::Sliding) {
            holder.position.z = 0;
            origin = {0, -kCellTop, at.z};
        }
        // The key is known to exist, because `node` calls this function only for entries that
        // contain it.
        const Json& rows = j["cubes"];
        if (!rows.is_array() || rows.empty()) {
            fail(holder.path, "\"cubes\" is not a list of texts");
            return;
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            if (!rows[r].is_string()) {
                fail(holder.path, "row " + std::to_string(r) + " of the cubes map is not a text");
                continue;
            }
            const std::string row = rows[r].get<std::string>();
            for (size_t c = 0; c < row.size(); ++c) {
                const char ch = row[c];
                // A blank adds nothing, but its column still counts, so the cells after it keep
                // their places, and it does not count towards the limit either.
                if (ch == '.' || ch == ' ') continue;
                auto cell = CellOfMapCharacter(ch);
                // Letters are matched in upper case only, so `r` is reported like any other
                // unknown character.
                if (!cell) {
                    fail(holder.path, std::string("row ") + std::to_string(r) + " of the cubes map has '" + ch +
                                          "': not one of R G B O P Y T V # . or a blank");
                    continue;
                }
                // The count runs over all maps of the file. The message is given at the first cell
                // too many and not again if a later map goes on counting. Returning here leaves
                // this map out of the tree, which does not matter because the file has failed.
                if (++mapCells_ > kMaxMapCells) {
                    if (mapCells_ == kMaxMapCells + 1) fail(holder.path, TooManyCells());
                    return;
                }
                // With "at" `[2, 5, 3]`, the cell in row 1, column 4 has the offset (4, 0, -1). In
                // the "cells" layout it therefore stands at (6, 5 - kCellTop, 2), measured in the
                // space of the holder's parent.
                const engine::Vec3 offset{static_cast<float>(c), 0, -static_cast<float>(r)};
                NodeSpec n;
                // Row and column make the name unique in its holder, such as `r1c4`. For "apart" a
                // cube and its support share the name under two different holders.
                n.name = "r" + std::to_string(r) + "c" + std::to_string(c);
                n.path = holder.path + "/" + n.name;
                n.position = origin + offset;
                switch (layout) {
                    case Layout::Cells:
                        // An empty text means plain ground (`#`), which is built here from a
                        // collider and a slab and names no template.
                        if (cell->empty()) {
                            Ground(n);
                        } else {
                            n.templateName = *cell;
                            n.children.push_back(Base(n.path));
                        }
                        holder.children.push_back(std::move(n));
                        break;
                    case Layout::Apart: {
                        NodeSpec support;
                        support.name = n.name;
                        support.path = ground.path + "/" + n.name;
                        support.position = engine::Vec3{0, -kCellTop, 0} + offset;
                        // Ground goes into the second holder alone, so the first one holds nothing
                        // but cubes. A coloured cell splits in two: the tile goes to the first
                        // holder, its support and plate to the second.
                        if (cell->empty()) {
                            Ground(support);
                        } else {
                            Support(support);
                            support.children.push_back(Base(support.path));
                            n.templateName = *cell + "Tile";
                            holder.children.push_back(std::move(n));
                        }
                        ground.children.push_back(std::move(support));
                        break;
                    }
                    case Layout::Sliding:
                        if (cell->empty()) {
                            Ground(n);
                        } else {
                            n.templateName = *cell + "Swapped";
                            // Only the cube is lifted; a ground cell in this layout stays at
                            // `-kCellTop`, so that its top meets the height given by "at".
                            n.position.y += kCubeRest;
                        }
                        holder.children.push_back(std::move(n));
                        break;
                }
            }
        }
        // The cubes' holder has to be added first, with the ground right behind it, as the order
        // of children is what tells the two apart.
        out.children.push_back(std::move(holder));
        if (layout == Layout::Apart) out.children.push_back(std::move(ground));
    }

    // The solid box under a cube, its top at the cells' height.
    static void Support(NodeSpec& n) {
        ColliderSpec support;
        support.size = {1, 1, 1};
        // The box is 1 high, so a centre half a unit below `kCellTop` puts its top exactly there.
        support.centre = {0, kCellTop - 0.5f, 0};
        n.colliders.push_back(support);
    }

    // Plain ground: solid like a cube cell, a slate slab at the same height (darker than the
    // characters, lighter than a level's floor), as a filled cube leaves it.
    static void Ground(NodeSpec& n) {
        Support(n);
        ModelSpec slab;
        slab.colour = *NamedColour("slate");
        slab.size = {0.96f, kCellTop, 0.96f};
        // Lifting the slab by half its height makes it reach from 0 up to `kCellTop`, level with
        // the top of the collider.
        slab.offset = {0, kCellTop / 2, 0};
        n.model = slab;
    }

    // The slate plate a filled cube leaves in view: inside the cube's tile until the tile hides.
    static NodeSpec Base(const std::string& cellPath) {
        NodeSpec b;
        b.name = "Base";
        // Set by hand, because `node`, which builds the path of objects read from the file, never
        // sees this one.
        b.path = cellPath + "/Base";
        ModelSpec plate;
        plate.colour = *NamedColour("slate");
        plate.size = {0.9f, 0.18f, 0.9f};
        // Half of the plate's height of 0.18, so its underside lies at 0.
        plate.offset = {0, 0.09f, 0};
        b.model = plate;
        return b;
    }

private:
    std::string_view file_;
    std::vector<std::string>& problems_;
    const ComponentTable& types_;
    bool failed_ = false;
    int mapCells_ = 0;  // cells of every cubes map of the file so far

public:
    int mapCells() const { return mapCells_; }
};

}  // namespace

std::string TooManyCells() {
    return "the cubes maps hold more than " + std::to_string(kMaxMapCells) + " cells, more than a level may have";
}

std::optional<engine::Color> NamedColour(std::string_view name) {
    const std::string n = lower(name);
    // The game's own colours win over the extra ones, and both are asked with the lowered name, so
    // "Slate" and "slate" are the same.
    if (auto c = ColourOfName(n)) return rowOf(*c).rgb;
    for (const NamedColourRow& row : kExtraColours)
        if (row.name == n) return row.colour;
    return std::nullopt;
}

// Has three kinds of answer, which callers must keep apart: an empty text for plain ground, a
// cube's tag for a colour letter, and no value for an unknown character. A blank or `.` also gives
// no value, so those have to be skipped before asking.
std::optional<std::string> CellOfMapCharacter(char c) {
    if (c == '#') return std::string();
    static constexpr struct {
        char letter;
        GameColour colour;
    } kLetters[] = {{'R', GameColour::Red},       {'G', GameColour::Green}, {'B', GameColour::Blue},
                    {'O', GameColour::Orange},    {'P', GameColour::Pink},  {'Y', GameColour::Yellow},
                    {'T', GameColour::Tourquois}, {'V', GameColour::Violet}};
    for (const auto& l : kLetters)
        if (l.letter == c) return std::string(rowOf(l.colour).cubeTag);
    return std::nullopt;
}

std::optional<LevelDocument> ParseLevel(std::string_view text, std::string_view fileName,
                                        std::vector<std::string>& problems, const ComponentTable& types) {
    Reader reader(fileName, problems, types);
    // These tests go from cheap to costly: the size before the scan of the text, and the scan
    // before the parser builds a tree.
    if (text.size() > kMaxLevelFileBytes) {
        reader.fail("", "the file is larger than " + std::to_string(kMaxLevelFileBytes) + " bytes");
        return std::nullopt;
    }
    // An object one level further down costs two brackets, the "children" list and the object
    // itself. The file's own brace and the root make 2, so an object at depth d opens at 2d + 2.
    // The 8 leaves room for what the deepest allowed object holds, such as a point inside a
    // component's list, which needs 4 more.
    if (nesting(text) > 2 * kMaxDepth + 8) {
        reader.fail("", "the file is nested too deeply");
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value, which the next test catches.
    // Comments in the file are accepted.
    const Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (j.is_discarded()) {
        reader.fail("", "not a JSON text");
        return std::nullopt;
    }
    if (!reader.keys(j, "", {"about", "part", "root", "solution"}, "the file")) return std::nullopt;
    LevelDocument doc;
    doc.file = std::string(fileName);
    // Only the address is stored, so the table has to live as long as the document; the one from
    // `ComponentTypes()` does.
    doc.types = &types;
    // Checked for its type but not kept in the document.
    if (auto about = j.find("about"); about != j.end() && !about->is_string())
        reader.fail("", "\"about\" is not a text");
    if (auto part = j.find("part"); part != j.end()) {
        if (part->is_boolean())
            doc.isPart = part->get<bool>();
        else
            reader.fail("", "\"part\" is not true or false");
    }
    auto root = j.find("root");
    if (root == j.end()) {
        reader.fail("", "the file has no \"root\" object");
        return std::nullopt;
    }
    reader.node(*root, "", doc.root, 0);
    if (auto s = j.find("solution"); s != j.end()) {
        // Set by the key's presence, so an empty list still counts as having a solution.
        doc.hasSolution = true;
        std::vector<std::string> lines;
        if (s->is_string()) {
            lines.push_back(s->get<std::string>());
        } else if (s->is_array()) {
            for (const Json& l : *s) {
                if (l.is_string())
                    lines.push_back(l.get<std::string>());
                else
                    reader.fail("solution", "a line of the solution is not a text");
            }
        } else {
            reader.fail("solution", "the solution is not a text or a list of texts");
        }
        for (const std::string& line : lines) {
            // A fresh list for each line, so that reasons from one line are not reported again for
            // the next.
            std::vector<std::string> why;
            for (const SolutionStep& step : ParseSolutionLine(line, why)) doc.solution.push_back(step);
            for (const std::string& w : why) reader.fail("solution", w);
        }
    }
    // Tested this late so that faults in the objects and in the solution are reported together.
    if (reader.failed()) return std::nullopt;
    doc.mapCells = reader.mapCells();
    return doc;
}

}  // namespace levels
