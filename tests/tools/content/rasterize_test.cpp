/*
 * Checks the path from an SVG file to a PNG: conversion of premultiplied pixels, rasterizing a
 * whole document or one element, the reasons given for bad input, and the PNG writer. The fixture
 * gives each test a folder of its own, where Write puts the SVG that the rasterizer then opens by
 * path. The written PNG is read back with libpng rather than with the project's own code, and the
 * last test runs the command-line tool as a separate process.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/run_process.h"
#include "tools/content/png_writer.h"
#include "tools/content/svg_rasterizer.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class RasterizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
    }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir / name;
        // The temporary stream closes here, so the file is written before its path is handed on.
        std::ofstream(path) << text;
        return path.string();
    }

    tt_test::ScratchFolder scratch_{"contenttool"};
    fs::path dir;
};

// 64 x 32 document: a half-transparent red square on the left, an opaque blue disc on the right.
constexpr const char* TWO_SHAPES = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">
  <rect id="square" x="0" y="0" width="32" height="32" fill="#FF0000" fill-opacity="0.5"/>
  <circle id="disc" cx="48" cy="16" r="12" fill="#3A6FE0"/>
</svg>)";

std::array<int, 4> PixelAt(const tools::RgbaImage& image, int x, int y) {
    // Rows are tightly packed with 4 bytes per pixel, so (x, y) starts at (y * width + x) * 4. The
    // caller must keep x and y inside the image.
    const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(UnpremultiplyTest, RestoresStraightColour) {
    struct Case {
        std::uint32_t argb;
        std::array<int, 4> rgba;
    };
    // Each channel is multiplied by 255 and divided by alpha, then rounded. For 0x40201008 alpha
    // is 64, so red 32 becomes 127.5, rounded to 128, green 16 becomes 64 and blue 8 becomes 32.
    const Case cases[] = {
        {0x00000000, {0, 0, 0, 0}},            // fully transparent
        {0xFF3A6FE0, {0x3A, 0x6F, 0xE0, 255}},  // opaque stays as it is
        {0x80800000, {255, 0, 0, 128}},        // half red
        {0x40201008, {128, 64, 32, 64}},       // quarter alpha, every channel scaled
        {0x10FF0000, {255, 0, 0, 16}},         // channel above alpha (bad input) is clamped
    };
    for (const Case& c : cases) {
        std::uint8_t out[4];
        // The word is passed as its bytes in memory, as a picture of 1 x 1 with a stride of 4.
        tools::UnpremultiplyArgb32(reinterpret_cast<const std::uint8_t*>(&c.argb), 1, 1, 4, out);
        EXPECT_EQ((std::array<int, 4>{out[0], out[1], out[2], out[3]}), c.rgba) << std::hex << c.argb;
    }
}

TEST_F(RasterizeTest, WholeDocumentHasStraightAlpha) {
    const auto result = tools::RasterizeSvgFile(Write("shapes.svg", TWO_SHAPES), {});
    ASSERT_TRUE(result.image) << result.error;
    EXPECT_EQ(result.image->width, 64);
    EXPECT_EQ(result.image->height, 32);
    const auto square = PixelAt(*result.image, 8, 8);
    EXPECT_EQ(square[0], 255);  // premultiplied output would give about 128 here
    EXPECT_NEAR(square[3], 128, 1);
    EXPECT_EQ(PixelAt(*result.image, 48, 16), (std::array<int, 4>{0x3A, 0x6F, 0xE0, 255}));
    // The disc covers x from 36 to 60, so the top right corner stays empty.
    EXPECT_EQ(PixelAt(*result.image, 63, 0)[3], 0);
}

TEST_F(RasterizeTest, ElementKeepsItsPlaceInTheDocument) {
    tools::RasterizeOptions options;
    options.elementId = "disc";
    // Twice the document's width, so the disc's centre (48, 16) moves to (96, 32). Pixel (16, 16)
    // is document point (8, 8), which lies in the square.
    options.width = 128;
    const auto result = tools::RasterizeSvgFile(Write("shapes.svg", TWO_SHAPES), options);
    ASSERT_TRUE(result.image) << result.error;
    EXPECT_EQ(result.image->height, 64);  // aspect kept from the one given side
    EXPECT_EQ(PixelAt(*result.image, 16, 16)[3], 0);   // the square is not drawn
    EXPECT_EQ(PixelAt(*result.image, 96, 32)[3], 255);  // the disc sits where it does in the whole picture
}

TEST_F(RasterizeTest, SizeFromViewBoxWhenNoWidthAttribute) {
    const auto result = tools::RasterizeSvgFile(
        Write("box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 10"><rect width="40" height="10"/></svg>)"),
        {});
    ASSERT_TRUE(result.image) << result.error;
    EXPECT_EQ(result.image->width, 40);
    EXPECT_EQ(result.image->height, 10);
}

TEST_F(RasterizeTest, BadInputsGiveReasons) {
    struct Case {
        const char* name;
        std::string file;
        tools::RasterizeOptions options;
        const char* expected;
    };
    tools::RasterizeOptions unknownElement;
    unknownElement.elementId = "nothing";
    tools::RasterizeOptions tooWide;
    // One past the largest side allowed, to test the limit itself.
    tooWide.width = tools::MAX_RASTER_SIDE + 1;
    // The files are written while the table is built. Cutting the SVG at 90 characters ends it
    // inside the first rect tag.
    const Case cases[] = {
        {"missing file", (dir / "absent.svg").string(), {}, "cannot read SVG"},
        {"not XML", Write("junk.svg", "hello"), {}, "cannot read SVG"},
        {"truncated", Write("cut.svg", std::string(TWO_SHAPES).substr(0, 90)), {}, "cannot read SVG"},
        {"unknown element", Write("shapes.svg", TWO_SHAPES), unknownElement, "no element with id 'nothing'"},
        {"no size", Write("nosize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"), {}, "no width/height"},
        {"too wide", Write("shapes.svg", TWO_SHAPES), tooWide, "outside 1.."},
    };
    for (const Case& c : cases) {
        const auto result = tools::RasterizeSvgFile(c.file, c.options);
        // A failure gives no image and a reason in error; both are checked.
        EXPECT_FALSE(result.image) << c.name;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.name << ": " << result.error;
    }
}

TEST_F(RasterizeTest, WrittenPngReadsBackExactly) {
    // The second pixel is green with alpha 0, and others have colours above their alpha.
    // Premultiplying anywhere on the way would lose those values.
    tools::RgbaImage image{3, 2, {255, 0, 0, 128, 0, 255, 0, 0, 0, 0, 255, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    // The folder "nested" does not exist yet, so the writer has to create it.
    const std::string path = (dir / "nested" / "out.png").string();
    ASSERT_EQ(tools::WritePngAtomically(image, path), "");

    png_image read{};
    // libpng's simplified reader needs a zeroed struct with the version set before the first call.
    read.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str()));
    // Must be set before PNG_IMAGE_SIZE, which depends on the format: 3 x 2 pixels of 4 bytes give
    // 24.
    read.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(read));
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(read.width, 3u);
    EXPECT_EQ(read.height, 2u);
    EXPECT_EQ(pixels, image.rgba);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "nested"), fs::directory_iterator{}), 1);  // no temporary left
}

TEST_F(RasterizeTest, CommandLineExitCodes) {
    const std::string tool = TT_BINARY_DIR "/bin/tracetint-rasterize";
    const std::string svg = Write("shapes.svg", TWO_SHAPES);
    const std::string png = (dir / "out.png").string();
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // 0 is success, 2 a command line the tool refuses, and 1 a well-formed command whose input
    // cannot be read.
    const Case cases[] = {
        {{tool, svg, "-o", png}, 0},
        {{tool, svg, "-o", png, "--element", "disc", "--height", "16"}, 0},
        {{tool, svg}, 2},                                // no output
        {{tool, svg, "-o", png, "--width", "0"}, 2},     // size out of range
        {{tool, svg, "-o", png, "--colour", "red"}, 2},  // unknown option
        {{tool, (dir / "absent.svg").string(), "-o", png}, 1},
    };
    for (const Case& c : cases) {
        // stderr is kept apart so that a failed check can print the tool's message from
        // run.errors.
        const auto run = tt::testing::RunProcess(c.args, {.separateStderr = true});
        EXPECT_EQ(run.exitCode, c.status) << c.args.back() << ": " << run.errors;
    }
    // Checked after the failing runs, which must not have removed the picture written earlier.
    EXPECT_TRUE(fs::exists(png));
}

}  // namespace
