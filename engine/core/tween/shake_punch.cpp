// Shake and punch: value tweens whose shape is an offset wave around the start value.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/tween/tween.h"
#include "engine/core/tween/value_tween.h"

namespace tt {

namespace {
constexpr float PI = std::numbers::pi_v<float>;

// Offsets at the shake's turning points: zero at both ends, each turn heading roughly opposite to
// the previous one (off by up to `randomness` degrees), shrinking towards the end when fading out.
std::vector<glm::vec3> ShakePoints(const glm::vec3& strength, int shakes, float randomness, bool fadeOut) {
    Random& random = Random::Global();
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<glm::vec3> points(static_cast<size_t>(shakes) + 1, glm::vec3(0.0f));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < shakes; ++i) {
        const float fade = fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
        const float r = glm::radians(angle);
        points[static_cast<size_t>(i)] =
            glm::vec3(std::cos(r) * strength.x, std::sin(r) * strength.y, 0.0f) * fade;
        angle += 180.0f + random.Range(-randomness, randomness);
    }
    return points;
}
}  // namespace

Tween Tween::Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float duration,
                   const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    const int shakes = std::max(2, vibrato);
    auto shape = [points = ShakePoints(strength, shakes, randomness, fadeOut), shakes](float progress) {
        const float at = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(shakes);
        const int i = std::min(static_cast<int>(at), shakes - 1);
        float f = at - static_cast<float>(i);
        f = f * f * (3.0f - 2.0f * f);  // ease in and out of each turn
        return glm::mix(points[static_cast<size_t>(i)], points[static_cast<size_t>(i) + 1], f);
    };
    auto node = std::make_shared<ValueNode<glm::vec3>>(std::move(getter), std::move(setter), glm::vec3(0.0f),
                                                       duration, std::move(shape));
    node->ease = Ease::Linear;
    return Make(node);
}

Tween Tween::Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                   const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    const int halfWaves = 2 * std::max(1, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    auto shape = [punch, halfWaves, elasticity](float progress) {
        if (progress >= 1.0f) return glm::vec3(0.0f);
        const float at = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(halfWaves);
        const int k = std::min(static_cast<int>(at), halfWaves - 1);
        const float wave = std::sin(PI * (at - static_cast<float>(k)));
        // Out towards the punch on even half-waves, back past the start (by elasticity) on odd ones,
        // each a little smaller than the one before.
        const float side = k % 2 == 0 ? 1.0f : -elasticity;
        const float amplitude = static_cast<float>(halfWaves - k) / static_cast<float>(halfWaves);
        return punch * (wave * side * amplitude);
    };
    auto node = std::make_shared<ValueNode<glm::vec3>>(std::move(getter), std::move(setter), glm::vec3(0.0f),
                                                       duration, std::move(shape));
    node->ease = Ease::Linear;
    return Make(node);
}

}  // namespace tt
