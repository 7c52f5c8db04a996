#pragma once
// The praise effect at a finished line or area: a word that pops in with a slight overshoot
// and fades, with fireworks and a sparkle trail for lines.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/particle_system.h"

namespace game {

class CoolEffect : public tt::Component {
public:
    static constexpr float MIN_TILT = -30.0f;
    static constexpr float MAX_TILT = 50.0f;

    tt::Handle<ParticleSystem> pfxFirework;
    tt::Handle<ParticleSystem> pfxWordTail;
    tt::Handle<tt::SpriteRenderer> wordRenderer;
    std::vector<std::shared_ptr<tt::Sprite>> coolWorldSprites;
    int currentWordIndex = 0;
    // The praise animation's timing.
    float popDuration = 0.35f;
    float holdDuration = 0.6f;
    float fadeDuration = 0.3f;

    // `useForLine`: also fire the particles (a finished outline).
    void Play(glm::vec3 position, bool useForLine);

private:
    void PlayAnimation();
    tt::Sequence animation_;
};

// A particle effect on its own child object, drawn with `material` (round flakes).
ParticleSystem& CreateParticleSystem(tt::Transform& parent, const ParticleSettings& settings,
                                     std::shared_ptr<tt::Material> material, int sortingOrder);

}  // namespace game
