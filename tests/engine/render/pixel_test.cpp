// What lands where, read back from the offscreen GL context.
#include <gtest/gtest.h>

#include "engine/render/half_float.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixtures.h"

namespace tt::testing {
namespace {

// Renders small scenes through the GL device into a 100 × 100 target and compares single pixels
// with the expected colours. Tests with a scene add objects, call Render() to run one frame and
// read the target back, then pick a pixel by world position with At(). Others draw a mesh straight
// into a render texture in clip space, without the camera. Sample points stay clear of shape
// edges, so rounding at a border can't change a result.
constexpr int SIDE = 100;  // target pixels; the cameras show 10 × 10 world units, 10 px per unit

const glm::ivec4 RED{255, 0, 0, 255};
const glm::ivec4 BLUE{0, 0, 255, 255};
const glm::ivec4 BLACK{0, 0, 0, 255};
const glm::ivec4 WHITE{255, 255, 255, 255};

// The single texel is white so that the renderer's colour comes out unchanged as the pixel colour.
std::shared_ptr<Sprite> WhiteSprite(glm::vec2 pivot = {0.5f, 0.5f}) {
    auto texture = Texture2D::Create(1, 1);
    texture->SetPixel(0, 0, colors::WHITE);
    texture->Apply();
    return Sprite::Create(texture, {}, pivot, 1.0f);  // 1 × 1 world unit
}

// The pivot counts only when no sprite is passed; a given sprite keeps the pivot it was created
// with.
SpriteRenderer& AddSprite(const char* name, glm::vec2 position, Color color, int order = 0,
                          glm::vec2 pivot = {0.5f, 0.5f}, const std::shared_ptr<Sprite>& sprite = nullptr) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition({position, 0.0f});
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite ? sprite : WhiteSprite(pivot));
    renderer->color = color;
    renderer->sortingOrder = order;
    return *renderer;
}

// Moves the camera's −5..5 range to 0..10 and scales it to pixels: world (1.5, 1.5) becomes pixel
// (65, 65). This holds only for a camera at the origin with the default size of 5. World 5.0 would
// give pixel 100, one past the last column.
glm::ivec2 WorldToPixel(glm::vec2 world) {
    return glm::ivec2((world + glm::vec2(5.0f)) * 10.0f);
}

class PixelTest : public GlPixelTest {
protected:
    // The 64 × 64 size matches what SetUp gives Screen. The camera draws into its own 100 × 100
    // target, and that is what is read back.
    std::vector<std::uint8_t> Render() {
        RenderPipeline::RenderFrame(device(), {64, 64});
        return Graphics::ReadPixels(target.get());
    }
    glm::ivec4 At(const std::vector<std::uint8_t>& pixels, glm::vec2 world) {
        const glm::ivec2 p = WorldToPixel(world);
        return PixelAt(pixels, SIDE, p.x, p.y);
    }

    // Must stay above camera: members are initialised in the order they are declared, and
    // MakeCamera takes this target. Its square shape makes the view 10 units wide as well as high.
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(SIDE, SIDE, TextureFormat::RGBA8, true);
    Camera& camera = MakeCamera(target);
};

TEST_F(PixelTest, SpriteSitsOnItsPivotWithItsColour) {
    AddSprite("Corner", {1.0f, 1.0f}, {1, 0, 0, 1}, 0, {0.0f, 0.0f});  // covers (1..2, 1..2)
    const auto pixels = Render();
    EXPECT_EQ(At(pixels, {1.5f, 1.5f}), RED);
    EXPECT_EQ(At(pixels, {0.5f, 0.5f}), BLACK);
    EXPECT_EQ(At(pixels, {2.5f, 1.5f}), BLACK);
}

