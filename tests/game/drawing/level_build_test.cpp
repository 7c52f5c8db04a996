/*
 * Builds levels from templates made in memory and checks the objects and numbers that come out. A
 * test fills a LevelTemplate and passes it to Build, which calls InstantiateLevel and returns the
 * controller holding the outlines, areas, decorations and end animation. No GL session is opened,
 * so nothing here looks at pixels. The level's objects start hidden; a test that needs one working
 * switches it on first.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/drawing/level_controller.h"

namespace game {
namespace {

// The corner mode keeps the sides straight, so the built polygon matches the four given points and
// the expected bounds can be read off them. The first point is the lower left corner.
SplineData Rect(const char* name, float x0, float y0, float x1, float y1) {
    SplineData s;
    s.name = name;
    s.closed = true;
    s.points = {{{x0, y0}, TangentMode::Corner},
                {{x1, y0}, TangentMode::Corner},
                {{x1, y1}, TangentMode::Corner},
                {{x0, y1}, TangentMode::Corner}};
    return s;
}

class LevelBuild : public ::testing::Test {
protected:
    LevelController& Build(LevelTemplate t) {
        // The template is moved into shared ownership, so a test should read its results from the
        // returned controller and not from the template it passed in.
        return InstantiateLevel(std::make_shared<LevelTemplate>(std::move(t)), materials, sprites, 1920);
    }
    // Declared first, so the engine exists before the materials are created and is destroyed after
    // them.
    tt::Engine engine;
    DrawingMaterials materials = DrawingMaterials::Create();
    SpriteLibrary sprites;
};

TEST_F(LevelBuild, FramingBoundsAccumulateOverOutlinesThenAreas) {
    LevelTemplate t;
    t.outlineSplines = {Rect("a", 0, 0, 10, 10), Rect("b", 20, 0, 30, 5)};
    SplineData played = Rect("c", 5, 5, 8, 8);
    // The presence of this data, even when empty, is what makes a colour spline a playable area;
    // the spline without it ends up among the unused ones.
    played.colorAreaPoints = ColorAreaPoints{};
    played.colorAreaPoints->points = {{6, 6}};
    t.colorSplines = {played, Rect("unused", 40, 0, 50, 20)};
    LevelController& level = Build(t);

    ASSERT_EQ(level.masterOutlineBounds.size(), 2u);
    EXPECT_EQ(level.masterOutlineBounds[0], glm::vec4(0, 0, 10, 10));
    // Each entry is the union of the bounds so far, as (min x, min y, max x, max y): (0, 0, 10,
    // 10) joined with (20, 0, 30, 5) gives (0, 0, 30, 10).
    EXPECT_EQ(level.masterOutlineBounds[1], glm::vec4(0, 0, 30, 10));
    ASSERT_EQ(level.colorAreaBounds.size(), 2u);  // one per colour spline, used or not
    // The areas continue from the last outline entry. The first area lies inside it and changes
    // nothing; the second reaches x = 50 and y = 20 and widens it to (0, 0, 50, 20).
    EXPECT_EQ(level.colorAreaBounds[0], glm::vec4(0, 0, 30, 10));
    EXPECT_EQ(level.colorAreaBounds[1], glm::vec4(0, 0, 50, 20));

    ASSERT_EQ(level.colorAreaInstances.size(), 1u);
    ASSERT_EQ(level.unusedColorAreaInstances.size(), 1u);
    // An unused area has its component disabled, whereas the outlines and playable areas below
    // have their whole object inactive.
    EXPECT_FALSE(level.unusedColorAreaInstances[0]->enabled());
    for (auto& outline : level.masterOutlineInstances) EXPECT_FALSE(outline->gameObject().activeSelf());
    EXPECT_FALSE(level.colorAreaInstances[0]->gameObject().activeSelf());
    EXPECT_FALSE(level.colorAreaInstances[0]->polygonCollider2D);
}

TEST_F(LevelBuild, ColourBoundsGiveEachAreaACollider) {
    LevelTemplate t;
    t.useColorBound = true;
    t.outlineSplines = {Rect("a", 0, 0, 10, 10)};
    SplineData area = Rect("box", 0, 0, 10, 10);
    area.children = {Rect("side", 20, 0, 25, 5)};
    area.colorAreaPoints = ColorAreaPoints{};
    t.colorSplines = {area};
    LevelController& level = Build(t);
    ColorAreaRenderer& built = *level.colorAreaInstances[0];
    ASSERT_TRUE(built.polygonCollider2D);
    // One path for the parent's polygon and one for its child.
    EXPECT_EQ(built.polygonCollider2D->pathCount(), 2);
    // Areas are built inactive, so the object is switched on before its collider is asked for a
    // point.
    built.gameObject().SetActive(true);
    // (5, 14) is 4 units above the box and is held at its top edge, y = 10; the child polygon,
    // starting at x = 20, is farther away.
    const glm::vec2 held = built.polygonCollider2D->ClosestPoint({5, 14});
    EXPECT_NEAR(held.y, 10.0f, 1e-4f);
}

TEST_F(LevelBuild, AreaDataAndChildPolygonsAreApplied) {
    LevelTemplate t;
    t.outlineSplines = {Rect("a", 0, 0, 10, 10)};
    SplineData area = Rect("ears", 0, 0, 10, 10);
    area.children = {Rect("left", 20, 0, 25, 5), Rect("right", 30, 0, 35, 5)};
    ColorAreaPoints data;
    data.order = 2;
    data.colorB = {0, 1, 0, 1};
    data.accurateColorIndex = 1;
    data.startPoint = {5, 5};
    data.points = {{2, 2}, {8, 8}};
    area.colorAreaPoints = data;
    t.colorSplines = {area};
    LevelController& level = Build(t);

    const ColorArea& built = level.colorAreaInstances[0]->area;
    ASSERT_EQ(built.Polygons().size(), 3u);
    EXPECT_EQ(built.Polygons()[0].front(), glm::vec2(0, 0));  // the parent's polygon first
    EXPECT_EQ(built.Polygons()[1].front(), glm::vec2(20, 0));
    // Three layers are set aside for each step of the order, starting from −100, so order 2 gives
    // −94.
    EXPECT_EQ(built.LayerOrder(), 2 * 3 - 100);
    EXPECT_EQ(built.rightColorIndex, 1);
    EXPECT_EQ(built.colorB, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(built.startPos, glm::vec2(5, 5));
    EXPECT_EQ(built.CheckPoints().size(), 2u);
    // No gallery framing authored: the default framing.
    EXPECT_EQ(built.galleryCamPosition, glm::vec2(0, 0));
    EXPECT_EQ(built.targetOrthographicSize, 92);
}

TEST_F(LevelBuild, DecorationsAreBuiltCompleteAndHiddenAndTheAnimationIsReady) {
    LevelTemplate t;
    t.outlineSplines = {Rect("a", 0, 0, 10, 10)};
    t.decorOutlineSplines = {Rect("door", 2, 0, 4, 3)};
    DecorSpriteData star;
    star.name = "star";
    star.sprite = "missing/star.png";  // a missing picture is logged, the sprite still exists
    star.size = glm::vec2{4, 4};
    t.decorSprites = {star};
    // The members arrive as JSON values by name; the integer 6 is read into the float field
    // rockAngle.
    t.endLevelAnim = EndLevelAnimData{"WavyBoat", 2.0f, {{"rockAngle", 6}}};
    LevelController& level = Build(t);

    ASSERT_EQ(level.decorOutlines.size(), 1u);
    EXPECT_TRUE(level.decorOutlines[0]->outline.IsCompleted());
    ASSERT_EQ(level.decorSpriteRenderers.size(), 1u);
    EXPECT_FALSE(level.decorSpriteRenderers[0]->gameObject().activeSelf());
    // The size comes from the template, so it holds although the picture could not be loaded.
    EXPECT_EQ(level.decorSpriteRenderers[0]->size(), glm::vec2(4, 4));
    ASSERT_TRUE(level.HasAnim());
    EXPECT_FLOAT_EQ(level.endLevelAnim->members.rockAngle, 6.0f);

    std::vector<tt::Transform*> roots;
    // The caller passes the transforms that should take part in the animation; here these are the
    // outlines' own.
    for (auto& outline : level.masterOutlineInstances) roots.push_back(&outline->transform());
    level.PlayAnimationEndGame(roots);
    // Playing moves the given roots under the animation's container, so they move along with it.
    EXPECT_TRUE(level.masterOutlineInstances[0]->transform().IsChildOf(*level.endLevelAnim->container));
    EXPECT_TRUE(level.endLevelAnim->IsPlaying());
}

}  // namespace
}  // namespace game
