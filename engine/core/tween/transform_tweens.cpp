// Tween shortcuts for Transform properties; each targets its transform.
#include "engine/core/transform.h"
#include "engine/core/tween/tween.h"

namespace tt {

namespace {
// Reads one world or local axis, writes it back keeping the other two.
template <int AXIS, bool WORLD>
Tween MoveAxis(Transform& t, float end, float duration) {
    // The lambdas outlive this call, so they hold a pointer; SetTarget ties the tween to the
    // transform's life, and the tween is killed rather than run once the transform is destroyed.
    Transform* tr = &t;
    auto get = [tr] { return (WORLD ? tr->position() : tr->localPosition())[AXIS]; };
    auto set = [tr](float v) {
        // The other two axes are read afresh at each write, so a MoveX and a MoveY can share a
        // transform: each keeps what the other last wrote.
        glm::vec3 p = WORLD ? tr->position() : tr->localPosition();
        p[AXIS] = v;
        if (WORLD)
            tr->SetPosition(p);
        else
            tr->SetLocalPosition(p);
    };
    return Tween::To(get, set, end, duration).SetTarget(t);
}
}  // namespace

Tween Tween::Move(Transform& t, const glm::vec3& end, float duration) {
    Transform* tr = &t;
    // All three axes are written each time, so when a MoveX or MoveY runs on the same transform,
    // the tween applied later in the frame wins.
    return To([tr] { return tr->position(); }, [tr](glm::vec3 p) { tr->SetPosition(p); }, end, duration)
        .SetTarget(t);
}

Tween Tween::MoveX(Transform& t, float end, float duration) {
    return MoveAxis<0, true>(t, end, duration);
}
Tween Tween::MoveY(Transform& t, float end, float duration) {
    return MoveAxis<1, true>(t, end, duration);
}

Tween Tween::LocalMove(Transform& t, const glm::vec3& end, float duration) {
    Transform* tr = &t;
    return To([tr] { return tr->localPosition(); }, [tr](glm::vec3 p) { tr->SetLocalPosition(p); }, end,
              duration)
        .SetTarget(t);
}

Tween Tween::LocalMoveX(Transform& t, float end, float duration) {
    return MoveAxis<0, false>(t, end, duration);
}
Tween Tween::LocalMoveY(Transform& t, float end, float duration) {
    return MoveAxis<1, false>(t, end, duration);
}

Tween Tween::Scale(Transform& t, float end, float duration) {
    // An end of 2 becomes (2, 2, 2), so z scales too; it is the final scale, not a factor on the
    // current one.
    return Scale(t, glm::vec3(end), duration);
}

Tween Tween::Scale(Transform& t, const glm::vec3& end, float duration) {
    Transform* tr = &t;
    return To([tr] { return tr->localScale(); }, [tr](glm::vec3 s) { tr->SetLocalScale(s); }, end, duration)
        .SetTarget(t);
}

Tween Tween::RotateZ(Transform& t, float endDegrees, float duration) {
    Transform* tr = &t;
    // Degrees are tweened as a plain number with no wrap at 360: if eulerZ() reads 350, an end of
    // 10 turns back through 340 degrees, not on through 20.
    return To([tr] { return tr->eulerZ(); }, [tr](float z) { tr->SetEulerZ(z); }, endDegrees, duration)
        .SetTarget(t);
}

Tween Tween::LocalRotateZ(Transform& t, float endDegrees, float duration) {
    Transform* tr = &t;
    return To([tr] { return tr->localEulerZ(); }, [tr](float z) { tr->SetLocalEulerZ(z); }, endDegrees,
              duration)
        .SetTarget(t);
}

Tween Tween::ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    // ShakePoints leaves z at 0 in its offsets, so a strength of 0.5 moves only x and y, by at
    // most 0.5 each.
    return ShakeScale(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

Tween Tween::ShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                        float randomness, bool fadeOut) {
    Transform* tr = &t;
    return Shake([tr] { return tr->localScale(); }, [tr](glm::vec3 s) { tr->SetLocalScale(s); }, duration,
                 strength, vibrato, randomness, fadeOut)
        .SetTarget(t);
}

Tween Tween::ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                           float randomness, bool fadeOut) {
    Transform* tr = &t;
    return Shake([tr] { return tr->localPosition(); }, [tr](glm::vec3 p) { tr->SetLocalPosition(p); },
                 duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(t);
}

Tween Tween::PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    Transform* tr = &t;
    // Vibrato 10 gives 20 half-waves: the first peaks at start + punch, the second at start -
    // punch * elasticity * 0.95.
    return Punch([tr] { return tr->localScale(); }, [tr](glm::vec3 s) { tr->SetLocalScale(s); }, punch,
                 duration, vibrato, elasticity)
        .SetTarget(t);
}

Tween Tween::PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                           float elasticity) {
    Transform* tr = &t;
    // An elasticity of 0 flattens the odd half-waves, so the position rests at its start between
    // pushes and never swings past it.
    return Punch([tr] { return tr->localPosition(); }, [tr](glm::vec3 p) { tr->SetLocalPosition(p); }, punch,
                 duration, vibrato, elasticity)
        .SetTarget(t);
}

}  // namespace tt