TEST_F(PixelTest, ReleasedPixelsAreStillDrawnFromTheDevice) {
    auto texture = Texture2D::Create(1, 1);
    texture->SetPixel(0, 0, colors::WHITE);
    texture->Apply();
    // Asked for before any upload has happened, so the pixels must survive until the first
    // Render() has sent them to the device.
    texture->ReleasePixelsAfterUpload();
    AddSprite("Released", {0.0f, 0.0f}, {1, 0, 0, 1}, 0, {0.5f, 0.5f},
              Sprite::Create(texture, {}, {0.5f, 0.5f}, 1.0f));
    EXPECT_EQ(At(Render(), {0.0f, 0.0f}), RED);
    EXPECT_TRUE(texture->bytes().empty());
    // The CPU copy is empty by now, so a second upload would have no pixels to send; red shows
    // that the texture on the device is still in use.
    EXPECT_EQ(At(Render(), {0.0f, 0.0f}), RED) << "drawn again from the device's copy";
}

TEST_F(PixelTest, SortingOrderDecidesWhichSpriteIsOnTop) {
    struct Case {
        int redOrder, blueOrder;
        glm::ivec4 expected;
    };
    for (const Case c :
         {Case{2, 1, RED}, Case{1, 2, BLUE}, Case{0, 0, BLUE} /* equal: later submission wins */}) {
        // Red covers x from −0.5 to 0.5 and blue from −0.25 to 0.75, so the sample at 0.1 lies
        // under both and shows whichever is drawn last.
        auto& red = AddSprite("Red", {0, 0}, {1, 0, 0, 1}, c.redOrder);
        auto& blue = AddSprite("Blue", {0.25f, 0}, {0, 0, 1, 1}, c.blueOrder);
        EXPECT_EQ(At(Render(), {0.1f, 0.1f}), c.expected) << c.redOrder << " vs " << c.blueOrder;
        // Both sprites go at once; otherwise this case's pair would still be drawn in the next
        // case and could cover the new one.
        DestroyImmediate(red.gameObject());
        DestroyImmediate(blue.gameObject());
    }
}

TEST_F(PixelTest, StencilMaskKeepsPaintInsideTheShape) {
    // The mask writes 1 in the stencil over the left half, without colour; the paint covers everything
    // but draws only where the stencil holds 1.
    auto mask = Material::Create("sprite");
    mask->colorWrite = false;
    mask->stencil = {
        .enabled = true, .ref = 1, .compare = CompareFunction::Always, .pass = StencilOp::Replace};
    auto paint = Material::Create("sprite");
    paint->stencil = {.enabled = true, .ref = 1, .compare = CompareFunction::Equal};

    // With its pivot at the lower left corner, the 5 × 10 mask placed at (−5, −5) covers x from −5
    // to 0 over the full height.
    auto& shape = AddSprite("Mask", {-5.0f, -5.0f}, colors::WHITE, 0, {0, 0});
    shape.SetSize({5.0f, 10.0f});
    shape.SetSharedMaterial(mask);
    // Order 1 draws the paint after the mask at order 0. The other way round, the paint would test
    // the stencil before the mask has written its 1s.
    auto& brush = AddSprite("Paint", {0, 0}, {1, 0, 0, 1}, 1);
    brush.SetSize({10.0f, 10.0f});
    brush.SetSharedMaterial(paint);

    const auto pixels = Render();
    EXPECT_EQ(At(pixels, {-2.5f, 0.0f}), RED);
    EXPECT_EQ(At(pixels, {2.5f, 0.0f}), BLACK);
}

TEST_F(PixelTest, PaintedRenderTextureShowsThroughAMesh) {
    auto canvas = RenderTexture::GetTemporary(32, 32);
    {
        // Binds the canvas for this block only. Leaving the block restores the previous target,
        // which is none, as the check after it confirms.
        ScopedRenderTarget paintInto(canvas);
        Graphics::ClearRenderTarget(colors::WHITE);
        // A brush stamp over the texture's right half, given straight in clip space.
        auto stamp = Mesh::Quad({1.0f, 2.0f}, {0.0f, 0.5f});
        // The stamp's pivot (0, 0.5) puts its left edge at x = 0 and centres it in y, so 1 × 2
        // covers clip x 0..1 and y −1..1.
        auto brush = Material::Create("sprite");
        brush->SetColor({0, 0, 1, 1});
        Graphics::DrawMeshNow(*stamp, *brush);
    }
    EXPECT_EQ(Graphics::activeRenderTarget(), nullptr);

    GameObject& area = GameObject::Create("Area");
    auto* renderer = area.AddComponent<MeshRenderer>();
    // The quad fills the 10 × 10 view, so the canvas's left half lands on negative world x and its
    // right half on positive x.
    renderer->SetMesh(Mesh::Quad({10.0f, 10.0f}));
    auto show = Material::Create("sprite");
    show->SetMainTexture(canvas);
    renderer->SetSharedMaterial(show);

    const auto pixels = Render();
    EXPECT_EQ(At(pixels, {-2.5f, 0.0f}), WHITE);
    EXPECT_EQ(At(pixels, {2.5f, 0.0f}), BLUE);
    // Given back only after the frame that samples it, because the pool may then hand the same
    // texture to another caller.
    RenderTexture::ReleaseTemporary(canvas);
}

