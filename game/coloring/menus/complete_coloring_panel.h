// The panel shown when a picture is finished: a chime, confetti, and the home button, which
// appears after fillTimeEndGame + 0.5 s and then shakes gently until it is pressed. Home leaves
// through the interstitial "finish_level_coloring_free"; presses after the first are ignored.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/button.h"
#include "game/drawing/particle_system.h"
#include "game/ui/widgets/panel_animator.h"

namespace game {

class CompleteColoringPanel : public tt::Component {
public:
    tt::Handle<AnimationUIPanel> animationUI;
    tt::Handle<tt::Button> homeBtn;
    tt::Handle<tt::AudioSource> levelCompleteSFX;
    tt::Handle<ParticleSystem> confettiVFX;
    float fillTimeEndGame = 1.0f;

    void Show();
    void ShowHomeButton();
    void Hide();
    void OnHomeBtnClick();

    void Start() override;

private:
    tt::Routine ShowHomeButtonLater(float delay);

    bool leaving_ = false;
    tt::Tween shake_;
};

}  // namespace game
