#pragma once
// An end-level animation preset: once the picture is finished the whole drawing is moved
// under `container` and set in motion by the preset's timelines (see end_level_presets.h).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/core/tween/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/end_level_presets.h"

namespace game::EndLevelAnimation {

class AnimationPreset : public tt::Component {
public:
    PresetKind kind = PresetKind::UpAndDown;
    PresetMembers members;
    tt::Handle<tt::Transform> target;
    tt::Handle<tt::Transform> container;
    tt::Handle<tt::GameObject> backGround;
    // Parts some presets need.
    tt::Handle<tt::Transform> cannonball;                  // Tanks
    tt::Handle<tt::SpriteRenderer> backgroundFlash;        // Tanks
    tt::Handle<tt::Transform> targetElement;               // ReplaceAnimationElement
    std::vector<tt::Handle<tt::GameObject>> hideElements;  // EggDropOnBunny
    tt::Handle<tt::GameObject> anim;                       // EggDropOnBunny

    // Moves every root under `container`, keeping where it is on screen.
    virtual void Setup(const std::vector<tt::Transform*>& roots);
    virtual void Stop();
    // Starts the motion; does nothing while it is already playing.
    virtual void Play();
    // EggDropOnBunny's squat, called from its content animation.
    void SquatBunny();
    void OnDestroy() override { Stop(); }

    bool IsPlaying() const;

private:
    void Run(const Timeline& timeline);
    tt::Transform* PartTransform(Part part);
    tt::TweenRef KeyTween(const Key& key);

    StartValues start_;
    std::vector<tt::TweenRef> running_;
};

// Runs a content event list (the content animations call presets through it).
class AnimationEventHandler : public tt::Component {
public:
    std::function<void()> action;
    void CallAction() {
        if (action) action();
    }
};

}  // namespace game::EndLevelAnimation
