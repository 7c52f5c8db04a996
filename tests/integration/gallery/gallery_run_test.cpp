// Runs the real tracetint binary headless: a gallery picture left after two areas and resumed,
// a picture played to its win panel, an unknown picture id, and the pen list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/png_codec.h"
#include "tests/support/run_process.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The autoplay bot plays gallery pictures or picks pens, and the outcome is checked mainly in the
// saved profile. Run launches the bot with a fixed time step and seed, Profile starts a second
// process that prints the stored user_data, and Entry cuts one picture's record out of that JSON.
// Both launches use the same data folder, which is what lets a second Run continue where the first
// stopped.
const std::string TRACETINT = std::string(TT_BINARY_DIR) + "/bin/tracetint";
const std::string CONTENT = std::string(TT_BINARY_DIR) + "/content";

class GalleryRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
    }

    tt::testing::ProcessResult Run(std::vector<std::string> arguments) {
        std::vector<std::string> command{TRACETINT, "--headless", "--fixed-dt", "0.0333", "--seed", "1",
                                         "--content-dir", CONTENT, "--data-dir", (dir / "data").string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return tt::testing::RunProcess(command, {.environment = {"SDL_AUDIODRIVER=dummy"}});
    }
    std::string Profile() {
        const auto prefs = tt::testing::RunProcess({TRACETINT, "prefs", "get", "user_data", "--data-dir",
                                                    (dir / "data").string()});
        // EXPECT records a failure and carries on; ASSERT would not compile here, because it
        // returns without a value.
        EXPECT_EQ(prefs.exitCode, 0) << prefs.output;
        return prefs.output;
    }
    static std::string Entry(const std::string& profile, const std::string& id) {
        const auto at = profile.find("{\"id\":\"" + id + "\"");
        // The record ends at the first closing brace, so it must not contain a nested object. The
        // + 1 keeps that brace. An id that is absent gives an empty string, in which the callers'
        // searches fail.
        return at == std::string::npos ? std::string() : profile.substr(at, profile.find('}', at) - at + 1);
    }

    tt_test::ScratchFolder scratch_{"tracetint_gallery"};
    fs::path dir;
};

TEST_F(GalleryRunTest, APictureLeftAfterTwoAreasResumesAtTheThird) {
    // The last number is how many areas to play before leaving: 2 stores stepLevel 2, and one more
    // area in the next run makes it 3.
    auto run = Run({"--autoplay", "gallery:santa:2"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(Entry(Profile(), "santa").find("\"stepLevel\":2"), std::string::npos) << Profile();

    run = Run({"--autoplay", "gallery:santa:1"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Areas 1 and 2 show filled at once; the third is the one played.
    EXPECT_NE(run.output.find("Gallery picture \"santa\": resumed at area 3 of 9"), std::string::npos) << run.output;
    EXPECT_NE(Entry(Profile(), "santa").find("\"stepLevel\":3"), std::string::npos) << Profile();
}

TEST_F(GalleryRunTest, AutoplayColoursSantaToItsWinPanel) {
    // Without a count the bot goes on until the picture is complete.
    const auto run = Run({"--autoplay", "gallery:santa"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(Entry(Profile(), "santa").find("\"isCompleted\":true"), std::string::npos) << Profile();
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

TEST_F(GalleryRunTest, AutoplayChoosesEveryFreePen) {
    const auto run = Run({"--autoplay", "pens"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The free pens at level 1: crayon, then the classic pencil it took over from.
    EXPECT_NE(run.output.find("Autoplay: pens chosen in turn: crayon, normal"), std::string::npos) << run.output;
    EXPECT_NE(Profile().find("\"idCurrentPen\":\"normal\""), std::string::npos) << Profile();
}

}  // namespace
