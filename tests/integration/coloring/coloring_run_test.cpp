// Coloring mode in the real binary: a scripted session on picture 1, and progress that survives
// the process being killed at any moment while it colours. COLORING_KILL_ROUNDS sets the number of
// kill rounds (scripts/soak-coloring runs many).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/png_codec.h"
#include "game/coloring/flow/save_file_json.h"
#include "game/coloring/sprite_data.h"
#include "tests/support/run_process.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string TRACETINT = std::string(TT_BINARY_DIR) + "/bin/tracetint";
const std::string CONTENT = std::string(TT_BINARY_DIR) + "/content";

class ColoringRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
    }

    // Starts tracetint with its output on a pipe; returns the pid.
    pid_t Start(const std::vector<std::string>& arguments, int& output) {
        int fds[2];
        if (pipe(fds) != 0) return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<char*> argv{const_cast<char*>(TRACETINT.c_str())};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(TRACETINT.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        output = fds[0];
        fcntl(output, F_SETFL, O_NONBLOCK);
        return pid;
    }

    tt_test::ScratchFolder scratch_{"tracetint_coloring"};
    fs::path dir;
};

// Reads what is there now, calling `line` with each complete line.
template <class F>
void ReadLines(int fd, std::string& pending, F&& line) {
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            line(pending.substr(0, end));
    }
}

