/*
 * Plays the praise effect: places and tilts the object, fires the particles for lines, and shows
 * the next word of the list. Play restarts the word's animation, so it can be called again while
 * an earlier word is still showing. The animation ends by hiding the word object, and the next
 * Play makes it visible again.
 */
#include "game/drawing/cool_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace game {

ParticleSystem& CreateParticleSystem(tt::Transform& parent, const ParticleSettings& settings,
                                     std::shared_ptr<tt::Material> material, int sortingOrder) {
    tt::GameObject& object = tt::GameObject::Create("Particles", &parent);
    auto* renderer = object.AddComponent<tt::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    renderer->sortingOrder = sortingOrder;
    auto* system = object.AddComponent<ParticleSystem>();
    // The settings are copied, so later changes to the caller's struct don't reach this system.
    system->settings = settings;
    return *system;
}

void CoolEffect::Play(glm::vec3 position, bool useForLine) {
    transform().SetLocalPosition(position);
    transform().SetLocalEulerZ(tt::Random::Global().Range(MIN_TILT, MAX_TILT));
    if (useForLine) {
        if (pfxFirework) pfxFirework->Play();
        if (pfxWordTail) pfxWordTail->Play();
    }
    PlayAnimation();
    if (wordRenderer && !coolWorldSprites.empty()) {
        // The index is a public field and the list can change between plays, so it is brought into
        // range before use.
        currentWordIndex = std::clamp(currentWordIndex, 0, static_cast<int>(coolWorldSprites.size()) - 1);
        wordRenderer->SetSprite(coolWorldSprites[static_cast<size_t>(currentWordIndex)]);
        // Words are shown in turn and wrap around: with 3 sprites, index 2 is followed by 0.
        currentWordIndex = (currentWordIndex + 1) % static_cast<int>(coolWorldSprites.size());
    }
}

void CoolEffect::PlayAnimation() {
    if (!wordRenderer) return;
    // A sequence left running would fade and hide the word in the middle of the new animation.
    if (animation_.IsActive()) animation_.Kill();
    tt::Transform& word = wordRenderer->transform();
    word.SetLocalScale(glm::vec3{0.0f});
    wordRenderer->color.a = 1.0f;
    wordRenderer->gameObject().SetActive(true);
    // The callbacks capture a handle by value and test it, since the sprite may be destroyed
    // before the sequence ends. With the default timing the word is hidden after 0.35 + 0.6 + 0.3
    // = 1.25 seconds.
    tt::Handle<tt::SpriteRenderer> sprite = wordRenderer;
    animation_ = tt::Sequence::Create();
    animation_.Append(tt::Tween::Scale(word, 1.0f, popDuration).SetEase(tt::Ease::OutBack))
        .AppendInterval(holdDuration)
        .Append(tt::Tween::To([sprite] { return sprite ? sprite->color.a : 0.0f; },
                              [sprite](float a) {
                                  if (sprite) sprite->color.a = a;
                              },
                              0.0f, fadeDuration))
        .AppendCallback([sprite] {
            if (sprite) sprite->gameObject().SetActive(false);
        });
}

}  // namespace game
