/*
 * Owns a scene's objects and keeps a separate list of root transforms. Children are reached
 * through their parents' transforms, so searching starts at the roots, while moving an object
 * between scenes transfers ownership for its whole subtree and then lists just its top transform
 * as a root.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace tt {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(engine_, *this, std::move(name)));
    GameObject& created = *object;
    objects_.push_back(std::move(object));
    roots_.push_back(&created.transform());
    if (parent) created.transform().SetParent(parent, false);
    return created;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (Transform* t : roots_) roots.push_back(&t->gameObject());
    return roots;
}

GameObject* Scene::Find(const std::string& name, bool includeInactive) const {
    GameObject* found = nullptr;
    for (Transform* root : roots_) {
        root->gameObject().VisitSubtree(includeInactive, [&](const GameObject& o) {
            if (o.name() == name) found = const_cast<GameObject*>(&o);
            return found == nullptr;
        });
        // If two roots hold the same name, the match under the earlier root wins.
        if (found) return found;
    }
    return nullptr;
}

// Gives up ownership but leaves roots_ untouched; returns null if this scene does not own the
// object.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    objects_.erase(it);
    return released;
}

void Scene::MoveSubtree(GameObject& object, Scene& to) {
    if (&object.scene() != &to) {
        // Release has to come before scene_ changes, because object.scene() still names the owner
        // to take it from.
        to.objects_.push_back(object.scene().Release(object));
        object.scene_ = &to;
    }
    for (Transform* child : object.transform().children_) MoveSubtree(child->gameObject(), to);
}

void Scene::AdoptRoot(GameObject& object) {
    // Unlinked first, while the object still refers to its old scene.
    object.transform().Unlink();
    MoveSubtree(object, *this);
    roots_.push_back(&object.transform());
}

}  // namespace tt
