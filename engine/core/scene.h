#pragma once
// A loaded scene: owns its objects and keeps the ordered list of its root objects.

#include <memory>
#include <string>
#include <vector>

namespace tt {

class Engine;
class GameObject;
class Transform;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // -1 for scenes that were not registered by index (the start-up scene, the surviving scene).
    int buildIndex() const { return buildIndex_; }

    // Creates an active object as a root of this scene, or under `parent` when given.
    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);

    const std::vector<Transform*>& rootTransforms() const { return roots_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t objectCount() const { return objects_.size(); }

    // The first object with this name, searched depth first from the roots in order.
    GameObject* Find(const std::string& name, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class LifecycleDriver;
    friend class SceneManager;

    // Hands the object's ownership back (it leaves objects_; the hierarchy is not touched).
    std::unique_ptr<GameObject> Release(GameObject& object);
    // Moves ownership of `object` and its subtree to `to` (the hierarchy is not touched).
    static void MoveSubtree(GameObject& object, Scene& to);
    // Makes the root `object` (with its subtree) the last root of this scene.
    void AdoptRoot(GameObject& object);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace tt

#include "engine/core/game_object.h"

template <class T>
T* tt::Scene::FindObjectOfType(bool includeInactive) const {
    for (Transform* root : roots_)
        if (T* found = root->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> tt::Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Transform* root : roots_)
        for (T* t : root->gameObject().GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    return found;
}
