#pragma once
// A scene object: a name, a tag and layer, an active switch, a Transform and a list of components.
// Objects are created through a Scene (or GameObject::Create into the active scene) and destroyed with
// tt::Destroy, which takes effect at the end of the frame.

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace tt {

class Scene;
class Transform;
class Engine;

class GameObject : public Object {
public:
    // Creates an object in the active scene, or under `parent` (and in its scene) when given.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with this name in any loaded scene, or nullptr.
    static GameObject* Find(const std::string& name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag;
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const { return *engine_; }

    // Constructs a T with `args`, attaches it, and (when the object is active) runs its Awake and
    // OnEnable before returning. Only one Transform per object: asking for another returns nullptr.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from tt::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        return Attach(std::move(component)) ? raw : nullptr;
    }

    template <class T>
    T* GetComponent() const {
        // Layout and drawing ask this of every object every frame, and a dynamic_cast that fails walks
        // whole class hierarchies comparing type names: each type's answer is kept until the list of
        // components changes.
        const std::type_info* type = &typeid(T);
        for (const Lookup& known : lookups_) {
            if (known.type != type) continue;
            return known.component && !known.component->IsExpired() ? static_cast<T*>(known.found) : nullptr;
        }
        Lookup lookup{type, nullptr, nullptr};
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsExpired()) {
                lookup = {type, c.get(), t};
                break;
            }
        }
        lookups_.push_back(lookup);
        return static_cast<T*>(lookup.found);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        if (!GetComponent<T>()) return found;  // the usual answer, and a remembered one
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsExpired()) found.push_back(t);
        return found;
    }
    // Searches this object, then its children depth first. Inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent() const;

    // All components in the order they were added (the Transform is first).
    std::vector<Component*> components() const;

private:
    friend class Scene;
    friend class Transform;
    friend class LifecycleDriver;

    GameObject(Engine& engine, Scene& scene, std::string name);
    bool Attach(std::unique_ptr<Component> component);
    // activeInHierarchy from the own switch and the parent, for this object and its subtree.
    void RefreshActiveInHierarchy();
    // Calls `visit` on this object and its descendants (pre-order) until it returns false.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const;
    // Hierarchy steps for the templates above, which may be compiled before Transform is complete.
    size_t ChildCount() const;
    const GameObject& ChildObject(size_t index) const;
    const GameObject* ParentObject() const;

    Engine* engine_;
    Scene* scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers: the component found for a type (or none) and the same pointer as that type.
    struct Lookup {
        const std::type_info* type;
        const Component* component;
        void* found;
    };
    mutable std::vector<Lookup> lookups_;
};

// Destroys the object (with its children) or the component at the end of the current frame:
// OnDisable, then OnDestroy, then the memory is freed and handles go stale.
void Destroy(GameObject& object);
void Destroy(Component& component);
// Runs OnDisable/OnDestroy now and removes the object from its scene at once (handles go stale now);
// its memory is released at the end of the frame, so it is safe to call from the object's own code.
void DestroyImmediate(GameObject& object);
// Keeps the object's root alive across scene loads (it moves to the surviving scene).
void DontDestroyOnLoad(GameObject& object);

}  // namespace tt

template <class F>
bool tt::GameObject::VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (size_t i = 0; i < ChildCount(); ++i)
        if (!ChildObject(i).VisitSubtree(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* tt::GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject())
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* tt::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// Every user of objects also works with their transforms.
#include "engine/core/transform.h"
