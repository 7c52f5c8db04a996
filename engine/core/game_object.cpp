/*
 * Builds objects and keeps their component list and active flags consistent, leaving callbacks and
 * destruction to the engine's LifecycleDriver. Attaching stores a component first, then registers
 * and syncs it, so Awake and OnEnable run on an object that already owns it. Switching an object
 * recomputes the flags of its subtree before syncing it. The destroy functions only forward to the
 * driver.
 */
#include "engine/core/game_object.h"

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/lifecycle_driver.h"

namespace tt {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : engine_(&engine), scene_(&scene), name_(std::move(name)) {
    // Added directly because Attach refuses Transforms; it is also not registered with the driver,
    // so it takes no part in Update.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : Engine::Current().scenes().activeScene();
    return scene.CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(const std::string& name) {
    return Engine::Current().scenes().Find(name);
}

bool GameObject::Attach(std::unique_ptr<Component> component) {
    if (dynamic_cast<Transform*>(component.get())) {
        spdlog::error("\"{}\" already has a Transform", name_);
        return false;
    }
    Component& added = *component;
    added.gameObject_ = this;
    components_.push_back(std::move(component));
    // A remembered "none" for this type would hide the new component, so the answers are dropped
    // before Awake can ask.
    lookups_.clear();
    engine_->lifecycle().Register(added);
    engine_->lifecycle().SyncComponent(added);
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The whole subtree gets its new flags before the first OnEnable or OnDisable runs.
    RefreshActiveInHierarchy();
    engine_->lifecycle().SyncSubtree(*this);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    // Parents settle before children: a child switched on under an inactive parent gets true &&
    // false = false.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_->children_) child->gameObject().RefreshActiveInHierarchy();
}

size_t GameObject::ChildCount() const {
    return transform_->childCount();
}

const GameObject& GameObject::ChildObject(size_t index) const {
    return transform_->GetChild(index).gameObject();
}

const GameObject* GameObject::ParentObject() const {
    const Transform* parent = transform_->parent();
    return parent ? &parent->gameObject() : nullptr;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> all;
    for (const auto& c : components_)
        if (!c->IsExpired()) all.push_back(c.get());
    return all;
}

void Destroy(GameObject& object) {
    object.engine().lifecycle().QueueDestroy(object);
}

void Destroy(Component& component) {
    component.gameObject().engine().lifecycle().QueueDestroy(component);
}

void DestroyImmediate(GameObject& object) {
    object.engine().lifecycle().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject& object) {
    object.engine().scenes().KeepAcrossLoads(object);
}

}  // namespace tt
