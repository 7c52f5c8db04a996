/*
 * Checks how assets are looked up by name under a content root. The fixture points the
 * process-wide root at a scratch folder, fills its Resources folder with good, broken, foreign and
 * nested files, and puts the old root back afterwards. The tests then call Load for single files
 * and LoadAll for a folder, expecting a null pointer or an empty list instead of a failure when
 * nothing fits.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/storage_paths.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    // Declared before root, which is initialised from it.
    tt_test::ScratchFolder scratch_{"resources_test"};
    fs::path root = scratch_.path();
    // Read while the fixture is constructed, before SetUp replaces the root.
    std::string previousRoot = tt::ContentRoot();

    void SetUp() override {
        tt::SetContentRoot(root.string());
        Write("Resources/AudioMasterInstance.json", R"({"groups": []})");
        Write("Resources/Avatar/Milo.png", PngBytes());
        Write("Resources/Avatar/Luna.png", PngBytes());
        Write("Resources/Avatar/readme.txt", "not an avatar");
        Write("Resources/Avatar/Broken.png", "not a png");
        Write("Resources/Avatar/Nested/Deep.png", PngBytes());
    }
    void TearDown() override {
        tt::SetContentRoot(previousRoot);
        fs::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }
    static std::string PngBytes() {
        // Two RGBA pixels of four bytes each: opaque red, then half-transparent blue.
        tt::Image image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
        auto bytes = tt::EncodePng(image);
        return {bytes->begin(), bytes->end()};
    }
};

TEST_F(ResourcesTest, LoadFindsTheFileByPathWithoutExtension) {
    auto json = tt::Resources::Load<nlohmann::json>("AudioMasterInstance");
    ASSERT_NE(json, nullptr);
    EXPECT_TRUE(json->contains("groups"));
    auto milo = tt::Resources::Load<tt::Image>("Avatar/Milo");
    ASSERT_NE(milo, nullptr);
    EXPECT_EQ(milo->width, 2);
    EXPECT_EQ(tt::Resources::Load<tt::Image>("Avatar/Nobody"), nullptr);
    // The path leads back to a file that exists, so the null result comes from refusing to step
    // out with "..", not from a missing file.
    EXPECT_EQ(tt::Resources::Load<tt::Image>("../Resources/Avatar/Milo"), nullptr);
}

TEST_F(ResourcesTest, LoadAllListsTheFolderSortedSkippingOtherAndBrokenFiles) {
    auto avatars = tt::Resources::LoadAll<tt::Image>("Avatar");
    std::vector<std::string> names;
    for (const auto& avatar : avatars) names.push_back(avatar.name);
    // Milo was written before Luna, so this order comes from sorting by name. Deep.png is absent
    // because LoadAll does not descend into Nested.
    EXPECT_EQ(names, (std::vector<std::string>{"Luna", "Milo"}));
    EXPECT_TRUE(tt::Resources::LoadAll<tt::Image>("NoSuchFolder").empty());
}

}  // namespace
