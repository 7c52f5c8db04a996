#include "engine/core/scene_manager.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <iterator>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/lifecycle_driver.h"

namespace tt {

namespace {
// The progress a load reports once the scene is ready and only waits for activation.
constexpr float LOADED_PROGRESS = 0.9f;
}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "Untitled", -1)),
      surviving_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, SceneFactory factory) {
    registry_[buildIndex] = Entry{std::move(name), std::move(factory)};
}

bool SceneManager::IsRegistered(int buildIndex) const {
    return registry_.count(buildIndex) > 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        spdlog::error("Scene with build index {} is not registered", buildIndex);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({buildIndex, operation});
    return operation;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    return {active_.get(), surviving_.get()};
}

GameObject* SceneManager::Find(const std::string& name, bool includeInactive) const {
    for (Scene* scene : loadedScenes())
        if (GameObject* found = scene->Find(name, includeInactive)) return found;
    return nullptr;
}

void SceneManager::KeepAcrossLoads(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root.scene() != surviving_.get()) surviving_->AdoptRoot(root);
}

void SceneManager::ProcessLoads() {
    // Loads asked for during this pass (by completion callbacks or new scenes) wait for the next frame.
    auto loads = std::move(pending_);
    pending_.clear();
    std::vector<PendingLoad> held;
    for (PendingLoad& load : loads) {
        load.operation->SetProgress(LOADED_PROGRESS);
        // Loads activate in the order they were asked for; one held back holds back those after it.
        if (held.empty() && load.operation->allowSceneActivation) {
            Activate(load.buildIndex);
            load.operation->Finish();
        } else {
            held.push_back(std::move(load));
        }
    }
    held.insert(held.end(), std::make_move_iterator(pending_.begin()),
                std::make_move_iterator(pending_.end()));
    pending_ = std::move(held);
}

void SceneManager::Activate(int buildIndex) {
    const Entry& entry = registry_.at(buildIndex);
    LifecycleDriver& lifecycle = engine_.lifecycle();
    // The new scene is active before the old one is torn down, so objects made by OnDestroy land there.
    std::unique_ptr<Scene> old =
        std::exchange(active_, std::make_unique<Scene>(engine_, entry.name, buildIndex));
    while (old->objectCount() > 0)
        for (GameObject* root : old->GetRootGameObjects()) lifecycle.DestroyNow(*root);
    retired_ = std::move(old);

    lifecycle.SuspendActivation();
    try {
        entry.factory(*active_);
    } catch (const std::exception& e) {
        spdlog::error("Scene \"{}\" failed to build: {}", entry.name, e.what());
    }
    std::vector<GameObject*> roots = active_->GetRootGameObjects();
    for (GameObject* root : surviving_->GetRootGameObjects()) roots.push_back(root);
    lifecycle.ResumeActivation(roots);
}

void SceneManager::UnloadAll() {
    pending_.clear();
    for (Scene* scene : loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) engine_.lifecycle().DestroyNow(*root);
}

}  // namespace tt
