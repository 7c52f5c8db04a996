#pragma once
// A tween of one value read by a getter and written by a setter.

#include <functional>
#include <memory>

#include "engine/core/tween/tween_node.h"

namespace tt {

template <class T>
class ValueNode final : public TweenNode {
public:
    // `shape` maps eased progress to an offset from the start value; empty means the plain
    // start -> end interpolation.
    using Shape = std::function<T(float progress)>;

    ValueNode(std::function<T()> getter, std::function<void(T)> setter, T end, double duration,
              Shape shape = {})
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          duration_(duration),
          shape_(std::move(shape)) {}

    double CycleDuration() const override { return duration_; }

protected:
    void Startup() override { start_ = getter_(); }

    void ApplyCycle(double cycleTime, int cycleIndex) override {
        float t = duration_ > 0.0 ? static_cast<float>(cycleTime / duration_) : 1.0f;
        if (loopType == LoopType::Yoyo && cycleIndex % 2 == 1) t = 1.0f - t;
        const float eased = EaseProgress(t);
        if (shape_) {
            setter_(start_ + shape_(eased));
            return;
        }
        const T change = end_ - start_;
        T offset = loopType == LoopType::Incremental ? change * static_cast<float>(cycleIndex) : T(0.0f);
        setter_(start_ + offset + change * eased);
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    double duration_;
    Shape shape_;
};

template <class T>
std::shared_ptr<TweenNode> MakeValueNode(std::function<T()> getter, std::function<void(T)> setter, T end,
                                         double duration) {
    return std::make_shared<ValueNode<T>>(std::move(getter), std::move(setter), end, duration);
}

}  // namespace tt
