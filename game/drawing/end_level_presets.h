#pragma once
// The eight end-level animation presets and how each turns its members into timelines.
// Start values (positions recorded when the preset sets up or plays) come in as arguments.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/drawing/preset_timeline.h"

namespace game::EndLevelAnimation {

enum class PresetKind {
    BouncyCar,
    BumpyRoad,
    EggDropOnBunny,
    RaceTrack,
    ReplaceAnimationElement,
    SpeedBoat,
    Tanks,
    UpAndDown,
    WavyBoat,
};

std::optional<PresetKind> PresetKindFromName(const std::string& name);

struct BumpyKey {
    float time = 0.0f;
    glm::vec2 position{0.0f};
    float rotation = 0.0f;
};

// Every member of every preset (the template names them as written here); a preset reads
// only its own.
struct PresetMembers {
    float duration = 1.0f;
    // BouncyCar
    glm::vec3 punchScale{0.1f, 0.1f, 0.0f};
    int vibrato = 1;
    int elascity = 2;
    tt::LoopType loopType = tt::LoopType::Restart;
    // BumpyRoad
    std::vector<BumpyKey> keys;
    // EggDropOnBunny
    float delay = 1.0f;
    float squatDuration = 0.3f;
    float squatSize = 0.97f;
    std::vector<std::string> hideElements;
    std::string anim;
    // RaceTrack
    glm::vec3 offset{0.0f};
    float percentage = 0.5f;
    float targetScale = 1.1f;
    // ReplaceAnimationElement (targetScale read with its own default)
    glm::vec2 targetElement{0.0f};
    // SpeedBoat
    float rockAngleForward = 5.0f;
    float rockAngleBack = -5.0f;
    float offsetBack = 0.1f;
    float offsetForward = 0.1f;
    // Tanks
    float fireDistannce = 3.0f;
    float fireFollowThrough = 0.2f;
    tt::Ease knockBackCurve = tt::Ease::OutQuad;
    tt::Ease recoveryCurve = tt::Ease::InOutQuad;
    float knockBackDistance = 0.7f;
    glm::vec4 flashingColor{1.0f, 1.0f, 1.0f, 0.6f};
    float flashingDuraion = 0.2f;
    // UpAndDown, WavyBoat
    float offsetUp = 0.2f;
    float offsetDown = 0.02f;
    float rockAngle = 12.0f;
};

// Reads the template's members over the preset's own defaults.
PresetMembers ReadPresetMembers(PresetKind kind, float duration, const nlohmann::json& members);

// What Play starts, given the start values recorded for the parts.
struct StartValues {
    glm::vec3 targetLocalPosition{0.0f};
    float cannonballLocalX = 0.0f;
};
std::vector<Timeline> BuildPlayTimelines(PresetKind kind, const PresetMembers& members,
                                         const StartValues& start);

// EggDropOnBunny's squat, called from its content animation.
Timeline BuildSquatTimeline(const PresetMembers& members);

}  // namespace game::EndLevelAnimation
