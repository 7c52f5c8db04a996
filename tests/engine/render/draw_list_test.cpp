// What the pipeline asks the device to draw, on the null device.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixtures.h"

namespace tt::testing {
namespace {

std::shared_ptr<Sprite> SpriteOf(const std::shared_ptr<Texture2D>& texture) {
    return Sprite::Create(texture);
}

// The layer here belongs to the object and is matched against the camera's culling mask; it is
// separate from the sorting layer set by name. The object owns the renderer that is returned.
SpriteRenderer& AddSprite(const char* name, const std::shared_ptr<Sprite>& sprite, int order = 0,
                          int layer = 0) {
    GameObject& object = GameObject::Create(name);
    object.layer = layer;
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->sortingOrder = order;
    return *renderer;
}

std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> names;
    for (const auto& item : list.items()) names.emplace_back(item.name);
    return names;
}

class DrawListTest : public NullDeviceTest {
protected:
    // Two separate textures of equal size, so sprites of a and b can never share a draw call.
    std::shared_ptr<Sprite> a = SpriteOf(Texture2D::Create(4, 4));
    std::shared_ptr<Sprite> b = SpriteOf(Texture2D::Create(4, 4));
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenSubmission) {
    // The order of definition is the drawing order. The sorting layer comes first, which is why
    // "back" is drawn before everything else despite its order of 100.
    SortingLayers::Define({"Background", "Default", "Front"});
    AddSprite("front", a).SetSortingLayerName("Front");
    AddSprite("late", a, 5);
    // Both sprites have order 5, so the one added first, "late", is also drawn first.
    AddSprite("early", a, 5);
    AddSprite("low", a, -3);
    AddSprite("back", a, 100).SetSortingLayerName("Background");
    Camera& camera = MakeCamera(nullptr);

    DrawList list;
    RenderPipeline::BuildDrawList(camera, list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"back", "low", "late", "early", "front"}));
    // The layer list is global, so it is set back for the tests that follow.
    SortingLayers::Define({"Default"});
}

TEST_F(DrawListTest, CullingMaskSkipsOtherLayersAndInactiveObjects) {
    AddSprite("seen", a, 0, 0);
    AddSprite("ui layer", a, 0, 5);
    AddSprite("hidden", a).gameObject().SetActive(false);
    AddSprite("disabled", a).SetEnabled(false);
    Camera& camera = MakeCamera(nullptr);
    // The mask has only bit 0 set, which drops the sprite on layer 5; the other two are dropped
    // for being inactive or disabled.
    camera.cullingMask = 1u << 0;

    DrawList list;
    RenderPipeline::BuildDrawList(camera, list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"seen"}));
}

TEST_F(DrawListTest, ConsecutiveSpritesSharingTextureAndMaterialAreOneDrawCall) {
    struct Case {
        std::vector<char> textures;  // 'a' or 'b' per sprite, in draw order
        int drawCalls;
    };
    // Only neighbours in draw order merge: a, b, a takes three calls although two sprites share a
    // texture, since joining them would change what covers what.
    for (const Case& c :
         {Case{{'a', 'a', 'a'}, 1}, Case{{'a', 'b', 'a'}, 3}, Case{{'a', 'a', 'b', 'b'}, 2}}) {
        std::vector<GameObject*> made;
        for (std::size_t i = 0; i < c.textures.size(); ++i)
            made.push_back(&AddSprite("s", c.textures[i] == 'a' ? a : b, static_cast<int>(i)).gameObject());
        Camera& camera = MakeCamera(nullptr);
        device.ResetStats();
        RenderPipeline::RenderFrame(device, {100, 100});
        EXPECT_EQ(device.stats().drawCalls, c.drawCalls);
        // Each sprite beyond the first of a call counts as batched: a, a, b, b gives 4 - 2 = 2.
        EXPECT_EQ(device.stats().batchedItems, static_cast<int>(c.textures.size()) - c.drawCalls);
        // The objects have to go at once, or the next case would also draw these sprites and
        // render through this camera.
        for (GameObject* o : made) DestroyImmediate(*o);
        DestroyImmediate(camera.gameObject());
    }
}

TEST_F(DrawListTest, SpritesWithOverridesOrOwnMaterialsAreNotMerged) {
    AddSprite("plain", a, 0);
    // Asking for material() gives this renderer a copy of its own, and that alone keeps it from
    // merging with its neighbours.
    AddSprite("own material", a, 1).material()->SetColor({1, 0, 0, 1});
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0, 1, 0, 1});
    AddSprite("override", a, 2).SetPropertyBlock(block);
    MakeCamera(nullptr);
    RenderPipeline::RenderFrame(device, {100, 100});
    EXPECT_EQ(device.stats().drawCalls, 3);
    ASSERT_EQ(device.draws().size(), 3u);
    // Index 2 is the override sprite, because the sprites were given the orders 0, 1 and 2.
    EXPECT_EQ(device.draws()[2].item.properties->GetColor("_Color"), Color(0, 1, 0, 1));

    RenderPipeline::RenderFrame(device, {100, 100});
    EXPECT_EQ(device.draws().size(), 3u) << "the records are of the latest frame only";
}

TEST_F(DrawListTest, OwnMaterialCopyLeavesTheSharedOneAlone) {
    auto& first = AddSprite("first", a);
    auto& second = AddSprite("second", a);
    ASSERT_EQ(first.sharedMaterial(), second.sharedMaterial());
    // The first write goes to the renderer's copy, so the second renderer still reads 0 and the
    // shared material never gains the property.
    first.material()->SetFloat("_DrawUVDistance", 0.5f);
    EXPECT_EQ(first.material()->GetFloat("_DrawUVDistance"), 0.5f);
    EXPECT_EQ(second.activeMaterial()->GetFloat("_DrawUVDistance"), 0.0f);
    EXPECT_FALSE(first.sharedMaterial()->HasProperty("_DrawUVDistance"));
}

TEST_F(DrawListTest, CamerasDrawByDepthIntoTheirTargets) {
    auto offscreen = RenderTexture::Create(16, 16);
    Camera& screen = MakeCamera(nullptr);
    // The screen camera is made first but has the higher depth, so the test passes only if depth
    // and not creation order decides. A null target stands for the screen.
    screen.depth = 1;
    Camera& snapshot = MakeCamera(offscreen);
    snapshot.depth = -1;
    RenderPipeline::RenderFrame(device, {100, 100});
    ASSERT_GE(device.clears().size(), 2u);
    EXPECT_EQ(device.clears()[0].target, offscreen.get());
    EXPECT_EQ(device.clears()[1].target, nullptr);
}

TEST_F(DrawListTest, ScreenPointsMapThroughTheCamera) {
    Screen::SetSize(200, 100);
    // A half-height of 5 gives 10 units over 100 pixels, so 10 pixels are one unit. The screen's
    // centre is the camera position (3, 1), and pixel (0, 0) is 10 left and 5 below it: (-7, -4).
    Camera& camera = MakeCamera(nullptr, 5.0f);  // 20 × 10 world units
    camera.transform().SetPosition({3.0f, 1.0f, -10.0f});
    struct Case {
        glm::vec2 screen, world;
    };
    for (const Case c : {Case{{100, 50}, {3, 1}}, Case{{0, 0}, {-7, -4}}, Case{{200, 100}, {13, 6}}}) {
        const glm::vec3 world = camera.ScreenToWorldPoint({c.screen, 0.0f});
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        // Mapping back must give the original pixel, so the two conversions are checked as
        // inverses of each other.
        const glm::vec3 back = camera.WorldToScreenPoint({c.world, 0.0f});
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
}

}  // namespace
}  // namespace tt::testing
