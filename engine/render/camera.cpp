/*
 * Registers enabled cameras and converts points between world, viewport (0..1 across the target)
 * and screen pixels. Screen conversions only scale to or from viewport coordinates, which in turn
 * go through the view-projection matrix or its inverse. Pixel sizes come from the target texture
 * when one is set, otherwise from the screen, so results change with the target.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"

namespace tt {

Camera::~Camera() {
    // Also covers a camera destroyed while still enabled, whose pointer would otherwise dangle in
    // the registry.
    RenderRegistry::Remove(this);
}

void Camera::OnEnable() {
    RenderRegistry::Add(this);
}
void Camera::OnDisable() {
    RenderRegistry::Remove(this);
}

Camera* Camera::main() {
    const auto& cameras = RenderRegistry::cameras();
    for (Camera* camera : cameras)
        if (camera->gameObject().tag == "MainCamera") return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    // Integer division would turn 1920 / 1080 into 1.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

glm::mat4 Camera::viewMatrix() const {
    const glm::vec3 position = transform().position();
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position);
    cameraToWorld = glm::rotate(cameraToWorld, glm::radians(transform().eulerZ()), glm::vec3(0, 0, 1));
    // The view matrix undoes the camera's placement. The transform's scale is left out, so scaling
    // the object does not zoom the view.
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    const float halfHeight = orthographicSize;
    // A size of 5 with an aspect of 1.6 gives a half width of 8.
    const float halfWidth = orthographicSize * aspect();
    // Everything between z = -1000 and z = +1000 around the camera is visible; depth is not tested.
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, -1000.0f, 1000.0f);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec4 clip(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, 0.0f, 1.0f);
    glm::vec4 world = glm::inverse(viewProjectionMatrix()) * clip;
    // The projection is orthographic, so depth does not affect x and y, and the input z passes
    // straight through.
    return {world.x, world.y, viewport.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1.0f);
    const glm::vec3 cameraSpace = viewMatrix() * glm::vec4(world, 1.0f);
    // Points ahead have negative camera-space z, hence the sign change: a camera at z = 10 sees a
    // point at z = 0 at depth 10.
    return {(clip.x + 1.0f) * 0.5f, (clip.y + 1.0f) * 0.5f, -cameraSpace.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

}  // namespace tt
