#pragma once
// The numbers of a gallery picture's play as pure functions.
namespace game::GalleryRules {

// Areas set up after the resumed one before the gallery interstitial is asked for.
inline constexpr int AREAS_BEFORE_AD = 3;

// The area to resume at: a stored step past the picture's areas (content changed, damaged profile)
// resumes at its last area, so there is always one to play.
int ClampStep(int step, int areaCount);
// Whether setting up area `areaIndex` of a picture resumed at `startIndex` asks for the interstitial.
bool AsksForAd(int areaIndex, int startIndex);
// The step stored once area `areaIndex` is done: the areas finished, so a resumed picture starts
// at the next one.
int StepAfterDone(int areaIndex);

}  // namespace game::GalleryRules
