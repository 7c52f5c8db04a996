// Loads every drawing template and pen skin the built content ships and fails on a broken one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/storage/files.h"
#include "game/drawing/level_catalogue.h"
#include "game/drawing/level_check.h"
#include "game/ui/gallery/level_gallery_ui_collection.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path CONTENT_ROOT = fs::path(TT_BINARY_DIR) / "content";

// Also handed to CheckLevelTemplate and CheckPenSkin as a callback, so they can ask about content
// paths without knowing the root. A folder at the path does not count as a file.
bool ContentFileExists(const std::string& path) {
    return fs::is_regular_file(CONTENT_ROOT / path);
}

std::optional<std::string> Read(const std::string& path) {
    return tt::ReadTextFile(CONTENT_ROOT / path);
}

// The catalogue is parsed afresh for each test. If an ASSERT in SetUp fails, GoogleTest skips the
// test body, so the tests can use the catalogue without checking that it loaded.
class ContentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        const auto text = Read(CATALOGUE_PATH);
        ASSERT_TRUE(text) << "no " << CATALOGUE_PATH << " under " << CONTENT_ROOT
                          << " (build the content target)";
        std::string error;
        auto parsed = ParseLevelCatalogue(*text, error);
        ASSERT_TRUE(parsed) << CATALOGUE_PATH << ": " << error;
        catalogue = std::move(*parsed);
    }

    // An ASSERT here leaves only this helper, not the calling test, so the caller's loop moves on
    // and one run can report several broken templates. The trace adds the path to each failure.
    void ExpectPlayableTemplate(const std::string& path, const std::string& galleryId) {
        SCOPED_TRACE(path);
        const auto text = Read(path);
        ASSERT_TRUE(text) << "missing template";
        std::string error;
        const auto level = ParseLevelTemplate(*text, error);
        ASSERT_TRUE(level) << error;
        EXPECT_EQ(level->idGallery, galleryId);
        for (const std::string& problem : CheckLevelTemplate(*level, ContentFileExists))
            ADD_FAILURE() << problem;
    }

    LevelCatalogue catalogue;
};

TEST_F(ContentCheck, EveryDrawingLevelIsPlayable) {
    // The lower bound keeps an empty or badly shortened list from passing just because the loop
    // has little to check.
    EXPECT_GE(catalogue.drawLevelRefs.size(), 12u);
    for (const std::string& path : catalogue.drawLevelRefs) ExpectPlayableTemplate(path, "");
}

TEST_F(ContentCheck, EveryGalleryPictureIsPlayableUnderItsOwnId) {
    EXPECT_GE(catalogue.levelGalleryRefs.size(), 4u);
    // LaunchTest expects a new profile to start with this id, so the catalogue has to offer it.
    const bool hasSanta = std::any_of(catalogue.levelGalleryRefs.begin(), catalogue.levelGalleryRefs.end(),
                                      [](const LevelGalleryRef& ref) { return ref.id == "santa"; });
    EXPECT_TRUE(hasSanta) << "no gallery picture with the default id \"santa\"";
    for (const LevelGalleryRef& ref : catalogue.levelGalleryRefs)
        ExpectPlayableTemplate(ref.referenceObject, ref.id);
}

TEST_F(ContentCheck, EveryPenSkinHasItsPictures) {
    EXPECT_GE(catalogue.pens.size(), 6u);
    bool hasDefault = false;
    for (const std::string& path : catalogue.pens) {
        SCOPED_TRACE(path);
        const auto text = Read(path);
        // Unlike the template helper, this ASSERT sits in the test body, so the first unreadable
        // or unparsable skin ends the test. Problems found by CheckPenSkin are only added up and
        // the loop goes on.
        ASSERT_TRUE(text) << "missing pen skin";
        std::string error;
        const auto pen = ParsePenSkin(*text, error);
        ASSERT_TRUE(pen) << error;
        hasDefault = hasDefault || pen->idPen == "normal";
        for (const std::string& problem : CheckPenSkin(*pen, ContentFileExists)) ADD_FAILURE() << problem;
    }
    EXPECT_TRUE(hasDefault) << "no pen skin with the default id \"normal\"";
}

// Compares the list and the catalogue both ways: the loop over items finds entries without a
// template and duplicates, and the last loop finds templates that the list leaves out.
TEST_F(ContentCheck, GalleryListShowsEveryPictureOnceWithItsPictures) {
    const auto text = Read(GALLERY_ITEMS_PATH);
    ASSERT_TRUE(text) << "no " << GALLERY_ITEMS_PATH;
    std::string error;
    const auto items = ParseGalleryItems(*text, error);
    ASSERT_TRUE(items) << GALLERY_ITEMS_PATH << ": " << error;
    std::set<std::string> listed;
    for (const GalleryItem& item : *items) {
        SCOPED_TRACE(item.idGallery);
        EXPECT_TRUE(listed.insert(item.idGallery).second) << "listed twice";
        const int index = LevelCollection::GalleryIndex(catalogue.levelGalleryRefs, item.idGallery);
        // The range test must come first because it guards the indexing. Comparing the id as well
        // rejects an index that points at some other picture.
        ASSERT_TRUE(index >= 0 && catalogue.levelGalleryRefs[index].id == item.idGallery) << "no gallery template";
        EXPECT_TRUE(ContentFileExists(item.mainPicture)) << "missing " << item.mainPicture;
        EXPECT_TRUE(ContentFileExists(item.completedPicture)) << "missing " << item.completedPicture;
        // A level threshold needs its lock flag (and the other way round); one kind of lock per picture.
        EXPECT_EQ(item.isLockByLevel, item.levelCompleteToUnlockl > 0);
        EXPECT_FALSE(item.isLockByLevel && item.isLockByAds);
        const auto templateText = Read(catalogue.levelGalleryRefs[index].referenceObject);
        ASSERT_TRUE(templateText);
        const auto level = ParseLevelTemplate(*templateText, error);
        ASSERT_TRUE(level) << error;
        // Only splines that carry area points count as steps: five splines of which three have
        // them need a totalStep of 3.
        const auto areas = std::count_if(level->colorSplines.begin(), level->colorSplines.end(),
                                         [](const SplineData& s) { return s.colorAreaPoints.has_value(); });
        EXPECT_EQ(item.totalStep, areas) << "totalStep is not the number of colour areas";
    }
    for (const LevelGalleryRef& ref : catalogue.levelGalleryRefs)
        EXPECT_TRUE(listed.contains(ref.id)) << ref.id << " is not in " << GALLERY_ITEMS_PATH;
}

// Collects the unlock levels of level-locked pens and looks for 10, 20 and so on up to 90. Pens
// may share a level, and levels between the tens do no harm.
TEST_F(ContentCheck, EveryTenLevelMilestoneUpToNinetyHasAPenToOffer) {
    std::set<int> milestones;
    for (const std::string& path : catalogue.pens) {
        const auto text = Read(path);
        ASSERT_TRUE(text) << path;
        std::string error;
        const auto pen = ParsePenSkin(*text, error);
        ASSERT_TRUE(pen) << path << ": " << error;
        // The unlock level of a pen without the level lock is ignored, so it can't fill a
        // milestone.
        if (pen->isLockByLevel) milestones.insert(pen->levelCompleteToUnlock);
    }
    for (int level = 10; level <= 90; level += 10) EXPECT_TRUE(milestones.contains(level)) << "no pen for " << level;
}

}  // namespace
}  // namespace game
