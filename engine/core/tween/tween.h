#pragma once
// Tweens: timed property animations. A tween is created by a factory (Tween::To, the transform
// shortcuts, Sequence::Create), configured with the fluent setters and then runs by itself in the
// tween pass of each frame; settings must be made before its first frame. Tween and Sequence are
// handles: copying them is cheap and a handle to a finished or killed tween is inert.
//
//   tt::Tween::To([&] { return group->alpha; }, [&](float a) { group->alpha = a; }, 1.0f, 0.25f)
//       .SetDelay(0.25f).SetTarget(*group).OnComplete([this] { allowClose = true; });
//   tt::Tween::LocalMoveY(band, -190.0f, 5.0f).SetEase(tt::Ease::OutCubic);
//
// Defaults: ease OutQuad (sequences Linear), no delay, one loop, game time. A tween created during a
// frame starts in that frame's tween pass at its start value and advances from the next frame.
// A tween whose target Object (or a sequence with such a child) has been destroyed is killed without
// calling any callback, so no callback touches a destroyed object.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/tween/ease.h"
#include "engine/core/tween/loop_type.h"

namespace tt {

class Object;
class Transform;
class TweenNode;
class Sequence;

// The untyped part shared by Tween and Sequence handles.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(const std::shared_ptr<TweenNode>& node) : node_(node) {}

    // Alive: created and neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;  // active, not paused and past its delay
    // Seconds of one cycle, or of all loops (-1 for endless loops); delay not included.
    float Duration(bool includeLoops = true) const;
    // Seconds run since the delay ended (all loops).
    float Elapsed() const;

    // Stops the tween; with complete it first jumps to its end value (OnComplete runs).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    explicit operator bool() const { return IsActive(); }
    std::shared_ptr<TweenNode> node() const { return node_.lock(); }

protected:
    void SetEaseImpl(Ease ease);
    void SetEaseImpl(EaseCurve curve);
    void SetDelayImpl(float seconds);
    void SetLoopsImpl(int loops, LoopType type);
    void SetIdImpl(std::string id);
    void SetTargetImpl(const void* target, const Object* lifeOwner);
    void SetUpdateImpl(bool realTime);
    void OnStartImpl(std::function<void()> callback);
    void OnUpdateImpl(std::function<void()> callback);
    void OnStepCompleteImpl(std::function<void()> callback);
    void OnCompleteImpl(std::function<void()> callback);
    void OnKillImpl(std::function<void()> callback);

    std::weak_ptr<TweenNode> node_;
};

// Fluent setters returning the handle's own type, so Sequence chains stay Sequences.
template <class Self>
class TweenSettings : public TweenRef {
public:
    using TweenRef::TweenRef;

    Self& SetEase(Ease ease) { return SetEaseImpl(ease), self(); }
    Self& SetEase(EaseCurve curve) { return SetEaseImpl(std::move(curve)), self(); }
    // Seconds before the first cycle (not repeated by loops).
    Self& SetDelay(float seconds) { return SetDelayImpl(seconds), self(); }
    // loops = number of cycles; -1 repeats forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return SetLoopsImpl(loops, type), self(); }
    Self& SetId(std::string id) { return SetIdImpl(std::move(id)), self(); }
    // Kill(target) finds the tween by this; an Object target also kills it when the object dies.
    Self& SetTarget(const Object& target) { return SetTargetImpl(&target, &target), self(); }
    Self& SetTarget(const Object* target) { return SetTargetImpl(target, target), self(); }
    Self& SetTarget(const void* target) { return SetTargetImpl(target, nullptr), self(); }
    // true: runs on unscaled time (keeps going while timeScale is 0).
    Self& SetUpdate(bool realTime) { return SetUpdateImpl(realTime), self(); }
    Self& OnStart(std::function<void()> callback) { return OnStartImpl(std::move(callback)), self(); }
    Self& OnUpdate(std::function<void()> callback) { return OnUpdateImpl(std::move(callback)), self(); }
    // After each cycle (loop).
    Self& OnStepComplete(std::function<void()> callback) {
        return OnStepCompleteImpl(std::move(callback)), self();
    }
    Self& OnComplete(std::function<void()> callback) { return OnCompleteImpl(std::move(callback)), self(); }
    // When the tween ends for any reason (after OnComplete when it completed).
    Self& OnKill(std::function<void()> callback) { return OnKillImpl(std::move(callback)), self(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
public:
    using TweenSettings<Tween>::TweenSettings;

    // Animates whatever `getter`/`setter` reach (a colour, an alpha, an anchored position...) from
    // the value read when the tween starts to `end`. T: float, glm::vec2, glm::vec3 or glm::vec4.
    template <class T, class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, T end, float duration);
    // A value from `from` to `to` handed to `onValue` each frame (no property behind it).
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `callback` once after `delay` seconds.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool realTime = false);

    // Transform shortcuts; their target is the transform.
    static Tween Move(Transform& t, const glm::vec3& end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, const glm::vec3& end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween Scale(Transform& t, float end, float duration);
    static Tween Scale(Transform& t, const glm::vec3& end, float duration);
    static Tween RotateZ(Transform& t, float endDegrees, float duration);
    static Tween LocalRotateZ(Transform& t, float endDegrees, float duration);

    // Shakes around the value at the start and settles back on it. vibrato = number of shakes,
    // randomness = degrees of random turn between shakes (0..180), fadeOut = strength fades to 0.
    static Tween ShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    // Springs towards start + punch and back, `vibrato` times; elasticity 0..1 is how far it swings
    // past the start on the way back.
    static Tween PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    // The same motions for any vec3 reached by a getter and setter.
    static Tween Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       float duration, const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f,
                       bool fadeOut = true);
    static Tween Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // Management of running tweens (top-level tweens and sequences). Returns how many were killed.
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    // By target: also kills sequences holding a tween with that target.
    static int Kill(const void* target, bool complete = false);
    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsActive(std::string_view id);
    static bool IsTweening(const void* target);
    using TweenRef::IsActive;
    using TweenRef::Kill;

private:
    // Registers a new node with the current engine's tween manager.
    static Tween Make(std::shared_ptr<TweenNode> node);
};

// A timeline of tweens, intervals and callbacks played as one tween.
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings<Sequence>::TweenSettings;
    static Sequence Create();

    // Places a tween after everything so far.
    Sequence& Append(const TweenRef& tween);
    // Places a tween at the start time of the previously added one.
    Sequence& Join(const TweenRef& tween);
    // Places a tween at `atTime` seconds (the sequence's end is not moved past unless it ends later).
    Sequence& Insert(float atTime, const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    operator Tween() const { return Tween(node()); }
};

}  // namespace tt

#include "engine/core/tween/value_tween.h"

template <class T, class Getter, class Setter>
tt::Tween tt::Tween::To(Getter getter, Setter setter, T end, float duration) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                      std::is_same_v<T, glm::vec4>,
                  "tweenable values are float, glm::vec2, glm::vec3 and glm::vec4");
    return Make(MakeValueNode<T>(std::function<T()>(std::move(getter)),
                                 std::function<void(T)>(std::move(setter)), end, duration));
}