TEST_F(PixelTest, LineShowsUpToTheDrawnFraction) {
    GameObject& object = GameObject::Create("Stroke");
    auto* line = object.AddComponent<LineRenderer>();
    line->SetPositions({{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}});  // 8 units long
    line->SetWidth(1.0f, 1.0f);
    line->SetSharedMaterial(Material::Create("line_reveal"));
    line->material()->SetColor({1, 0, 0, 1});

    struct Case {
        float fraction;
        float lastDrawnX;  // world x up to which the line shows
    };
    // The line starts at x = −4 and is 8 units long, so a fraction f ends at −4 + 8f: 0.25 gives
    // −2, 0.5 gives 0 and 0.9 gives 3.2.
    for (const Case c : {Case{0.25f, -2.0f}, Case{0.5f, 0.0f}, Case{0.9f, 3.2f}}) {
        line->material()->SetFloat("_DrawUVDistance", c.fraction);
        const auto pixels = Render();
        // Samples 0.3 units, or 3 pixels, to either side of the cut, so its exact edge doesn't
        // matter. The later sample at y = 0.8 lies outside the half width of 0.5.
        EXPECT_EQ(At(pixels, {c.lastDrawnX - 0.3f, 0.0f}), RED) << c.fraction;
        EXPECT_EQ(At(pixels, {c.lastDrawnX + 0.3f, 0.0f}), BLACK) << c.fraction;
        EXPECT_EQ(At(pixels, {-3.0f, 0.8f}), BLACK) << "wider than its width";
    }
}

TEST_F(PixelTest, BlendModesCombineWithWhatIsBelow) {
    // A half-transparent red quad over a grey (0.5) one.
    struct Case {
        BlendMode mode;
        glm::ivec4 expected;
    };
    // Worked for red and green: Alpha gives 1 × 0.5 + 0.5 × 0.5 = 0.75 (191) and 0.5 × 0.5 = 0.25
    // (64). Premultiplied doesn't scale the source by its alpha, so red is 1 + 0.25, clamped to
    // 255. Additive keeps all the grey, leaving green at 0.5 (128). None replaces the pixel, alpha
    // included.
    for (const Case c : {Case{BlendMode::None, {255, 0, 0, 128}}, Case{BlendMode::Alpha, {191, 64, 64, 255}},
                         Case{BlendMode::Premultiplied, {255, 64, 64, 255}},
                         Case{BlendMode::Additive, {255, 128, 128, 255}}}) {
        auto& below = AddSprite("Grey", {0, 0}, {0.5f, 0.5f, 0.5f, 1.0f}, 0);
        auto& above = AddSprite("Red", {0, 0}, {1.0f, 0.0f, 0.0f, 0.5f}, 1);
        above.material()->blendMode = c.mode;
        const glm::ivec4 got = At(Render(), {0.0f, 0.0f});
        // Halves such as 127.5 have no exact 8-bit value and may round either way at more than one
        // step, hence the tolerance of 2.
        for (int ch = 0; ch < 4; ++ch)
            EXPECT_NEAR(got[ch], c.expected[ch], 2) << static_cast<int>(c.mode) << " channel " << ch;
        DestroyImmediate(below.gameObject());
        DestroyImmediate(above.gameObject());
    }
}