int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::array<int, 3> At(const tt::Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

// Open picture 1, fill three regions at their seeds, fill one again in another colour, undo, redo
// and go back to the list.
TEST_F(ColoringRun, ScriptedSessionSavesItsFillsAndSnapshot) {
    const auto regions =
        game::ParseSpriteDataJson(*tt::ReadTextFile(CONTENT + "/ZaverUdod/Vehicle/Level0001.json"));
    ASSERT_TRUE(regions);
    auto world = [&](int region) {  // the 1024-pixel picture spans 10.8 world units round the origin
        const game::Int2 seed = regions->data[region].centerPos;
        return std::pair((seed.x - 0.5) / 1024 * 10.8 - 5.4, (seed.y - 0.5) / 1024 * 10.8 - 5.4);
    };
    nlohmann::json steps = nlohmann::json::array();
    auto add = [&](nlohmann::json step) { steps.push_back(std::move(step)); };
    auto tap = [&](int region) {
        const auto [x, y] = world(region);
        add({{"do", "down"}, {"x", x}, {"y", y}, {"space", "world"}});
        add({{"do", "wait"}, {"seconds", 0.1}});
        add({{"do", "up"}, {"x", x}, {"y", y}, {"space", "world"}});
        add({{"do", "wait"}, {"seconds", 0.6}});
    };
    auto click = [&](const char* target) {
        add({{"do", "click"}, {"target", target}});
        add({{"do", "wait"}, {"seconds", 0.4}});
    };
    add({{"at", 1.5}, {"do", "screenshot"}, {"name", "before"}});
    click("ColoringLevel1");
    add({{"do", "wait"}, {"seconds", 3.0}});
    tap(21);  // the palette starts on red
    click("ColorGroup2");
    tap(36);
    click("ColorGroup3");
    tap(5);
    click("ColorGroup5");
    tap(21);
    click("ColoringUndoButton");
    click("ColoringRedoButton");
    click("ColoringBackButton");
    add({{"do", "wait"}, {"seconds", 1.5}});
    add({{"do", "screenshot"}, {"name", "after"}});
    ASSERT_TRUE(tt::WriteTextFileAtomic(dir / "script.json", steps.dump()));

    int output = -1;
    const pid_t pid = Start(
        {"--headless", "--scene", "coloring", "--script", (dir / "script.json").string(), "--data-dir",
         (dir / "data").string(), "--content-dir", CONTENT, "--screenshot-dir", (dir / "shots").string()},
        output);
    ASSERT_GT(pid, 0);
    std::string log, pending;
    while (true) {
        pollfd p{output, POLLIN, 0};
        poll(&p, 1, 200);
        const std::size_t before = log.size();
        ReadLines(output, pending, [&](const std::string& line) { log += line + "\n"; });
        if (log.size() == before && (p.revents & POLLHUP)) break;
    }
    close(output);
    ASSERT_EQ(Wait(pid), 0) << log;

    EXPECT_EQ(
        *tt::ReadTextFile(dir / "data" / "ZaverUdodSaveData.json"),
        R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{"1":{"category":0,"level":1,"zaverUdodedDatas":{)"
        R"("21":{"elementIndex":21,"colorHex":"3A6FE0FF"},"36":{"elementIndex":36,"colorHex":"FFD23FFF"},)"
        R"("5":{"elementIndex":5,"colorHex":"3FAF5AFF"}}}}}}})");

    // The snapshot (512 pixels for 1024) shows the colours where the regions are, white elsewhere.
    const auto snapshot = tt::LoadPng(dir / "data" / "SavedImage" / "Vehicle" / "Level0001.png");
    ASSERT_TRUE(snapshot);
    auto snapshotAt = [&](int region) {
        const game::Int2 seed = regions->data[region].centerPos;
        return At(*snapshot, (seed.x + 4) / 2, (1023 - seed.y - 4) / 2);
    };
    EXPECT_EQ(snapshotAt(21), (std::array{0x3A, 0x6F, 0xE0}));
    EXPECT_EQ(snapshotAt(36), (std::array{0xFF, 0xD2, 0x3F}));
    EXPECT_EQ(snapshotAt(5), (std::array{0x3F, 0xAF, 0x5A}));
    EXPECT_EQ(At(*snapshot, 500, 500), (std::array{255, 255, 255}));

    // The list shows it: the first entry changed, the second did not.
    const auto before = tt::LoadPng(dir / "shots" / "before.png");
    const auto after = tt::LoadPng(dir / "shots" / "after.png");
    ASSERT_TRUE(before && after);
    auto changed = [&](int x0, int y0) {
        int count = 0;
        for (int y = y0; y < y0 + 130; ++y)
            for (int x = x0; x < x0 + 130; ++x) count += At(*before, x, y) != At(*after, x, y);
        return count;
    };
    EXPECT_GT(changed(30, 195), 300);
    EXPECT_EQ(changed(205, 195), 0);
}

// In the whole game: the menu's Coloring tab lists the pictures, the hub shows the bar while one is
// coloured and the list again after back.
TEST_F(ColoringRun, TheMenusColoringTabOpensAndReturnsFromPictures) {
    ASSERT_TRUE(tt::WriteTextFileAtomic(dir / "remote.json", R"({"modetesting":2})"));  // stay on the menu
    const nlohmann::json steps = {
        {{"at", 9.5}, {"do", "click"}, {"target", "ColoringTab"}},
        {{"do", "wait"}, {"seconds", 1.0}},
        {{"do", "click"}, {"target", "ColoringLevel2"}},
        {{"do", "wait"}, {"seconds", 3.0}},
        {{"do", "down"}, {"x", 0.0}, {"y", 0.3}, {"space", "world"}},
        {{"do", "wait"}, {"seconds", 0.1}},
        {{"do", "up"}, {"x", 0.0}, {"y", 0.3}, {"space", "world"}},
        {{"do", "wait"}, {"seconds", 1.0}},
        {{"do", "click"}, {"target", "ColoringBackButton"}},
        {{"do", "wait"}, {"seconds", 1.5}},
        {{"do", "click"}, {"target", "ColoringLevel3"}},
        {{"do", "wait"}, {"seconds", 3.0}},
        {{"do", "key"}, {"key", "back"}},
        {{"do", "wait"}, {"seconds", 1.0}},
    };
    ASSERT_TRUE(tt::WriteTextFileAtomic(dir / "script.json", steps.dump()));
    const auto run = tt::testing::RunProcess(
        {TRACETINT, "--headless", "--fixed-dt", "0.05", "--script", (dir / "script.json").string(),
         "--data-dir", (dir / "data").string(), "--content-dir", CONTENT, "--remote-config",
         (dir / "remote.json").string(), "--offline"},  // no interstitial comes between the taps
        {.environment = {"SDL_AUDIODRIVER=dummy"}});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto read =
        game::ReadSaveFile(tt::ReadTextFile(dir / "data" / "ZaverUdodSaveData.json").value_or(""));
    ASSERT_TRUE(read.clean) << read.problem;
    const auto* levels = read.data.categoryDatas.Find(game::CategoryTypes::Vehicle);
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(levels->levelSavedDatas.Find(2), nullptr);
    EXPECT_EQ(levels->levelSavedDatas.Find(2)->zaverUdodedDatas.size(), 1u);
    EXPECT_NE(levels->levelSavedDatas.Find(3), nullptr);
    EXPECT_TRUE(fs::exists(dir / "data" / "SavedImage" / "Vehicle" / "Level0002.png"));
}

int KillRounds() {
    const char* text = std::getenv("COLORING_KILL_ROUNDS");
    return text ? std::max(1, std::atoi(text)) : 2;
}

// Killed at a random moment while the bot colours: every round's save file reads, and holds every
// fill made more than a second before the kill (with a margin for a slow frame and the write).
TEST_F(ColoringRun, ProgressSurvivesAKillAtAnyMoment) {
    std::mt19937 random(std::random_device{}());
    std::map<int, std::set<int>> confirmed;  // level -> elements filled long enough before a kill
    for (int round = 0; round < KillRounds(); ++round) {
        int output = -1;
        const pid_t pid = Start({"--headless", "--autoplay", "coloring:24", "--data-dir",
                                 (dir / "data").string(), "--content-dir", CONTENT},
                                output);
        ASSERT_GT(pid, 0);
        std::vector<std::tuple<Clock::time_point, int, int>> fills;
        std::string pending;
        std::optional<Clock::time_point> killAt;
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            pollfd p{output, POLLIN, 0};
            poll(&p, 1, 10);
            ReadLines(output, pending, [&](const std::string& line) {
                int level = 0, element = 0;
                const auto at = line.find("Autoplay filled level ");
                if (at != std::string::npos &&
                    std::sscanf(line.c_str() + at, "Autoplay filled level %d element %d", &level, &element) ==
                        2)
                    fills.emplace_back(Clock::now(), level, element);
            });
            if (!killAt && !fills.empty())
                killAt = Clock::now() +
                         std::chrono::milliseconds(std::uniform_int_distribution(1500, 3500)(random));
            if (killAt && Clock::now() >= *killAt) break;
        }
        kill(pid, SIGKILL);
        Wait(pid);
        close(output);
        const auto killed = Clock::now();
        ASSERT_TRUE(killAt) << "the bot never filled a region";

        for (const auto& [when, level, element] : fills)
            // The promise is a second; a busy machine adds a frame or two and the write itself.
            if (killed - when > std::chrono::milliseconds(1750)) confirmed[level].insert(element);
        const auto text = tt::ReadTextFile(dir / "data" / "ZaverUdodSaveData.json");
        ASSERT_TRUE(text) << "round " << round;
        const game::SaveFileRead read = game::ReadSaveFile(*text);
        ASSERT_TRUE(read.clean) << "round " << round << ": " << read.problem;
        auto* category = read.data.categoryDatas.Find(game::CategoryTypes::Vehicle);
        ASSERT_NE(category, nullptr);
        for (const auto& [level, elements] : confirmed)
            for (int element : elements) {
                auto* saved = category->levelSavedDatas.Find(level);
                EXPECT_TRUE(saved && saved->GetZaverUdodedData(element))
                    << "round " << round << ": level " << level << " element " << element << " lost";
            }
    }
}

}  // namespace
