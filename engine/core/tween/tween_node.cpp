#include "engine/core/tween/tween_node.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/tween/sequence_node.h"

namespace tt {

namespace {
// A frame that jumps over more cycles than this skips the step callbacks of the ones in between.
constexpr int MAX_CYCLES_PER_STEP = 1000;
// Frame times are sums of float-sized steps; this lets ten 0.1 s frames finish a 1 s tween.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

int TweenNode::effectiveLoops() const {
    // Inside a sequence an endless tween plays one cycle (the sequence decides how long it runs).
    return loops < 0 && parent ? 1 : loops;
}

double TweenNode::SpanDuration() const {
    const int count = loops < 0 ? 1 : loops;
    return delay + CycleDuration() * count;
}

const TweenNode& TweenNode::Root() const {
    const TweenNode* node = this;
    while (node->parent) node = node->parent;
    return *node;
}

bool TweenNode::TargetsAlive() const {
    return !hasTargetLife || !targetLife.expired();
}

bool TweenNode::Usable() const {
    const TweenNode& root = Root();
    return !root.killed && root.TargetsAlive();
}

float TweenNode::EaseProgress(float t) const {
    return curve ? curve(t) : Evaluate(ease, t);
}

bool TweenNode::Fire(const std::function<void()>& callback) {
    if (callback) {
        try {
            callback();
        } catch (const std::exception& e) {
            spdlog::error("Tween callback failed: {}", e.what());
        } catch (...) {
            spdlog::error("Tween callback failed");
        }
    }
    return Usable();
}

bool TweenNode::GotoPosition(double position) {
    elapsed = position;
    if (position < delay) {
        // Only a sequence moving backwards brings a started tween back before its delay.
        if (started) {
            cycleIndex_ = 0;
            completed = false;
            ApplyCycle(0.0, 0);
        }
        return Usable();
    }
    if (!started) {
        started = true;
        Startup();
        if (!Fire(onStart)) return false;
    }
    const int loopCount = effectiveLoops();
    const double cycle = CycleDuration();
    const double local = position - delay;
    int index = 0;
    double cycleTime = 0.0;
    bool atEnd = false;
    if (cycle <= 0.0) {
        index = loopCount < 0 ? 0 : loopCount - 1;
        atEnd = true;
    } else {
        const double whole = std::floor((local + TIME_EPSILON) / cycle);
        if (loopCount >= 0 && whole >= loopCount) {
            index = loopCount - 1;
            cycleTime = cycle;
            atEnd = true;
        } else {
            index = static_cast<int>(whole);
            cycleTime = std::max(0.0, local - whole * cycle);
        }
    }

    if (index - cycleIndex_ > MAX_CYCLES_PER_STEP) {
        cycleIndex_ = index - 1;
        BeginCycle(cycleIndex_);
    }
    while (cycleIndex_ < index) {
        ApplyCycle(cycle, cycleIndex_);
        if (!Fire(onStepComplete)) return false;
        ++cycleIndex_;
        BeginCycle(cycleIndex_);
        if (!Usable()) return false;
    }
    cycleIndex_ = index;

    ApplyCycle(cycleTime, index);
    if (!Usable()) return false;
    if (!Fire(onUpdate)) return false;
    if (atEnd && !completed) {
        completed = true;
        if (!Fire(onStepComplete)) return false;
        if (!Fire(onComplete)) return false;
    } else if (!atEnd) {
        completed = false;
    }
    return true;
}

void TweenNode::GotoEnd() {
    if (effectiveLoops() >= 0) {
        GotoPosition(SpanDuration());
        return;
    }
    // An endless tween completes at the end of the cycle it is in.
    if (!started) {
        started = true;
        Startup();
        if (!Fire(onStart)) return;
    }
    ApplyCycle(CycleDuration(), cycleIndex_);
    if (!Usable()) return;
    completed = true;
    Fire(onComplete);
}

void TweenNode::Rewind() {
    if (!started) return;
    cycleIndex_ = 0;
    completed = false;
    elapsed = 0.0;
    RewindContent();
}

void TweenNode::RewindContent() {
    ApplyCycle(0.0, 0);
}

}  // namespace tt