TEST_F(PixelTest, TextureScaleTilesARepeatingTexture) {
    // Red | blue texels, tiled twice across a 4-unit quad: red, blue, red, blue, one unit each.
    auto stripes = Texture2D::Create(2, 1, TextureFormat::RGBA8, FilterMode::Point, WrapMode::Repeat);
    stripes->SetPixel(0, 0, {1, 0, 0, 1});
    stripes->SetPixel(1, 0, {0, 0, 1, 1});
    stripes->Apply();
    GameObject& object = GameObject::Create("Pattern");
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->SetMesh(Mesh::Quad({4.0f, 1.0f}));
    renderer->SetSharedMaterial(Material::Create("sprite"));
    renderer->material()->SetMainTexture(stripes);
    // Scaling u by 2 makes it run from 0 to 2 across the quad. The right half has u above 1 and
    // depends on WrapMode::Repeat: with clamping, it would be blue throughout and the sample at
    // 0.5 would not be red.
    renderer->material()->SetTextureScale("_MainTex", {2.0f, 1.0f});
    const auto pixels = Render();
    EXPECT_EQ(At(pixels, {-1.5f, 0.0f}), RED);
    EXPECT_EQ(At(pixels, {-0.5f, 0.0f}), BLUE);
    EXPECT_EQ(At(pixels, {0.5f, 0.0f}), RED);
    EXPECT_EQ(At(pixels, {1.5f, 0.0f}), BLUE);
}

TEST_F(PixelTest, HalfFloatTextureSamplesExactValuesPointOrBlended) {
    // Two texels, 0.25 and 0.75, stretched over four target pixels whose centres fall at texel
    // coordinates 0.25, 0.75, 1.25, 1.75.
    auto source = Texture2D::Create(2, 1, TextureFormat::RGBA16F);
    source->SetPixel(0, 0, {0.25f, 0.25f, 0.25f, 1.0f});
    source->SetPixel(1, 0, {0.75f, 0.75f, 0.75f, 1.0f});
    source->Apply();
    auto out = RenderTexture::Create(4, 1, TextureFormat::RGBA16F);
    // A 2 × 2 quad around the origin covers clip space from −1 to 1, so it fills the target
    // without a camera.
    auto fullScreen = Mesh::Quad({2.0f, 2.0f});
    auto material = Material::Create("sprite");
    material->SetMainTexture(source);
    // Without blending, the sampled value is written as it is, whatever the target held from the
    // previous case.
    material->blendMode = BlendMode::None;

    struct Case {
        FilterMode filter;
        float expected[4];
    };
    // Texel centres lie at 0.5 and 1.5. Coordinate 0.75 is a quarter of the way from the first to
    // the second: 0.25 + 0.25 × 0.5 = 0.375, and 1.25 gives 0.625 likewise. The outer two pixels
    // lie beyond the centres and keep the edge texel's value.
    for (const Case& c : {Case{FilterMode::Point, {0.25f, 0.25f, 0.75f, 0.75f}},
                          Case{FilterMode::Bilinear, {0.25f, 0.375f, 0.625f, 0.75f}}}) {
        source->SetFilterMode(c.filter);
        {
            ScopedRenderTarget into(out);
            Graphics::DrawMeshNow(*fullScreen, *material);
        }
        const auto values = Graphics::ReadPixelsFloat(out.get());
        for (int x = 0; x < 4; ++x) {
            // Point sampling returns a stored texel, and 0.25 and 0.75 are exact in half floats,
            // so equality holds. Bilinear weights have limited precision on a device, so those
            // results get a small tolerance.
            if (c.filter == FilterMode::Point)
                EXPECT_EQ(values[x * 4], c.expected[x]) << "pixel " << x;
            else
                EXPECT_NEAR(values[x * 4], c.expected[x], 0.004f) << "pixel " << x;
        }
    }

    // A changed texel reaches the device after Apply (only that region is uploaded).
    source->SetFilterMode(FilterMode::Point);
    source->SetPixel(1, 0, {0.5f, 0.5f, 0.5f, 1.0f});
    source->Apply();
    {
        ScopedRenderTarget into(out);
        Graphics::DrawMeshNow(*fullScreen, *material);
    }
    // The read-back has four floats per pixel, so index 3 × 4 is the red channel of the last
    // pixel, which samples the changed texel.
    EXPECT_EQ(Graphics::ReadPixelsFloat(out.get())[3 * 4], 0.5f);
}

}  // namespace
}  // namespace tt::testing
