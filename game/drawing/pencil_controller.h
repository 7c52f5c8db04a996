#pragma once
// The visible pencil: set down onto the paper, lifted, parked, swung while idle, tinted, and
// its two drawing sounds. The play flow moves it to the drawing tip every frame.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/core/tween/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/draw_mode.h"

namespace game {

class PencilController : public tt::Component {
public:
    static constexpr float MOVE_DURATION = 0.3f;
    static constexpr float LIFT_DISTANCE = 10.0f;

    std::string idPen;
    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    tt::Handle<tt::Transform> translationPivot;  // its world position is the drawing tip
    tt::Handle<tt::Transform> rotationPivot;     // its right axis is the lift direction
    tt::Handle<tt::Transform> hidePoint;
    tt::Handle<tt::SpriteRenderer> tipRenderer;
    tt::Handle<tt::AudioSource> lineSFX;
    tt::Handle<tt::AudioSource> colorSFX;
    tt::Tween liftDropTween;
    bool contactPaper = false;
    bool isDropping = false;
    bool isLifting = false;
    const float minRotation = -4.0f;
    const float maxRotation = 4.0f;
    const float swingDuration = 0.4f;
    bool isRotateDirect = true;
    const tt::Ease ease = tt::Ease::OutQuad;
    bool isColorDrawSFXPlaying = false;

    void SetPosition(glm::vec2 position);
    glm::vec2 GetPosition() const;
    void Drop(glm::vec2 position);
    void Lift(glm::vec2 position);
    void SetStartPositionAndRotation(glm::vec2 position, float angle, float duration, bool offset);
    void Hide(float duration);
    void KillTween();
    void SetMode(DrawMode mode);
    void MakePenSmoothMove();
    void SetColor(glm::vec4 tint);
    void OnColorDrawOn();
    void OnColorDrawOff();

private:
    glm::vec3 LiftOffset() const;
    void StopLineSound();
    bool colorSFXPaused_ = false;
};

}  // namespace game
