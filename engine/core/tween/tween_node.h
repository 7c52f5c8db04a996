#pragma once
// The timeline behind every tween handle. A node knows its delay, cycle length and loops and turns a
// position on its own timeline into cycle time, firing the callbacks it passes; subclasses apply the
// cycle time to a value (ValueNode) or to children (SequenceNode).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/tween/ease.h"
#include "engine/core/tween/loop_type.h"

namespace tt {

class SequenceNode;

class TweenNode {
public:
    virtual ~TweenNode() = default;

    // Settings (fixed once the tween has started).
    double delay = 0.0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseCurve curve;  // overrides `ease` when set
    bool realTime = false;
    std::string id;
    const void* target = nullptr;
    std::weak_ptr<const void> targetLife;
    bool hasTargetLife = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool paused = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    int64_t createdFrame = 0;
    double elapsed = 0.0;  // position on the timeline, delay included
    bool busy = false;     // being advanced by the manager right now
    SequenceNode* parent = nullptr;

    // Seconds of one cycle.
    virtual double CycleDuration() const = 0;
    // Delay plus all cycles; an endless tween counts one cycle (as it does inside a sequence).
    double SpanDuration() const;
    bool isEndless() const { return loops < 0; }
    int effectiveLoops() const;

    // Moves to `position` seconds of the own timeline, applying values and firing callbacks. Returns
    // false when a callback killed the tween (the caller must stop using it).
    bool GotoPosition(double position);
    // Jumps to the end: the end of all loops, or of the current cycle for an endless tween.
    void GotoEnd();

    // False when this node's (or a child's) target Object has been destroyed.
    virtual bool TargetsAlive() const;
    // Whether this node or one of its children animates `object`.
    virtual bool Targets(const void* object) const { return target == object; }
    // Neither the top-level node is killed nor one of its targets destroyed.
    bool Usable() const;
    const TweenNode& Root() const;
    // Back to the start values of the first cycle (a restarting sequence rewinds its children).
    void Rewind();

protected:
    // Reads start values; called when the timeline first passes the delay.
    virtual void Startup() {}
    // Applies the value at `cycleTime` of cycle `cycleIndex` (yoyo reversal is done by the caller
    // for values and by the sequence itself for its children).
    virtual void ApplyCycle(double cycleTime, int cycleIndex) = 0;
    // A new cycle begins: a restarting sequence rewinds its children.
    virtual void BeginCycle(int cycleIndex) {}
    virtual void RewindContent();
    float EaseProgress(float t) const;
    // Callbacks run through this so that a kill inside one stops the walk.
    bool Fire(const std::function<void()>& callback);

    int cycleIndex_ = 0;
};

}  // namespace tt
