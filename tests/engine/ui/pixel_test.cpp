// The canvas drawn on the offscreen GL context: what lands where.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/gl/gl_session.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pipeline.h"
#include "engine/storage/png_codec.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace tt {
namespace {

using testing::UiFixture;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;  // canvas scale 0.5

class UiPixelTest : public UiFixture {
protected:
    // One context serves the whole suite. If it cannot be made, the pointer stays null and each
    // test skips itself.
    static void SetUpTestSuite() {
        std::string error;
        gl_ = GlSession::Offscreen({WIDTH, HEIGHT}, error);
    }
    static void TearDownTestSuite() { gl_.reset(); }
    void SetUp() override {
        // The skip also returns from this method, so nothing below touches a missing context.
        if (!gl_) GTEST_SKIP() << "no offscreen GL context";
        gl_->Install();
        Screen::SetSize(WIDTH, HEIGHT);
    }
    // Also runs after a skipped test; it leaves no device set for the tests that follow.
    void TearDown() override { Graphics::SetDevice(nullptr); }

    // Runs a few frames (button tints ease in) and reads the screen back.
    std::vector<std::uint8_t> Render(const char* snapshotName) {
        for (int i = 0; i < 20; ++i) Frame();
        // The order matters: the frame is begun, the canvas drawn into it, and only then are the
        // pixels read.
        gl_->device().BeginFrame({WIDTH, HEIGHT});
        RenderPipeline::RenderFrame(gl_->device(), {WIDTH, HEIGHT});
        auto pixels = gl_->device().ReadPixels(nullptr, {0, 0, WIDTH, HEIGHT});
        SaveSnapshot(pixels, snapshotName);
        return pixels;
    }
    // Kept in the build folder for a look at the result.
    static void SaveSnapshot(const std::vector<std::uint8_t>& bottomUp, const char* name) {
        Image image{WIDTH, HEIGHT, std::vector<std::uint8_t>(bottomUp.size())};
        const size_t row = WIDTH * 4;
        for (int y = 0; y < HEIGHT; ++y) {
            // The readback starts with the bottom row and the PNG with the top one, so image row 0
            // takes row 959.
            std::copy_n(bottomUp.begin() + (HEIGHT - 1 - y) * row, row, image.rgba.begin() + y * row);
        }
        SavePng(std::string(TT_BINARY_DIR) + "/" + name + ".png", image);
    }
    // Takes screen coordinates with y upwards, as in the readback, so no flip is needed. Fractions
    // are cut off, and the point must lie on the screen. For (50, 50) the index is (50 * 540 + 50)
    // * 4 = 108200.
    static glm::ivec4 At(const std::vector<std::uint8_t>& pixels, glm::vec2 screen) {
        const size_t i = (static_cast<size_t>(screen.y) * WIDTH + static_cast<size_t>(screen.x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

private:
    static std::unique_ptr<GlSession> gl_;
};

std::unique_ptr<GlSession> UiPixelTest::gl_;

const Color SKY = ColorFromHex("#4FB3F6");
const Color RED = ColorFromHex("#E84A4A");
const Color YELLOW = ColorFromHex("#FFD23F");

TEST_F(UiPixelTest, ImagesTextsAndFillsLandWhereTheirRectsAre) {
    RectTransform& background = AddRect("Background", {0, 0}, {0, 0}, {0, 0});
    background.Stretch();
    background.gameObject().AddComponent<UIImage>()->color = SKY;

    // Canvas units: 1080 x 1920 on a 540 x 960 screen.
    auto* card = AddWidget<UIImage>("Card", {0, 200}, {800, 400});
    card->color = colors::WHITE;
    // On screen the card spans x 70 to 470 and y 480 to 680, with corners of radius 30.
    card->cornerRadius = 60;
    auto* title = AddWidget<Text>("Title", {0, 200}, {760, 360});
    title->text = "Colour it in \xE2\x80\x93 don\xE2\x80\x99t stop!";
    title->fontSize = 80;
    title->color = ColorFromHex("#2B2B2B");

    // Anchor and pivot are both the bottom-left corner, so the image covers the first 100 x 100
    // pixels: (50, 50) is inside it and (150, 150) beyond.
    auto* corner =
        AddRect("Corner", {0, 0}, {0, 0}, {200, 200}, nullptr, {0, 0}).gameObject().AddComponent<UIImage>();
    corner->color = RED;

    auto* dial = AddWidget<UIImage>("Dial", {0, -500}, {300, 300});
    dial->color = YELLOW;
    dial->type = UIImage::Type::Filled;
    dial->fillMethod = FillMethod::Radial360;
    dial->fillOrigin = static_cast<int>(RadialOrigin::Top);
    dial->fillAmount = 0.5f;      // clockwise from the top: the right half
    dial->cornerRadius = 150.0f;  // a round dial

    auto* play = AddWidget<UIImage>("Play", {0, -150}, {480, 160});
    play->color = ColorFromHex("#3FAF5A");
    play->cornerRadius = 80.0f;
    // As a child of the button image, the label is drawn after it and so on top.
    auto* playLabel = AddWidget<Text>("PlayLabel", {0, 0}, {480, 160}, &play->transform());
    playLabel->text = "PLAY";
    playLabel->fontSize = 72;

    const auto pixels = Render("ui_pixel_test");

    // This point is 2 pixels in from both card edges. The arc's centre is (100, 510), about 39.6
    // pixels away and so beyond the radius of 30.
    EXPECT_EQ(At(pixels, {72, 482}), glm::ivec4(0x4F, 0xB3, 0xF6, 255)) << "the card's corner is rounded off";
    EXPECT_EQ(At(pixels, {100, 580}), glm::ivec4(255, 255, 255, 255)) << "its straight edge is not";

    EXPECT_EQ(At(pixels, {50, 50}), glm::ivec4(0xE8, 0x4A, 0x4A, 255)) << "corner image bottom-left";
    EXPECT_EQ(At(pixels, {150, 150}), glm::ivec4(0x4F, 0xB3, 0xF6, 255)) << "background beyond it";
    // The dial sits 500 units, or 250 pixels, below the middle. Its radius is 75 pixels, so both
    // points 40 to the side are inside the circle and differ only by the fill.
    const glm::vec2 dialCentre{270, 480 - 250};
    EXPECT_EQ(At(pixels, dialCentre + glm::vec2(40, 0)), glm::ivec4(0xFF, 0xD2, 0x3F, 255)) << "filled half";
    EXPECT_EQ(At(pixels, dialCentre + glm::vec2(-40, 0)), glm::ivec4(0x4F, 0xB3, 0xF6, 255)) << "empty half";

    // The title leaves dark glyph pixels inside the card and nowhere outside it.
    int dark = 0;
    int darkOutside = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const glm::ivec4 p = At(pixels, glm::vec2(x, y));
            // The brightest channel decides. Sky, red, yellow, green and white each have one far
            // above 90, while the title's colour has 0x2B in all three.
            if (std::max({p.r, p.g, p.b}) >= 90) continue;  // only the charcoal glyphs
            const bool inCard = x >= 70 && x < 470 && y >= 480 + 0 && y < 480 + 200;
            (inCard ? dark : darkOutside)++;
        }
    }
    // A loose lower bound: it proves the title was drawn without depending on exact glyph shapes.
    EXPECT_GT(dark, 300);
    EXPECT_EQ(darkOutside, 0);
}

TEST_F(UiPixelTest, CanvasGroupAlphaAndButtonTintReachThePixels) {
    auto* panel = AddWidget<UIImage>("Panel", {0, 0}, {400, 400});
    panel->color = colors::WHITE;
    // The image itself stays opaque white, so the grey measured below can only come from the
    // group.
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* button = AddWidget<UIImage>("Button", {0, 600}, {300, 150});
    button->color = colors::WHITE;
    button->gameObject().AddComponent<Button>()->interactable = false;

    const auto pixels = Render("ui_pixel_alpha");
    const glm::ivec4 half = At(pixels, {270, 480});
    // 255 * 0.5 is 127.5; the tolerance covers rounding and blending.
    EXPECT_NEAR(half.r, 128, 2) << "half-transparent white over black";
    const glm::ivec4 disabled = At(pixels, {270, 480 + 300});
    // Two bounds: below 200 the white has been dimmed, above 20 the button is still visible.
    EXPECT_LT(disabled.r, 200) << "a disabled button is dimmed";
    EXPECT_GT(disabled.r, 20);
}

}  // namespace
}  // namespace tt
