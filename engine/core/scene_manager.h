#pragma once
// Scenes are registered as factory functions by build index and loaded one at a time. A load replaces
// the active scene at the start of a later frame: the old scene's objects are destroyed, except those
// marked with DontDestroyOnLoad, which live in the surviving scene.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/scene.h"

namespace tt {

class Engine;

// Builds a scene's objects. Awake/OnEnable of everything it creates run after it returns, so the
// factory can wire fields and references first, as a scene file would.
using SceneFactory = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(int buildIndex, std::string name, SceneFactory factory);
    bool IsRegistered(int buildIndex) const;

    // Starts loading; the returned operation reaches 0.9 at the next frame start and completes (the new
    // scene active, its objects awake) in the same pass if allowSceneActivation is true, else in the
    // first frame after it is set. An unknown index logs an error and returns nullptr.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    void LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }
    // Loads the active scene again from its factory (objects kept across loads stay).
    std::shared_ptr<AsyncOperation> ReloadActiveScene() { return LoadSceneAsync(active_->buildIndex()); }

    Scene& activeScene() const { return *active_; }
    // Holds the objects marked with DontDestroyOnLoad.
    Scene& survivingScene() const { return *surviving_; }
    // The active scene, then the surviving scene.
    std::vector<Scene*> loadedScenes() const;

    GameObject* Find(const std::string& name, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : loadedScenes())
            if (T* found = s->FindObjectOfType<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* s : loadedScenes())
            for (T* t : s->FindObjectsOfType<T>(includeInactive)) found.push_back(t);
        return found;
    }

    // Moves the object's root (with its subtree) to the surviving scene.
    void KeepAcrossLoads(GameObject& object);

    // Runs pending loads; called by the engine at the start of each frame.
    void ProcessLoads();
    // Destroys every scene's objects (engine shutdown).
    void UnloadAll();

private:
    struct Entry {
        std::string name;
        SceneFactory factory;
    };
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
    };
    void Activate(int buildIndex);

    Engine& engine_;
    std::map<int, Entry> registry_;
    std::unique_ptr<Scene> retired_;  // the last replaced scene, freed at the next load
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> surviving_;
    std::vector<PendingLoad> pending_;
};

// The same searches over the current engine's loaded scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace tt
