/*
 * Keeps a Bullet dynamics world in step with a scene's colliders, bodies and groups, and takes
 * contact events and ray hits from it. Registrations and watched transforms only set flags or
 * queue colliders; prepare() carries those changes into Bullet at the start of a step and of a ray
 * cast. A step then pushes velocities, simulates, writes poses back, moves the followers and
 * delivers events. A solid collider goes into its body's compound; one without a body goes into a
 * group's compound or gets its own object. Entries live on the heap because Bullet's user pointers
 * and other entries point at them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BulkCompoundShape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderGroup.h"
#include "platform/physics/Collision.h"
#include "platform/physics/FixedJointFollower.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeMaths.h"

namespace engine {

namespace {

// The group is handed to Bullet when an object is added, so a body that turns kinematic or back
// has to leave the world and be added again. Static objects go in with the mask kMaskAll ^
// kGroupStatic, which is every bit but the static one, and so do not pair with each other.
constexpr int kGroupDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kGroupStatic = btBroadphaseProxy::StaticFilter;
constexpr int kGroupKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kMaskAll = btBroadphaseProxy::AllFilter;
// The user index of a Bullet object says which entry type its user pointer holds. ownerOf() and
// entryOf() cast by it, so index and pointer must be set together.
constexpr int kTagCollider = 1;
constexpr int kTagBody = 2;
constexpr int kTagGroupSolid = 3;
constexpr int kTagGroupTrigger = 4;
constexpr float kFriction = 0.6f;
// Surfaces closer than this count as touching: enough to keep a resting body in contact.
constexpr float kTouchDistance = 0.01f;
// Caps the ray so that its end point stays finite even when the caller passes an infinite
// distance.
constexpr float kMaxRayLength = 1e5f;

// Handle index in the high half, generation in the low half: index 3 with generation 2 gives
// 0x300000002. An index used again with another generation therefore gives another key, and old
// pairs do not match it.
uint64_t keyOf(const Entity& e) { return (static_cast<uint64_t>(e.handleIndex()) << 32) | e.handleGeneration(); }

// Names an unordered pair of colliders or of owners. Build it with orderedKey(), since equality
// compares lo and hi in place and {3, 7} is not equal to {7, 3}.
struct PairKey {
    uint64_t lo = 0, hi = 0;
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
        // The two halves are treated differently before they are mixed, so pairs such as (1, 2)
        // and (2, 1) do not fall together by symmetry.
        return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ (k.hi + 0x632BE59BD9B4E019ull));
    }
};
// Puts the smaller key first, so (7, 3) and (3, 7) both give {3, 7}.
PairKey orderedKey(uint64_t x, uint64_t y) { return x < y ? PairKey{x, y} : PairKey{y, x}; }

// Bullet's bounding volume trees put each new leaf next to the nearest one: leaves added in the
// order they stand in (a level's cubes row after row, a canvas's cells) grow a tree as deep as
// their number, and every insert walks it. Taken in bit-reversed order, the first ones spread
// over the whole lot and the tree stays shallow. Calls f(j) for every j below n once.
template <class F>
void inBitReversedOrder(size_t n, F&& f) {
    // Ends as the smallest bit count whose power of two reaches n: 3 for n = 5, and 0 for n = 0 or
    // 1.
    int bits = 0;
    while ((size_t{1} << bits) < n) ++bits;
    // Runs over the full power of two, since reversing the bits is one to one only there. For n =
    // 5 the reversed values are 0, 4, 2, 6, 1, 5, 3, 7; those from 5 up are skipped below, which
    // leaves 0, 4, 2, 1, 3. With n = 0 the single value 0 is skipped too.
    for (size_t i = 0; i < (size_t{1} << bits); ++i) {
        size_t j = 0;
        for (int b = 0; b < bits; ++b)
            if (i & (size_t{1} << b)) j |= size_t{1} << (bits - 1 - b);
        if (j < n) f(j);
    }
}

// Equal within 1e-5 in position and about 0.05 degrees in rotation. Poses worked out again from
// world transforms carry rounding noise, and this keeps that noise from counting as a move.
bool samePose(const btTransform& a, const btTransform& b) {
    const float e = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > e * e) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    // The dot product of two unit quaternions is the cosine of half the angle between them. Its
    // sign is dropped because q and -q are the same rotation.
    return std::fabs(std::fabs(qa.dot(qb)) - 1.0f) < 1e-7f;
}

}  // namespace

// Holds the Bullet world and the entries that mirror the scene. It is also the watcher that the
// scene's transforms report their moves to.
struct PhysicsWorld::Impl : TransformWatcher {
    struct BodyEntry;
    struct GroupEntry;

    // Mirrors one collider. Its shape is in Bullet in at most one place: the compound of `host`,
    // the compound of `groupHost`, or its own `object`. `attached` and `grouped` say what it
    // belongs to, which is not the same: a trigger on a body has `attached` set but no `host`.
    struct ColliderEntry {
        Collider* c = nullptr;
        Ref<Collider> ref;
        size_t index = 0;   // in `colliders`
        int32_t slot = -1;  // its transform's watch slot
        // Made from the collider's own handle and used to name its contact pairs, while `owner`
        // comes from a game object and is used for filtering.
        uint64_t key = 0;
        bool built = false;
        // The collider's revision when the shape was made; a different one makes syncCollider()
        // build a new shape.
        uint32_t revision = 0;
        Vec3 scale{};  // positive world scale the shape was made for
        std::unique_ptr<btCollisionShape> shape;
        bool trigger = false;
        BodyEntry* attached = nullptr;    // the collider's body, if it has one
        GroupEntry* grouped = nullptr;    // the group it belongs to, when it has no body
        BodyEntry* host = nullptr;        // the body whose compound holds the shape (solid colliders)
        GroupEntry* groupHost = nullptr;  // the group whose compound holds the shape
        // Index in the host's compound and in its `parts`. It is -1 while the collider is in no
        // compound or still waits to be put into one.
        int child = -1;
        btTransform local = btTransform::getIdentity();  // pose in the host's frame
        std::unique_ptr<btCollisionObject> object;       // own object otherwise
        bool inWorld = false;
        bool adding = false;  // waits in `toAdd` to go into the world at the end of prepare()
        // The filter group and mask chosen by rebuildIn(), kept until addMade() puts the object
        // into the world.
        int addGroup = 0, addMask = 0;
        uint64_t owner = 0;       // contacts between colliders of one owner never happen
        bool resolve = true;      // work out the attached body and group again
        uint64_t resolvedAt = 0;  // the tree's version when they were worked out
        bool readd = false;       // refilter its broadphase pairs
        bool queued = false;      // waits in `queue` for the next step
        bool moved = false;       // its transform was written since it was last brought over
        bool gone = false;        // removed while queued: skipped, then freed
    };

    // Mirrors one rigid body. The Bullet body is created by the first syncBody(), so `body` and
    // `compound` are null between registration and the next prepare().
    struct BodyEntry {
        Rigidbody* rb = nullptr;
        Ref<Rigidbody> ref;
        int32_t slot = -1;
        uint64_t owner = 0;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
        // May hold nulls: takeOut() blanks a place instead of closing the gap, so the other
        // children keep the index that the present compound knows them by. rebuildCompound()
        // removes the nulls.
        std::vector<ColliderEntry*> parts;  // in compound child order
        bool partsDirty = true;
        bool inWorld = false;
        // False forces configure() to run, whatever the settings kept below say.
        bool configured = false;
        bool readd = false;
        // Settings as given to Bullet.
        float mass = 0;
        bool kinematic = false;
        bool gravity = false;
        uint32_t constraints = 0;
        float drag = -1, angularDrag = -1;
        bool moved = true;  // written by code, a tween or a parent since it was last placed
        btTransform written = btTransform::getIdentity();  // pose last written back
        // Velocity handed to Bullet at the start of the step. Collision events use it, because
        // after the step the solver has already changed the approach speed.
        Vec3 velocityBefore{};
    };

    // The colliders of a group, in a compound of the solid ones and one of the triggers, each one
    // static collision object at the group's pose.
    struct GroupPart {
        std::unique_ptr<BulkCompoundShape> shape = std::make_unique<BulkCompoundShape>();
        std::unique_ptr<btCollisionObject> object = std::make_unique<btCollisionObject>();
        std::vector<ColliderEntry*> parts;  // in compound child order
        // Made by this prepare() (child -1 until then): into the compound at its end, together.
        std::vector<ColliderEntry*> pending;
        bool inWorld = false;
        // The compound's children or pose changed, so its bounds, and whether it is in the world
        // at all, are settled by refreshGroupBounds().
        bool boundsDirty = false;
    };
    // Mirrors one collider group. Both compounds stand at `pose`, which has no scale; the scale is
    // in the children's shapes and local poses.
    struct GroupEntry {
        ColliderGroup* g = nullptr;
        Ref<ColliderGroup> ref;
        int32_t slot = -1;
        uint64_t owner = 0;
        GroupPart solid, trigger;
        bool moved = true;
        btTransform pose = btTransform::getIdentity();
        // Positive world scale last seen; when it changes, the group's colliders are queued to get
        // new shapes.
        Vec3 scale{1, 1, 1};
    };

    // One watched transform: what it carries.
    struct Slot {
        // Transforms remember the index of their slot, so slots are not shifted; an empty one goes
        // to `freeSlots` to be used again.
        Transform* transform = nullptr;
        std::vector<ColliderEntry*> colliders;
        BodyEntry* body = nullptr;
        GroupEntry* group = nullptr;
    };

    // Two colliders in contact. The references turn null when a collider is destroyed, while the
    // key remains usable for comparing one step with the next.
    struct Pair {
        PairKey key;
        Ref<Collider> first, second;  // first has the lower key
        bool trigger = false;
        std::vector<ContactPoint> contacts;  // normals toward `first`
        Vec3 firstVelocity{}, secondVelocity{};
    };

    enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    // Carries a copy of the pair, so a callback that changes `touching` does not disturb events
    // still waiting.
    struct Event {
        EventKind kind;
        Pair pair;
    };

    // Keeps apart what must not meet: static with static, the colliders of one body, a follower
    // and its target.
    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        // Bullet asks this when a broadphase pair is about to form and not again while the pair
        // lasts. A change of owner or of `ignored` therefore reaches existing pairs only when an
        // object is taken out and added again, which is what the `readd` flags are for.
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            // Both directions must agree: each object's group has to be in the other's mask. A
            // body without shapes has mask 0 and fails here against everything.
            if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
            if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
            uint64_t a = ownerOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
            uint64_t b = ownerOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
            // One owner means one body's parts, such as a trigger riding on a body and that body's
            // compound.
            if (a == b) return false;
            return impl->ignored.empty() || !impl->ignored.count(orderedKey(a, b));
        }
    };

    // Key of the game object that answers for a Bullet object: the body's for a body and for the
    // triggers on it, the group's for a group's compounds, otherwise the collider's own.
    static uint64_t ownerOf(const btCollisionObject* o) {
        if (!o) return 0;
        switch (o->getUserIndex()) {
            case kTagCollider: return static_cast<ColliderEntry*>(o->getUserPointer())->owner;
            case kTagBody: return static_cast<BodyEntry*>(o->getUserPointer())->owner;
            case kTagGroupSolid:
            case kTagGroupTrigger: return static_cast<GroupEntry*>(o->getUserPointer())->owner;
            default: return 0;
        }
    }

    PairFilter filter;
    // The world is built from the members above it and uses them until it is destroyed, so the
    // order of these declarations matters.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    World* scene = nullptr;  // whose transforms are watched

    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    // Position in `colliders`. The list has no fixed order, as a removal moves the last entry into
    // the gap; this map and the entry's `index` must change along with it.
    std::unordered_map<const Collider*, size_t> colliderIndex;
    // Colliders to bring over at the next step: new, changed or moved ones. A step costs what
    // changed, not what there is.
    std::vector<ColliderEntry*> queue;
    // Owns entries that were removed while `queue` still points at them.
    std::vector<std::unique_ptr<ColliderEntry>> removedWhileQueued;
    bool draining = false;  // prepare() is going through the queue
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Rigidbody*, size_t> bodyIndex;
    std::vector<std::unique_ptr<GroupEntry>> groups;
    std::unordered_map<const ColliderGroup*, GroupEntry*> groupIndex;
    std::vector<Slot> slots;
    std::vector<int32_t> freeSlots;
    std::vector<Ref<FixedJointFollower>> followers;
    bool followersChanged = false;
    // Owner pairs, each a follower's object and the object of the body it is connected to.
    std::unordered_set<PairKey, PairKeyHash> ignored;
    std::vector<std::unique_ptr<btCollisionShape>> retired;  // shapes a compound may still name
    // The pairs in contact at the last step, in the order found; `touchingIndex` gives the
    // position of each key and has to be rebuilt whenever the list is edited.
    std::vector<Pair> touching;
    std::unordered_map<PairKey, size_t, PairKeyHash> touchingIndex;
    std::vector<ColliderEntry*> toAdd;  // own objects made by this prepare(), in the order made

    Impl() {
        // Objects are filtered through this pointer as soon as they form pairs, so it is set
        // before anything can be added.
        filter.impl = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // New objects find their neighbours in the step's broadphase pass, all together, rather
        // than each searching both of its trees as it goes in.
        broadphase.m_deferedcollide = true;
        world.setGravity(toBt(Physics::kGravity));
        // Only moving objects get their bounds refreshed; moved static ones are refreshed by hand.
        world.setForceUpdateAllAabbs(false);
    }

    ~Impl() {
        // Bullet keeps plain pointers to the objects, so they leave its world before their entries
        // are freed. The watcher is taken off only if it is still this one, so another one set
        // since then is left alone.
        clear();
        if (scene && scene->transformWatcher() == this) scene->setTransformWatcher(nullptr);
    }

    // Drops everything without looking at the scene: its objects are gone.
    void clear() {
        // Each object is taken out of the Bullet world first, and only then are the entries that
        // own it dropped. Transforms are not told that their slots are gone; slotOf() recognises
        // an old number by itself.
        for (auto& e : colliders)
            if (e->inWorld) world.removeCollisionObject(e->object.get());
        for (auto& b : bodies)
            if (b->inWorld) world.removeRigidBody(b->body.get());
        for (auto& g : groups)
            for (GroupPart* part : {&g->solid, &g->trigger})
                if (part->inWorld) world.removeCollisionObject(part->object.get());
        bodies.clear();
        bodyIndex.clear();
        groups.clear();
        groupIndex.clear();
        colliders.clear();
        colliderIndex.clear();
        queue.clear();
        removedWhileQueued.clear();
        slots.clear();
        freeSlots.clear();
        followers.clear();
        ignored.clear();
        retired.clear();
        touching.clear();
        touchingIndex.clear();
        toAdd.clear();
    }

    BodyEntry* findBody(const Rigidbody* rb) {
        auto it = bodyIndex.find(rb);
        return it == bodyIndex.end() ? nullptr : bodies[it->second].get();
    }

    ColliderEntry* findCollider(const Collider* c) {
        auto it = colliderIndex.find(c);
        return it == colliderIndex.end() ? nullptr : colliders[it->second].get();
    }

    // Finds the collider behind a contact or ray hit. An object with its own collider answers
    // directly; for a compound, childIndex picks the part. Without a usable index the answer is
    // clear only when there is a single part, otherwise it is null. A blanked part gives null as
    // well.
    static ColliderEntry* entryOf(const btCollisionObject* o, int childIndex) {
        if (!o) return nullptr;
        const std::vector<ColliderEntry*>* parts = nullptr;
        switch (o->getUserIndex()) {
            case kTagCollider: return static_cast<ColliderEntry*>(o->getUserPointer());
            case kTagBody: parts = &static_cast<BodyEntry*>(o->getUserPointer())->parts; break;
            case kTagGroupSolid: parts = &static_cast<GroupEntry*>(o->getUserPointer())->solid.parts; break;
            case kTagGroupTrigger: parts = &static_cast<GroupEntry*>(o->getUserPointer())->trigger.parts; break;
            default: return nullptr;
        }
        if (childIndex >= 0 && childIndex < static_cast<int>(parts->size())) return (*parts)[childIndex];
        return parts->size() == 1 ? (*parts)[0] : nullptr;
    }

    // ---- watched transforms ------------------------------------------------------------------

    void transformMoved(int32_t slot) override {
        // A number outside the list is ignored, as slots are dropped by clear() without a word to
        // the transforms.
        if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return;
        Slot& s = slots[static_cast<size_t>(slot)];
        // Colliders are queued, while bodies and groups only get a flag, because prepare() goes
        // through all of those anyway.
        for (ColliderEntry* e : s.colliders) enqueue(*e, true);
        if (s.body) s.body->moved = true;
        if (s.group) s.group->moved = true;
    }

    void enqueue(ColliderEntry& e, bool moved) {
        // Once set, the move is kept until prepare() handles it: a later change without a move
        // must not erase it. An entry is in the queue at most once at a time.
        e.moved = e.moved || moved;
        if (e.queued) return;
        e.queued = true;
        queue.push_back(&e);
    }

    int32_t slotOf(Transform& t) {
        // The number alone is not proof, since it may date from before clear(). It counts only if
        // that slot still names this very transform.
        if (t.watchSlot() >= 0 && static_cast<size_t>(t.watchSlot()) < slots.size() &&
            slots[static_cast<size_t>(t.watchSlot())].transform == &t)
            return t.watchSlot();
        int32_t i;
        if (!freeSlots.empty()) {
            i = freeSlots.back();
            freeSlots.pop_back();
        } else {
            i = static_cast<int32_t>(slots.size());
            slots.emplace_back();
        }
        // A slot used again starts with nothing in it, whatever it held before.
        slots[static_cast<size_t>(i)] = Slot{&t, {}, nullptr, nullptr};
        t.setWatch(i, false, false);
        return i;
    }

    // Tells the transform what its slot keeps to; lets the slot go once it carries nothing.
    void refreshSlot(int32_t i) {
        if (i < 0) return;
        Slot& s = slots[static_cast<size_t>(i)];
        if (s.colliders.empty() && !s.body && !s.group) {
            s.transform->setWatch(-1, false, false);
            s = Slot{};
            freeSlots.push_back(i);
            return;
        }
        // True only when the transform has no body or group of its own and each of its colliders
        // is hosted by a group. A collider without a shape, or with its own object, makes it
        // false. The flags have to be refreshed whenever a host is gained or lost.
        bool inGroup = !s.body && !s.group;
        for (ColliderEntry* e : s.colliders) inGroup = inGroup && e->groupHost;
        s.transform->setWatch(i, inGroup, s.group != nullptr);
    }

    // ---- registration ------------------------------------------------------------------------

    void addCollider(Collider& c) {
        // Registering the same collider twice changes nothing.
        if (colliderIndex.count(&c)) return;
        auto e = std::make_unique<ColliderEntry>();
        e->c = &c;
        e->ref = &c;
        e->key = keyOf(c);
        e->index = colliders.size();
        e->slot = slotOf(c.transform());
        slots[static_cast<size_t>(e->slot)].colliders.push_back(e.get());
        colliderIndex[&c] = colliders.size();
        // Only queued here: the shape and its Bullet object are made at the next prepare(), so a
        // collider's settings may still change before then at no extra cost.
        enqueue(*e, true);
        colliders.push_back(std::move(e));
    }

    void colliderChanged(const Collider& c) {
        // Marked as changed but not as moved; syncCollider() finds out what differs by comparing
        // the revision and the trigger setting.
        if (ColliderEntry* e = findCollider(&c)) enqueue(*e, false);
    }

    void removeCollider(const Collider& c) {
        auto it = colliderIndex.find(&c);
        if (it != colliderIndex.end()) removeColliderAt(it->second);
    }

    void removeColliderAt(size_t i) {
        ColliderEntry& e = *colliders[i];
        // Out of Bullet before the entry goes. Its contact pairs are dropped as well, so no exit
        // event is delivered for them.
        takeOut(e);
        dropPairs(e.key);
        // The shape outlives the entry because a body's compound still names it until syncBody()
        // rebuilds that compound; prepare() frees it afterwards.
        if (e.shape) retired.push_back(std::move(e.shape));
        colliderIndex.erase(e.c);
        if (e.slot >= 0) {
            std::erase(slots[static_cast<size_t>(e.slot)].colliders, &e);
            if (e.ref) refreshSlot(e.slot);  // one gone unannounced leaves its transform unknown
            e.slot = -1;
        }
        if (e.queued) {
            e.gone = true;
            // The queue still points at this entry, so it moves to a holding list instead of being
            // freed. While the queue is being gone through, it must not be edited either, hence
            // the check on `draining`.
            removedWhileQueued.push_back(std::move(colliders[i]));
            // Many made and removed between two steps (a board built and dropped while the game
            // stands still): the queue lets them go now rather than at the next step.
            if (!draining && removedWhileQueued.size() >= 256) {
                std::erase_if(queue, [](const ColliderEntry* q) { return q->gone; });
                removedWhileQueued.clear();
            }
        }
        // The last entry fills the gap, so removal does not shift the list. Removing index 1 of 5
        // puts the entry from index 4 at 1, and its `index` and its place in the map follow. An
        // entry that was not queued is freed here, after which `e` must not be used.
        if (i + 1 != colliders.size()) {
            colliders[i] = std::move(colliders.back());
            colliders[i]->index = i;
            colliderIndex[colliders[i]->c] = i;
        }
        colliders.pop_back();
    }

    void addBody(Rigidbody& rb) {
        if (bodyIndex.count(&rb)) return;
        auto b = std::make_unique<BodyEntry>();
        b->rb = &rb;
        b->ref = &rb;
        // Taken from the game object, not the component, so that it matches the keys
        // refreshIgnored() makes for followers and their targets.
        b->owner = keyOf(rb.gameObject());
        b->slot = slotOf(rb.transform());
        slots[static_cast<size_t>(b->slot)].body = b.get();
        // The transform is told at once that it now carries a body.
        refreshSlot(b->slot);
        bodyIndex[&rb] = bodies.size();
        bodies.push_back(std::move(b));
        // Colliders below it may belong to it now.
        reattachBelow(rb.gameObject());
    }

    // Marks the registered colliders at or below an object so that they look for their body and
    // group again. Those not registered yet need no mark, since a new entry starts with `resolve`
    // set.
    void reattachBelow(GameObject& top) {
        for (Collider* c : top.getComponentsInChildren<Collider>())
            if (ColliderEntry* e = findCollider(c)) {
                e->resolve = true;
                enqueue(*e, false);
            }
    }

    void removeBody(const Rigidbody& rb) {
        auto it = bodyIndex.find(&rb);
        if (it != bodyIndex.end()) removeBodyAt(it->second);
    }

    void removeBodyAt(size_t i) {
        BodyEntry& b = *bodies[i];
        if (b.inWorld) world.removeRigidBody(b.body.get());
        b.inWorld = false;
        // The body entry is about to be freed, so each plain pointer to it is cleared. Solid parts
        // lose their host and triggers their attachment; both are queued and become independent,
        // part of a group, or part of a body further up.
        for (auto& e : colliders) {
            if (e->host == &b) {
                e->host = nullptr;
                e->child = -1;
            }
            if (e->attached == &b) {
                e->attached = nullptr;
                e->resolve = true;
                e->readd = true;  // static now, or another body's
                enqueue(*e, false);
            }
        }
        if (b.slot >= 0) {
            slots[static_cast<size_t>(b.slot)].body = nullptr;
            if (b.ref) refreshSlot(b.slot);  // a body gone unannounced leaves its transform unknown
        }
        bodyIndex.erase(b.rb);
        // The last body fills the gap, so a loop that removes while it counts must look at the
        // same index again, as prepare() does.
        if (i + 1 != bodies.size()) {
            bodies[i] = std::move(bodies.back());
            bodyIndex[bodies[i]->rb] = i;
        }
        bodies.pop_back();
    }

    void addGroup(ColliderGroup& g) {
        if (groupIndex.count(&g)) return;
        auto ge = std::make_unique<GroupEntry>();
        ge->g = &g;
        ge->ref = &g;
        ge->owner = keyOf(g.gameObject());
        // Solids and triggers need separate objects because the no-contact-response flag holds for
        // a whole Bullet object, not for one child of a compound. Neither goes into the world
        // until it has a child.
        for (auto [part, tag] : {std::pair{&ge->solid, kTagGroupSolid}, std::pair{&ge->trigger, kTagGroupTrigger}}) {
            btCollisionObject& o = *part->object;
            o.setCollisionShape(part->shape.get());
            o.setUserPointer(ge.get());
            o.setUserIndex(tag);
            o.setFriction(kFriction);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (tag == kTagGroupTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            o.setCollisionFlags(flags);
            // Sleeping objects are left out of the world's refresh of bounds; refreshGroupBounds()
            // does that for groups when something has changed.
            o.forceActivationState(ISLAND_SLEEPING);
        }
        ge->slot = slotOf(g.transform());
        slots[static_cast<size_t>(ge->slot)].group = ge.get();
        refreshSlot(ge->slot);
        groupIndex[&g] = ge.get();
        groups.push_back(std::move(ge));
        reattachBelow(g.gameObject());
    }

    void removeGroup(const ColliderGroup& g) {
        auto it = groupIndex.find(&g);
        if (it == groupIndex.end()) return;
        GroupEntry& ge = *it->second;
        // Its colliders become what they are without it; mostly they are going as well.
        for (GroupPart* part : {&ge.solid, &ge.trigger}) {
            if (part->inWorld) world.removeCollisionObject(part->object.get());
            part->inWorld = false;
            // Colliders still waiting in `pending` point at the group just like those already in
            // the compound, so both lists are let go. The host is cleared before refreshSlot(),
            // which reads it.
            for (auto* list : {&part->parts, &part->pending})
                for (ColliderEntry* e : *list) {
                    e->groupHost = nullptr;
                    e->child = -1;
                    e->resolve = true;
                    e->readd = true;  // on its own now, or in another group
                    enqueue(*e, false);
                    if (e->slot >= 0) refreshSlot(e->slot);
                }
            part->parts.clear();
            part->pending.clear();
        }
        // Catches the colliders that belong to the group without being in a compound, such as
        // those with no shape.
        for (auto& e : colliders)
            if (e->grouped == &ge) {
                e->grouped = nullptr;
                e->resolve = true;
                e->readd = true;
                enqueue(*e, false);
            }
        if (ge.slot >= 0) {
            slots[static_cast<size_t>(ge.slot)].group = nullptr;
            refreshSlot(ge.slot);
        }
        groupIndex.erase(it);
        // Frees the entry that `ge` refers to, so this comes last.
        std::erase_if(groups, [&](const std::unique_ptr<GroupEntry>& p) { return p.get() == &ge; });
    }

    // Takes a collider out of Bullet: out of its host's compound or its own object out of the world.
    void takeOut(ColliderEntry& e) {
        // The place in the list is blanked and not closed, because the body's present compound
        // keeps its child numbers until it is rebuilt. That rebuild happens once per prepare(),
        // however many parts leave.
        if (e.host) {
            auto& parts = e.host->parts;
            std::replace(parts.begin(), parts.end(), &e, static_cast<ColliderEntry*>(nullptr));
            e.host->partsDirty = true;
            e.host = nullptr;
            e.child = -1;
        }
        if (e.groupHost) {
            // Chosen by the trigger setting stored in the entry, not the collider's current one.
            // This must therefore run before `e.trigger` is overwritten, or the wrong compound
            // would be searched.
            GroupPart& part = e.trigger ? e.groupHost->trigger : e.groupHost->solid;
            const int i = e.child;
            // Not in the compound yet, so there is only the waiting list to leave.
            if (i < 0) {
                std::erase(part.pending, &e);
            } else {
                // With children 0 to 3, taking out 1 puts child 3 at index 1; `parts` makes the
                // same exchange so that index i means the same collider in both. Taking out the
                // last child just shortens both.
                part.shape->removeChildShapeByIndex(i);
                // The compound moved its last child into the gap; so do we.
                part.parts[static_cast<size_t>(i)] = part.parts.back();
                part.parts[static_cast<size_t>(i)]->child = i;
                part.parts.pop_back();
            }
            part.boundsDirty = true;
            e.groupHost = nullptr;
            e.child = -1;
        }
        if (e.inWorld) {
            world.removeCollisionObject(e.object.get());
            e.inWorld = false;
        }
        if (e.adding) {
            e.adding = false;
            std::erase(toAdd, &e);
        }
    }

    void dropPairs(uint64_t colliderKey) {
        auto gone = [&](const Pair& p) { return p.key.lo == colliderKey || p.key.hi == colliderKey; };
        // Most colliders touch nothing, and then the index need not be rebuilt.
        if (std::none_of(touching.begin(), touching.end(), gone)) return;
        std::erase_if(touching, gone);
        touchingIndex.clear();
        for (size_t i = 0; i < touching.size(); ++i) touchingIndex[touching[i].key] = i;
    }

    // ---- bringing Bullet up to date ----------------------------------------------------------

    static bool colliderPose(const Collider& c, btTransform& out) {
        // World pose of the shape's centre, without scale. The centre offset is scaled, then
        // turned, then added: offset (0, 1, 0) at scale 2 on an unrotated object at (5, 0, 0)
        // gives (5, 2, 0). The scale keeps its sign here, so a mirrored object mirrors the offset,
        // though the shape itself is made for the positive scale. False, with `out` untouched, if
        // the result is not finite.
        const Transform& t = c.transform();
        Vec3 p = t.position();
        Quat q = t.rotation();
        Vec3 centre = p + q * scale(c.shapeCenter(), t.lossyScale());
        if (!finite(centre) || !finite(q)) return false;
        out = toBt(centre, q);
        return true;
    }

    static btTransform bodyPose(const Rigidbody& rb) {
        const Transform& t = rb.transform();
        return toBt(t.position(), t.rotation());
    }

    static bool groupPose(const GroupEntry& g, btTransform& out) {
        const Transform& t = g.g->transform();
        Vec3 p = t.position();
        Quat q = t.rotation();
        if (!finite(p) || !finite(q)) return false;
        out = toBt(p, q);
        return true;
    }

    void warnBadPose(const Component& c) {
        // Keyed by the object's name, so a pose that stays bad does not fill the log at each
        // prepare().
        Log::once("physics-pose-" + c.gameObject().name(),
                  "physics: '" + c.gameObject().name() +
                      "' has a pose that is not a number; its collider stays where it was");
    }

    void followAll() {
        // The index moves on only when nothing was erased, so the follower that slides into a gap
        // is not skipped. Losing one may also end an ignored pair, hence the flag.
        for (size_t i = 0; i < followers.size();) {
            FixedJointFollower* f = followers[i].get();
            if (!f) {
                followers.erase(followers.begin() + static_cast<long>(i));
                followersChanged = true;
                continue;
            }
            if (f->isActiveAndEnabled()) f->follow();
            ++i;
        }
    }

    void refreshIgnored() {
        if (!followersChanged) return;
        followersChanged = false;
        // Builds the wanted set afresh and compares it with the old one. Only owners in pairs that
        // were added or dropped have their objects added again, which makes Bullet ask the filter
        // anew.
        std::unordered_set<PairKey, PairKeyHash> now;
        for (auto& r : followers)
            if (FixedJointFollower* f = r.get())
                if (Rigidbody* target = f->connectedBody())
                    now.insert(orderedKey(keyOf(f->gameObject()), keyOf(target->gameObject())));
        if (now == ignored) return;
        std::unordered_set<uint64_t> touched;
        for (auto& k : now)
            if (!ignored.count(k)) touched.insert({k.lo, k.hi});
        for (auto& k : ignored)
            if (!now.count(k)) touched.insert({k.lo, k.hi});
        ignored = std::move(now);
        for (auto& e : colliders)
            if (touched.count(e->owner)) {
                e->readd = true;
                enqueue(*e, false);
            }
        for (auto& b : bodies)
            if (touched.count(b->owner)) b->readd = true;
    }

    void prepare() {
        // The order matters. Followers move first, since their moves queue colliders. Dead bodies
        // and moved groups come before the queue because they add to it. Bodies come after it, as
        // colliders mark their compounds for rebuilding, and retired shapes are freed once no
        // compound names them.
        followAll();
        refreshIgnored();
        for (size_t i = 0; i < bodies.size();) {
            if (!bodies[i]->ref) {
                removeBodyAt(i);
                continue;
            }
            ++i;
        }
        for (auto& g : groups) placeGroup(*g);
        // Index loop: bringing one collider over may queue others.
        draining = true;
        for (size_t i = 0; i < queue.size(); ++i) {
            ColliderEntry* e = queue[i];
            // Cleared before the work is done, so a collider that changes again while the queue is
            // gone through gets another turn at the end.
            e->queued = false;
            if (e->gone) continue;
            if (!e->ref) {
                // Destroyed without notice. The entry no longer counts as queued, so this frees
                // it, and `e` is not used again.
                removeColliderAt(e->index);
                continue;
            }
            // A collider not yet built counts as moved so that its scale is read; otherwise its
            // shape would be made for the zero scale the entry starts with.
            bool moved = e->moved || !e->built;
            e->moved = false;
            syncCollider(*e, moved);
        }
        draining = false;
        addMade();
        queue.clear();
        removedWhileQueued.clear();
        for (auto& g : groups) refreshGroupBounds(*g);
        for (auto& b : bodies) syncBody(*b);
        retired.clear();
    }

    // The own objects made by this prepare() into the world, spread (see inBitReversedOrder).
    void addMade() {
        // The order in which objects enter the broadphase differs from the order in `toAdd`; the
        // entries themselves stay where they are.
        inBitReversedOrder(toAdd.size(), [&](size_t j) {
            ColliderEntry& e = *toAdd[j];
            if (!e.adding) return;
            e.adding = false;
            world.addCollisionObject(e.object.get(), e.addGroup, e.addMask);
            e.inWorld = true;
        });
        toAdd.clear();
    }

    // The nearest live group above a collider that has no body.
    GroupEntry* groupOf(const Collider& c) {
        if (groups.empty()) return nullptr;
        // Starts at the collider's own object, so a group there wins over one higher up. Groups
        // that are disabled or not registered are passed over and the search goes on upward.
        for (const GameObject* g = &c.gameObject(); g; g = g->parent()) {
            GroupEntry* found = nullptr;
            g->forEachComponent<ColliderGroup>([&](ColliderGroup& cg) {
                if (!found && cg.isActiveAndEnabled()) {
                    auto it = groupIndex.find(&cg);
                    if (it != groupIndex.end()) found = it->second;
                }
            });
            if (found) return found;
        }
        return nullptr;
    }

    void syncCollider(ColliderEntry& e, bool moved) {
        Collider& c = *e.c;
        const Transform& t = c.transform();
        BodyEntry* attached = e.attached;
        GroupEntry* grouped = e.grouped;
        const uint64_t tree = GameObject::structureVersion();
        // Walking up the parents is done only when asked for, or when the collider moved and the
        // tree has changed since the last time. A plain move in an unchanged tree keeps the known
        // body and group.
        if (e.resolve || (moved && e.resolvedAt != tree)) {
            // A body wins over a group: with one above the collider, no group is looked for.
            Rigidbody* rb = c.attachedRigidbody();
            attached = rb ? findBody(rb) : nullptr;
            grouped = rb ? nullptr : groupOf(c);
            e.resolve = false;
            e.resolvedAt = tree;
        }
        // Without a move the scale is taken as unchanged, which spares working out the world
        // scale.
        Vec3 scaleNow = moved ? absolute(t.lossyScale()) : e.scale;
        bool reshape = !e.built || c.revision() != e.revision || !approx(scaleNow, e.scale, 1e-6f);
        bool trigger = c.isTrigger();
        // Any change of shape, belonging or trigger setting means taking the collider out and
        // putting it in again. A mere move goes through place(), which is far cheaper.
        if (reshape || attached != e.attached || grouped != e.grouped || trigger != e.trigger || e.readd) {
            rebuild(e, attached, grouped, reshape, scaleNow);
            return;
        }
        if (moved) place(e);
    }

    void rebuild(ColliderEntry& e, BodyEntry* attached, GroupEntry* grouped, bool reshape, Vec3 scaleNow) {
        Collider& c = *e.c;
        bool trigger = c.isTrigger();
        // A collider turned into or out of a trigger starts its contacts afresh.
        if (e.built && trigger != e.trigger) dropPairs(e.key);
        // Comes before the new values are stored, because it finds the old place by the old ones.
        takeOut(e);
        if (reshape) {
            // The old shape may still be named by a body's compound, so it is kept until the end
            // of prepare().
            if (e.shape) retired.push_back(std::move(e.shape));
            e.shape = c.makeShape(scaleNow);
            e.scale = scaleNow;
            e.revision = c.revision();
        }
        e.built = true;
        e.readd = false;
        e.trigger = trigger;
        e.attached = attached;
        e.grouped = grouped;
        // A collider on a body answers in the name of the body's object, so it is kept from
        // meeting the body's other parts and whatever that body ignores.
        e.owner = attached ? attached->owner : keyOf(c.gameObject());
        // `e.attached`, `e.grouped`, `e.trigger` and `e.shape` must all be up to date here. The
        // slot is refreshed after it because the new host decides what the transform is told.
        rebuildIn(e);
        refreshSlot(e.slot);
    }

    void rebuildIn(ColliderEntry& e) {
        Collider& c = *e.c;
        // A collider that yields no shape stays registered but has nothing in Bullet until its
        // shape is made anew.
        if (!e.shape) {
            e.object.reset();
            return;
        }
        // Only solid colliders join the body's compound; a trigger on a body goes on to get its
        // own object. The child number is given by rebuildCompound().
        if (e.attached && !e.trigger) {
            e.object.reset();
            e.host = e.attached;
            e.attached->parts.push_back(&e);
            e.attached->partsDirty = true;
            e.local = localPose(e, *e.attached);
            return;
        }
        // Waits in `pending` so that refreshGroupBounds() can add all new children in one go
        // instead of changing the compound for each.
        if (e.grouped) {
            e.object.reset();
            GroupPart& part = e.trigger ? e.grouped->trigger : e.grouped->solid;
            e.local = groupLocalPose(e, *e.grouped);
            e.groupHost = e.grouped;
            e.child = -1;
            part.pending.push_back(&e);
            part.boundsDirty = true;
            return;
        }
        // An object from before is used again, which is why the flags set below are first cleared
        // of earlier choices.
        if (!e.object) e.object = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *e.object;
        o.setCollisionShape(e.shape.get());
        o.setUserPointer(&e);
        o.setUserIndex(kTagCollider);
        o.setFriction(kFriction);
        int flags =
            o.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        int group, mask;
        if (e.attached) {
            // A trigger riding on a body: moved by that body, tested against everything.
            o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            o.forceActivationState(DISABLE_DEACTIVATION);
            group = kGroupKinematic;
            mask = kMaskAll;
        } else {
            // Collider without a body or group: it sleeps, so its bounds change only when place()
            // refreshes them.
            o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
            o.forceActivationState(ISLAND_SLEEPING);
            group = kGroupStatic;
            mask = kMaskAll ^ kGroupStatic;
        }
        btTransform pose;
        // With a bad pose the object keeps the one it has, and goes into the world there.
        if (colliderPose(c, pose)) {
            o.setWorldTransform(pose);
            o.setInterpolationWorldTransform(pose);
        } else {
            warnBadPose(c);
        }
        e.addGroup = group;
        e.addMask = mask;
        // Entered into the list once. addMade() puts it into the world after the whole queue has
        // been handled.
        if (!e.adding) toAdd.push_back(&e);
        e.adding = true;
    }

    btTransform localPose(const ColliderEntry& e, const BodyEntry& b) {
        btTransform pose;
        if (!colliderPose(*e.c, pose)) {
            warnBadPose(*e.c);
            return e.local;
        }
        // The collider's pose as seen from the body: a body at x = 10 and a collider centre at x =
        // 12, both unrotated, give a local x of 2. With a bad pose the last local one is kept.
        return bodyPose(*b.rb).inverseTimes(pose);
    }

    btTransform groupLocalPose(const ColliderEntry& e, const GroupEntry& g) {
        btTransform pose, at;
        if (!colliderPose(*e.c, pose) || !groupPose(g, at)) {
            warnBadPose(*e.c);
            return e.local;
        }
        return at.inverseTimes(pose);
    }

    // The collider moved without other change: carry the move over.
    void place(ColliderEntry& e) {
        if (e.host) {
            btTransform local = localPose(e, *e.host);
            // When a body moves, its colliders are reported as moved too, but their local poses
            // stay the same, so the move ends here and the compound is left as it is.
            if (samePose(local, e.local)) return;
            e.local = local;
            BodyEntry& b = *e.host;
            // The compound will be rebuilt or does not know this child yet. The new local pose is
            // already stored, and the rebuild will read it.
            if (b.partsDirty || !b.compound || e.child < 0) {
                b.partsDirty = true;
                return;
            }
            b.compound->updateChildTransform(e.child, local, true);
            if (b.inWorld) world.updateSingleAabb(b.body.get());
            return;
        }
        if (e.groupHost) {
            btTransform local = groupLocalPose(e, *e.groupHost);
            if (samePose(local, e.local)) return;
            e.local = local;
            GroupPart& part = e.trigger ? e.groupHost->trigger : e.groupHost->solid;
            // The bounds of the compound are not worked out for each child but once in
            // refreshGroupBounds(). A child still waiting needs only its stored pose.
            if (e.child >= 0) part.shape->updateChildTransform(e.child, local, false);
            part.boundsDirty = true;
            return;
        }
        if (!e.inWorld && !e.adding) return;
        btTransform pose;
        if (!colliderPose(*e.c, pose)) {
            warnBadPose(*e.c);
            return;
        }
        // Both poses are set alike, so that no motion is left between them for Bullet to carry the
        // object along.
        e.object->setWorldTransform(pose);
        e.object->setInterpolationWorldTransform(pose);
        // The world refreshes only active objects by itself, so a sleeping static one would still
        // be found at its old place without this.
        if (e.inWorld) world.updateSingleAabb(e.object.get());
    }

    // The group moved: its compounds go along. A new scale changes every collider's shape.
    void placeGroup(GroupEntry& g) {
        if (!g.moved) return;
        // Cleared even if the pose turns out bad; the group is then looked at again when it next
        // moves.
        g.moved = false;
        const Vec3 s = absolute(g.g->transform().lossyScale());
        if (!approx(s, g.scale, 1e-6f)) {
            g.scale = s;
            for (GroupPart* part : {&g.solid, &g.trigger})
                for (ColliderEntry* e : part->parts) enqueue(*e, true);
        }
        btTransform pose;
        if (!groupPose(g, pose)) {
            warnBadPose(*g.g);
            return;
        }
        // The entry and its Bullet objects both start at identity, so a group that stands there
        // needs no write.
        if (samePose(pose, g.pose)) return;
        g.pose = pose;
        for (GroupPart* part : {&g.solid, &g.trigger}) {
            part->object->setWorldTransform(pose);
            part->object->setInterpolationWorldTransform(pose);
            part->boundsDirty = true;
        }
    }

    void refreshGroupBounds(GroupEntry& g) {
        for (GroupPart* part : {&g.solid, &g.trigger}) {
            if (!part->boundsDirty) continue;
            part->boundsDirty = false;
            part->parts.reserve(part->parts.size() + part->pending.size());
            std::vector<BulkCompoundShape::Child> children;
            children.reserve(part->pending.size());
            for (ColliderEntry* e : part->pending) {
                // Child numbers are given in the order the children are handed over, going on from
                // those already present, so that `parts[i]` and child i remain the same collider.
                e->child = static_cast<int>(part->parts.size());
                part->parts.push_back(e);
                children.push_back({e->local, e->shape.get()});
            }
            part->shape->addChildren(children);
            part->pending.clear();
            // An empty compound has no extent to speak of, so it stays out of the world until it
            // has a child again.
            if (part->parts.empty()) {
                if (part->inWorld) world.removeCollisionObject(part->object.get());
                part->inWorld = false;
                continue;
            }
            part->shape->recalculateLocalAabb();
            if (!part->inWorld) {
                world.addCollisionObject(part->object.get(), kGroupStatic, kMaskAll ^ kGroupStatic);
                part->inWorld = true;
            } else {
                world.updateSingleAabb(part->object.get());
            }
        }
    }

    void rebuildCompound(BodyEntry& b) {
        // The body leaves the world before its shape changes, which also drops the pairs Bullet
        // had set up for the old children.
        if (b.inWorld) {
            world.removeRigidBody(b.body.get());
            b.inWorld = false;
        }
        // Closes the gaps left by takeOut(), then numbers the parts afresh: with [A, null, C], C
        // goes from child 2 to child 1.
        std::erase(b.parts, nullptr);
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
        for (size_t i = 0; i < b.parts.size(); ++i) {
            b.parts[i]->child = static_cast<int>(i);
            compound->addChildShape(b.parts[i]->local, b.parts[i]->shape.get());
        }
        // The body is pointed at the new compound before the assignment below frees the old one.
        b.body->setCollisionShape(compound.get());
        b.compound = std::move(compound);
        b.partsDirty = false;
        b.configured = false;  // the inertia follows the shape
    }

    // Compares the component with the values last given to Bullet. Setting a property on a
    // Rigidbody therefore needs no notice; it is picked up at the next prepare().
    bool settingsChanged(const BodyEntry& b) const {
        const Rigidbody& rb = *b.rb;
        return !b.configured || rb.isKinematic() != b.kinematic || rb.mass() != b.mass ||
               rb.useGravity() != b.gravity || rb.constraints() != b.constraints || rb.drag() != b.drag ||
               rb.angularDrag() != b.angularDrag;
    }

    void configure(BodyEntry& b) {
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        bool kinematic = rb.isKinematic();
        int flags =
            body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (kinematic) {
            // A mass of 0 makes Bullet mark the body static, so the flags are written after it to
            // leave it kinematic only. Left static, it would be put to sleep when added.
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            body.setCollisionFlags(flags);
            btVector3 inertia(0, 0, 0);
            // Without shapes there is nothing to take the inertia from, so that of a solid cube of
            // side 1 stands in: mass 3 gives 0.5 about each axis.
            if (b.compound->getNumChildShapes() > 0)
                b.compound->calculateLocalInertia(rb.mass(), inertia);
            else
                inertia.setValue(rb.mass() / 6, rb.mass() / 6, rb.mass() / 6);
            body.setMassProps(rb.mass(), inertia);
        }
        body.updateInertiaTensor();
        if (!kinematic && rb.useGravity()) {
            // Adding a body to the world gives it the world's gravity unless this flag is set, so
            // zero gravity alone would not last past the next addRigidBody().
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(toBt(Physics::kGravity));
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        // Bullet's damping keeps (1 - d)^t of the velocity; ours keeps e^(-drag t).
        body.setDamping(1.0f - std::exp(-rb.drag()), 1.0f - std::exp(-rb.angularDrag()));
        uint32_t fr = rb.constraints();
        // A frozen axis gets the factor 0, which stops Bullet from changing the velocity along it:
        // freezing position Y alone gives the linear factor (1, 0, 1).
        auto free = [&](uint32_t bit) { return (fr & bit) ? 0.0f : 1.0f; };
        body.setLinearFactor(btVector3(free(Rigidbody::FreezePositionX), free(Rigidbody::FreezePositionY),
                                       free(Rigidbody::FreezePositionZ)));
        body.setAngularFactor(btVector3(free(Rigidbody::FreezeRotationX), free(Rigidbody::FreezeRotationY),
                                        free(Rigidbody::FreezeRotationZ)));
        // The body does not fall asleep, so its bounds are refreshed in each step and new
        // velocities act without waking it first.
        body.forceActivationState(DISABLE_DEACTIVATION);
        // Records what Bullet was given, for settingsChanged() to compare with. syncBody() also
        // picks the filter group from `b.kinematic`, so it must call this before adding the body.
        b.kinematic = kinematic;
        b.mass = rb.mass();
        b.gravity = rb.useGravity();
        b.constraints = fr;
        b.drag = rb.drag();
        b.angularDrag = rb.angularDrag();
        b.configured = true;
    }

    void syncBody(BodyEntry& b) {
        Rigidbody& rb = *b.rb;
        if (!b.body) {
            b.compound = std::make_unique<btCompoundShape>();
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get());
            info.m_friction = kFriction;
            b.body = std::make_unique<btRigidBody>(info);
            b.body->setUserPointer(&b);
            b.body->setUserIndex(kTagBody);
            // Makes the lines below build the compound from the parts collected so far and then
            // configure the body.
            b.partsDirty = true;
        }
        if (b.partsDirty) rebuildCompound(b);
        bool reconfigure = settingsChanged(b);
        // Out of the world before it is configured, since its filter group and the way Bullet
        // lists it are settled when it is added.
        if ((reconfigure || b.readd) && b.inWorld) {
            world.removeRigidBody(b.body.get());
            b.inWorld = false;
        }
        b.readd = false;
        if (reconfigure) configure(b);
        if (b.moved) {
            // Moved by code, a tween or a parent: a teleport; the velocity stays.
            btTransform pose = bodyPose(rb);
            if (finite(fromBt(pose.getOrigin())) && finite(fromBt(pose.getRotation()))) {
                b.body->setWorldTransform(pose);
                b.body->setInterpolationWorldTransform(pose);
                // Also recorded as written, so writeBack() leaves the transform alone if the
                // simulation does not move the body.
                b.written = pose;
                if (b.inWorld) world.updateSingleAabb(b.body.get());
            } else {
                warnBadPose(rb);
            }
            b.moved = false;
        }
        if (!b.inWorld) {
            bool empty = b.compound->getNumChildShapes() == 0;
            int group = b.kinematic ? kGroupKinematic : kGroupDynamic;
            // With no shapes the mask is 0: the body meets nothing but is still simulated, so
            // gravity and velocities go on moving it. The pose is set before this because adding
            // works out the bounds from it.
            world.addRigidBody(b.body.get(), group, empty ? 0 : kMaskAll);
            b.inWorld = true;
        }
    }

    // ---- one step ----------------------------------------------------------------------------

    void pushVelocities(float dt) {
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            Rigidbody& rb = *b.rb;
            if (b.kinematic) {
                // Kinematic bodies move only by their transforms, so they report no velocity of
                // their own.
                rb.velocity_ = rb.angularVelocity_ = {};
                b.velocityBefore = {};
                continue;
            }
            btRigidBody& body = *b.body;
            // Force is divided by mass, acceleration is not: from rest, force 10 on mass 2 over
            // 0.02 s adds 0.1 to the velocity. Gravity is not in this sum, as Bullet adds it
            // during the step.
            Vec3 v = rb.velocity_ + (rb.force_ / rb.mass_ + rb.acceleration_) * dt;
            // The inverse inertia in world axes depends on the rotation, and a teleport in
            // syncBody() changes that without refreshing it.
            body.updateInertiaTensor();
            Vec3 turn = fromBt(body.getInvInertiaTensorWorld() * toBt(rb.torque_ * dt + rb.angularImpulse_));
            Vec3 w = rb.angularVelocity_ + turn + rb.angularAcceleration_ * dt;
            // Used up by this step; what is added from now on counts for the next one.
            rb.force_ = rb.acceleration_ = rb.torque_ = rb.angularAcceleration_ = rb.angularImpulse_ = {};
            v = rb.masked(v, Rigidbody::FreezePositionX);
            w = rb.masked(w, Rigidbody::FreezeRotationX);
            // A velocity that is not finite would spread to the body's pose and to whatever it
            // touches, so it becomes zero.
            if (!finite(v)) v = {};
            if (!finite(w)) w = {};
            body.setLinearVelocity(toBt(v));
            body.setAngularVelocity(toBt(w));
            b.velocityBefore = v;
        }
    }

    void writeBack() {
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            if (b.kinematic || !b.inWorld) continue;
            Rigidbody& rb = *b.rb;
            const btTransform& pose = b.body->getWorldTransform();
            // Compared exactly, so a body at rest writes nothing and its colliders are not queued
            // again.
            if (pose.getOrigin() != b.written.getOrigin() || pose.getRotation() != b.written.getRotation()) {
                rb.transform().setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
                b.written = pose;
            }
            // Writing the transform reports a move back to transformMoved(), which sets this flag.
            // Left set, it would make the next prepare() treat the body's own motion as a
            // teleport.
            b.moved = false;  // its own pose: not a teleport
            rb.velocity_ = fromBt(b.body->getLinearVelocity());
            rb.angularVelocity_ = fromBt(b.body->getAngularVelocity());
        }
    }

    Vec3 velocityOf(const ColliderEntry& e, bool before) const {
        // A collider without a body, or on a kinematic one, counts as standing still.
        if (!e.attached || e.attached->kinematic) return {};
        return before ? e.attached->velocityBefore : e.attached->rb->velocity();
    }

    static bool reported(const ColliderEntry& a, const ColliderEntry& b) {
        // With a trigger involved, one collider on any body is enough, kinematic or not. Two solid
        // colliders need at least one body that is not kinematic, so a kinematic platform against
        // a wall is not reported.
        if (a.trigger || b.trigger) return a.attached || b.attached;
        auto dynamic = [](const ColliderEntry& e) { return e.attached && !e.attached->kinematic; };
        return dynamic(a) || dynamic(b);
    }

    void collectContacts() {
        std::vector<Pair> now;
        std::unordered_map<PairKey, size_t, PairKeyHash> nowIndex;
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int points = m->getNumContacts();
            for (int j = 0; j < points; ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                // Bullet keeps points of near misses as well. The distance is negative when
                // surfaces overlap, so -0.02 and 0.005 count as touching while 0.02 does not.
                if (pt.getDistance() > kTouchDistance) continue;
                ColliderEntry* a = entryOf(m->getBody0(), pt.m_index0);
                ColliderEntry* b = entryOf(m->getBody1(), pt.m_index1);
                if (!a || !b || a == b || !reported(*a, *b)) continue;
                PairKey key = orderedKey(a->key, b->key);
                // Several points, even from several manifolds, may belong to the same two
                // colliders. The first one makes the pair and later ones only add their contact to
                // it.
                auto [it, fresh] = nowIndex.try_emplace(key, now.size());
                bool aFirst = a->key == key.lo;
                if (fresh) {
                    Pair p;
                    p.key = key;
                    p.first = aFirst ? a->c : b->c;
                    p.second = aFirst ? b->c : a->c;
                    p.trigger = a->trigger || b->trigger;
                    p.firstVelocity = velocityOf(aFirst ? *a : *b, true);
                    p.secondVelocity = velocityOf(aFirst ? *b : *a, true);
                    now.push_back(std::move(p));
                }
                Pair& p = now[it->second];
                if (p.trigger) continue;
                // Bullet's normal points from body 1 toward body 0.
                Vec3 n = fromBt(pt.m_normalWorldOnB);
                ContactPoint cp;
                cp.point = (fromBt(pt.getPositionWorldOnA()) + fromBt(pt.getPositionWorldOnB())) * 0.5f;
                // Body 0 is where `a` comes from, so Bullet's normal points toward `a`. It is
                // turned round when `a` is the second of the pair, to keep it toward `first`.
                cp.normal = aFirst ? n : -n;
                cp.separation = pt.getDistance();
                p.contacts.push_back(cp);
            }
        }
        std::vector<Event> events;
        // A pair that was there at the last step and is missing now has ended; one that is new has
        // begun. A pair found in both gives no event. Exits are listed before enters.
        for (auto& p : touching)
            if (!nowIndex.count(p.key)) {
                Event ev{p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, p};
                ev.pair.contacts.clear();
                events.push_back(std::move(ev));
            }
        for (auto& p : now)
            if (!touchingIndex.count(p.key))
                events.push_back({p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, p});
        // Stored before any event is delivered, since a callback may destroy a collider, and
        // dropPairs() then has to edit the new list.
        touching = std::move(now);
        touchingIndex = std::move(nowIndex);
        for (auto& ev : events) deliver(ev);
    }

    static void notify(Collider& receiver, Collider& other, EventKind kind, const Collision* collision) {
        // The receivers are collected as references first, because a callback may add or destroy
        // components while the others are still to be told. Each is checked again just before its
        // turn.
        std::vector<Ref<Component>> targets;
        GameObject& g = receiver.gameObject();
        for (auto& c : g.components()) targets.emplace_back(c.get());
        // The body's object hears of it too when it is not the collider's own object, so a script
        // next to the body learns of contacts on child colliders.
        if (Rigidbody* rb = receiver.attachedRigidbody(); rb && &rb->gameObject() != &g)
            for (auto& c : rb->gameObject().components()) targets.emplace_back(c.get());
        Ref<Collider> otherRef(&other);
        for (auto& t : targets) {
            Component* c = t.get();
            // Once the other collider is gone, the remaining receivers are not told, as there is
            // nothing left to hand them.
            if (!c || !c->awoken() || !otherRef) continue;
            switch (kind) {
                case EventKind::TriggerEnter: c->onTriggerEnter(other); break;
                case EventKind::TriggerExit: c->onTriggerExit(other); break;
                case EventKind::CollisionEnter: c->onCollisionEnter(*collision); break;
                case EventKind::CollisionExit: c->onCollisionExit(*collision); break;
            }
        }
    }

    void deliver(const Event& ev) {
        const Pair& p = ev.pair;
        bool exiting = ev.kind == EventKind::TriggerExit || ev.kind == EventKind::CollisionExit;
        // Each collider is told about the other, `first` before `second`. The references are read
        // again for the second side, because the first callback may have destroyed either one.
        for (int side = 0; side < 2; ++side) {
            Collider* receiver = (side == 0 ? p.first : p.second).get();
            Collider* other = (side == 0 ? p.second : p.first).get();
            if (!receiver || !other) return;
            if (p.trigger) {
                notify(*receiver, *other, ev.kind, nullptr);
                continue;
            }
            Collision col;
            col.collider = other;
            col.rigidbody = other->attachedRigidbody();
            Vec3 vr, vo;
            // When contact ends, the present velocities are used; when it begins, those from
            // before the step, which still show how fast the two came together.
            if (exiting) {
                Rigidbody* rr = receiver->attachedRigidbody();
                vr = rr ? rr->velocity() : Vec3{};
                vo = col.rigidbody ? col.rigidbody->velocity() : Vec3{};
            } else {
                vr = side == 0 ? p.firstVelocity : p.secondVelocity;
                vo = side == 0 ? p.secondVelocity : p.firstVelocity;
            }
            // Velocity of the other as seen from the receiver: one falling at (0, -5, 0) onto a
            // still floor gets (0, 5, 0), and the floor gets (0, -5, 0).
            col.relativeVelocity = vo - vr;
            col.contacts = p.contacts;
            // Stored normals point toward `first`; turned round here, they point toward the
            // receiver on this side as well.
            if (side == 1)
                for (auto& cp : col.contacts) cp.normal = -cp.normal;
            notify(*receiver, *other, ev.kind, &col);
        }
    }

    // ---- queries -----------------------------------------------------------------------------

    struct NearestHit : btCollisionWorld::RayResultCallback {
        int layerMask = -1;
        ColliderEntry* entry = nullptr;
        btVector3 normal{0, 1, 0};

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // For a compound this index is the child number; a plain object comes without shape
            // information and gets -1, which entryOf() does not need there.
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderEntry* e = entryOf(r.m_collisionObject, index);
            if (!e || !e->ref || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            // Layer 3 needs bit 8 in the mask. With -1 the layer is not looked at, so an object
            // outside the range 0 to 31 can be hit only then.
            if (layerMask != -1) {
                int layer = e->c->gameObject().layer();
                if (layer < 0 || layer > 31 || !(static_cast<uint32_t>(layerMask) & (1u << layer)))
                    return m_closestHitFraction;
            }
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            entry = e;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    };

    // Bullet's ray cast finds curved surfaces only to within a few degrees; a sphere is solved
    // exactly.
    static void refineOnSphere(const ColliderEntry& e, Vec3 origin, Vec3 dir, RaycastHit& hit) {
        if (!e.shape || e.shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return;
        btTransform pose;
        if (!colliderPose(*e.c, pose)) return;
        float r = static_cast<const btSphereShape&>(*e.shape).getRadius();
        // Solves |oc + dir t| = r for the nearer t, with dir of length 1. From z = -5 along +z at
        // a sphere of radius 1 in the origin: b = -5, disc = 25 - 24 = 1, t = 5 - 1 = 4.
        Vec3 oc = origin - fromBt(pose.getOrigin());
        float b = dot(oc, dir);
        float disc = b * b - (oc.sqrMagnitude() - r * r);
        if (disc < 0) return;
        float t = -b - std::sqrt(disc);
        // The exact answer replaces Bullet's only if it lies ahead of the origin and within a
        // tenth of the radius of it. Otherwise Bullet's distance and normal stay.
        if (t < 0 || std::fabs(t - hit.distance) > 0.1f * r + 1e-3f) return;
        hit.distance = t;
        hit.normal = (oc + dir * t).normalized();
    }

    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, int layerMask) {
        Vec3 dir = ray.direction.normalized();
        // Written as a negated comparison so that a distance that is not a number is refused along
        // with zero and negative ones.
        if (!(maxDistance > 0) || !finite(ray.origin) || !finite(ray.direction) || dir.sqrMagnitude() == 0)
            return std::nullopt;
        float length = std::min(maxDistance, kMaxRayLength);
        // Brings over what changed since the last step, so a ray cast may build shapes and run
        // followers too. Nothing is simulated and no events are delivered.
        prepare();
        btVector3 from = toBt(ray.origin), to = toBt(ray.origin + dir * length);
        NearestHit hit;
        hit.layerMask = layerMask;
        world.rayTest(from, to, hit);
        if (!hit.entry) return std::nullopt;
        RaycastHit out;
        // The fraction is of the shortened ray, not of maxDistance: 0.25 of a length of 20 is a
        // distance of 5.
        out.distance = hit.m_closestHitFraction * length;
        out.normal = fromBt(hit.normal).normalized();
        out.collider = hit.entry->c;
        refineOnSphere(*hit.entry, ray.origin, dir, out);
        // Worked out after the refinement, so that point and distance agree.
        out.point = ray.origin + dir * out.distance;
        return out;
    }
};

// ---- PhysicsWorld ------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& scene) : impl_(std::make_unique<Impl>()) {
    impl_->scene = &scene;
    // From here on the scene's transforms report to the Impl, whose destructor ends that again.
    scene.setTransformWatcher(impl_.get());
}
// Defined here because destroying the Impl needs its full type, which only this file has.
PhysicsWorld::~PhysicsWorld() = default;

// Returns the world's physics, adding it on first use, so nobody has to set it up beforehand.
PhysicsWorld& PhysicsWorld::of(World& world) {
    if (auto* p = world.subsystem<PhysicsWorld>()) return *p;
    return world.addSubsystem<PhysicsWorld>(world);
}

void PhysicsWorld::physicsStep(float dt) {
    Impl& m = *impl_;
    m.prepare();
    m.pushVelocities(dt);
    // With no substeps allowed, Bullet makes a single step of exactly dt instead of saving up time
    // for fixed ones.
    m.world.stepSimulation(dt, 0, dt);
    m.writeBack();
    // A second time in the step, after the write-back: followers catch up with bodies the
    // simulation has just moved, before any callback looks at them.
    m.followAll();
    m.collectContacts();
}

// Entries hold plain pointers to their components, so each kind is let go as soon as its component
// is destroyed. A component of no such kind passes through without effect.
void PhysicsWorld::componentDestroyed(Component& c) {
    if (auto* col = c.as<Collider>()) impl_->removeCollider(*col);
    if (auto* rb = c.as<Rigidbody>()) impl_->removeBody(*rb);
    if (auto* f = c.as<FixedJointFollower>()) removeFollower(*f);
    if (auto* g = c.as<ColliderGroup>()) impl_->removeGroup(*g);
}

void PhysicsWorld::sceneUnloaded() { impl_->clear(); }

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, int layerMask) {
    return impl_->raycast(ray, maxDistance, layerMask);
}

void PhysicsWorld::addCollider(Collider& c) { impl_->addCollider(c); }
void PhysicsWorld::removeCollider(Collider& c) { impl_->removeCollider(c); }
void PhysicsWorld::colliderChanged(Collider& c) { impl_->colliderChanged(c); }
void PhysicsWorld::addBody(Rigidbody& rb) { impl_->addBody(rb); }
void PhysicsWorld::addGroup(ColliderGroup& g) { impl_->addGroup(g); }
void PhysicsWorld::removeGroup(ColliderGroup& g) { impl_->removeGroup(g); }
void PhysicsWorld::removeBody(Rigidbody& rb) { impl_->removeBody(rb); }

void PhysicsWorld::addFollower(FixedJointFollower& f) {
    for (auto& r : impl_->followers)
        if (r.get() == &f) return;
    // The new follower's pair is not ignored yet; refreshIgnored() works it out at the next
    // prepare().
    impl_->followers.emplace_back(&f);
    impl_->followersChanged = true;
}

void PhysicsWorld::removeFollower(FixedJointFollower& f) {
    auto& list = impl_->followers;
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<FixedJointFollower>& r) { return r.get() == &f; });
    if (it == list.end()) return;
    list.erase(it);
    impl_->followersChanged = true;
}

void PhysicsWorld::followerChanged(FixedJointFollower&) { impl_->followersChanged = true; }

size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
size_t PhysicsWorld::groupCount() const { return impl_->groups.size(); }
// Also counts entries whose collider has been removed, until they are cleared out of the queue.
size_t PhysicsWorld::queuedCount() const { return impl_->queue.size(); }
size_t PhysicsWorld::watchedCount() const { return impl_->slots.size() - impl_->freeSlots.size(); }
// Counts Bullet's objects, not colliders: a group with 500 solid colliders adds one, and a body
// adds one however many parts it has.
size_t PhysicsWorld::bulletObjectCount() const { return static_cast<size_t>(impl_->world.getNumCollisionObjects()); }
size_t PhysicsWorld::touchingPairCount() const { return impl_->touching.size(); }

}  // namespace engine
