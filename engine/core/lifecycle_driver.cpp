/*
 * Drives components through their callbacks using per-component flags (awoken, enabled-active,
 * start queued, started, destroyed) that are set before the matching callback, so re-entrant calls
 * do not repeat it. Syncing compares these flags with the object's state and fires what is
 * missing; enabling also queues Start, which must run before a component receives updates.
 * Destruction is queued, carried out at the end of the frame, and splits into expiring handles
 * first and freeing memory last. Callbacks may add, switch or destroy anything, so loops here use
 * indices, handles or copies.
 */
#include "engine/core/lifecycle_driver.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/routine_runner.h"

namespace tt {

namespace {
// A failing callback is logged and the frame goes on, as with any other failure in the game.
template <class F>
void Invoke(Component& component, const char* callback, F&& call) {
    // The name is read after the callback has run, which works even if the component destroyed
    // itself, because its memory stays in a graveyard until the end of the frame.
    try {
        call();
    } catch (const std::exception& e) {
        spdlog::error("{} of \"{}\" failed: {}", callback, component.gameObject().name(), e.what());
    } catch (...) {
        spdlog::error("{} of \"{}\" failed", callback, component.gameObject().name());
    }
}

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    Transform& t = object.transform();
    for (size_t i = 0; i < t.childCount(); ++i) CollectSubtree(t.GetChild(i).gameObject(), out);
}
}  // namespace

LifecycleDriver::LifecycleDriver(Engine& engine) : engine_(engine) {}

LifecycleDriver::~LifecycleDriver() = default;

void LifecycleDriver::Register(Component& component) {
    // The remembered index lets Unregister find the entry without a search.
    component.updateSlot_ = components_.size();
    components_.push_back(&component);
}

void LifecycleDriver::Unregister(Component& component) {
    // The pointer comparison matters for Transforms, which are never registered and so own no
    // slot. The entry is nulled, not erased, so indices stay valid for a pass in progress.
    if (component.updateSlot_ < components_.size() && components_[component.updateSlot_] == &component)
        components_[component.updateSlot_] = nullptr;
}

void LifecycleDriver::SyncComponent(Component& c) {
    GameObject& object = c.gameObject();
    if (suspended_ > 0 || &c == &object.transform() || c.destroyed_) return;
    if (object.activeInHierarchy() && !c.awoken_) {
        // Set first, so an Awake that switches its own object off and on does not run Awake again.
        c.awoken_ = true;
        Invoke(c, "Awake", [&] { c.Awake(); });
        if (c.destroyed_) return;
    }
    // Re-read after each callback: a callback may switch the object or the component.
    const bool wanted = c.awoken_ && c.enabled_ && object.activeInHierarchy();
    if (wanted && !c.enabledActive_) {
        c.enabledActive_ = true;
        // Toggling a component several times before its Start leaves a single queue entry.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
        Invoke(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!wanted && c.enabledActive_) {
        c.enabledActive_ = false;
        Invoke(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Tied to the object, not the component: clearing only the component's enabled flag does not
    // stop its routines here.
    if (!object.activeInHierarchy()) engine_.routines().StopAll(c);
}

void LifecycleDriver::SyncSubtree(GameObject& object) {
    if (suspended_ > 0) return;
    Handle<GameObject> self(object);
    // The size is re-read because callbacks may add components. One added meanwhile was already
    // synced by Attach, and syncing it again finds its flags in line.
    for (size_t i = 0; self && i < object.components_.size(); ++i) SyncComponent(*object.components_[i]);
    if (!self) return;
    std::vector<Handle<GameObject>> children;
    Transform& t = object.transform();
    for (size_t i = 0; i < t.childCount(); ++i) children.emplace_back(&t.GetChild(i).gameObject());
    // A callback may have moved a child elsewhere; it was synced there.
    for (auto& child : children) {
        if (!child) continue;
        const Transform* parent = child->transform().parent();
        if (parent && &parent->gameObject() == &object) SyncSubtree(*child);
    }
}

void LifecycleDriver::ResumeActivation(const std::vector<GameObject*>& roots) {
    // With nested suspensions only the outermost resume syncs, and only its own roots: 2 drops to
    // 1 and returns, 1 drops to 0 and goes on.
    if (--suspended_ > 0) return;
    // Handles are taken for all roots up front, since syncing one may destroy another.
    std::vector<Handle<GameObject>> alive(roots.begin(), roots.end());
    for (auto& root : alive)
        if (root) SyncSubtree(*root);
}

void LifecycleDriver::RunStarts() {
    // The queue is moved out, so components enabled by a Start callback land in a fresh queue and
    // start on the next run.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& handle : queue) {
        Component* c = handle.Get();
        if (!c) continue;
        // Cleared even when Start is skipped below: a component disabled before its Start can then
        // be queued again by its next OnEnable.
        c->startQueued_ = false;
        if (c->started_ || !c->enabledActive_ || c->IsDestroying()) continue;
        c->started_ = true;
        Invoke(*c, "Start", [&] { c->Start(); });
    }
}

template <class F>
void LifecycleDriver::ForEachUpdatable(F&& call) {
    // Components added during the pass are not started yet, so the count taken here covers everything
    // that may run; freed slots are null until the end of the frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabledActive_ && !c->IsDestroying()) call(*c);
    }
}

void LifecycleDriver::RunUpdates() {
    ForEachUpdatable([](Component& c) { Invoke(c, "Update", [&] { c.Update(); }); });
}

void LifecycleDriver::RunLateUpdates() {
    ForEachUpdatable([](Component& c) { Invoke(c, "LateUpdate", [&] { c.LateUpdate(); }); });
}

// Looser than the update rule: components that are disabled, not started or merely queued for
// destruction are still called, as long as they are awake and their object is active.
template <class F>
void LifecycleDriver::ForEachAwakeOnActive(F&& call) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->destroyed_ && c->gameObject().activeInHierarchy()) call(*c);
    }
}

