/*
 * Builds a flat, back-to-front list of the objects under the shown canvases, paints from it and
 * searches it backwards for hits. The list is rebuilt for each paint and each hit test, so nothing
 * has to be invalidated when the layout changes. beginFrame follows one finger at a time through
 * pointerDown, pointerMoved and pointerReleased, which share press_, and then passes typed text to
 * the focused field. Component hooks run in the middle of these steps and may remove objects or
 * move the focus, so press_ and focused_ hold Ref handles and are updated before the hooks run.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace engine {

namespace {

// Looks only at which components are present, so a disabled button still counts and still keeps a
// press from what lies behind it.
bool isControl(const GameObject& g) { return g.getComponent<Selectable>() || g.getComponent<ScrollRect>(); }

// Controls that use the drag themselves; pointerMoved does not hand their drags to a scroll view
// further up.
bool takesDrags(const GameObject& g) {
    return g.getComponent<Slider>() || g.getComponent<Scrollbar>() || g.getComponent<ScrollRect>();
}

// The result is false when the rectangles merely touch, and out then has a zero width or height.
// The corners are worked out before out is written, so out may be one of the inputs, as in
// collectTree.
bool intersect(const ScreenRect& a, const ScreenRect& b, ScreenRect& out) {
    float x0 = std::fmax(a.x, b.x), y0 = std::fmax(a.y, b.y);
    float x1 = std::fmin(a.x + a.width, b.x + b.width), y1 = std::fmin(a.y + a.height, b.y + b.height);
    out = {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
    return x1 > x0 && y1 > y0;
}

// Cuts the items painted from `first` on to the clip rectangle.
void clipItems(DrawList2D& out, size_t first, const ScreenRect& clip) {
    // Visible items are moved down over dropped ones, so paint order is kept and items before
    // first stay untouched.
    size_t keep = first;
    for (size_t i = first; i < out.items.size(); ++i) {
        Draw2DItem& it = out.items[i];
        bool visible;
        // Only an unrotated quad can be cut to a smaller rectangle. Text and rotated quads are
        // kept or dropped whole, by whether their centre lies inside the clip.
        if (it.kind == Draw2DItem::Kind::Quad && it.rotationDeg == 0.0f) {
            ScreenRect cut;
            visible = intersect(it.rect, clip, cut);
            it.rect = cut;
        } else {
            visible = clip.contains({it.rect.x + it.rect.width * 0.5f, it.rect.y + it.rect.height * 0.5f});
        }
        if (visible) {
            if (keep != i) out.items[keep] = std::move(it);
            ++keep;
        }
    }
    out.items.resize(keep);
}

}  // namespace

UiSystem& UiSystem::of(World& world) {
    if (UiSystem* s = world.subsystem<UiSystem>()) return *s;
    return world.addSubsystem<UiSystem>(world);
}

// ---- canvases and layout ---------------------------------------------------------------------

void UiSystem::addCanvas(Canvas& c) {
    // Adding a canvas twice keeps its first entry, and so its place among canvases of equal sort
    // order.
    for (auto& e : canvases_)
        if (e.canvas.get() == &c) return;
    canvases_.push_back({Ref<Canvas>(&c), nextCanvasOrder_++});
}

// Also sweeps out entries whose canvas no longer exists.
void UiSystem::removeCanvas(Canvas& c) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&](const CanvasEntry& e) { return !e.canvas || e.canvas.get() == &c; }),
                    canvases_.end());
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<const CanvasEntry*> live;
    for (auto& e : canvases_) {
        Canvas* c = e.canvas.get();
        // A canvas inside another canvas is laid out as a plain rectangle of the outer one.
        if (c && c->isActiveAndEnabled() && RectTransform::canvasOf(c->gameObject()) == c) live.push_back(&e);
    }
    // Lower sort orders come first and are painted underneath; equal ones follow the order in
    // which they were added.
    std::stable_sort(live.begin(), live.end(), [](const CanvasEntry* a, const CanvasEntry* b) {
        int sa = a->canvas->sortOrder(), sb = b->canvas->sortOrder();
        return sa != sb ? sa < sb : a->order < b->order;
    });
    std::vector<Canvas*> out;
    for (auto* e : live) out.push_back(e->canvas.get());
    return out;
}

// Adds the parent before its children, so a later node is painted on top. The clip is passed by
// value, so a mask narrows it for its own subtree and not for its siblings.
void UiSystem::collectTree(GameObject& g, const UiPlacement& place, bool clipped, ScreenRect clip,
                           std::vector<Node>& out) const {
    // Pushed before the mask is looked at: a masking object is itself cut only by the masks above
    // it.
    out.push_back({&g, place, clipped, clip});
    if (const RectMask* m = g.getComponent<RectMask>(); m && m->enabled()) {
        // A rotated mask clips to the upright box around its corners, not to its slanted shape.
        ScreenRect mine = place.screenBounds();
        if (clipped)
            intersect(clip, mine, clip);
        else
            clip = mine;
        clipped = true;
    }
    for (int i = 0; i < g.childCount(); ++i) {
        GameObject& ch = g.child(i);
        if (!ch.activeSelf()) continue;
        collectTree(ch, RectTransform::childPlacement(place, ch), clipped, clip, out);
    }
}

std::vector<UiSystem::Node> UiSystem::collect() const {
    std::vector<Node> out;
    for (Canvas* c : canvases()) collectTree(c->gameObject(), c->placement(), false, {}, out);
    return out;
}

void UiSystem::paint(DrawList2D& out) {
    // Each tint is put back to white before the controls set theirs, so no tint lingers from a
    // control that has gone or now points at another graphic.
    std::vector<Node> nodes = collect();
    // Tints first: a control may tint a graphic that is painted before it.
    for (const Node& n : nodes) n.object->forEachComponent<Graphic>([](Graphic& g) { g.setTint(Color::white()); });
    for (const Node& n : nodes)
        n.object->forEachComponent<Selectable>([](Selectable& s) {
            if (Graphic* g = s.targetGraphic()) g->setTint(s.currentTint());
        });
    for (const Node& n : nodes) {
        n.object->forEachComponent<Graphic>([&](Graphic& g) {
            if (!g.isActiveAndEnabled()) return;
            // Remembers where this graphic's items begin, so that only they are clipped and not
            // what was painted earlier.
            size_t first = out.items.size();
            g.paint(out, n.place);
            if (n.clipped) clipItems(out, first, n.clip);
        });
    }
}

// ---- hit tests -------------------------------------------------------------------------------

GameObject* UiSystem::raycastTargetAt(Vec2 px) const {
    std::vector<Node> nodes = collect();
    // Backwards through paint order, so the first match is the topmost one. Objects without an
    // active ray-cast graphic let the search go on to what lies below.
    for (size_t i = nodes.size(); i-- > 0;) {
        const Node& n = nodes[i];
        if (n.clipped && !n.clip.contains(px)) continue;
        bool target = false;
        n.object->forEachComponent<Graphic>(
            [&](Graphic& g) { target = target || (g.raycastTarget() && g.isActiveAndEnabled()); });
        if (target && n.place.contains(px)) return n.object;
    }
    return nullptr;
}

GameObject* UiSystem::pressTargetAt(Vec2 px) const {
    GameObject* hit = raycastTargetAt(px);
    if (!hit) return nullptr;
    Canvas* root = RectTransform::canvasOf(*hit);
    for (GameObject* g = hit; g; g = g->parent()) {
        if (isControl(*g)) return g;
        // Tested after isControl, so the canvas object itself can still be the control; nothing
        // above it is considered.
        if (root && g == &root->gameObject()) break;
    }
    return hit;
}

bool UiSystem::controlAt(Vec2 px) const {
    GameObject* g = pressTargetAt(px);
    return g && isControl(*g);
}

GameObject* UiSystem::pickCollider(Vec2 px) const {
    Camera* cam = Camera::main(world_);
    if (!cam) return nullptr;
    // Colliders beyond the camera's far clip distance are not picked.
    std::optional<RaycastHit> hit = Physics::raycast(cam->screenPointToRay(px), cam->farClip());
    if (!hit || !hit->collider) return nullptr;
    return &hit->collider->gameObject();
}

// ---- pointer ---------------------------------------------------------------------------------

void UiSystem::deliver(GameObject& g, Hook hook, const PointerEvent& e) {
    // Works on a copy of the component list, because a hook may add or remove components. Each one
    // is checked again just before its call, so one disabled by an earlier hook is skipped.
    std::vector<Ref<Component>> comps;
    for (auto& c : g.components()) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) (c->*hook)(e);
}

GameObject* UiSystem::pressedObject() const { return press_.active ? press_.target.get() : nullptr; }

void UiSystem::blurUnless(const GameObject* target) {
    InputField* f = focused_.get();
    // Pressing the object of the focused field keeps the focus; a press anywhere else, or on
    // nothing, ends the edit.
    if (f && (!target || &f->gameObject() != target)) setFocus(nullptr);
}

void UiSystem::pointerDown(const Touch& t) {
    GameObject* target = pressTargetAt(t.position);
    // True for a hit on a plain graphic too, not only on a control. pointerReleased uses it to
    // repeat the same kind of lookup.
    bool onControl = target != nullptr;
    if (!target) target = pickCollider(t.position);
    blurUnless(target);
    // Filled in before the hook runs, so pressedObject() already names the target there. A press
    // on nothing also stays active, and other fingers wait until it ends.
    press_ = Press{};
    press_.active = true;
    press_.onControl = onControl;
    press_.finger = t.fingerId;
    press_.pressPosition = press_.lastPosition = t.position;
    press_.target = target;
    if (target) deliver(*target, &Component::onPointerDown, {t.position, {}, t.position, t.fingerId});
}

void UiSystem::pointerMoved(const Touch& t) {
    press_.lastPosition = t.position;
    GameObject* target = press_.target.get();
    if (!target) return;
    PointerEvent e{t.position, t.deltaPosition, press_.pressPosition, t.fingerId};
    // A press hands its drag over at most once, and only after moving more than the threshold from
    // where it began: 10 pixels is not enough, 11 is. Until then, or if no active scroll view is
    // found, the pressed object gets the drags.
    if (press_.onControl && !press_.handedOff && !takesDrags(*target) &&
        (t.position - press_.pressPosition).length() > kDragThresholdPx) {
        for (GameObject* g = target->parent(); g; g = g->parent()) {
            ScrollRect* s = g->getComponent<ScrollRect>();
            if (!s || !s->isActiveAndEnabled()) continue;
            press_.handedOff = true;
            press_.mayClick = false;
            press_.dragTarget = g;
            // The control gets its up now, so it does not stay pressed while the view scrolls;
            // pointerReleased does not send it a second one.
            deliver(*target, &Component::onPointerUp, e);
            // The view catches up with the finger from where the press began.
            e.delta = t.position - press_.pressPosition;
            break;
        }
    }
    GameObject* dragTo = press_.handedOff ? press_.dragTarget.get() : press_.target.get();
    if (dragTo) deliver(*dragTo, &Component::onDrag, e);
}

void UiSystem::pointerReleased(Vec2 pos, Vec2 delta, bool mayClick) {
    // Works on a copy and clears press_ first, so hooks see no press going on and nothing they
    // start is wiped afterwards.
    Press p = press_;
    press_ = Press{};
    PointerEvent e{pos, delta, p.pressPosition, p.finger};
    GameObject* dragTo = p.handedOff ? p.dragTarget.get() : p.target.get();
    // Movement that arrives together with the lift is still delivered, so a drag ends at the final
    // position.
    if (dragTo && (delta.x != 0 || delta.y != 0)) deliver(*dragTo, &Component::onDrag, e);
    if (p.handedOff) {
        if (GameObject* d = p.dragTarget.get()) deliver(*d, &Component::onPointerUp, e);
        return;
    }
    GameObject* target = p.target.get();
    if (!target) return;
    deliver(*target, &Component::onPointerUp, e);
    // Checked after the up hook, which may have hidden the target.
    if (!mayClick || !p.mayClick || !target->activeInHierarchy()) return;
    GameObject* under = p.onControl ? pressTargetAt(pos) : pickCollider(pos);
    if (under == target) deliver(*target, &Component::onPointerClick, e);
}

void UiSystem::beginFrame() {
    if (InputField* f = focused_.get(); f && !f->isActiveAndEnabled()) setFocus(nullptr);
    const std::vector<Touch>& allTouches = world_.input().touches();
    // A finger held over a scene load is the old scene's until it lifts; pressing again (a new
    // Began) makes it a press of this scene.
    std::vector<Touch> touches;
    // From here on, touches leaves out the fingers held over a load, while allTouches still has
    // them.
    touches.reserve(allTouches.size());
    for (const Touch& t : allTouches) {
        auto held = std::find(heldOverLoad_.begin(), heldOverLoad_.end(), t.fingerId);
        if (held == heldOverLoad_.end()) {
            touches.push_back(t);
            continue;
        }
        if (t.phase == TouchPhase::Began) {
            heldOverLoad_.erase(held);
            touches.push_back(t);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
            heldOverLoad_.erase(held);
        }
    }
    // Forgets fingers that are gone from the input without a lift being seen, so a later touch
    // with the same id is not ignored.
    heldOverLoad_.erase(std::remove_if(heldOverLoad_.begin(), heldOverLoad_.end(),
                                       [&](int f) {
                                           return std::none_of(allTouches.begin(), allTouches.end(),
                                                               [f](const Touch& t) { return t.fingerId == f; });
                                       }),
                        heldOverLoad_.end());
    auto findFinger = [&](int id) -> const Touch* {
        for (const Touch& t : touches)
            if (t.fingerId == id) return &t;
        return nullptr;
    };
    if (press_.active) {
        const Touch* t = findFinger(press_.finger);
        // The finger vanished without an end: release at its last known position, with no click.
        if (!t)
            pointerReleased(press_.lastPosition, {}, false);
        else if (t->phase == TouchPhase::Ended)
            pointerReleased(t->position, t->deltaPosition, true);
        else if (t->phase == TouchPhase::Cancelled)
            pointerReleased(t->position, {}, false);
        else
            pointerMoved(*t);
    }
    // Runs after the release above, so a new press can start in the frame in which the old one
    // ended.
    if (!press_.active && !touches.empty()) {
        const Touch& t = touches.front();
        // Tells a finger that came and went between frames from one already known. Without it, the
        // touch whose release was just handled would count as a second tap.
        bool seenBefore = std::find(lastFingers_.begin(), lastFingers_.end(), t.fingerId) != lastFingers_.end();
        if (t.phase == TouchPhase::Began) {
            pointerDown(t);
        } else if (t.phase == TouchPhase::Ended && !seenBefore) {
            // Pressed and lifted between two frames: still a tap.
            pointerDown(t);
            pointerReleased(t.position, {}, true);
        }
    }
    lastFingers_.clear();
    for (const Touch& t : touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) lastFingers_.push_back(t.fingerId);
    textEntry();
}

void UiSystem::textEntry() {
    InputField* f = focused_.get();
    if (!f) return;
    // Typing, erasing and submitting can run listeners that remove the field or move the focus, so
    // both are checked before each next step.
    Ref<InputField> field(f);
    const Input& in = world_.input();
    if (!in.text().empty()) f->typeText(in.text());
    if (!field || !f->isFocused()) return;
    if (in.keyDownThisFrame(Key::Backspace)) f->backspace();
    if (!field || !f->isFocused()) return;
    if (in.keyDownThisFrame(Key::Return))
        f->submit();
    else if (in.keyDownThisFrame(Key::Escape))
        f->deactivate();
}

// ---- taps from code --------------------------------------------------------------------------

bool UiSystem::takesTaps(const GameObject& g, std::string* why) {
    if (!g.inScene() || !g.activeInHierarchy()) {
        if (why) *why = "hidden";
        return false;
    }
    // One control that is not interactable refuses the tap for the whole object; an object with no
    // Selectable accepts it.
    for (Selectable* s : g.getComponents<Selectable>())
        if (!s->isInteractable()) {
            if (why) *why = "disabled";
            return false;
        }
    return true;
}

// Does not check whether something covers the object, and leaves press_ alone, so a real press can
// go on at the same time. The position is the centre of the screen box, or zero for an object
// under no canvas.
bool UiSystem::click(GameObject& g, std::string* why) {
    if (!takesTaps(g, why)) return false;
    UiPlacement p = RectTransform::placementOf(g);
    Vec2 at{};
    if (p.valid) {
        ScreenRect r = p.screenBounds();
        at = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    Ref<GameObject> self(&g);
    blurUnless(&g);
    PointerEvent e{at, {}, at, 0};
    deliver(g, &Component::onPointerDown, e);
    // An earlier hook may have destroyed the object; the remaining hooks are then skipped and the
    // result is still true.
    if (self) deliver(g, &Component::onPointerUp, e);
    if (self) deliver(g, &Component::onPointerClick, e);
    return true;
}

// ---- focus -----------------------------------------------------------------------------------

InputField* UiSystem::focused() const { return focused_.get(); }

void UiSystem::setFocus(InputField* field) {
    if (focused_.get() == field) return;
    InputField* old = focused_.get();
    // Changed before the old field ends its edit, so code run from there sees the new focus and
    // may move it again without being overwritten.
    focused_ = field;
    if (old) old->endEdited();
}

// Drops the press without sending an up or a click. A finger still down is noted, so its later
// moves and lift do not reach the next scene.
void UiSystem::sceneUnloaded() {
    heldOverLoad_.clear();
    for (const Touch& t : world_.input().touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) heldOverLoad_.push_back(t.fingerId);
    press_ = Press{};
    focused_.reset();
    canvases_.clear();
}

}  // namespace engine
