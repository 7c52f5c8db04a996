/*
 * Tests level previews in two ways: by calling RunLevelPreview in this process and by starting the
 * built executable. The tests that draw need the built content under TT_BINARY_DIR and are skipped
 * when its catalogue is absent. They write into scratch folders, then judge the PNG files, the
 * exit codes and what the tool printed.
 */
#include "tools/preview/level_preview.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"
#include "game/drawing/level_catalogue.h"
#include "tests/support/run_process.h"
#include "tests/support/scratch_folder.h"

namespace preview {
namespace {

namespace fs = std::filesystem;

const std::string TOOL = std::string(TT_BINARY_DIR) + "/bin/tracetint-preview";

// A request holds the level number, the gallery id and the output folder. Numbers are padded to
// four digits, so 7 becomes 0007 while 12345 keeps its five; a gallery id takes the place of the
// number.
TEST(LevelPreview, FileNamesArePaddedOrCarryTheGalleryId) {
    EXPECT_EQ(PreviewFileName({7, "", "."}), "level-0007.png");
    EXPECT_EQ(PreviewFileName({12345, "", "."}), "level-12345.png");
    EXPECT_EQ(PreviewFileName({0, "santa", "."}), "gallery-santa.png");
}

TEST(LevelPreview, DrawsTheFinishedPictureAndWrapsLikeTheGame) {
    const fs::path content = fs::path(TT_BINARY_DIR) / "content";
    if (!fs::exists(content / "drawing/catalogue.json")) GTEST_SKIP() << "content not built";
    tt::SetContentRoot(content.string());
    const tt_test::ScratchFolder scratch("tt_preview");
    const fs::path out = scratch / "out";
    std::string error;
    const auto catalogue =
        game::ParseLevelCatalogue(*tt::ReadTextFile(content / game::CATALOGUE_PATH), error);
    ASSERT_TRUE(catalogue) << error;
    // Taken from the catalogue so that the wrap check below still asks for one past the end when
    // levels are added.
    const int levels = static_cast<int>(catalogue->drawLevelRefs.size());

    ASSERT_EQ(RunLevelPreview({1, "", out.string()}), 0);
    const auto first = tt::LoadPng(out / "level-0001.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 1024);
    // Something coloured in the middle, white paper in a corner.
    const auto pixel = [&](int x, int y) {
        // Rows follow one another at four bytes a pixel: (2, 2) at width 1024 starts at byte (2 *
        // 1024 + 2) * 4 = 8200.
        return &first->rgba[static_cast<size_t>((y * first->width + x) * 4)];
    };
    const uint8_t* corner = pixel(2, 2);
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 3 * 255);
    const uint8_t* middle = pixel(512, 600);
    EXPECT_LT(middle[0] + middle[1] + middle[2], 3 * 250);

    // The file name keeps the number asked for, although the picture drawn is that of level 1.
    ASSERT_EQ(RunLevelPreview({levels + 1, "", out.string()}), 0);
    const auto wrapped = tt::LoadPng(out / fmt::format("level-{:04d}.png", levels + 1));
    ASSERT_TRUE(wrapped);
    EXPECT_TRUE(wrapped->rgba == first->rgba) << "level " << levels + 1 << " should show level 1 again";

    EXPECT_NE(RunLevelPreview({0, "no-such-picture", out.string()}), 0);
}

TEST(LevelPreview, TheToolFindsTheBuiltContentAndRefusesBadRequests) {
    const fs::path content = fs::path(TT_BINARY_DIR) / "content";
    if (!fs::exists(content / "drawing/catalogue.json")) GTEST_SKIP() << "content not built";
    const tt_test::ScratchFolder scratch("tt_preview_tool");
    const fs::path out = scratch / "out";
    const auto run =
        tt::testing::RunProcess({TOOL, "--level", "2", "--out", out.string()}, {.separateStderr = true});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, (out / "level-0002.png").string() + "\n");
    EXPECT_TRUE(fs::exists(out / "level-0002.png"));
    // Removed so that the last check can tell whether the refused request with this --out created
    // the folder.
    fs::remove_all(out);

    const std::vector<std::string> badRequests[] = {
        {TOOL},
        {TOOL, "--level", "0"},
        {TOOL, "--level", "1", "--gallery", "santa"},
        {TOOL, "--gallery", "no-such-picture", "--out", out.string()}};
    for (const auto& arguments : badRequests) {
        const auto bad = tt::testing::RunProcess(arguments, {.separateStderr = true});
        EXPECT_GT(bad.exitCode, 0) << arguments.back() << ": " << bad.errors;
        EXPECT_FALSE(bad.errors.empty()) << arguments.back();
    }
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace preview
