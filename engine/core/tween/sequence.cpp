/*
 * Builds timelines by turning chained calls into entries of a SequenceNode. Create registers the
 * node with the engine's tween manager; the other calls pick a start time and pass the child, gap
 * or callback on. When there is no node, or a tween is refused, the call changes nothing and still
 * returns the sequence, so chains go on.
 */
#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/tween/sequence_node.h"
#include "engine/core/tween/tween.h"
#include "engine/core/tween/tween_manager.h"

namespace tt {

namespace {
// The cast is unchecked and relies on the node being the SequenceNode made in Create.
SequenceNode* AsSequence(const std::shared_ptr<TweenNode>& node) {
    return static_cast<SequenceNode*>(node.get());
}

// A tween can join a sequence only before it runs and only once.
std::shared_ptr<TweenNode> Adoptable(const TweenRef& tween, const TweenNode* sequence) {
    auto node = tween.node();
    if (!node) return nullptr;
    // A set parent marks a tween as already taken; the first test stops a sequence from containing
    // itself.
    if (node.get() == sequence || node->parent || node->started || node->killed) {
        spdlog::warn("A tween that already runs, or belongs to a sequence, cannot be added to a sequence");
        return nullptr;
    }
    return node;
}
}  // namespace

Sequence Sequence::Create() {
    Engine* engine = Engine::TryCurrent();
    auto node = std::make_shared<SequenceNode>();
    if (!engine) {
        spdlog::error("Tween created without an engine; it will not run");
        return Sequence();
    }
    engine->tweens().Add(node);
    return Sequence(node);
}

Sequence& Sequence::Append(const TweenRef& tween) {
    auto seq = node();
    if (!seq) return *this;
    // Appending spans of 2 s and 1 s starts them at 0 and 2, and the next append would start at 3.
    if (auto child = Adoptable(tween, seq.get())) AsSequence(seq)->Add(AsSequence(seq)->endTime(), child);
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    auto seq = node();
    if (!seq) return *this;
    if (auto child = Adoptable(tween, seq.get()))
        AsSequence(seq)->Add(AsSequence(seq)->lastStartTime(), child);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenRef& tween) {
    auto seq = node();
    if (!seq) return *this;
    if (auto child = Adoptable(tween, seq.get())) AsSequence(seq)->Add(atTime, child);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto seq = node()) AsSequence(seq)->AddInterval(AsSequence(seq)->endTime(), seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto seq = node()) AsSequence(seq)->Prepend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A tween appended next gets the same start time but is stored after the callback, so on
    // forward playback the callback runs first.
    if (auto seq = node()) AsSequence(seq)->Add(AsSequence(seq)->endTime(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto seq = node()) AsSequence(seq)->Add(static_cast<double>(atTime), std::move(callback));
    return *this;
}

}  // namespace tt
