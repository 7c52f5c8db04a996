// Time from exec to the first presented frame: tracetint's loading screen (headless, a fresh data
// folder each run) beside bare_clear_swap on the same driver. Each program runs ROUNDS times; the
// medians and their ratio are printed. Usage: startup_bench [ROUNDS]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Starts each program as a child with its output on a pipe and stops the clock when the marker
// text arrives. main runs the two in turn, giving the game an emptied data folder each time, and
// collects one time per run. A single failed run cancels the report, so the medians rest on
// complete series only.
extern char** environ;

namespace {

const std::string BIN = std::string(TT_BINARY_DIR) + "/bin/";
// Has to match the text that both programs print, and they must flush it at once, or the time
// would include their shutdown.
constexpr const char* MARKER = "First frame presented";

// Milliseconds from the spawn until the child prints the marker; negative when it never does.
double TimeToFirstFrame(std::vector<std::string> arguments) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // These pointers lead into the strings of arguments, which is taken by value and so stays
    // alive and writable here. posix_spawn needs the closing null to find the end of the list.
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own write end before reading. While it stays open, read would
    // wait for more data instead of reporting the end after the child exits.
    close(pipeFds[1]);
    double elapsed = -1.0;
    if (spawned == 0) {
        std::string seen;
        char buffer[4096];
        ssize_t n;
        // Reads on after the marker until the child closes its output, so that the child can't
        // block on a full pipe or fail writing to a closed one.
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            seen.append(buffer, static_cast<std::size_t>(n));
            // The search covers all the text so far, as one read may end in "First frame pre" and
            // the next begin with "sented". Only the first match sets the time.
            if (elapsed < 0.0 && seen.find(MARKER) != std::string::npos) {
                elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            }
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(pipeFds[0]);
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Takes the upper middle for an even count: index 7 of 15 values, but index 2 of 4.
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // The last argument 0 keeps a value the user has already set. The children receive it through
    // environ.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto data = std::filesystem::temp_directory_path() / ("startup_bench_" + std::to_string(getpid()));
    std::vector<double> game;
    std::vector<double> bare;
    for (int i = 0; i < rounds; ++i) {
        std::filesystem::remove_all(data);
        game.push_back(TimeToFirstFrame({BIN + "tracetint", "--headless", "--frames", "1", "--log-level", "debug",
                                         "--data-dir", data.string()}));
        bare.push_back(TimeToFirstFrame({BIN + "bare_clear_swap", "--headless"}));
    }
    std::filesystem::remove_all(data);
    // Checked before the medians, as a -1 would sort to the front and shift the middle unnoticed.
    if (std::ranges::any_of(game, [](double v) { return v < 0.0; }) ||
        std::ranges::any_of(bare, [](double v) { return v < 0.0; })) {
        std::fprintf(stderr, "startup_bench: a run never presented a frame\n");
        return 1;
    }
    const double g = Median(game);
    const double b = Median(bare);
    std::printf("exec to first presented frame, median of %d runs\n", rounds);
    std::printf("  tracetint (loading screen)  %8.1f ms\n", g);
    std::printf("  bare SDL2 + GLES clear/swap %8.1f ms\n", b);
    std::printf("  ratio                       %8.2f x (target <= 1.5)\n", g / b);
    return 0;
}
