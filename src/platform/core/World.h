#pragma once
// The engine: scene objects, templates, the frame loop, game time, delayed calls, step routines,
// scenes and the registered subsystems. One world is current at a time; game code reaches it
// through World::current() and the static helpers (Time, Input, instantiate, destroy).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AssetRegistry.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace engine {

using SceneBuilder = std::function<void(World&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool hasCurrent();

    // Scene objects.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A deep copy of a template or a live object. Handles that point inside the copied tree are
    // redirected to the copy. The copy wakes inside this call and starts before its first update.
    GameObject& instantiate(const GameObject& source, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    // A deep copy of a template added as the last child of another template (an object outside
    // every scene), for templates made of other templates. Handles inside the copied tree are
    // redirected to the copy; nothing wakes.
    static GameObject& copyIntoTemplate(const GameObject& source, GameObject& templateParent);
    // Destruction happens at the end of the frame (after `delay` game seconds when given).
    void destroy(GameObject& obj, float delay = 0);
    void destroy(Component& c);
    void destroyImmediate(GameObject& obj);
    void destroyImmediate(Component& c);

    GameObject* find(std::string_view nameOrPath) const;  // active objects only
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    size_t componentCount() const { return liveComponents_; }

    AssetRegistry& assets() { return assets_; }

    // Scenes: builders registered by index; a load happens at the end of the frame.
    void registerScene(int index, std::string name, SceneBuilder builder);
    void loadScene(int index);
    void loadSceneNow(int index);
    int activeScene() const { return activeScene_; }
    const std::string& activeSceneName() const;
    bool hasScene(int index) const { return scenes_.count(index) != 0; }

    // One frame of `realDt` real seconds.
    void runFrame(float realDt);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }
    DelayedCalls& delayedCalls() { return delayed_; }
    RoutineRunner& routines() { return routines_; }

    // Subsystems are asked for many times a frame: the first answer for each type is kept (a
    // subsystem, once added, stays for the world's life).
    template <class T>
    T* subsystem() const {
        static const size_t type = newSubsystemType();
        if (type < subsystemByType_.size() && subsystemByType_[type]) return static_cast<T*>(subsystemByType_[type]);
        for (auto& s : subsystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) {
                if (closing_) return t;
                if (subsystemByType_.size() <= type) subsystemByType_.resize(type + 1, nullptr);
                subsystemByType_[type] = t;
                return t;
            }
        return nullptr;
    }
    template <class T, class... Args>
    T& addSubsystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        subsystems_.push_back(std::move(s));
        return ref;
    }

    // Set by the screen back end; the headless default is the portrait reference size.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int w, int h) {
        screenWidth_ = w;
        screenHeight_ = h;
    }

    // Told of moves of watched transforms (see TransformWatcher); one at a time, or none.
    TransformWatcher* transformWatcher() const { return transformWatcher_; }
    void setTransformWatcher(TransformWatcher* w) { transformWatcher_ = w; }

    // Internal hooks used by GameObject and Component.
    void componentAttached(Component& c);
    void refreshActivation(GameObject& root);
    void setEnabledState(Component& c);

private:
    friend class GameObject;
    void activateTree(GameObject& g, bool parentLive);
    void wakeIfLive(Component& c, bool objectLive);
    void ensureStarted(Component& c);
    bool updatable(Component& c);
    void enlist(Component& c);
    void unlist(Component& c);
    void startPending();
    // While a batch is open the object stays in its parent's list (its handles read none) until
    // sweepBatch() takes every such object out, in one pass per list.
    void destroyNow(GameObject& obj);
    void sweepBatch();
    static void retireTree(GameObject& g);
    static void collectTree(GameObject& g, std::vector<Ref<Component>>& out);
    void destroyComponentNow(Component& c);
    void detachTree(GameObject& obj);
    void unloadScene();
    void buildScene(int index);
    void endOfFrame();
    static std::unique_ptr<GameObject> cloneTree(const GameObject& src, struct CloneMap& map);
    void adoptTree(GameObject& g);
    GameObject& placeCopy(std::unique_ptr<GameObject> copy, GameObject* parent);

    AssetRegistry assets_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    // Scene components in creation order; null = destroyed. Beside each, what the frame loop
    // needs to know without reaching into the component: the hooks it has, and whether it started.
    struct Slot {
        Component* c = nullptr;
        uint8_t hooks = 0;
        bool started = false;
    };
    std::vector<Slot> registry_;
    size_t registryHoles_ = 0;  // null slots waiting for the end of the frame
    // The slots each loop of the frame has to look at, in slot order, so a loop passes over the
    // many components without its hook (a canvas's cells) without touching them: per hook the
    // slots that have it, and the slots of live components not yet started (a loop starts those;
    // taken out at the end of the frame once started or no longer live).
    enum HookList { kFixedList, kUpdateList, kLateList, kHookLists };
    std::vector<uint32_t> hooked_[kHookLists];
    std::vector<uint32_t> unstarted_;
    void listSlot(uint32_t index);
    void listUnstarted(const Component& c);
    void orderUnstarted();
    bool unstartedInOrder_ = true;
    void relistSlots();
    template <class F>
    void eachSlot(const std::vector<uint32_t>& hooked, bool andUnstarted, size_t n, F&& f);
    std::vector<Ref<Component>> toStart_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<GameObject*> swept_;  // destroyed in this batch, waiting for sweepBatch()
    bool batchOpen_ = false;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<std::pair<double, Ref<GameObject>>> timedDestroy_;
    size_t liveComponents_ = 0;
    DelayedCalls delayed_;
    RoutineRunner routines_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    mutable std::vector<void*> subsystemByType_;
    bool closing_ = false;
    TransformWatcher* transformWatcher_ = nullptr;
    static size_t newSubsystemType();
    Clock clock_;
    Input input_;
    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, Scene> scenes_;
    int activeScene_ = -1;
    std::optional<int> pendingScene_;
    bool building_ = false;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    World* previous_ = nullptr;
};

// Shorthands for game code.
GameObject& instantiate(const GameObject& source, GameObject* parent = nullptr);
GameObject& instantiate(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent = nullptr);
void destroy(GameObject& obj, float delay = 0);
GameObject* findWithTag(std::string_view tag);

}  // namespace engine
