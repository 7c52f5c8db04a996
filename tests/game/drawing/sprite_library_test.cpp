/*
 * Runs SpriteLibrary over a scratch content folder with one small PNG, to check that a path gives
 * one shared sprite while somebody holds it and that a failed load is logged once.
 */
#include "game/drawing/sprite_library.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log_capture.h"
#include "engine/render/texture.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"
#include "tests/support/scratch_folder.h"

namespace game {
namespace {

class SpriteLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        tt::SetContentRoot(content.path().string());
        // Two by two pixels of four channels make the 16 bytes.
        ASSERT_TRUE(tt::SavePng(content / "icon.png", tt::Image{2, 2, std::vector<std::uint8_t>(16, 200)}));
    }
    // The content root is process-wide and must not keep pointing at a folder that goes with the
    // fixture.
    void TearDown() override { tt::SetContentRoot(""); }
    tt_test::ScratchFolder content{"sprite-library"};
    SpriteLibrary sprites;
};

// An endless run meets a new icon every level: a sprite nobody holds must not stay in memory.
TEST_F(SpriteLibraryTest, ASpriteIsSharedWhileHeldAndFreedWithItsLastHolder) {
    auto held = sprites.Get("icon.png");
    ASSERT_TRUE(held);
    EXPECT_EQ(sprites.Get("icon.png"), held);

    // A weak pointer watches the texture without keeping it alive, so it expires only if the
    // library holds no owning reference either.
    std::weak_ptr<tt::Texture> texture = held->texture();
    held.reset();
    EXPECT_TRUE(texture.expired());
    auto again = sprites.Get("icon.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->texture()->width(), 2);
}

TEST_F(SpriteLibraryTest, AnUnreadablePathIsReportedOnce) {
    tt::LogCapture log;
    EXPECT_FALSE(sprites.Get("missing.png"));
    EXPECT_FALSE(sprites.Get("missing.png"));
    // A path that leads out of the content folder gives no sprite as well; the count below looks
    // at "missing.png" alone.
    EXPECT_FALSE(sprites.Get("../outside.png"));
    const auto texts = log.texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& text) { return text.starts_with("Sprite \"missing.png\""); }),
              1);
}

}  // namespace
}  // namespace game
