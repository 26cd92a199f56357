/*
 * Owns the scene's object tree and runs its life cycle: building or copying objects, waking and
 * starting components, stepping the frame, and tearing down. Components are enlisted in a flat
 * registry whose slot numbers feed the per-hook lists; during a frame those numbers hold until
 * endOfFrame compacts the registry. Code called during a frame may create, destroy or wake
 * components, so destruction and scene loads are mostly queued, and weak handles are kept across
 * many callbacks. While building_ is set, waking waits until the tree is complete and in place.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"

namespace engine {

namespace detail {
// Set just while cloneTree runs; at other times handle copies are not recorded.
thread_local RefRecorder* gRefRecorder = nullptr;
}

namespace {
World* gCurrent = nullptr;
constexpr size_t kSweepBatch = 64;

// Index in the high half, generation in the low: index 3, generation 2 gives 0x300000002, so a
// reused index with a new generation has a different key.
uint64_t keyOf(uint32_t index, uint32_t gen) { return (static_cast<uint64_t>(index) << 32) | gen; }
}  // namespace

// Maps every entity of a copied tree to its copy and collects the handles made while copying.
// Flat lists: most copies are a few objects (a cell), made by the thousand.
struct CloneMap : detail::RefRecorder {
    struct Copied {
        uint64_t from;
        uint32_t index, generation;
    };
    std::vector<Copied> entities;
    std::vector<RefBase*> refs;
    CloneMap() {
        entities.reserve(8);
        refs.reserve(8);
    }
    void add(const Entity& from, const Entity& to) {
        entities.push_back({keyOf(from.handleIndex(), from.handleGeneration()), to.handleIndex(), to.handleGeneration()});
    }
    void recorded(RefBase* r) override { refs.push_back(r); }
    // A handle made while copying and gone again is most often one of the last made.
    void forgotten(RefBase* r) override {
        // Dropping it matters: retargetAll would otherwise write through a pointer to a handle
        // that no longer exists.
        for (size_t i = refs.size(); i-- > 0;)
            if (refs[i] == r) {
                refs.erase(refs.begin() + static_cast<long>(i));
                return;
            }
    }
    // Points every handle made into the copied tree at the copy.
    void retargetAll() {
        // Sorting once allows a binary search per handle. A key that is not found belongs to
        // something outside the copied tree, and that handle keeps its target.
        std::sort(entities.begin(), entities.end(), [](const Copied& a, const Copied& b) { return a.from < b.from; });
        for (RefBase* r : refs) {
            const uint64_t k = keyOf(r->index(), r->generation());
            auto it = std::lower_bound(entities.begin(), entities.end(), k,
                                       [](const Copied& c, uint64_t v) { return c.from < v; });
            if (it != entities.end() && it->from == k) r->retarget(it->index, it->generation);
        }
    }
};

namespace detail {
double routineGameTime() { return World::current().clock().gameTime; }
double routineRealTime() { return World::current().clock().realTime; }
uint64_t routineFrame() { return World::current().clock().frame; }
}  // namespace detail

size_t World::newSubsystemType() {
    static size_t next = 0;
    return next++;
}

World::World() {
    // Worlds stack: the newest is current, and the destructor puts the one before it back.
    previous_ = gCurrent;
    gCurrent = this;
}

World::~World() {
    closing_ = true;
    subsystemByType_.clear();
    routines_.clear();
    delayed_.clear();
    registry_.clear();
    relistSlots();
    toStart_.clear();
    // Destroy scene objects without callbacks: the world itself is going away.
    roots_.clear();
    subsystems_.clear();
    assets_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

World& World::current() {
    if (!gCurrent) {
        Log::error("no current world");
        std::abort();
    }
    return *gCurrent;
}

bool World::hasCurrent() { return gCurrent != nullptr; }

// ---- objects ---------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, GameObject* parent) {
    if (parent && parent->world_ != this) {
        Log::error("createObject: parent is not a scene object");
        parent = nullptr;
    }
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    obj->world_ = this;
    obj->parent_ = parent;
    GameObject& ref = *obj;
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    return ref;
}

// Builds the copy detached: world_ is not set, and no registry slots are taken. The caller adopts
// it into a world or leaves it as a template. active_ is copied as a plain flag, so nothing wakes
// here, and each object and component is paired with its copy so that retargetAll can redirect
// handles between them.
std::unique_ptr<GameObject> World::cloneTree(const GameObject& src, CloneMap& map) {
    auto copy = std::unique_ptr<GameObject>(new GameObject(src.name_));
    map.add(src, *copy);
    copy->tag_ = src.tag_;
    copy->layer_ = src.layer_;
    copy->active_ = src.active_;
    copy->transform_.copyPoseFrom(src.transform_);
    copy->components_.reserve(src.components_.size());
    copy->children_.reserve(src.children_.size());
    for (auto& c : src.components_) {
        std::unique_ptr<Component> cc = c->clone();
        map.add(*c, *cc);
        cc->owner_ = copy.get();
        cc->kinds_ = c->kinds_;
        copy->components_.push_back(std::move(cc));
    }
    copy->kinds_ = src.kinds_;
    for (auto& ch : src.children_) {
        auto child = cloneTree(*ch, map);
        child->parent_ = copy.get();
        copy->children_.push_back(std::move(child));
    }
    return copy;
}

void World::enlist(Component& c) {
    c.registryIndex_ = static_cast<int32_t>(registry_.size());
    registry_.push_back({&c, c.frameHooks(), c.started_});
    listSlot(static_cast<uint32_t>(registry_.size() - 1));
    ++liveComponents_;
}

void World::listSlot(uint32_t index) {
    const Slot& s = registry_[index];
    if (s.hooks & Component::kFixedUpdateHook) hooked_[kFixedList].push_back(index);
    if (s.hooks & Component::kUpdateHook) hooked_[kUpdateList].push_back(index);
    if (s.hooks & Component::kLateUpdateHook) hooked_[kLateList].push_back(index);
    if (!s.started && s.c->wasLive_) unstarted_.push_back(index);
}

void World::relistSlots() {
    for (auto& list : hooked_) list.clear();
    unstarted_.clear();
    unstartedInOrder_ = true;
    // Ascending order here makes the rebuilt lists sorted, as eachSlot needs.
    for (size_t i = 0; i < registry_.size(); ++i) listSlot(static_cast<uint32_t>(i));
}

// Woken in any order (a tree wakes depth first, its slots are in creation order): put in order
// when next read.
void World::listUnstarted(const Component& c) {
    if (c.registryIndex_ < 0 || static_cast<size_t>(c.registryIndex_) >= registry_.size() ||
        registry_[static_cast<size_t>(c.registryIndex_)].c != &c)
        return;
    const auto index = static_cast<uint32_t>(c.registryIndex_);
    // With 12 at the back, adding 9 or another 12 marks the list for sorting and removal of
    // duplicates.
    if (!unstarted_.empty() && unstarted_.back() >= index) unstartedInOrder_ = false;
    unstarted_.push_back(index);
}

void World::orderUnstarted() {
    if (unstartedInOrder_) return;
    // Mostly one run in order with a few woken out of turn (thousands of cells after a few
    // others): sort what follows the first step back, and merge.
    const auto mid = std::is_sorted_until(unstarted_.begin(), unstarted_.end());
    if (!std::is_sorted(mid, unstarted_.end())) std::sort(mid, unstarted_.end());
    // For 4 7 9 5 7 the first step back is at 5; merging gives 4 5 7 7 9, and unique then drops
    // the second 7.
    std::inplace_merge(unstarted_.begin(), mid, unstarted_.end());
    unstarted_.erase(std::unique(unstarted_.begin(), unstarted_.end()), unstarted_.end());
    unstartedInOrder_ = true;
}

// Calls f with each slot below n that has the hook (or, when asked, is live and not started), in
// slot order. f may add slots (they lie at n or beyond) and wake components anywhere: one woken
// past the slot being run is reached in this pass, as a walk over every slot would reach it.
template <class F>
void World::eachSlot(const std::vector<uint32_t>& hooked, bool andUnstarted, size_t n, F&& f) {
    // Merges two ascending lists. Hooked slots 0 and 4 with unstarted 2 and 4 call f with 0, 2 and
    // 4, the last once, because both cursors skip anything not above last. kEnd stands in for an
    // exhausted list and makes the loop end.
    constexpr uint32_t kEnd = UINT32_MAX;
    size_t a = 0, b = 0;
    int64_t last = -1;
    for (;;) {
        if (andUnstarted && !unstartedInOrder_) {
            orderUnstarted();
            // Sorting moved the entries, so the cursor is found again just past the last slot run.
            b = static_cast<size_t>(std::upper_bound(unstarted_.begin(), unstarted_.end(), last,
                                                     [](int64_t v, uint32_t e) { return v < e; }) -
                                    unstarted_.begin());
        }
        while (a < hooked.size() && static_cast<int64_t>(hooked[a]) <= last) ++a;
        while (andUnstarted && b < unstarted_.size() && static_cast<int64_t>(unstarted_[b]) <= last) ++b;
        const uint32_t x = a < hooked.size() ? hooked[a] : kEnd;
        const uint32_t y = andUnstarted && b < unstarted_.size() ? unstarted_[b] : kEnd;
        const uint32_t i = std::min(x, y);
        if (i >= n || i >= registry_.size()) return;
        last = i;
        f(static_cast<size_t>(i));
    }
}

void World::unlist(Component& c) {
    if (c.registryIndex_ >= 0 && static_cast<size_t>(c.registryIndex_) < registry_.size() &&
        registry_[static_cast<size_t>(c.registryIndex_)].c == &c) {
        // Leaves a hole instead of erasing, so the slot numbers in running loops and in the hook
        // lists stay right; endOfFrame closes it.
        registry_[static_cast<size_t>(c.registryIndex_)].c = nullptr;
        --liveComponents_;
        ++registryHoles_;
    }
}

void World::adoptTree(GameObject& g) {
    g.world_ = this;
    for (auto& c : g.components_) enlist(*c);
    for (auto& ch : g.children_) adoptTree(*ch);
}

GameObject& World::placeCopy(std::unique_ptr<GameObject> copy, GameObject* parent) {
    GameObject& ref = *copy;
    copy->parent_ = parent;
    ++GameObject::activationVersion_;  // the copy was built before it had its parent
    (parent ? parent->children_ : roots_).push_back(std::move(copy));
    adoptTree(ref);
    return ref;
}

GameObject& World::instantiate(const GameObject& source, GameObject* parent) {
    // A parent outside this world, such as a template object, is dropped and the copy becomes a
    // root.
    if (parent && parent->world_ != this) parent = nullptr;
    CloneMap map;
    detail::gRefRecorder = &map;
    std::unique_ptr<GameObject> copy = cloneTree(source, map);
    // Cleared before map goes out of scope; a handle copied or destroyed later would otherwise
    // call a dead recorder.
    detail::gRefRecorder = nullptr;
    map.retargetAll();
    if (!parent) {
        // A root copy stands where its source stands in the world.
        copy->transform_.setLocalPosition(source.transform_.position());
        copy->transform_.setLocalRotation(source.transform_.rotation());
    }
    GameObject& ref = placeCopy(std::move(copy), parent);
    // During a build nothing wakes here; buildScene or the overload with a position wakes the tree
    // later.
    if (!building_) activateTree(ref, parent ? parent->activeInHierarchy() : true);
    return ref;
}

// Like instantiate without adoption: the copy gets no world and no registry slots, so its
// components are neither woken nor updated here, and destroy refuses it.
GameObject& World::copyIntoTemplate(const GameObject& source, GameObject& templateParent) {
    CloneMap map;
    detail::gRefRecorder = &map;
    std::unique_ptr<GameObject> copy = cloneTree(source, map);
    detail::gRefRecorder = nullptr;
    map.retargetAll();
    GameObject& ref = *copy;
    copy->parent_ = &templateParent;
    ++GameObject::activationVersion_;
    templateParent.children_.push_back(std::move(copy));
    return ref;
}

GameObject& World::instantiate(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent) {
    // Place before waking, so wake code reads the final pose.
    bool wasBuilding = building_;
    // The old value is kept because this may run inside buildScene, where waking must stay off
    // until the whole scene exists.
    building_ = true;
    GameObject& g = instantiate(source, parent);
    building_ = wasBuilding;
    g.transform_.setPosition(position);
    g.transform_.setRotation(rotation);
    if (!building_) activateTree(g, g.parent_ ? g.parent_->activeInHierarchy() : true);
    return g;
}

void World::componentAttached(Component& c) {
    // Enlisted first, because waking lists the component as unstarted by its slot.
    enlist(c);
    if (!building_) wakeIfLive(c, c.owner_->activeInHierarchy());
}

void World::refreshActivation(GameObject& g) {
    if (building_) return;
    activateTree(g, g.parent_ ? g.parent_->activeInHierarchy() : true);
}

void World::setEnabledState(Component& c) {
    if (building_) return;
    wakeIfLive(c, c.owner_->activeInHierarchy());
}

void World::activateTree(GameObject& g, bool parentLive) {
    bool live = parentLive && g.active_;
    // Index loops: wake code may add components or children.
    for (size_t i = 0; i < g.components_.size(); ++i) wakeIfLive(*g.components_[i], live);
    for (size_t i = 0; i < g.children_.size(); ++i) activateTree(*g.children_[i], live);
}

// Brings callbacks in line with the current state. awake runs once, when the object is first live,
// even for a disabled component; onEnable and onDisable run on changes of the combined state. A
// disabled component in a live object thus gets awake alone, and enabling it later brings onEnable
// and a place in the start queues.
void World::wakeIfLive(Component& c, bool objectLive) {
    if (objectLive && !c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Worked out after awake, which may have changed enabled_.
    bool nowLive = objectLive && c.enabled_ && c.awoken_;
    if (nowLive == c.wasLive_) return;
    // Stored before the callbacks, so a nested call with the same state returns early.
    c.wasLive_ = nowLive;
    if (nowLive) {
        c.onEnable();
        if (!c.started_) {
            // Two queues: startPending works through this one at the start of the frame, while the
            // slot list lets the fixed and update passes start components woken after that.
            toStart_.emplace_back(&c);
            listUnstarted(c);
        }
    } else {
        c.onDisable();
    }
}

void World::ensureStarted(Component& c) {
    if (c.started_ || !c.wasLive_) return;
    // Set before start(), so start code that comes back here does not run it twice.
    c.started_ = true;
    if (c.registryIndex_ >= 0 && static_cast<size_t>(c.registryIndex_) < registry_.size() &&
        registry_[static_cast<size_t>(c.registryIndex_)].c == &c)
        registry_[static_cast<size_t>(c.registryIndex_)].started = true;
    c.start();
}

void World::destroy(GameObject& obj, float delay) {
    if (!obj.world_) {
        Log::error("destroy: '" + obj.name_ + "' is a template");
        return;
    }
    if (delay > 0) {
        // Measured in game time: at time 3 with delay 2, the object goes at the end of the first
        // frame that reaches 5, and a time scale of 0 holds it back.
        timedDestroy_.emplace_back(clock_.gameTime + delay, Ref<GameObject>(&obj));
        return;
    }
    if (obj.destroyRequested_) return;
    obj.destroyRequested_ = true;
    pendingDestroy_.emplace_back(&obj);
}

// Queued for the end of the frame. A component queued twice goes once, as its second handle
// resolves to nothing by then.
void World::destroy(Component& c) { pendingComponentDestroy_.emplace_back(&c); }

void World::destroyImmediate(GameObject& obj) {
    if (!obj.world_) return;
    destroyNow(obj);
}

void World::destroyImmediate(Component& c) {
    if (c.owner_ && c.owner_->world_ == this) destroyComponentNow(c);
}

// The component stays allocated through its callbacks, the stopping of its routines and the notice
// to subsystems; its owner's list frees it after that. Clearing wasLive_ before onDisable keeps
// that call from happening twice.
void World::destroyComponentNow(Component& comp) {
    Component* c = &comp;
    GameObject& owner = c->gameObject();
    if (c->wasLive_) {
        c->wasLive_ = false;
        c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    routines_.stopAll(*c);
    for (auto& s : subsystems_) s->componentDestroyed(*c);
    unlist(*c);
    auto& list = owner.components_;
    auto found = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (found != list.end()) list.erase(found);
    owner.refreshKinds();
}

void World::detachTree(GameObject& g) {
    // Runs after the callbacks and before this tree is freed, so subsystems hear of components and
    // objects that still exist.
    for (auto& c : g.components_) {
        Component& comp = *c;
        routines_.stopAll(comp);
        for (auto& s : subsystems_) s->componentDestroyed(comp);
        unlist(comp);
        comp.registryIndex_ = -1;
    }
    for (auto& s : subsystems_) s->objectDestroyed(g);
    for (auto& ch : g.children_)
        if (!ch->swept_) detachTree(*ch);
}

// Children already destroyed in this batch have had their calls.
void World::collectTree(GameObject& g, std::vector<Ref<Component>>& out) {
    // Handles, not pointers, since a callback may destroy components still to come in the list.
    for (auto& c : g.components()) out.emplace_back(c.get());
    for (int i = 0; i < g.childCount(); ++i)
        if (!g.child(i).swept_) collectTree(g.child(i), out);
}

void World::retireTree(GameObject& g) {
    // In a batch the objects stay allocated until the sweep, so their handles are retired by hand
    // to read as none at once.
    g.retireHandles();
    for (auto& c : g.components_) c->retireHandles();
    for (auto& ch : g.children_)
        if (!ch->swept_) retireTree(*ch);
}

void World::destroyNow(GameObject& obj) {
    if (obj.swept_) return;  // already had its calls in this batch
    Ref<GameObject> self(&obj);
    obj.destroyRequested_ = true;
    // The collected tree gets its onDisable calls before the first onDestroy, so onDestroy code
    // meets a tree that has already been disabled.
    std::vector<Ref<Component>> comps;
    collectTree(obj, comps);
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->wasLive_) {
            c->wasLive_ = false;
            c->onDisable();
        }
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->awoken_) c->onDestroy();
    // A callback may have destroyed this very object, which leaves obj dangling.
    if (!self) return;
    detachTree(obj);
    if (batchOpen_) {
        retireTree(obj);
        obj.swept_ = true;
        swept_.push_back(&obj);
        return;
    }
    auto& list = obj.parent_ ? obj.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &obj; });
    if (it != list.end()) list.erase(it);  // frees the tree; every handle to it now reads none
}

// Erasing each of many siblings from one list moves the rest of the list every time; here each
// list that lost objects is gone through once. An object under a swept one goes with it.
void World::sweepBatch() {
    batchOpen_ = false;
    if (swept_.empty()) return;
    std::vector<GameObject*> owners;  // nullptr: the roots
    for (GameObject* g : swept_) {
        GameObject* p = g->parent_;
        bool survives = true;
        // With A and its child B both swept, just the list holding A is visited. A's own child
        // list is freed along with A, so touching it later would read freed memory.
        for (GameObject* q = p; q && survives; q = q->parent_) survives = !q->swept_;
        if (survives) owners.push_back(p);
    }
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    swept_.clear();
    for (GameObject* p : owners) std::erase_if(p ? p->children_ : roots_, [](const auto& c) { return c->swept_; });
}

// ---- lookups ---------------------------------------------------------------------------------

static GameObject* findByName(GameObject& g, std::string_view name) {
    // An inactive object hides its whole subtree from the search.
    if (!g.activeSelf()) return nullptr;
    if (g.name() == name) return &g;
    for (int i = 0; i < g.childCount(); ++i)
        if (GameObject* r = findByName(g.child(i), name)) return r;
    return nullptr;
}

GameObject* World::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        // One candidate per root: in a path like A/B, the first active A in depth-first order must
        // lead to an active B, or the search moves to the next root.
        GameObject* g = findByName(*r, first);
        if (!g) continue;
        if (slash == std::string_view::npos) return g;
        GameObject* c = g->findChild(path.substr(slash + 1));
        if (c && c->activeInHierarchy()) return c;
    }
    return nullptr;
}

static void findTagged(GameObject& g, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
    if (!g.activeSelf() || (firstOnly && !out.empty())) return;
    if (g.tag() == tag) {
        out.push_back(&g);
        if (firstOnly) return;
    }
    for (int i = 0; i < g.childCount(); ++i) findTagged(g.child(i), tag, out, firstOnly);
}

GameObject* World::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) {
        findTagged(*r, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) findTagged(*r, tag, out, false);
    return out;
}

// ---- scenes ----------------------------------------------------------------------------------

void World::registerScene(int index, std::string name, SceneBuilder builder) {
    scenes_[index] = Scene{std::move(name), std::move(builder)};
}

void World::loadScene(int index) {
    if (!hasScene(index)) {
        Log::error("loadScene: no scene " + std::to_string(index));
        return;
    }
    // Acted on at the end of the frame; a later request in the same frame replaces this one.
    pendingScene_ = index;
}

void World::loadSceneNow(int index) {
    if (!hasScene(index)) {
        Log::error("loadScene: no scene " + std::to_string(index));
        return;
    }
    // Unlike loadScene, this frees the current scene's objects before returning, including one
    // whose code is calling.
    unloadScene();
    buildScene(index);
}

const std::string& World::activeSceneName() const {
    static const std::string none;
    auto it = scenes_.find(activeScene_);
    return it == scenes_.end() ? none : it->second.name;
}

void World::unloadScene() {
    sweepBatch();  // a load asked for by a destroyed object's call: the batch ends here
    // onDestroy code may make new objects; keep going until the scene is empty.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        while (!roots_.empty()) destroyNow(*roots_.back());
    }
    roots_.clear();
    registry_.clear();
    registryHoles_ = 0;
    relistSlots();
    liveComponents_ = 0;
    toStart_.clear();
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    timedDestroy_.clear();
    delayed_.clear();
    routines_.clear();
    for (auto& s : subsystems_) s->sceneUnloaded();
}

void World::buildScene(int index) {
    activeScene_ = index;
    // Objects made by the builder stay asleep, so their wake code can reach objects built after
    // them.
    building_ = true;
    scenes_[index].builder(*this);
    building_ = false;
    // Every object of the scene wakes before any of them starts.
    for (size_t i = 0; i < roots_.size(); ++i) activateTree(*roots_[i], true);
}

// ---- frame -----------------------------------------------------------------------------------

void World::startPending() {
    for (size_t i = 0; i < toStart_.size(); ++i) {
        // Copied and indexed, because start code can wake more components and grow this vector;
        // those are started in the same loop.
        Ref<Component> r = toStart_[i];
        if (Component* c = r.get()) ensureStarted(*c);
    }
    toStart_.clear();
}

void World::runFrame(float realDt) {
    // Written this way round so that NaN also becomes 0.
    if (!(realDt >= 0)) realDt = 0;
    Clock& k = clock_;
    ++k.frame;
    k.unscaledDeltaTime = realDt;
    k.deltaTime = realDt * k.timeScale;
    k.realTime += realDt;
    k.gameTime += static_cast<double>(k.deltaTime);

    // 1. input
    input_.snapshot();
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->beginFrame();
    // 2. start
    startPending();
    // 3. fixed steps on game time
    k.fixedAccumulator += static_cast<double>(k.deltaTime);
    int steps = 0;
    constexpr int kMaxSteps = 8;
    // With 0.05 in the accumulator, two steps run and about 0.01 carries over. The small tolerance
    // keeps rounding from putting off a step that is due.
    while (k.fixedAccumulator + 1e-9 >= Time::kFixedStep && steps < kMaxSteps) {
        k.fixedAccumulator -= Time::kFixedStep;
        ++steps;
        k.inFixedStep = true;
        // A started component without the hook has nothing to do here.
        eachSlot(hooked_[kFixedList], true, registry_.size(), [&](size_t i) {
            Component* c = registry_[i].c;
            if (!c || !c->wasLive_) return;
            ensureStarted(*c);
            // start may have destroyed or disabled the component, so slot and state are read again
            // before the call.
            if (registry_[i].c == c && c->wasLive_ && (registry_[i].hooks & Component::kFixedUpdateHook))
                c->fixedUpdate();
        });
        for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->physicsStep(Time::kFixedStep);
        k.inFixedStep = false;
    }
    // After a 1 second frame at scale 1, eight steps use 0.16 and the remaining 0.84 is cut to
    // 0.02. Without the cut, a slow frame would force catch-up work on the frames after it.
    if (steps == kMaxSteps) k.fixedAccumulator = std::min(k.fixedAccumulator, double(Time::kFixedStep));
    // 4. update
    {
        eachSlot(hooked_[kUpdateList], true, registry_.size(), [&](size_t i) {
            Component* c = registry_[i].c;
            if (!c || !c->wasLive_) return;
            ensureStarted(*c);
            if (registry_[i].c == c && c->wasLive_ && (registry_[i].hooks & Component::kUpdateHook)) c->update();
        });
    }
    // 5. delayed calls, 6. routines, 7. tweens
    delayed_.runDue(k.gameTime);
    routines_.step(k.gameTime, k.realTime, k.frame);
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->tweenStep(k.deltaTime);
    // 8. late update
    {
        // Starts nothing: a component woken after the update pass gets its first lateUpdate in a
        // later frame.
        eachSlot(hooked_[kLateList], false, registry_.size(), [&](size_t i) {
            Component* c = registry_[i].c;
            if (c && c->wasLive_ && c->started_) c->lateUpdate();
        });
    }
    // 9. render
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->render();
    // 10. end of frame
    endOfFrame();
}

void World::endOfFrame() {
    // Handled before the pending list, so an object whose time has come goes in this same frame.
    for (auto it = timedDestroy_.begin(); it != timedDestroy_.end();) {
        if (it->first <= clock_.gameTime) {
            if (GameObject* g = it->second.get()) destroy(*g);
            it = timedDestroy_.erase(it);
        } else {
            ++it;
        }
    }
    for (size_t i = 0; i < pendingComponentDestroy_.size(); ++i)
        if (Component* c = pendingComponentDestroy_[i].get()) destroyComponentNow(*c);
    pendingComponentDestroy_.clear();
    // Many at once (a canvas's cells) are swept from their lists together; a few go one by one,
    // each gone from its list before the next one's calls.
    batchOpen_ = pendingDestroy_.size() >= kSweepBatch;
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        Ref<GameObject> r = pendingDestroy_[i];
        if (GameObject* g = r.get()) destroyNow(*g);
    }
    pendingDestroy_.clear();
    sweepBatch();

    // Compact the update list now that nothing iterates it; only the slots after the first hole move.
    if (registryHoles_ > 0) {
        size_t out = 0;
        while (out < registry_.size() && registry_[out].c) ++out;
        for (size_t i = out; i < registry_.size(); ++i) {
            if (!registry_[i].c) continue;
            // Slots A, hole, B, C become A, B, C: B moves to 1 and C to 2, and each moved
            // component learns its new number before the copy.
            registry_[i].c->registryIndex_ = static_cast<int32_t>(out);
            registry_[out++] = registry_[i];
        }
        registry_.resize(out);
        registryHoles_ = 0;
        relistSlots();
    } else if (!unstarted_.empty()) {
        orderUnstarted();
        // No holes exist in this branch, so the component pointers can be read. One disabled
        // before starting is listed again when it wakes.
        std::erase_if(unstarted_, [&](uint32_t i) { return registry_[i].started || !registry_[i].c->wasLive_; });
    }

    if (pendingScene_) {
        int index = *pendingScene_;
        // Reset before building, so a loadScene call from the new scene's wake code survives until
        // the next frame's end.
        pendingScene_.reset();
        unloadScene();
        buildScene(index);
    }
}

// ---- shorthands ------------------------------------------------------------------------------

GameObject& instantiate(const GameObject& source, GameObject* parent) {
    return World::current().instantiate(source, parent);
}
GameObject& instantiate(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent) {
    return World::current().instantiate(source, position, rotation, parent);
}
void destroy(GameObject& obj, float delay) { World::current().destroy(obj, delay); }
GameObject* findWithTag(std::string_view tag) { return World::current().findWithTag(tag); }

}  // namespace engine
