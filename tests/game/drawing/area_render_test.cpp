// Colour areas drawn on the offscreen GL context: what ends up in the area's texture and on
// screen after scribbling, and the lines drawn over them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_session.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen.h"
#include "game/drawing/color_area_renderer.h"
#include "game/drawing/outline_renderer.h"

namespace game {
namespace {

constexpr int VIEW_PIXELS = 240;  // the camera shows world (−10, −10) .. (50, 50): 4 px per unit
const glm::vec4 RED{1, 0, 0, 1};
const tt::Color BACKGROUND{0, 0, 1, 1};

// SetUp builds one scene for each test: a 40 × 40 area with its corner at the origin, and a camera
// that renders into a texture the test can read back. Tests change the area or add lines, let time
// pass with Tick, then look at pixels through TextureAt for the area's own texture or ScreenAt for
// the composed picture.
class AreaRender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        gl = tt::GlSession::Offscreen({32, 32}, error);
        // A skip in SetUp leaves the test body out but still runs TearDown, which then resets an
        // engine pointer that was never filled; that does nothing.
        if (!gl) GTEST_SKIP() << "no offscreen GL context: " << error;
        tt::Screen::SetSize(1080, 1920);
        engine = std::make_unique<tt::Engine>();
        materials = DrawingMaterials::Create();
        ASSERT_TRUE(materials.textureDraw && materials.colorDraw && materials.areaMask);
        // Both materials get the same red, so a stroke is expected to be red whether it is still
        // live or already part of the texture.
        materials.textureDraw->SetColor(RED);
        materials.colorDraw->SetColor(RED);

        tt::GameObject& object = tt::GameObject::Create("Area");
        area = object.AddComponent<ColorAreaRenderer>();
        // The last argument repeats the screen height set above; with 40 world units it leads to
        // the 512-pixel texture the first test expects.
        area->Initialize({{{0, 0}, {40, 0}, {40, 40}, {0, 40}}}, false, materials, 1920);
        area->SetAsColorDrawMask(true);

        screen = tt::RenderTexture::Create(VIEW_PIXELS, VIEW_PIXELS, tt::TextureFormat::RGBA8, true);
        tt::GameObject& cameraObject = tt::GameObject::Create("Camera");
        camera = cameraObject.AddComponent<tt::Camera>();
        camera->targetTexture = screen;
        // The orthographic size is half the view height, so 30 gives 60 units over 240 pixels. The
        // target is square, so the width is 60 units as well, and centring on (20, 20) puts the
        // lower left corner at (−10, −10).
        camera->orthographicSize = 30.0f;
        camera->backgroundColor = BACKGROUND;
        cameraObject.transform().SetPosition({20, 20, -10});
    }
    void TearDown() override {
        // The engine goes before the GL session, the reverse of the order in which SetUp made
        // them.
        engine.reset();
        gl.reset();
    }
    void Tick(float seconds) {
        // Adding a half rounds to the nearest whole frame, so 0.1 s gives 6 frames even if the
        // float product falls just under 6.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine->Tick(1.0 / 60.0);
    }
    // Reads four bytes per pixel, row by row, and scales them to 0..1. A byte of 255 becomes
    // exactly 1, which lets the tests compare pure colours with EXPECT_EQ. The coordinates are not
    // range checked.
    static glm::vec4 At(const std::vector<uint8_t>& pixels, int width, int x, int y) {
        const size_t i = static_cast<size_t>((y * width + x) * 4);
        return glm::vec4{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]} / 255.0f;
    }
    // The area texture's pixel at world point p.
    glm::vec4 TextureAt(glm::vec2 p) {
        // World 0..40 is spread over the texture's width and height, so (20, 20) reads pixel (256,
        // 256) of 512. Points must lie below 40, since 40 itself would land one pixel past the
        // edge.
        const auto& texture = area->renderTexture();
        const auto pixels = tt::Graphics::ReadPixels(texture.get());
        return At(pixels, texture->width(), static_cast<int>(p.x / 40.0f * texture->width()),
                  static_cast<int>(p.y / 40.0f * texture->height()));
    }
    // Renders a new frame on each call, so the result shows the scene as it is now. The 10 added
    // to each coordinate moves the view's corner at −10 to pixel 0: (20, 20) reads pixel (120,
    // 120).
    glm::vec4 ScreenAt(glm::vec2 p) {
        tt::RenderPipeline::RenderFrame(gl->device(), {VIEW_PIXELS, VIEW_PIXELS});
        const auto pixels = tt::Graphics::ReadPixels(screen.get());
        return At(pixels, VIEW_PIXELS, static_cast<int>((p.x + 10.0f) * 4.0f),
                  static_cast<int>((p.y + 10.0f) * 4.0f));
    }

    std::unique_ptr<tt::GlSession> gl;
    std::unique_ptr<tt::Engine> engine;
    DrawingMaterials materials;
    // Plain pointer to a component created on a game object; the fixture does not own it and must
    // not delete it.
    ColorAreaRenderer* area = nullptr;
    std::shared_ptr<tt::RenderTexture> screen;
    tt::Camera* camera = nullptr;
};

