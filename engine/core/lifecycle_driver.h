#pragma once
// Runs the component callbacks at the right moments: keeps components in creation order for Update
// and LateUpdate, queues Start, brings each component's Awake/OnEnable/OnDisable state in line with
// its object, and carries out destruction at the end of the frame.

#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace tt {

class Component;
class GameObject;
class Engine;

class LifecycleDriver {
public:
    explicit LifecycleDriver(Engine& engine);
    ~LifecycleDriver();

    void Register(Component& component);
    // Fires Awake / OnEnable / OnDisable so that every component of the object and its subtree
    // matches its object's activeInHierarchy and its own enabled flag.
    void SyncSubtree(GameObject& object);
    void SyncComponent(Component& component);
    // While suspended (a scene factory is running) Sync does nothing; Resume syncs the given roots.
    void SuspendActivation() { ++suspended_; }
    void ResumeActivation(const std::vector<GameObject*>& roots);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    // OnDisable/OnDestroy for the subtree and removal from the scene now; memory freed later.
    void DestroyNow(GameObject& object);
    // Carries out the queued destructions and frees what was destroyed.
    void EndOfFrame();

private:
    template <class F>
    void ForEachUpdatable(F&& call);
    template <class F>
    void ForEachAwakeOnActive(F&& call);
    void DestroyComponentNow(Component& component);
    void Unregister(Component& component);

    Engine& engine_;
    int suspended_ = 0;
    std::vector<Component*> components_;  // creation order; null where one was freed
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
};

}  // namespace tt
