/*
 * Building runs in two passes over one object tree. The first walks the document depth first,
 * creates the objects with their meshes, colliders, bodies and components, and sets plain values,
 * while fields that refer to objects or templates are queued. The second resolves that queue
 * against the whole tree, and the components' own checks run last. Faults are collected as lines
 * instead of ending the build at once, and one is enough for the template to be removed at the
 * end. A running count of map cells is shared by both passes and stops further work once it passes
 * the limit.
 */
#include "campaign/LevelBuilder.h"

#include <charconv>
#include <map>
#include <memory>
#include <tuple>

#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace levels {

namespace {

// Meshes and materials are shared by every level built in this run: the same colour or the same
// slab is one object, however many cells use it.
std::shared_ptr<engine::Material> materialOf(engine::Color c) {
    // The key is the exact four floats, so two colours that differ in the last digit get two
    // materials. The cache holds a reference to each one, which keeps it alive after the templates
    // using it are gone.
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Material>> cache;
    auto& m = cache[{c.r, c.g, c.b, c.a}];
    if (!m) m = engine::Material::create(c, "LevelColour");
    return m;
}

// A part of unit size and no offset uses the engine's primitive as it is; any other gets a copy
// with size and offset baked into the vertices, so the object's own scale stays free for the file
// to set.
std::shared_ptr<const engine::Mesh> meshOf(const ModelSpec& spec) {
    if (spec.size == engine::Vec3::one() && spec.offset == engine::Vec3::zero())
        return engine::Mesh::primitive(spec.mesh);
    using Key = std::tuple<int, float, float, float, float, float, float>;
    static std::map<Key, std::shared_ptr<const engine::Mesh>> cache;
    auto& m = cache[Key{static_cast<int>(spec.mesh), spec.size.x, spec.size.y, spec.size.z, spec.offset.x,
                        spec.offset.y, spec.offset.z}];
    if (!m) {
        const engine::Mesh& base = *engine::Mesh::primitive(spec.mesh);
        std::vector<engine::MeshVertex> vertices = base.vertices();
        for (engine::MeshVertex& v : vertices) {
            // Size is applied before offset: with size (2, 1, 1) and offset (0, 0.5, 0), the
            // vertex (0.5, 0.5, 0.5) ends at (1, 1, 0.5).
            v.position = engine::scale(v.position, spec.size) + spec.offset;
            // Normals of a stretched shape lean the other way.
            const engine::Vec3 n{spec.size.x != 0 ? v.normal.x / spec.size.x : 0,
                                 spec.size.y != 0 ? v.normal.y / spec.size.y : 0,
                                 spec.size.z != 0 ? v.normal.z / spec.size.z : 0};
            // For size (2, 1, 1) a normal (0.6, 0.8, 0) becomes (0.3, 0.8, 0) before it is brought
            // back to unit length. An axis of size 0 gives 0 instead of a division by zero.
            v.normal = n.normalized();
        }
        // Vertices keep their order, so the primitive's indices still fit.
        m = std::make_shared<const engine::Mesh>(std::string(engine::Mesh::primitiveName(spec.mesh)) + "Sized",
                                                 std::move(vertices), base.indices());
    }
    return m;
}

// A reference field waiting for the whole tree. `field` points into the component table and `spec`
// into the document, so both must outlive the builder.
struct PendingField {
    engine::Component* component;
    const LevelField* field;
    const FieldSpec* spec;
    std::string path;
    std::string type;
};

// A component whose type has a check, which has to wait until its reference fields are set.
struct PendingCheck {
    const engine::Component* component;
    const ComponentType* type;
    std::string path;
};

// Serves one build. The calls must come in the order fill, resolveFields, checkComponents, and the
// constructor's arguments are held by reference or pointer, so they must outlive it.
class Builder {
public:
    Builder(const LevelDocument& doc, const TemplateResolver& resolve, std::vector<std::string>& problems,
            BuildReport* report, const TemplateCells& cellsOf)
        : doc_(doc), resolve_(resolve), problems_(problems), report_(report), cellsOf_(cellsOf), cells_(doc.mapCells) {}

    bool failed() const { return failed_; }
    int cells() const { return cells_; }

    // Counts the cells a named template brings `copies` times; false (and the fault, once) when
    // the file passes the limit with them.
    bool countCells(std::string_view templateName, int copies, const std::string& path) {
        if (tooManyCells_) return false;
        // Widened before the multiplication so a large product cannot overflow an int. A naming
        // counts at least once: 300 cells with 4 copies add 1200, and with 0 copies still 300.
        const long long more = cellsOf_ ? static_cast<long long>(cellsOf_(templateName)) * std::max(1, copies) : 0;
        if (cells_ + more > kMaxMapCells) {
            tooManyCells_ = true;
            fail(path, TooManyCells());
            return false;
        }
        cells_ += static_cast<int>(more);
        return true;
    }