TEST_F(AreaRender, SettledMarksArePaintedIntoTheTextureWhereTheyWereDrawn) {
    EXPECT_EQ(area->renderTexture()->width(), 512);  // 40 units on a 1920-pixel-high screen
    EXPECT_EQ(TextureAt({20, 20}), glm::vec4(1, 1, 1, 1));
    area->area.Draw({5, 20}, {35, 20});
    // Marks grow by 1.5 per second, so they are full after about 0.67 s; 60 frames leave time for
    // them to settle into the texture as well.
    Tick(1.0f);
    EXPECT_TRUE(area->area.LiveMarks().empty());
    const glm::vec4 painted = TextureAt({20, 20});
    EXPECT_GT(painted.r, 0.95f);
    EXPECT_LT(painted.g, 0.05f);
    EXPECT_EQ(TextureAt({20, 5}), glm::vec4(1, 1, 1, 1));  // 15 units off the stroke
    EXPECT_EQ(TextureAt({20, 35}), glm::vec4(1, 1, 1, 1));

    const glm::vec4 shown = ScreenAt({20, 20});
    EXPECT_GT(shown.r, 0.95f);
    // Low blue rules out both the white blank area and the blue background, each of which has blue
    // at 1.
    EXPECT_LT(shown.b, 0.05f);
    EXPECT_EQ(ScreenAt({20, 5}), glm::vec4(1, 1, 1, 1));
}

TEST_F(AreaRender, LiveMarksShowOnlyInsideTheArea) {
    area->area.Draw({30, 30}, {48, 30});  // runs out of the area at x = 40
    // Six frames bring the growth to only about 0.15, so the marks are still live and not yet in
    // the texture.
    Tick(0.1f);
    // Without live marks the checks below would be looking at settled paint, or at nothing, so the
    // test stops here.
    ASSERT_FALSE(area->area.LiveMarks().empty());
    const glm::vec4 inside = ScreenAt({35, 30});
    EXPECT_GT(inside.r, 0.9f);
    EXPECT_LT(inside.g, 0.3f);
    // x = 46 is still on the stroke, which runs to 48, so seeing the background here means the
    // mark was cut off at the area's edge.
    EXPECT_EQ(ScreenAt({46, 30}), BACKGROUND);
}

TEST_F(AreaRender, FillFloodsTheTextureWithThePaintColour) {
    area->area.Draw({5, 20}, {35, 20});
    area->Fill();
    Tick(1.0f);
    // The points near the corners are about 18 units from the stroke at y = 20, out of its reach,
    // so only the flood can have coloured them.
    for (glm::vec2 p : {glm::vec2{2, 2}, glm::vec2{20, 20}, glm::vec2{38, 38}}) {
        EXPECT_EQ(TextureAt(p), RED) << p.x << "," << p.y;
    }
    area->area.ResetState();
    EXPECT_EQ(TextureAt({20, 20}), glm::vec4(1, 1, 1, 1));
}

// A traced line shows up to its cursor; a decoration line shows in full, not only its end dots.
TEST_F(AreaRender, LinesShowOverTheAreaAsFarAsTheyAreDrawn) {
    // Makes an open, straight line at height y that spans the area from x = 0 to x = 40, so a
    // distance along the line equals its x coordinate.
    auto makeOutline = [&](float y) {
        auto* outline = tt::GameObject::Create("Outline").AddComponent<OutlineRenderer>();
        outline->Initialize({{{{0, y}, {40, y}}, false}}, materials);
        return outline;
    };
    // Tells the dark line from the other colours in the scene, since red, white and blue each have
    // at least one channel at 1.
    auto isLine = [](glm::vec4 c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; };

    OutlineRenderer* traced = makeOutline(10.0f);
    // The cursor stops at 20 of 40 units, which puts x = 10 on the drawn half and x = 30 on the
    // open half. Sync comes after the change to the outline and before the frame is rendered.
    traced->outline.Draw(20.0f);
    traced->Sync();
    OutlineRenderer* decor = makeOutline(30.0f);
    decor->SetLineMaterial(materials.decorOutline);
    decor->outline.ForceCompleted();
    decor->Sync();

    EXPECT_TRUE(isLine(ScreenAt({10, 10})));
    EXPECT_EQ(ScreenAt({30, 10}), glm::vec4(1, 1, 1, 1));  // beyond the cursor: the blank area
    // The samples keep 10 units away from both ends, so a dot at an end cannot make them pass.
    for (float x : {10.0f, 20.0f, 30.0f}) EXPECT_TRUE(isLine(ScreenAt({x, 30}))) << x;
}

}  // namespace
}  // namespace game
