/*
 * Checks the step arithmetic of gallery pictures as plain functions, without a scene.
 */
#include "game/drawing/flow/gallery_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The result stays between 0 and areas − 1, so 9 of 9 resumes at index 8; with no areas it is 0,
// not −1.
TEST(GalleryRules, AStoredStepResumesWithinThePicturesAreas) {
    struct Case {
        int step, areas, start;
    };
    for (const Case& c : {Case{0, 9, 0}, Case{4, 10, 4}, Case{9, 9, 8}, Case{40, 9, 8}, Case{-2, 9, 0}, Case{3, 0, 0}})
        EXPECT_EQ(GalleryRules::ClampStep(c.step, c.areas), c.start) << c.step << " of " << c.areas;
}

TEST(GalleryRules, TheInterstitialComesFromTheFifthAreaSetUpAfterTheResumedOne) {
    // Resumed at step 4 of 10: areas 4–7 play without it, area 8 is the first that asks.
    for (int area = 4; area <= 7; ++area) EXPECT_FALSE(GalleryRules::AsksForAd(area, 4)) << area;
    EXPECT_TRUE(GalleryRules::AsksForAd(8, 4));
    EXPECT_TRUE(GalleryRules::AsksForAd(4, 0));
}

// The argument is the index of the area just finished, so the count is one higher.
TEST(GalleryRules, TheStoredStepCountsTheFinishedAreas) {
    EXPECT_EQ(GalleryRules::StepAfterDone(0), 1);
    EXPECT_EQ(GalleryRules::StepAfterDone(1), 2) << "a resumed picture does not replay its last finished area";
}

}  // namespace
}  // namespace game
