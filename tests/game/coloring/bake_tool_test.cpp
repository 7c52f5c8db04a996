// tracetint-bake as the content build calls it: good pictures give their region list, bad input
// gives one line on stderr and a non-zero exit, never a crash or a half-written file.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "game/coloring/fill_bake_job.h"
#include "game/coloring/sprite_data.h"
#include "tests/support/oversized_png.h"
#include "tests/support/run_process.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using tt::testing::ProcessResult;

// Runs the real executable on files in a scratch folder, so exit codes, printed text and written
// files are checked as a caller of the tool meets them.
class BakeTool : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = scratch_.path();
    }

    ProcessResult Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), TRACETINT_BAKE);
        // Errors are captured apart from normal output, so the tests can count the lines on stderr
        // alone.
        return tt::testing::RunProcess(arguments, {.separateStderr = true});
    }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    // A picture with a frame and two rooms split by a vertical line.
    tt::Image TwoRooms(int width = 24, int height = 16) const {
        // Starts fully transparent, which means open area; only alpha tells lines from rooms.
        tt::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // At the default 24 x 16 the divider is column 12, leaving rooms at x 1 to 11 and
                // 13 to 22, both with y 1 to 14.
                if (x == 0 || y == 0 || x == width - 1 || y == height - 1 || x == width / 2) {
                    // Offset 3 is the alpha byte of the pixel. The index is widened before
                    // multiplying, so large pictures do not overflow int.
                    image.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = 255;
                }
            }
        }
        return image;
    }

    tt_test::ScratchFolder scratch_{"coloring_bake_tool"};
    fs::path dir_;
};

TEST_F(BakeTool, WritesTheRegionListAndReportsTheCount) {
    ASSERT_TRUE(tt::SavePng(PathOf("Level0001_1.png"), TwoRooms()));
    tt::Image finished = TwoRooms();
    // Makes each pixel opaque, so the finished picture has the same size as the line art but no
    // open area.
    for (std::size_t i = 0; i < finished.rgba.size(); i += 4) finished.rgba[i + 3] = 255;
    ASSERT_TRUE(tt::SavePng(PathOf("Level0001.png"), finished));

    const ProcessResult run = Run(
        {PathOf("Level0001_1.png"), "--finished", PathOf("Level0001.png"), "-o", PathOf("Level0001.json")});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.output.find("2 regions"), std::string::npos) << run.output;

    const auto text = tt::ReadTextFile(PathOf("Level0001.json"));
    ASSERT_TRUE(text);
    const auto list = game::ParseSpriteDataJson(*text);
    ASSERT_TRUE(list);
    auto picture = tt::LoadPng(PathOf("Level0001_1.png"));
    // Bakes the same PNG inside the test and compares the results, so the tool and the library
    // must agree on each region and not just on their number.
    EXPECT_EQ(list->data, game::BakeImageData(game::PictureFromImage(std::move(*picture))));
}

TEST_F(BakeTool, BadInputGivesOneLineAndNoOutput) {
    ASSERT_TRUE(tt::WriteTextFileAtomic(PathOf("text.png"), "this is not a picture"));
    ASSERT_TRUE(tt::SavePng(PathOf("tiny.png"), tt::Image{1, 1, {0, 0, 0, 0}}));
    ASSERT_TRUE(tt::SavePng(PathOf("good.png"), TwoRooms()));
    const auto good = tt::ReadFileBytes(PathOf("good.png"));
    ASSERT_TRUE(good);
    // Keeps the first half of a good file, so it begins as a real PNG and then breaks off.
    ASSERT_TRUE(tt::WriteFileAtomic(PathOf("truncated.png"), std::span(good->data(), good->size() / 2)));
    {
        // An RGB file: no alpha channel to tell lines from open area.
        png_image rgb{};
        rgb.version = PNG_IMAGE_VERSION;
        rgb.width = 8;
        rgb.height = 8;
        rgb.format = PNG_FORMAT_RGB;
        // Three bytes per pixel, 192 in all, to match the RGB format set above.
        const std::vector<std::uint8_t> pixels(8 * 8 * 3, 200);
        // A row stride of 0 lets libpng work it out from the width and format.
        ASSERT_TRUE(png_image_write_to_file(&rgb, PathOf("rgb.png").c_str(), 0, pixels.data(), 0, nullptr));
    }
    // 30 pixels wide against the 24 of good.png, with the same height, so only the width differs.
    ASSERT_TRUE(tt::SavePng(PathOf("other_size.png"), TwoRooms(30, 16)));
    // Decoded to four bytes per pixel, that size would need 1 GiB, so the tool has to refuse it
    // from the claimed size.
    ASSERT_TRUE(tt::WriteFileAtomic(PathOf("bomb.png"), tt_test::PngClaimingSize(16384, 16384)));
    fs::create_directories(PathOf("folder.png"));

    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"missing file", {PathOf("missing.png")}},
        {"not a PNG", {PathOf("text.png")}},
        {"one pixel", {PathOf("tiny.png")}},
        {"truncated", {PathOf("truncated.png")}},
        {"no alpha channel", {PathOf("rgb.png")}},
        {"finished picture of another size", {PathOf("good.png"), "--finished", PathOf("other_size.png")}},
        {"a picture claiming 16384 x 16384", {PathOf("bomb.png")}},  // used to take gigabytes first
        {"a folder", {PathOf("folder.png")}},                        // used to abort
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // All cases name the same output file. None may create it, so a file left by one case
        // would also fail those after it.
        arguments.insert(arguments.end(), {"-o", PathOf("out.json")});
        const ProcessResult run = Run(arguments);
        EXPECT_NE(run.exitCode, 0) << c.name;
        // Exactly one line break means one message: neither silence nor a string of follow-up
        // errors.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << c.name << ": " << run.errors;
        EXPECT_TRUE(run.errors.starts_with("tracetint-bake: error: ")) << c.name << ": " << run.errors;
        EXPECT_FALSE(fs::exists(PathOf("out.json"))) << c.name;
    }
}

TEST_F(BakeTool, ReproducesTheShippedRegionLists) {
    const fs::path folder = TT_BINARY_DIR "/content/ZaverUdod/Vehicle";
    int checked = 0;
    for (const std::string& name : tt::ListDirectory(folder)) {
        if (!name.ends_with("_1.png")) continue;
        // Cuts the six characters of "_1.png", so Level0001_1.png gives Level0001, the name its
        // region list is stored under.
        const std::string stem = name.substr(0, name.size() - 6);
        // Runs without --finished, so the list must come out the same from the line art alone.
        const ProcessResult run = Run({(folder / name).string(), "-o", PathOf(stem + ".json")});
        ASSERT_EQ(run.exitCode, 0) << name << ": " << run.errors;
        // A missing file reaches the parser as empty text, so the assertion below reports it by
        // name instead of an exception ending the test.
        const auto shipped = game::ParseSpriteDataJson(tt::ReadTextFile(folder / (stem + ".json")).value_or(""));
        const auto baked = game::ParseSpriteDataJson(tt::ReadTextFile(PathOf(stem + ".json")).value_or(""));
        ASSERT_TRUE(shipped && baked) << stem;
        // Compares parsed data, so a difference in JSON layout alone does not fail.
        EXPECT_EQ(baked->data, shipped->data) << stem;
        ++checked;
    }
    // With no pictures the loop proves nothing, so the test reports itself as skipped and not as
    // passed.
    if (checked == 0) GTEST_SKIP() << "no shipped pictures in " << folder;
}

}  // namespace
