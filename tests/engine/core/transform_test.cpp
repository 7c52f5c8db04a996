/*
 * Checks how transforms combine along the parent chain, convert points between spaces, change
 * parents and sibling order, and refuse cycles. The fixture's parent is moved, turned by 90
 * degrees and doubled in size at once, so a wrong order of scale, rotation and translation shows
 * up in the child's world values. Vectors are compared with a tolerance of 1e-4, since turning
 * them brings rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"

namespace tt::test {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct TransformTest : ::testing::Test {
    Engine engine;
    Transform& parent = GameObject::Create("Parent").transform();
    // Depends on the order of declaration: the engine first, then the parent, then this child
    // below it.
    Transform& child = GameObject::Create("Child", &parent).transform();

    TransformTest() {
        parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
        parent.SetLocalEulerZ(90.0f);
        parent.SetLocalScale({2.0f, 2.0f, 1.0f});
        child.SetLocalPosition({1.0f, 0.0f, -1.0f});
    }
};

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    // The local (1, 0) is doubled to (2, 0), turned to (0, 2) and moved to (10, 2). The parent's z
    // scale is 1, so -1 stays.
    ExpectNear(child.position(), {10.0f, 2.0f, -1.0f});
    EXPECT_FLOAT_EQ(child.eulerZ(), 90.0f);
    ExpectNear(child.lossyScale(), {2.0f, 2.0f, 1.0f});
    ExpectNear(child.right(), {0.0f, 1.0f, 0.0f});

    // Moving the parent later must reach the cached child matrix.
    parent.SetLocalPosition({0.0f, 0.0f, 0.0f});
    ExpectNear(child.position(), {0.0f, 2.0f, -1.0f});
}

TEST_F(TransformTest, PointConversionsRoundTrip) {
    const glm::vec3 local{0.5f, -3.0f, 2.0f};
    const glm::vec3 world = child.TransformPoint(local);
    ExpectNear(child.InverseTransformPoint(world), local);
    ExpectNear(child.InverseTransformVector(child.TransformVector(local)), local);

    child.SetPosition({4.0f, 4.0f, 0.0f});
    ExpectNear(child.position(), {4.0f, 4.0f, 0.0f});
    child.SetEulerZ(30.0f);
    // The world angle of 30 less the parent's 90 gives -60.
    EXPECT_FLOAT_EQ(child.localEulerZ(), -60.0f);
}

TEST_F(TransformTest, ZeroScaleStaysFinite) {
    // A scale of zero has no inverse, so the test asks for a finite result and not for a certain
    // one.
    parent.SetLocalScale({0.0f, 0.0f, 1.0f});
    const glm::vec3 p = child.InverseTransformPoint({3.0f, 3.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    Transform& other = GameObject::Create("Other").transform();
    other.SetLocalPosition({-5.0f, 0.0f, 0.0f});
    const glm::vec3 world = child.position();

    // With true, the world values stay. Other is neither turned nor scaled, so the child has to
    // take the 90 degrees and the double size into its own local values.
    child.SetParent(&other, true);
    ExpectNear(child.position(), world);
    EXPECT_FLOAT_EQ(child.eulerZ(), 90.0f);
    ExpectNear(child.lossyScale(), {2.0f, 2.0f, 1.0f});

    const glm::vec3 local = child.localPosition();
    // With false, the local values stay and the child jumps in the world to where the parent puts
    // them.
    child.SetParent(&parent, false);
    ExpectNear(child.localPosition(), local);

    // Without the second argument the world values stay: the child remains where the parent had
    // just put it.
    child.SetParent(nullptr);
    ExpectNear(child.position(), parent.TransformPoint(local));
    EXPECT_EQ(child.parent(), nullptr);
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnChild) {
    LogCapture log;
    // The refused call must leave both links as they were, or the chain would become a circle.
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_TRUE(log.Contains("Cannot make \"Parent\" a child of itself or of its own child"));
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    Transform& second = GameObject::Create("Second", &parent).transform();
    Transform& third = GameObject::Create("Third", &parent).transform();
    // Children stand in order of creation: Child 0, Second 1, Third 2.
    EXPECT_EQ(third.GetSiblingIndex(), 2u);
    third.SetAsFirstSibling();
    EXPECT_EQ(&parent.GetChild(0), &third);
    EXPECT_EQ(&parent.GetChild(1), &child);
    // The order before this call is Third, Child, Second; after it, Third, Second, Child.
    child.SetAsLastSibling();
    EXPECT_EQ(&parent.GetChild(2), &child);
    EXPECT_EQ(parent.Find("Second"), &second);
    EXPECT_EQ(parent.Find("Missing"), nullptr);
}

TEST_F(TransformTest, WorldVersionMovesOnlyWithChanges) {
    const uint64_t before = child.worldVersion();
    // Reading does not raise the version, so comparing two readings shows whether something
    // changed in between.
    EXPECT_EQ(child.worldVersion(), before);
    // Only the parent is turned, yet the child's version has to grow, because its world values
    // depend on the parent.
    parent.SetLocalEulerZ(0.0f);
    EXPECT_GT(child.worldVersion(), before);
}

TEST_F(TransformTest, ReparentingToAnInactiveParentDeactivates) {
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    child.SetParent(&hidden.transform());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    // The child's own flag was never cleared, so leaving the inactive parent is enough to make it
    // active again.
    child.SetParent(nullptr);
    EXPECT_TRUE(child.gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace tt::test
