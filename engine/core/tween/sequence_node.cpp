/*
 * Plays child tweens, gaps and callbacks along one timeline. Entries stay sorted by start time,
 * and cursor_ remembers the last time sought. ApplyCycle turns cycle time into a timeline position
 * and Seek brings the entries there, in either direction. Rewinding resets the children and the
 * cursor together.
 */
#include "engine/core/tween/sequence_node.h"

#include <algorithm>

namespace tt {

double SequenceNode::Entry::End() const {
    if (tween) return start + tween->SpanDuration();
    return start + intervalLength;
}

void SequenceNode::Insert(Entry entry) {
    // Gaps and callbacks leave this alone, so a later Join still lines up with the latest tween
    // added.
    if (entry.tween) lastStart_ = entry.start;
    // upper_bound places a new entry after those with an equal start, so ties play in the order
    // they were added.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](double start, const Entry& e) { return start < e.start; });
    entries_.insert(at, std::move(entry));
}

void SequenceNode::Add(double atTime, std::shared_ptr<TweenNode> child) {
    child->parent = this;
    Entry entry;
    entry.start = std::max(0.0, atTime);
    entry.tween = std::move(child);
    Insert(std::move(entry));
}

void SequenceNode::Add(double atTime, std::function<void()> callback) {
    Entry entry;
    entry.start = std::max(0.0, atTime);
    entry.callback = std::move(callback);
    Insert(std::move(entry));
}

void SequenceNode::AddInterval(double atTime, double length) {
    Entry entry;
    entry.start = std::max(0.0, atTime);
    entry.intervalLength = std::max(0.0, length);
    Insert(std::move(entry));
}

void SequenceNode::Prepend(double seconds) {
    seconds = std::max(0.0, seconds);
    // Shifting all starts equally keeps the list sorted, and lastStart_ moves along so that Join
    // still matches its tween.
    for (Entry& e : entries_) e.start += seconds;
    lastStart_ += seconds;
    Entry gap;
    gap.intervalLength = seconds;
    entries_.insert(entries_.begin(), std::move(gap));
}

double SequenceNode::endTime() const {
    double end = 0.0;
    // The last entry need not end last: a 5 s tween at 0 outlasts a 1 s tween at 2.
    for (const Entry& e : entries_) end = std::max(end, e.End());
    return end;
}

bool SequenceNode::TargetsAlive() const {
    if (!TweenNode::TargetsAlive()) return false;
    return std::all_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return !e.tween || e.tween->TargetsAlive(); });
}

bool SequenceNode::Targets(const void* object) const {
    if (TweenNode::Targets(object)) return true;
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.tween && e.tween->Targets(object); });
}

void SequenceNode::ApplyCycle(double cycleTime, int cycleIndex) {
    const double length = endTime();
    double t = cycleTime;
    // Odd yoyo cycles run backwards: with length 3, cycle time 1 becomes 2. The mirroring comes
    // before the easing, so the way back retraces the same eased path.
    if (loopType == LoopType::Yoyo && cycleIndex % 2 == 1) t = length - t;
    // Only a sequence given an ease warps its time (kept exact otherwise: children start on the dot).
    if (length > 0.0 && (curve || ease != Ease::Linear))
        t = EaseProgress(static_cast<float>(t / length)) * length;
    Seek(t);
}

void SequenceNode::BeginCycle(int cycleIndex) {
    // A yoyo sequence simply turns round; the others start over from the recorded start values.
    if (loopType != LoopType::Yoyo) RewindContent();
}

void SequenceNode::RewindContent() {
    // Undone last to first, so when several children change the same value, the earliest one has
    // the final say.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->tween) it->tween->Rewind();
    // Lies before any start time, so a callback at 0 counts as passed on the next seek.
    cursor_ = -1.0;
}

bool SequenceNode::Seek(double time) {
    const double from = cursor_;
    cursor_ = time;
    auto visit = [&](Entry& e) {
        if (e.callback) {
            const bool passed =
                time >= from ? (from < e.start && e.start <= time) : (time <= e.start && e.start < from);
            return !passed || Fire(e.callback);
        }
        if (!e.tween || e.tween->killed) return true;
        TweenNode& child = *e.tween;
        // A child whose time has not come stays unstarted; one that has started is still moved, so
        // seeking back returns it to 0.
        if (time < e.start && !child.started) return true;
        // A large step still finishes children it jumps over: start 2 and span 1 at time 5 clamp
        // to position 1.
        const double position = std::clamp(time - e.start, 0.0, child.SpanDuration());
        if (child.started && position == child.elapsed) return true;
        return child.GotoPosition(position);
    };
    // Backward seeks visit entries in reverse so that later ones are undone first. A false from a
    // callback or child ends the pass, with cursor_ already at the new time.
    if (time >= from) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!visit(entries_[i])) return false;
    } else {
        for (size_t i = entries_.size(); i-- > 0;)
            if (!visit(entries_[i])) return false;
    }
    return true;
}

}  // namespace tt