    // Only records the fault; the caller decides whether to skip a field, a node or nothing.
    void fail(const std::string& path, const std::string& what) {
        failed_ = true;
        problems_.push_back(doc_.file + ": " + path + ": " + what);
    }

    // Works on new objects and on copies of templates alike. A copy keeps its template's tag when
    // the node gives none, but active state, position, rotation and scale are overwritten in
    // either case.
    void fill(engine::GameObject& g, const NodeSpec& n) {
        if (!n.tag.empty()) g.setTag(n.tag);
        g.setActive(n.active);
        g.transform().setLocalPosition(n.position);
        g.transform().setLocalEulerAngles(n.rotation);
        g.transform().setLocalScale(n.scale);
        if (n.model) {
            auto& r = g.addComponent<engine::MeshRenderer>();
            r.setMesh(meshOf(*n.model));
            r.setMaterial(materialOf(n.model->colour));
        }
        for (const ColliderSpec& c : n.colliders) {
            engine::Collider* made = nullptr;
            switch (c.shape) {
                case ColliderSpec::Shape::Box: {
                    auto& box = g.addComponent<engine::BoxCollider>();
                    box.setSize(c.size);
                    box.setCenter(c.centre);
                    box.setIsTrigger(c.trigger);
                    made = &box;
                    break;
                }
                case ColliderSpec::Shape::Sphere: {
                    auto& s = g.addComponent<engine::SphereCollider>();
                    s.setRadius(c.radius);
                    s.setCenter(c.centre);
                    s.setIsTrigger(c.trigger);
                    made = &s;
                    break;
                }
                case ColliderSpec::Shape::Capsule: {
                    auto& s = g.addComponent<engine::CapsuleCollider>();
                    s.setRadius(c.radius);
                    s.setHeight(c.height);
                    s.setCenter(c.centre);
                    s.setIsTrigger(c.trigger);
                    made = &s;
                    break;
                }
            }
            if (made && !c.enabled) made->setEnabled(false);
        }
        if (n.body) {
            auto& b = g.addComponent<engine::Rigidbody>();
            b.setMass(n.body->mass);
            b.setUseGravity(n.body->gravity);
            b.setIsKinematic(n.body->kinematic);
            if (n.body->freezeRotation) b.setConstraints(engine::Rigidbody::FreezeRotation);
        }
        for (const ComponentSpec& cs : n.components) {
            const ComponentType* type = FindComponentType(cs.type, *doc_.types);
            if (!type) {  // the reader refuses these; a document made in code may still hold one
                fail(n.path, "unknown component '" + cs.type + "'");
                continue;
            }
            engine::Component& c = type->add(g);
            c.setEnabled(cs.enabled);
            // Queued because the reference fields below are not set yet.
            if (type->check) checks_.push_back({&c, type, n.path});
            for (const FieldSpec& fs : cs.fields) {
                const LevelField* f = type->field(fs.name);
                if (!f) {
                    fail(n.path, cs.type + " has no field '" + fs.name + "'");
                    continue;
                }
                // The path may name an object further down the file that does not exist yet, so
                // these kinds wait for resolveFields.
                if (f->kind == FieldKind::Object || f->kind == FieldKind::Objects || f->kind == FieldKind::Template) {
                    pending_.push_back({&c, f, &fs, n.path, cs.type});
                    continue;
                }
                // The setter answers an empty text on success and the reason otherwise.
                const std::string why = f->set(c, fs.value);
                if (!why.empty()) fail(n.path, cs.type + "." + f->name + ": " + why);
            }
        }
        for (const NodeSpec& child : n.children) add(g, child);
    }

    // A node whose template is missing is left out with its whole subtree, while its siblings are
    // still built so their faults are reported too.
    void add(engine::GameObject& parent, const NodeSpec& n) {
        if (tooManyCells_) return;
        engine::GameObject* g = nullptr;
        if (!n.templateName.empty()) {
            std::string why;
            engine::GameObject* source = resolve_(n.templateName, why);
            if (!source) {
                fail(n.path, "no template '" + n.templateName + "'" + (why.empty() ? "" : ": " + why));
                return;
            }
            // Counted before the copy, so a tree over the limit is never made.
            if (!countCells(n.templateName, 1, n.path)) return;
            g = &engine::World::copyIntoTemplate(*source, parent);
            g->setName(n.name);
        } else {
            g = &parent.createChild(n.name);
        }
        fill(*g, n);
    }

