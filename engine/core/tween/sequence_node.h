#pragma once
// Timeline of child tweens and callbacks; positions the children from its own cycle time.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/tween/tween_node.h"

namespace tt {

class SequenceNode final : public TweenNode {
public:
    SequenceNode() { ease = Ease::Linear; }

    // Adds a child tween, a callback or an empty interval starting at `atTime`.
    void Add(double atTime, std::shared_ptr<TweenNode> child);
    void Add(double atTime, std::function<void()> callback);
    void AddInterval(double atTime, double length);
    // Moves every entry later by `seconds`, leaving an empty interval at the start.
    void Prepend(double seconds);

    // Where the last entry ends: the next Append goes there.
    double endTime() const;
    // Start of the tween added last: a Join goes there.
    double lastStartTime() const { return lastStart_; }

    double CycleDuration() const override { return endTime(); }
    bool TargetsAlive() const override;
    bool Targets(const void* object) const override;

protected:
    void ApplyCycle(double cycleTime, int cycleIndex) override;
    void BeginCycle(int cycleIndex) override;
    void RewindContent() override;

private:
    struct Entry {
        double start = 0.0;
        std::shared_ptr<TweenNode> tween;  // one of tween, callback,
        std::function<void()> callback;
        double intervalLength = 0.0;  // or an empty stretch of time
        double End() const;
    };
    void Insert(Entry entry);
    // Moves the children to sequence time `time`, going forwards or backwards from `cursor_`.
    bool Seek(double time);

    std::vector<Entry> entries_;  // sorted by start; equal starts keep the order they were added in
    double lastStart_ = 0.0;
    double cursor_ = -1.0;  // sequence time last applied; -1 before the cycle began
};

}  // namespace tt
