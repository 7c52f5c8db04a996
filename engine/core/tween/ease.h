#pragma once
// Easing functions: map linear progress t in [0, 1] to eased progress (0 -> 0, 1 -> 1; Back overshoots).

#include <functional>

namespace tt {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// A custom easing curve, called with t in [0, 1].
using EaseCurve = std::function<float(float)>;

float Evaluate(Ease ease, float t);

}  // namespace tt
