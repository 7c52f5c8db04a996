// A scene-object singleton. Instance() finds the live T in the loaded scenes or creates an object
// named after the type with a T on it. A second T brought by a scene destroys itself when created.
// With dontDestroyOnLoad (the default) the instance survives scene loads.
//
// Subclasses with their own Awake start with:  if (!AwakeSingleton()) return;
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "game/core/type_name.h"

namespace game {

// Takes `slot` for `self`; when another live object holds it, logs the duplicate and destroys
// `self`'s object at once instead (false).
template <class T>
bool ClaimSingleInstance(tt::Handle<T>& slot, T& self) {
    if (slot && slot.Get() != &self) {
        tt::log::Warn("Duplicate Singleton: Destroy {}", self.gameObject().name());
        tt::DestroyImmediate(self.gameObject());
        return false;
    }
    slot = &self;
    return true;
}

template <class T>
class SingletonBehaviour : public tt::Component {
public:
    bool dontDestroyOnLoad = true;

    static T* Instance() {
        if (!instance) {
            T* found = tt::FindObjectOfType<T>();
            if (!found) found = tt::GameObject::Create(TypeName<T>()).template AddComponent<T>();
            instance = found;
            if (found->dontDestroyOnLoad) tt::DontDestroyOnLoad(found->gameObject());
        }
        return instance.Get();
    }

    static bool IsInstanceExisting() { return static_cast<bool>(instance); }

    void Awake() override { AwakeSingleton(); }

protected:
    // Claims the instance slot; false when this object was a duplicate and has been destroyed.
    bool AwakeSingleton() {
        T& self = static_cast<T&>(*this);
        const bool claimedBefore = instance.Get() == &self;
        if (!ClaimSingleInstance(instance, self)) return false;
        if (!claimedBefore && dontDestroyOnLoad) tt::DontDestroyOnLoad(gameObject());
        return true;
    }

private:
    static inline tt::Handle<T> instance;
};

}  // namespace game
