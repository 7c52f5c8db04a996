#pragma once
// The enabled renderers and cameras, in the order they were enabled. Components add and remove
// themselves; the render pipeline reads the lists.
#include <vector>

namespace tt {

class Camera;
class Renderer;

class RenderRegistry {
public:
    static void Add(Renderer* renderer);
    static void Remove(Renderer* renderer);
    static void Add(Camera* camera);
    static void Remove(Camera* camera);
    static const std::vector<Renderer*>& renderers();
    static const std::vector<Camera*>& cameras();
};

}  // namespace tt
