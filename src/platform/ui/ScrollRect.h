#pragma once
// A scroll view: a content rectangle dragged inside a viewport (its own rectangle unless one is
// set), kept within the viewport's edges. The normalised position runs 0..1 per axis: 0 shows the
// content's left or bottom edge, 1 its right or top edge. Scroll bars, when linked, follow the
// view and move it when they are dragged or set from code.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Behaviour<ScrollRect> {
public:
    using ComponentKind = ScrollRect;  // found on objects by its kind bit

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    void setVertical(bool on) { vertical_ = on; }

    Scrollbar* horizontalScrollbar() const { return hBar_.get(); }
    Scrollbar* verticalScrollbar() const { return vBar_.get(); }
    void setHorizontalScrollbar(Scrollbar* s);
    void setVerticalScrollbar(Scrollbar* s);

    Vec2 normalizedPosition() const { return {normalized(0), normalized(1)}; }
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalized(0); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void setHorizontalNormalizedPosition(float v) { setAxis(0, v, true); }
    void setVerticalNormalizedPosition(float v) { setAxis(1, v, true); }

    UiEvent<Vec2>& onValueChanged() { return changed_; }

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onDrag(const PointerEvent& e) override;

private:
    bool bounds(ScreenRect& view, ScreenRect& content) const;
    float normalized(int axis) const;
    void setAxis(int axis, float v, bool moveBar);
    void moveContent(Vec2 pixels);
    void listen(Scrollbar* bar, int axis);
    void unlisten();
    void syncBars(bool values);

    Ref<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    Ref<Scrollbar> hBar_, vBar_;
    Ref<Scrollbar> listenedBar_[2];
    UiEvent<float>::Id listenIds_[2] = {0, 0};
    UiEvent<Vec2> changed_;
};

}  // namespace engine
