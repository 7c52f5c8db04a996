/*
 * Connects tween handles to the nodes that do the work. Make hands each new node to the current
 * engine's manager, which shares ownership, while the handle keeps only a weak pointer. Setters
 * lock that pointer and write plain fields that later update passes read; once the node is gone
 * they do nothing. The static calls ask the manager instead, and report 0 or false when there is
 * no engine.
 */
#include "engine/core/tween/tween.h"

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/tween/tween_manager.h"
#include "engine/core/tween/tween_node.h"

namespace tt {

namespace {
TweenManager* Manager() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->tweens() : nullptr;
}
}  // namespace

bool TweenRef::IsActive() const {
    auto n = node_.lock();
    return n && n->Usable() && !n->Root().completed;
}

bool TweenRef::IsPlaying() const {
    auto n = node_.lock();
    // IsActive() also rules out a null n. Pause is read from the root but started from the node
    // itself, so a sequence's child is not playing until its own delay has passed.
    return IsActive() && !n->Root().paused && n->started;
}

float TweenRef::Duration(bool includeLoops) const {
    auto n = node_.lock();
    if (!n) return 0.0f;
    const double cycle = n->CycleDuration();
    if (!includeLoops) return static_cast<float>(cycle);
    return n->loops < 0 ? -1.0f : static_cast<float>(cycle * n->loops);
}

float TweenRef::Elapsed() const {
    auto n = node_.lock();
    // The node's elapsed counts the delay too: with a delay of 0.25, an elapsed of 1.0 gives 0.75.
    return n ? static_cast<float>(std::max(0.0, n->elapsed - n->delay)) : 0.0f;
}

void TweenRef::Kill(bool complete) {
    auto n = node_.lock();
    // The locked n keeps the node alive while its callbacks run, even if the manager drops its own
    // reference meanwhile.
    if (n && Manager()) Manager()->Kill(*n, complete);
}

void TweenRef::Pause() {
    if (auto n = node_.lock()) n->paused = true;
}

void TweenRef::Play() {
    if (auto n = node_.lock()) n->paused = false;
}

void TweenRef::SetEaseImpl(Ease ease) {
    if (auto n = node_.lock()) {
        n->ease = ease;
        // EaseProgress prefers a curve over the ease, so an old curve would hide the new setting.
        n->curve = nullptr;
    }
}
void TweenRef::SetEaseImpl(EaseCurve curve) {
    if (auto n = node_.lock()) n->curve = std::move(curve);
}
void TweenRef::SetDelayImpl(float seconds) {
    if (auto n = node_.lock()) n->delay = std::max(0.0f, seconds);
}
void TweenRef::SetLoopsImpl(int loops, LoopType type) {
    if (auto n = node_.lock()) {
        // -5 becomes -1 (endless) and 0 becomes 1, so GotoPosition's last cycle index, loops - 1,
        // is never negative.
        n->loops = loops < 0 ? -1 : std::max(1, loops);
        n->loopType = type;
    }
}
void TweenRef::SetIdImpl(std::string id) {
    if (auto n = node_.lock()) n->id = std::move(id);
}
void TweenRef::SetTargetImpl(const void* target, const Object* lifeOwner) {
    if (auto n = node_.lock()) {
        n->target = target;
        // An empty weak pointer counts as expired, so this flag is what keeps a tween without a
        // life owner from being killed at once.
        n->hasTargetLife = lifeOwner != nullptr;
        n->targetLife = lifeOwner ? lifeOwner->LifeToken() : std::weak_ptr<const void>{};
    }
}
void TweenRef::SetUpdateImpl(bool realTime) {
    if (auto n = node_.lock()) n->realTime = realTime;
}
void TweenRef::OnStartImpl(std::function<void()> callback) {
    if (auto n = node_.lock()) n->onStart = std::move(callback);
}
void TweenRef::OnUpdateImpl(std::function<void()> callback) {
    if (auto n = node_.lock()) n->onUpdate = std::move(callback);
}
void TweenRef::OnStepCompleteImpl(std::function<void()> callback) {
    if (auto n = node_.lock()) n->onStepComplete = std::move(callback);
}
void TweenRef::OnCompleteImpl(std::function<void()> callback) {
    if (auto n = node_.lock()) n->onComplete = std::move(callback);
}
void TweenRef::OnKillImpl(std::function<void()> callback) {
    if (auto n = node_.lock()) n->onKill = std::move(callback);
}

Tween Tween::Make(std::shared_ptr<TweenNode> node) {
    TweenManager* manager = Manager();
    if (!manager) {
        spdlog::error("Tween created without an engine; it will not run");
        // Chained setters on this empty handle find no node and do nothing.
        return Tween();
    }
    manager->Add(node);
    return Tween(node);
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return To([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tween::DelayedCall(float delay, std::function<void()> callback, bool realTime) {
    // With no length, the tween completes in the first pass that reaches the delay: a delay of 0.5
    // at elapsed 0.4, then 0.6, calls back at 0.6.
    return Float(0.0f, 1.0f, 0.0f, [](float) {})
        .SetDelay(delay)
        .SetUpdate(realTime)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(callback));
}

int Tween::Kill(std::string_view id, bool complete) {
    TweenManager* manager = Manager();
    return manager ? manager->KillById(id, complete) : 0;
}

int Tween::Kill(const void* target, bool complete) {
    TweenManager* manager = Manager();
    return manager ? manager->KillByTarget(target, complete) : 0;
}

int Tween::Kill(const Object& target, bool complete) {
    // This is the address SetTarget(const Object&) stores, so the manager's comparison matches.
    return Kill(static_cast<const void*>(&target), complete);
}

int Tween::KillAll(bool complete) {
    TweenManager* manager = Manager();
    return manager ? manager->KillAll(complete) : 0;
}

bool Tween::IsActive(std::string_view id) {
    TweenManager* manager = Manager();
    return manager && manager->IsActive(id);
}

bool Tween::IsTweening(const void* target) {
    TweenManager* manager = Manager();
    return manager && manager->IsTweening(target);
}

}  // namespace tt
