/*
 * Finds the length of one cycle as the latest key end, 0 without keys; delay and loops are not
 * counted.
 */
#include "game/drawing/preset_timeline.h"

#include <algorithm>

namespace game::EndLevelAnimation {

float Timeline::CycleDuration() const {
    float end = 0.0f;
    for (const Key& key : keys) end = std::max(end, key.at + key.duration);
    return end;
}

}  // namespace game::EndLevelAnimation
