#pragma once
// The user-interface layer of a world: lays out and paints the canvases, and once per frame,
// right after the input snapshot (so also while the time scale is 0), hands the primary pointer
// to the object under it. The topmost ray-cast target under the pointer is hit (later in the
// hierarchy is on top; hidden objects take nothing); the press goes to the nearest control at or
// above it, else to the hit object; with no control hit, to the nearest 3D collider.
// Pointer down, drags (every frame while held), up and click go to the components of the object
// that took the down; the up goes there wherever the pointer is released, the click only when it
// is released over that object. A drag that starts on a control inside a scroll view moves the
// view instead (and the control gets its pointer-up then, and no click). A press held while a
// scene loads belongs to the old scene: the new one gets nothing of it, not even its release.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class World;
class GameObject;
class Component;
class Canvas;
class InputField;
struct PointerEvent;
struct Touch;

class UiSystem : public Subsystem, public Painter2D {
public:
    explicit UiSystem(World& world) : world_(world) {}
    // The world's user-interface layer, made on first use.
    static UiSystem& of(World& world);

    static constexpr float kDragThresholdPx = 10.0f;

    void beginFrame() override;
    void sceneUnloaded() override;
    void paint(DrawList2D& out) override;

    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);
    // Shown root canvases in paint order.
    std::vector<Canvas*> canvases() const;

    // The object of the topmost ray-cast target graphic at a screen point, or none.
    GameObject* raycastTargetAt(Vec2 px) const;
    // The object a press at that point goes to: the nearest control at or above the hit object,
    // else the hit object itself.
    GameObject* pressTargetAt(Vec2 px) const;
    // The object of the nearest 3D collider under a screen point.
    GameObject* pickCollider(Vec2 px) const;
    // True when a press at that point goes to a control (a button, slider, field, scroll view),
    // whether or not the control is interactable: it is not the play area.
    bool controlAt(Vec2 px) const;

    // The object that took the current press, if a press is going on.
    GameObject* pressedObject() const;
    // Clicks an object as a tap on it would (down, up, click), wherever it is on screen. False,
    // with the reason, when the object is hidden or its control takes no taps.
    bool click(GameObject& g, std::string* why = nullptr);
    // Shown and every control on it interactable.
    static bool takesTaps(const GameObject& g, std::string* why = nullptr);

    InputField* focused() const;
    // Moves the keyboard focus; the field that had it ends its edit.
    void setFocus(InputField* field);
    // True while a field is focused: the window back end turns its text input on.
    bool wantsTextInput() const { return focused() != nullptr; }

private:
    struct Node {
        GameObject* object;
        UiPlacement place;
        bool clipped;
        ScreenRect clip;
    };
    std::vector<Node> collect() const;
    void collectTree(GameObject& g, const UiPlacement& place, bool clipped, ScreenRect clip,
                     std::vector<Node>& out) const;
    using Hook = void (Component::*)(const PointerEvent&);
    static void deliver(GameObject& g, Hook hook, const PointerEvent& e);
    void pointerDown(const Touch& t);
    void pointerMoved(const Touch& t);
    void pointerReleased(Vec2 pos, Vec2 delta, bool mayClick);
    void blurUnless(const GameObject* target);
    void textEntry();

    World& world_;
    struct CanvasEntry {
        Ref<Canvas> canvas;
        uint64_t order;
    };
    std::vector<CanvasEntry> canvases_;
    uint64_t nextCanvasOrder_ = 0;

    struct Press {
        bool active = false;
        bool onControl = false;  // a user-interface press, not a collider's
        bool mayClick = true;
        bool handedOff = false;  // the drag went to a scroll view above the pressed control
        int finger = 0;
        Vec2 pressPosition;
        Vec2 lastPosition;
        Ref<GameObject> target;
        Ref<GameObject> dragTarget;
    } press_;
    Ref<InputField> focused_;
    std::vector<int> lastFingers_;
    // Fingers that were down when the scene was unloaded; ignored until they lift.
    std::vector<int> heldOverLoad_;
};

}  // namespace engine
