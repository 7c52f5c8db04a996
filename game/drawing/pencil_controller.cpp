/*
 * Moves the pencil between paper, raised and parked places, and runs its idle swing, tint and
 * sounds. Drop, Lift, SetStartPositionAndRotation and Hide share liftDropTween and kill the
 * running move before starting their own, so two moves never pull at translationPivot together.
 * The line sound starts when a drop lands and stops on a lift or a repositioning. The colour sound
 * has its own on and off pair, which keeps track of whether to start or resume.
 */
#include "game/drawing/pencil_controller.h"

namespace game {

void PencilController::SetPosition(glm::vec2 position) {
    if (translationPivot) translationPivot->SetPosition({position, 0.0f});
}

glm::vec2 PencilController::GetPosition() const {
    return translationPivot ? glm::vec2{translationPivot->position()} : glm::vec2{0.0f};
}

// The offset follows the current turn of rotationPivot: at 0 degrees it is 10 units along x, at 90
// degrees 10 units along y.
glm::vec3 PencilController::LiftOffset() const {
    return rotationPivot ? rotationPivot->right() * LIFT_DISTANCE : glm::vec3{LIFT_DISTANCE, 0, 0};
}

void PencilController::KillTween() {
    if (liftDropTween.IsActive()) liftDropTween.Kill();
    liftDropTween = {};
}

void PencilController::StopLineSound() {
    if (lineSFX) lineSFX->Stop();
}

void PencilController::Drop(glm::vec2 position) {
    KillTween();
    isDropping = true;
    isLifting = false;
    if (!translationPivot) return;
    // The callback runs when the move ends, by which time the component may be gone, so it holds a
    // handle and tests it first.
    tt::Handle<PencilController> self(this);
    liftDropTween = tt::Tween::Move(*translationPivot, {position, 0.0f}, MOVE_DURATION).OnComplete([self] {
        if (!self) return;
        // Contact and the line sound wait for the landing, not for the start of the 0.3 second
        // move.
        self->contactPaper = true;
        self->isDropping = false;
        if (self->lineSFX) self->lineSFX->Play();
    });
}

void PencilController::Lift(glm::vec2 position) {
    StopLineSound();
    KillTween();
    isLifting = true;
    contactPaper = false;
    isDropping = false;
    if (!translationPivot) return;
    liftDropTween =
        tt::Tween::Move(*translationPivot, glm::vec3{position, 0.0f} + LiftOffset(), MOVE_DURATION);
}

void PencilController::SetStartPositionAndRotation(glm::vec2 position, float angle, float duration,
                                                   bool offset) {
    contactPaper = false;
    isDropping = false;
    isLifting = true;
    KillTween();
    glm::vec3 target{position, 0.0f};
    if (offset) target += LiftOffset();
    // Without a positive duration both parts jump straight to their targets and no tween is made.
    if (duration > 0.0f) {
        if (translationPivot) liftDropTween = tt::Tween::Move(*translationPivot, target, duration);
        if (rotationPivot) tt::Tween::LocalRotateZ(*rotationPivot, angle, duration);
    } else {
        if (translationPivot) translationPivot->SetPosition(target);
        if (rotationPivot) rotationPivot->SetLocalEulerZ(angle);
    }
    StopLineSound();
}

void PencilController::Hide(float duration) {
    KillTween();
    if (!translationPivot || !hidePoint) return;
    liftDropTween = tt::Tween::Move(*translationPivot, hidePoint->position(), duration);
}

void PencilController::SetMode(DrawMode mode) {
    float scale = 0.0f;
    switch (mode) {
        case DrawMode::Line:
            scale = 1.05f;
            break;
        case DrawMode::Color:
            scale = 1.3f;
            break;
        case DrawMode::Gallery:
            scale = 1.35f;
            break;
        default:
            // Other modes leave the current scale as it is.
            return;
    }
    if (translationPivot) translationPivot->SetLocalScale(glm::vec3{scale});
}

// Each call plays one swing and flips the direction for the next: the first goes to 4 degrees, the
// second to -4, so continuous rocking needs repeated calls.
void PencilController::MakePenSmoothMove() {
    if (rotationPivot) {
        tt::Tween::LocalRotateZ(*rotationPivot, isRotateDirect ? maxRotation : minRotation, swingDuration)
            .SetEase(ease);
    }
    isRotateDirect = !isRotateDirect;
}

void PencilController::SetColor(glm::vec4 tint) {
    color = tint;
    if (tipRenderer) tipRenderer->color = tint;
}

void PencilController::OnColorDrawOn() {
    // Repeated calls while colouring goes on must not restart the sound.
    if (isColorDrawSFXPlaying) return;
    if (colorSFX) {
        // After a pause the clip resumes where it stopped; only the first stroke plays it from the
        // start.
        if (colorSFXPaused_) {
            colorSFX->UnPause();
        } else {
            colorSFX->Play();
        }
    }
    colorSFXPaused_ = false;
    isColorDrawSFXPlaying = true;
}

void PencilController::OnColorDrawOff() {
    // Without a preceding OnColorDrawOn nothing is marked as paused, so the first start still uses
    // Play.
    if (!isColorDrawSFXPlaying) return;
    if (colorSFX) colorSFX->Pause();
    colorSFXPaused_ = true;
    isColorDrawSFXPlaying = false;
}

}  // namespace game
