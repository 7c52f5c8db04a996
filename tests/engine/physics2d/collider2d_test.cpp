/*
 * Tests point queries on 2D colliders, both through Physics2D and on a single collider. Objects
 * are created in the fixture's engine, and the expected results are in world space, so transforms,
 * offsets, layers and the active state all have to be taken into account.
 */
#include "engine/physics2d/collider2d.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace tt {
namespace {

constexpr int AREA_LAYER = 3;
constexpr int DECOR_LAYER = 5;

class ColliderTest : public ::testing::Test {
protected:
    // The game object owns the collider, so the returned reference is good only while that object
    // lives. The first path is the outline, and a further path inside it cuts a hole.
    PolygonCollider2D& AddPolygon(const std::string& name, std::vector<Path2D> paths, int layer) {
        GameObject& object = GameObject::Create(name);
        object.layer = layer;
        auto* collider = object.AddComponent<PolygonCollider2D>();
        collider->SetPaths(std::move(paths));
        return *collider;
    }
    Engine engine;
};

TEST_F(ColliderTest, OverlapPointRespectsLayersHolesAndActivity) {
    const Path2D outer{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Path2D hole{{4, 4}, {6, 4}, {6, 6}, {4, 6}};
    PolygonCollider2D& area = AddPolygon("Area", {outer, hole}, AREA_LAYER);
    GameObject& decorObject = GameObject::Create("Decor");
    decorObject.layer = DECOR_LAYER;
    decorObject.AddComponent<BoxCollider2D>()->SetSize({4, 4});

    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), &area);
    // Masks hold one bit per layer, hence the shift. The point (5, 5) lies in the hole that spans
    // 4 to 6.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}, 1u << AREA_LAYER), nullptr) << "inside the hole";
    EXPECT_NE(Physics2D::OverlapPoint({1, 1}, 1u << DECOR_LAYER), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, 1u << AREA_LAYER), &area);
    // The box is centred on its object and reaches from -2 to 2, so (1, 1) is inside both
    // colliders.
    EXPECT_EQ(Physics2D::OverlapPointAll({1, 1}).size(), 2u);

    area.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}, 1u << AREA_LAYER), nullptr);
}

TEST_F(ColliderTest, ShapesFollowTheWorldTransform) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Box", &parent.transform());
    auto* box = child.AddComponent<BoxCollider2D>();
    box->SetSize({2, 2});
    EXPECT_TRUE(box->OverlapPoint({0.9f, 0.9f}));

    parent.transform().SetPosition({100, 0, 0});
    // Scaling the parent widens the box from 1 to 3 units on either side of x = 100, so 102.5 is
    // inside; its height is unchanged.
    parent.transform().SetLocalScale({3, 1, 1});
    EXPECT_FALSE(box->OverlapPoint({0.9f, 0.9f}));
    EXPECT_TRUE(box->OverlapPoint({102.5f, 0.9f}));

    // The offset moves the box to y from 4 to 6, leaving the object's own position outside it.
    box->offset = {0, 5};
    EXPECT_TRUE(box->OverlapPoint({100, 5.5f}));
    EXPECT_FALSE(box->OverlapPoint({100, 0}));
}

TEST_F(ColliderTest, ClosestPointKeepsInsidePointsAndClampsOutsideOnes) {
    PolygonCollider2D& area = AddPolygon("Area", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, AREA_LAYER);
    // The local square from 0 to 10 now covers x from 20 to 30; both queries and results are world
    // coordinates.
    area.transform().SetPosition({20, 0, 0});
    struct Case {
        glm::vec2 query;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {{25, 5}, {25, 5}},    // inside stays
        {{15, 5}, {20, 5}},    // left of it
        {{35, 15}, {30, 10}},  // beyond a corner
        {{25, -3}, {25, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec2 closest = area.ClosestPoint(c.query);
        EXPECT_NEAR(closest.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(closest.y, c.expected.y, 1e-4f);
    }
}

}  // namespace
}  // namespace tt