    void resolveFields(engine::GameObject& root) {
        if (tooManyCells_) return;
        for (const PendingField& p : pending_) {
            // A copy, because the resolved objects are appended to it and the document is const.
            FieldValue v = p.spec->value;
            // Every name is tried so each missing one gets its own line, but the field is set only
            // if all were found; a component never receives a shortened list.
            bool ok = true;
            for (const std::string& name : p.spec->names) {
                engine::GameObject* target = nullptr;
                if (p.field->kind == FieldKind::Template) {
                    std::string why;
                    target = resolve_(name, why);
                    if (!target) {
                        fail(p.path, p.type + "." + p.field->name + ": no template '" + name + "'" +
                                         (why.empty() ? "" : ": " + why));
                        ok = false;
                        continue;
                    }
                    if (!countCells(name, p.field->fillableCopies, p.path)) return;
                    // Listed once per copy, since CheckLevel adds the cubes of each entry: a
                    // holder of 4 cubes with 3 copies counts as 12.
                    if (report_ && p.field->holdsFillableCubes)
                        for (int k = 0; k < p.field->fillableCopies; ++k) report_->fillableHolders.push_back(target);
                } else {
                    // The path starts at the root of the file, not at the object that carries the
                    // component.
                    target = FindByPath(root, name);
                    if (!target) {
                        fail(p.path, p.type + "." + p.field->name + ": no object '" + name + "' in this file");
                        ok = false;
                        continue;
                    }
                }
                v.objects.push_back(target);
            }
            if (!ok) continue;
            const std::string why = p.field->set(*p.component, v);
            if (!why.empty()) fail(p.path, p.type + "." + p.field->name + ": " + why);
        }
    }

    void checkComponents() {
        if (tooManyCells_) return;  // the tree is not whole
        for (const PendingCheck& p : checks_) {
            const std::string why = p.type->check(*p.component);
            if (!why.empty()) fail(p.path, p.type->name + ": " + why);
        }
    }

private:
    const LevelDocument& doc_;
    const TemplateResolver& resolve_;
    std::vector<std::string>& problems_;
    BuildReport* report_;
    const TemplateCells& cellsOf_;
    // Starts with the document's own map cells, so the limit covers those and the named templates
    // together.
    int cells_ = 0;
    bool tooManyCells_ = false;
    std::vector<PendingField> pending_;
    std::vector<PendingCheck> checks_;
    bool failed_ = false;
};

}  // namespace

// Walks one part per turn and answers null at the first part that is missing or empty, so "", "/A"
// and "A//B" find nothing.
engine::GameObject* FindByPath(engine::GameObject& root, std::string_view path) {
    if (path == ".") return &root;
    engine::GameObject* at = &root;
    size_t start = 0;
    // The `<=` gives "A/" one more turn, in which the empty last part is refused.
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) return nullptr;
        engine::GameObject* next = nullptr;
        // "[2]" is the third child. A bracketed part is not tried as a name, except "[]", which is
        // too short to hold an index.
        if (part.size() > 2 && part.front() == '[' && part.back() == ']') {
            int index = -1;
            const std::string_view digits = part.substr(1, part.size() - 2);
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // The parse must use every character, so "[1a]" is refused; "[-1]" parses but fails
            // the range test.
            if (ec == std::errc() && p == digits.data() + digits.size() && index >= 0 && index < at->childCount())
                next = &at->child(index);
        } else {
            // Among children of the same name the first wins; the others can be reached by index
            // only.
            for (int i = 0; i < at->childCount() && !next; ++i)
                if (at->child(i).name() == part) next = &at->child(i);
        }
        at = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return at;
}

engine::GameObject* BuildTemplate(const LevelDocument& doc, const std::string& templateName,
                                  engine::AssetRegistry& assets, const TemplateResolver& resolve,
                                  std::vector<std::string>& problems, BuildReport* report,
                                  const TemplateCells& cellsOf) {
    // Set before a fault can end the build, whereas `cells` is filled in only on success.
    if (report) report->isPart = doc.isPart;
    Builder b(doc, resolve, problems, report, cellsOf);
    // The root is created by the registry and has no parent for a template to be copied into.
    if (!doc.root.templateName.empty()) {
        b.fail(doc.root.path, "the root object cannot be a copy of a template");
        return nullptr;
    }
    engine::GameObject& root = assets.create(templateName);
    b.fill(root, doc.root);
    root.setName(templateName);
    b.resolveFields(root);
    b.checkComponents();
    // The removal ends the use of `root`, so null is answered.
    if (b.failed()) {
        assets.remove(templateName);
        return nullptr;
    }
    if (report) report->cells = b.cells();
    return &root;
}

}  // namespace levels