void LifecycleDriver::BroadcastPause(bool paused) {
    ForEachAwakeOnActive(
        [paused](Component& c) { Invoke(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void LifecycleDriver::BroadcastQuit() {
    ForEachAwakeOnActive([](Component& c) { Invoke(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void LifecycleDriver::QueueDestroy(GameObject& object) {
    if (object.IsDestroying()) return;
    // Only the object itself is marked: its children (which may still be moved away) run to the end
    // of the frame and go with it if they are still under it then.
    object.MarkDestroying();
    // Marked components drop out of Start, Update and LateUpdate at once, although their OnDisable
    // and OnDestroy wait for the end of the frame.
    for (auto& c : object.components_) c->MarkDestroying();
    destroyObjects_.emplace_back(&object);
}

void LifecycleDriver::QueueDestroy(Component& component) {
    if (&component == &component.gameObject().transform()) {
        spdlog::error("A Transform cannot be destroyed on its own; destroy \"{}\" instead",
                      component.gameObject().name());
        return;
    }
    if (component.IsDestroying()) return;
    component.MarkDestroying();
    destroyComponents_.emplace_back(&component);
}

void LifecycleDriver::DestroyNow(GameObject& object) {
    Handle<GameObject> root(object);
    if (!root) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Handle<Component>> all;
    for (GameObject* o : subtree) {
        o->MarkDestroying();
        for (auto& c : o->components_) {
            c->MarkDestroying();
            all.emplace_back(c.get());
        }
    }
    // OnDisable runs across the whole subtree before the first OnDestroy, so no component here is
    // torn down while another is still enabled.
    for (auto& handle : all) {
        Component* c = handle.Get();
        if (!c) continue;
        if (c->enabledActive_) {
            c->enabledActive_ = false;
            Invoke(*c, "OnDisable", [&] { c->OnDisable(); });
        }
        // After OnDisable, so routines started by that callback are stopped too.
        engine_.routines().StopAll(*c);
    }
    for (auto& handle : all) {
        Component* c = handle.Get();
        if (!c || c->destroyed_) continue;
        c->destroyed_ = true;
        // A component whose object was never active had no Awake and gets no OnDestroy either.
        if (c->awoken_) Invoke(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    if (!root) return;  // a callback destroyed it already

    // Callbacks may have reparented children: release what is under the object now.
    subtree.clear();
    CollectSubtree(object, subtree);
    object.transform().Unlink();
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            engine_.routines().StopAll(*c);
            c->ExpireLife();
            Unregister(*c);
        }
        o->ExpireLife();
        // Ownership moves from the scene to the graveyard, because the object's own code may still
        // be on the call stack.
        graveyard_.push_back(o->scene().Release(*o));
    }
}

void LifecycleDriver::DestroyComponentNow(Component& c) {
    if (c.enabledActive_) {
        c.enabledActive_ = false;
        Invoke(c, "OnDisable", [&] { c.OnDisable(); });
    }
    engine_.routines().StopAll(c);
    if (!c.destroyed_) {
        c.destroyed_ = true;
        if (c.awoken_) Invoke(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    // OnDestroy may have destroyed the whole object, which already expired and unregistered this
    // component.
    if (c.IsExpired()) return;
    c.ExpireLife();
    Unregister(c);
    auto& owned = c.gameObject().components_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == owned.end()) return;
    componentGraveyard_.push_back(std::move(*it));
    owned.erase(it);
    // Remembered answers hold raw pointers to the component, which would dangle once the graveyard
    // is emptied.
    c.gameObject().lookups_.clear();
}

void LifecycleDriver::EndOfFrame() {
    // Destroy calls made by OnDestroy callbacks are carried out in the same pass.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        // Objects go before components, so a queued component that went with its object has a
        // stale handle and is skipped below.
        for (auto& o : objects)
            if (o) DestroyNow(*o);
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& c : components)
            if (c) DestroyComponentNow(*c);
    }
    componentGraveyard_.clear();
    graveyard_.clear();
    // Compaction waits until here because passes walk the list by index. It keeps creation order
    // and renumbers: in [A, null, C], C moves from slot 2 to 1.
    if (std::find(components_.begin(), components_.end(), nullptr) != components_.end()) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->updateSlot_ = i;
    }
}

}  // namespace tt
