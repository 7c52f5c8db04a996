/*
 * Evaluates the easing curves in closed form. In curves accelerate from 0, Out curves mirror them
 * through u = 1 - t, and InOut curves join a half of each at t = 0.5.
 */
#include "engine/core/tween/ease.h"

#include <cmath>
#include <numbers>

namespace tt {

namespace {
constexpr float BACK = 1.70158f;              // overshoot of the Back curves (about 10 %)
constexpr float BACK_IN_OUT = BACK * 1.525f;  // the same overshoot for each half of InOutBack
constexpr float PI = std::numbers::pi_v<float>;
}  // namespace

float Evaluate(Ease ease, float t) {
    // Pins both ends exactly, free of rounding, and clamps progress outside the range.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * PI / 2.0f);
        case Ease::OutSine:
            return std::sin(t * PI / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(PI * t)) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::InBack:
            // Dips below 0 before rising: t = 0.5 gives about -0.088.
            return t * t * ((BACK + 1.0f) * t - BACK);
        case Ease::OutBack:
            return 1.0f - u * u * ((BACK + 1.0f) * u - BACK);
        case Ease::InOutBack: {
            if (t < 0.5f) {
                // Stretches the half to a full 0 to 1 run of the Back formula, whose result is
                // then halved.
                const float s = 2.0f * t;
                return s * s * ((BACK_IN_OUT + 1.0f) * s - BACK_IN_OUT) / 2.0f;
            }
            const float s = 2.0f * u;
            return 1.0f - s * s * ((BACK_IN_OUT + 1.0f) * s - BACK_IN_OUT) / 2.0f;
        }
    }
    return t;
}

}  // namespace tt
