#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the virtual callbacks in this
// order: Awake (once, when the object is first active) -> OnEnable (each time it becomes enabled and
// active) -> Start (once, at the start of the frame after it was first enabled, before its first
// Update) -> Update / LateUpdate every frame while enabled -> OnDisable -> OnDestroy (at the end of the
// frame in which Destroy was called). See engine/core/README.md for the full frame order.

#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace tt {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    // The per-component switch; the component runs only while enabled and its object is active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return enabledActive_; }

    // Starts a timed routine owned by this component. It runs at once up to its first wait, then
    // resumes in the routine pass of later frames. It stops when the object is deactivated or
    // destroyed. Starting on an inactive object logs a warning and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Shortcuts to the owning object's components.
    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class LifecycleDriver;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledActive_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;  // OnDestroy has run
    size_t updateSlot_ = 0;
};

}  // namespace tt

// GameObject is needed by every user of a component; its header also defines GetComponent above.
#include "engine/core/game_object.h"
