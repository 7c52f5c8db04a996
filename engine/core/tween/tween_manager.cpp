#include "engine/core/tween/tween_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

#include "engine/core/time.h"
#include "engine/core/tween/tween_node.h"

namespace tt {

namespace {
// Running at the top level: not killed, not handed to a sequence, and its targets still exist.
bool IsLive(const TweenNode& node) {
    return !node.killed && !node.parent && node.TargetsAlive();
}
}  // namespace

TweenManager::TweenManager(TimeState& time) : time_(time) {}

TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<TweenNode> node) {
    node->createdFrame = time_.frameCount;
    tweens_.push_back(std::move(node));
}

void TweenManager::Update() {
    ++compactionHeld_;
    // Tweens created by callbacks during the pass join the list and wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenNode> node = tweens_[i];
        if (node->killed || node->parent) continue;
        if (!node->TargetsAlive()) {
            node->killed = true;  // its object is gone: no callback may run
            continue;
        }
        if (node->paused) continue;
        // A tween made in this frame shows its start value now and moves from the next frame on.
        const bool madeThisFrame = node->createdFrame == time_.frameCount;
        const double step =
            madeThisFrame ? 0.0 : (node->realTime ? time_.unscaledDeltaTime : time_.deltaTime);
        node->busy = true;
        node->GotoPosition(node->elapsed + step);
        node->busy = false;
        if (node->completed && !node->killed) Kill(*node, false);
    }
    --compactionHeld_;
    if (compactionHeld_ == 0) Compact();
}

void TweenManager::Kill(TweenNode& node, bool complete) {
    if (node.killed) return;
    if (node.parent) {
        spdlog::warn("A tween inside a sequence is killed with its sequence");
        return;
    }
    // Completing from inside the tween's own callback would re-enter it: it just stops there.
    if (complete && !node.completed && !node.busy) {
        node.busy = true;
        node.GotoEnd();
        node.busy = false;
        if (node.killed) return;
    }
    node.killed = true;
    if (node.onKill && node.TargetsAlive()) {
        try {
            node.onKill();
        } catch (const std::exception& e) {
            spdlog::error("Tween callback failed: {}", e.what());
        }
    }
    if (compactionHeld_ == 0) Compact();
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    std::vector<std::shared_ptr<TweenNode>> matching;
    for (const auto& node : tweens_)
        if (!node->killed && !node->parent && match(*node)) matching.push_back(node);
    ++compactionHeld_;
    for (const auto& node : matching) Kill(*node, complete);
    --compactionHeld_;
    if (compactionHeld_ == 0) Compact();
    return static_cast<int>(matching.size());
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillMatching([&](const TweenNode& n) { return n.id == id; }, complete);
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    if (!target) return 0;
    return KillMatching([&](const TweenNode& n) { return n.Targets(target); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenNode&) { return true; }, complete);
}

bool TweenManager::IsActive(std::string_view id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& n) { return IsLive(*n) && n->id == id; });
}

bool TweenManager::IsTweening(const void* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(),
                                 [&](const auto& n) { return IsLive(*n) && n->Targets(target); });
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& n) { return IsLive(*n); }));
}

void TweenManager::Compact() {
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& n) { return n->killed || n->parent; }),
        tweens_.end());
}

}  // namespace tt
