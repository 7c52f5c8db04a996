// The open picture drawn on the offscreen GL context: fills reveal in their colour, lines take the
// colour of the region the completion pass gave them, the end effect turns into the finished picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/render_pipeline.h"
#include "engine/storage/png_codec.h"
#include "game/coloring/fill_bake_job.h"
#include "game/coloring/level_fill_color.h"
#include "game/coloring/region_params.h"
#include "tests/engine/render/render_fixtures.h"
#include "tests/game/coloring/test_pictures.h"

namespace {

using glm::ivec4;

std::shared_ptr<tt::Texture2D> TextureOf(const game::RgbaPicture& picture) {
    return tt::Texture2D::FromRGBA8(picture.width, picture.height, picture.rgba);
}

class Display : public tt::testing::GlPixelTest {
protected:
    // A camera that shows a `side`-pixel picture exactly on a `side`-pixel target.
    void Open(const game::RgbaPicture& lineArt, const game::RgbaPicture& finished) {
        side_ = lineArt.width;
        target_ = tt::RenderTexture::Create(side_, side_);
        tt::Camera& camera = tt::testing::MakeCamera(target_, side_ / 200.0f, tt::colors::WHITE);
        camera.gameObject().tag = "MainCamera";
        level_ = tt::GameObject::Create("Level").AddComponent<game::LevelFillColor>();
        level_->strokeTexture = TextureOf(lineArt);
        level_->finalTexture = TextureOf(finished);
        level_->spriteDataBaked = game::BakeImageData(lineArt);
        ASSERT_TRUE(level_->Init());
    }

    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine.Tick(0.05);
    }

    std::vector<std::uint8_t> Render() {
        tt::RenderPipeline::RenderFrame(device(), {side_, side_});
        return tt::Graphics::ReadPixels(target_.get());
    }
    ivec4 At(const std::vector<std::uint8_t>& pixels, int x, int y) const { return PixelAt(pixels, side_, x, y); }

    // Checks every other region, filled with its finished colour, away from the lines.
    void ExpectHalfFilled(const game::RgbaPicture& lineArt, const std::vector<std::uint8_t>& pixels);

    int side_ = 0;
    std::shared_ptr<tt::RenderTexture> target_;
    game::LevelFillColor* level_ = nullptr;
};

// Sixteen pixels square: an opaque line at x = 8 with soft edges at x = 7 and 9; left room blue,
// right room green in the finished picture.
std::vector<std::string> Rows(const std::string& row) { return std::vector<std::string>(16, row); }
const auto LINE_ART = coloring_test::LineArtFromRows(Rows(".......+#+......"));
const auto FINISHED = coloring_test::FinishedFromRows(Rows("bbbbbbbbbggggggg"));

constexpr ivec4 RED{255, 0, 0, 255};
constexpr ivec4 WHITE{255, 255, 255, 255};

TEST_F(Display, FilledRegionTurnsItsColourAndItsNeighbourStays) {
    Open(LINE_ART, FINISHED);
    RunSeconds(0.1f);
    const auto before = Render();
    level_->ColorContainer()->FillColor(0, {1, 0, 0, 1}, false);
    RunSeconds(0.1f);
    const auto midway = Render();
    RunSeconds(0.5f);
    const auto after = Render();

    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x <= 6; ++x) EXPECT_EQ(At(after, x, y), RED) << x << ", " << y;
        for (int x = 10; x < 16; ++x) EXPECT_EQ(At(after, x, y), At(before, x, y)) << x << ", " << y;
        // Soft line pixels: x = 7 belongs to the left room (red under the line), x = 9 to the right.
        EXPECT_GT(At(after, 7, y).r, 100);
        EXPECT_LT(At(after, 7, y).g, 20);
        EXPECT_EQ(At(after, 9, y), At(before, 9, y));
    }
    // Part way through, the fill has reached the centre of the room but not its far corner.
    EXPECT_EQ(At(midway, 3, 8), RED);
    EXPECT_EQ(At(midway, 0, 0), WHITE);
}

TEST_F(Display, ImmediateFillAndEndEffect) {
    Open(LINE_ART, FINISHED);
    RunSeconds(0.1f);
    level_->ColorContainer()->FillColor(1, {1, 0, 0, 1}, true);
    RunSeconds(0.1f);
    EXPECT_EQ(At(Render(), 12, 3), RED);

    level_->ShowEndGameEffect(0.0f);
    RunSeconds(1.2f);
    const auto pixels = Render();
    EXPECT_EQ(At(pixels, 2, 5), (ivec4{0, 0, 255, 255}));
    EXPECT_EQ(At(pixels, 12, 5), (ivec4{0, 200, 0, 255}));
}

void Display::ExpectHalfFilled(const game::RgbaPicture& lineArt, const std::vector<std::uint8_t>& pixels) {
    auto* container = level_->ColorContainer();
    int checked = 0;
    for (int y = 0; y < lineArt.height; ++y) {
        for (int x = 0; x < lineArt.width; ++x) {
            const auto region = level_->RegionAt(x, y);
            if (!region || *region % 2 != 0 || lineArt.View().Alpha(x, y) != 0) continue;
            const tt::Color want = container->GetColor(*region);
            const ivec4 got = At(pixels, x, y);
            EXPECT_NEAR(got.r, want.r * 255, 2) << x << ", " << y;
            EXPECT_NEAR(got.g, want.g * 255, 2) << x << ", " << y;
            if (++checked > 200000) return;
        }
    }
    EXPECT_GT(checked, 1000);
}

// Every other region filled, written out for a look at how the fills meet the lines.
TEST_F(Display, PicturesWithEveryOtherRegionFilled) {
    std::vector<std::pair<std::string, coloring_test::GeneratedPicture>> pictures;
    pictures.emplace_back("generated", coloring_test::GenerateLineArt({.width = 256, .height = 256, .lineCount = 12,
                                                                       .circleCount = 5, .lineWidth = 3.0f,
                                                                       .blackShare = 0.05f, .seed = 7}));
    const std::filesystem::path shipped = TT_BINARY_DIR "/content/ZaverUdod/Vehicle";
    auto lineArt = tt::LoadPng(shipped / "Level0001_1.png");
    auto finished = tt::LoadPng(shipped / "Level0001.png");
    if (lineArt && finished) {
        pictures.emplace_back("Level0001", coloring_test::GeneratedPicture{game::PictureFromImage(std::move(*lineArt)),
                                                                           game::PictureFromImage(std::move(*finished))});
    }
    const std::filesystem::path out = TT_BINARY_DIR "/test-output";
    std::filesystem::create_directories(out);
    for (const auto& [name, picture] : pictures) {
        Open(picture.lineArt, picture.finished);
        RunSeconds(0.1f);
        auto* container = level_->ColorContainer();
        for (const auto& [element, colorElement] : container->colorElementDict) {
            if (element % 2 != 0) continue;
            const game::Int2 seed = colorElement->spriteData.centerPos;
            container->FillColor(element, level_->finalTexture->GetPixel(seed.x, seed.y), element % 4 == 0);
        }
        RunSeconds(0.6f);
        const auto pixels = Render();
        EXPECT_TRUE(tt::SavePng(out / ("coloring_" + name + ".png"), tt::Graphics::ReadImage(target_.get())));
        ExpectHalfFilled(picture.lineArt, pixels);
        tt::DestroyImmediate(level_->gameObject());
        tt::DestroyImmediate(tt::Camera::main()->gameObject());
    }
}

}  // namespace
