#pragma once
// A tween of one value read and written through a getter and a setter: transform properties,
// single coordinates, and any value game code hands in (UI fades, volumes, rectangles).
#include <functional>
#include <utility>

#include "platform/tween/TweenJob.h"
#include "platform/tween/TweenMath.h"

namespace engine {

template <class T>
class ValueTween : public TweenJob {
public:
    ValueTween(Entity& target, std::function<T()> get, std::function<void(T)> set, T to, float duration)
        : TweenJob(target, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

    void begin() override { from_ = get_(); }
    void apply(float p) override {
        T v = tweenmath::lerp(from_, to_, p);
        set_(snap ? tweenmath::snap(v) : v);
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_{};
    T to_;
};

}  // namespace engine
