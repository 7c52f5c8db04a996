/*
 * Moves a finished drawing under one container and turns the preset's timelines into looping tween
 * sequences. Setup comes before Play, which records start values, builds the timelines from them
 * and hands each to Run. Run turns each key into a tween or a show/hide callback and stores the
 * sequence in running_. That list is the shared state: IsPlaying reads it to block a second start,
 * and Stop kills and empties it.
 */
#include "game/drawing/animation_preset.h"

#include "engine/core/game_object.h"

namespace game::EndLevelAnimation {

void AnimationPreset::Setup(const std::vector<tt::Transform*>& roots) {
    if (!container) return;
    for (tt::Transform* root : roots) {
        if (root) root->SetParent(container.Get(), true);
    }
    // WavyBoat records its start position here, since Play skips that step for this kind; replays
    // then build from the same position even if the boat has drifted in between.
    if (kind == PresetKind::WavyBoat && target) start_.targetLocalPosition = target->localPosition();
}

bool AnimationPreset::IsPlaying() const {
    for (const tt::TweenRef& tween : running_)
        if (tween.IsActive()) return true;
    return false;
}

void AnimationPreset::Stop() {
    for (tt::TweenRef& tween : running_) tween.Kill();
    running_.clear();
    // Also ends tweens on the target that were never listed in running_.
    if (target) tt::Tween::Kill(*target);
    if (kind == PresetKind::Tanks && cannonball) {
        tt::Tween::Kill(*cannonball);
        cannonball->gameObject().SetActive(false);
    }
}

// Gives null for a part that is not set; KeyTween and Run then leave that key out and play the
// rest of the timeline.
tt::Transform* AnimationPreset::PartTransform(Part part) {
    switch (part) {
        case Part::Target:
            return target.Get();
        case Part::Self:
            return &transform();
        case Part::Container:
            return container.Get();
        case Part::Cannonball:
            return cannonball.Get();
        case Part::Flash:
            return backgroundFlash ? &backgroundFlash->transform() : nullptr;
    }
    return nullptr;
}

// Returns an empty ref when the part is not set or the channel has no tween, which Run tests
// before inserting.
tt::TweenRef AnimationPreset::KeyTween(const Key& key) {
    if (key.channel == Channel::Color) {
        if (!backgroundFlash) return {};
        // The callbacks hold a copy of the handle and test it on each use, so they do not depend
        // on this preset's own field.
        tt::Handle<tt::SpriteRenderer> flash = backgroundFlash;
        return tt::Tween::To([flash] { return flash ? flash->color : glm::vec4{0.0f}; },
                             [flash](glm::vec4 c) {
                                 if (flash) flash->color = c;
                             },
                             key.value, key.duration)
            .SetEase(key.ease)
            .SetTarget(*backgroundFlash);
    }
    tt::Transform* part = PartTransform(key.part);
    if (!part) return {};
    // Single-axis channels read only v.x, so a LocalY or RotationZ key carries its value in the
    // first component.
    const glm::vec3 v{key.value};
    switch (key.channel) {
        case Channel::LocalX:
            return tt::Tween::LocalMoveX(*part, v.x, key.duration).SetEase(key.ease);
        case Channel::LocalY:
            return tt::Tween::LocalMoveY(*part, v.x, key.duration).SetEase(key.ease);
        case Channel::LocalPosition:
            return tt::Tween::LocalMove(*part, v, key.duration).SetEase(key.ease);
        case Channel::Scale:
            return tt::Tween::Scale(*part, v, key.duration).SetEase(key.ease);
        case Channel::RotationZ:
            return tt::Tween::LocalRotateZ(*part, v.x, key.duration).SetEase(key.ease);
        case Channel::PunchScale:
            return tt::Tween::PunchScale(*part, v, key.duration, key.vibrato, key.elasticity);
        default:
            return {};
    }
}

// Keys are inserted at their own times, so they may overlap and need not be sorted for the
// sequence to come out right.
void AnimationPreset::Run(const Timeline& timeline) {
    tt::Sequence sequence = tt::Sequence::Create();
    for (const Key& key : timeline.keys) {
        if (key.channel == Channel::Show || key.channel == Channel::Hide) {
            tt::Transform* part = PartTransform(key.part);
            if (!part) continue;
            tt::Handle<tt::GameObject> object(&part->gameObject());
            const bool show = key.channel == Channel::Show;
            sequence.InsertCallback(key.at, [object, show] {
                if (object) object->SetActive(show);
            });
            continue;
        }
        if (tt::TweenRef tween = KeyTween(key)) sequence.Insert(key.at, tween);
    }
    // Keep the cycle as long as its last key even when that key is a callback.
    const float cycle = timeline.CycleDuration();
    // With tweens ending at 1.0 and a cycle of 1.5, this adds 0.5 of idle time; without it each
    // loop would restart early and drift from the authored timing.
    if (sequence.Duration(false) < cycle) sequence.AppendInterval(cycle - sequence.Duration(false));
    sequence.SetLoops(timeline.loops, timeline.loopType).SetDelay(timeline.delay);
    running_.push_back(sequence);
}

void AnimationPreset::Play() {
    // A second timeline would fight the first, and its start values would be read mid-motion.
    if (IsPlaying()) return;
    // Stray tweens on the target must end before its position is read below, or the start value
    // would keep changing after it was recorded.
    if (target) tt::Tween::Kill(*target);
    if (backGround) backGround->SetActive(true);
    if (kind != PresetKind::WavyBoat && target) start_.targetLocalPosition = target->localPosition();
    if (cannonball) start_.cannonballLocalX = cannonball->localPosition().x;

    // The container, with all the roots Setup placed in it, is hung under targetElement and so
    // follows that element's motion from here on.
    if (kind == PresetKind::ReplaceAnimationElement && container && targetElement) {
        tt::Tween::Kill(*container);
        container->SetParent(targetElement.Get(), true);
    }
    // This kind plays no timeline at first: after the delay it swaps the listed objects for anim.
    // The delayed call goes into running_ so that Stop can cancel a swap still pending, and the
    // lambda works on copies of the handles rather than on this object.
    if (kind == PresetKind::EggDropOnBunny) {
        std::vector<tt::Handle<tt::GameObject>> hide = hideElements;
        tt::Handle<tt::GameObject> show = anim;
        running_.push_back(tt::Tween::DelayedCall(members.delay, [hide, show] {
            for (const auto& object : hide)
                if (object) object->SetActive(false);
            if (show) show->SetActive(true);
        }));
        return;
    }
    for (const Timeline& timeline : BuildPlayTimelines(kind, members, start_)) Run(timeline);
}

// Unlike Play it does not test IsPlaying, so it can start while earlier entries are still listed;
// its sequence joins running_ and ends with Stop too.
void AnimationPreset::SquatBunny() {
    if (target) tt::Tween::Kill(*target);
    Run(BuildSquatTimeline(members));
}

}  // namespace game::EndLevelAnimation
