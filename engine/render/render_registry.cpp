/*
 * Keeps one static vector of plain, non-owning pointers per component type, managed by small
 * templates that the public overloads share.
 */
#include "engine/render/render_registry.h"

#include <algorithm>

namespace tt {

namespace {
template <class T>
std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
}

// An item already listed keeps its place, so it is never submitted twice for one camera.
template <class T>
void AddOnce(T* item) {
    auto& list = List<T>();
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Removing an absent item does nothing, so a component may leave in OnDisable and again in its
// destructor.
template <class T>
void RemoveKeepingOrder(T* item) {
    auto& list = List<T>();
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

void RenderRegistry::Add(Renderer* renderer) {
    AddOnce(renderer);
}
void RenderRegistry::Remove(Renderer* renderer) {
    RemoveKeepingOrder(renderer);
}
void RenderRegistry::Add(Camera* camera) {
    AddOnce(camera);
}
void RenderRegistry::Remove(Camera* camera) {
    RemoveKeepingOrder(camera);
}
const std::vector<Renderer*>& RenderRegistry::renderers() {
    return List<Renderer>();
}
const std::vector<Camera*>& RenderRegistry::cameras() {
    return List<Camera>();
}

}  // namespace tt
