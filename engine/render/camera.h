#pragma once
// An orthographic camera. It looks down -z from its transform's position (rotated by its z angle),
// shows orthographicSize world units above and below its centre, and draws every renderer whose object
// layer is in its culling mask, into its target texture or the screen. Cameras draw in order of depth.
//
// Screen points are pixels of the camera's target with the origin at the bottom-left (as Input reports).
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/render_texture.h"

namespace tt {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
public:
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();

    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height of the target, unless set explicitly.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    int pixelWidth() const;
    int pixelHeight() const;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    // z of the result is the input's z (screen) or the camera-space depth (world), as the engine expects.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // Register with and leave the render registry (subclasses that override them call these too).
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<float> aspect_;
};

}  // namespace tt
