/*
 * Works out where a gallery picture resumes and when its ad is due.
 */
#include "game/drawing/flow/gallery_rules.h"

#include <algorithm>

namespace game::GalleryRules {

// The inner max keeps the upper bound at 0 or more, since std::clamp needs ordered bounds.
int ClampStep(int step, int areaCount) { return std::clamp(step, 0, std::max(areaCount - 1, 0)); }

// Resumed at 2, area 5 gives false and area 6 true.
bool AsksForAd(int areaIndex, int startIndex) { return areaIndex - startIndex > AREAS_BEFORE_AD; }

int StepAfterDone(int areaIndex) { return areaIndex + 1; }

}  // namespace game::GalleryRules
