/*
 * Generates the benchmark picture from a fixed seed, saves it as a region list and two PNG files,
 * and times work passed in as a callback. WriteLevelFiles forks: the child builds the picture and
 * saves it through WriteFiles, and the parent learns the outcome from the child's exit status
 * alone. Pixel rows are flipped on their way to disk.
 */
#include "bench/coloring/bench_picture.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <opencv2/core.hpp>

#include "engine/jobs/job_system.h"
#include "engine/storage/png_codec.h"
#include "game/coloring/fill_bake_job.h"
#include "game/coloring/level_files.h"

namespace coloring_bench {

coloring_test::GeneratedPicture MakePicture() {
    return coloring_test::GenerateLineArt({.width = SIDE,
                                           .height = SIDE,
                                           .lineCount = 80,
                                           .circleCount = 60,
                                           .lineWidth = 3.0f,
                                           .blackShare = 0.05f,
                                           .greyLines = true,
                                           .seed = 2048});
}

namespace {

// Level files hold rows top to bottom; the coloring pictures keep the bottom row first.
tt::Image ToImage(const game::RgbaPicture& picture) {
    tt::Image image{picture.width, picture.height, picture.rgba};
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
        // With a height of 2048, file row 0 takes picture row 2047 and file row 2047 takes picture
        // row 0.
        std::memcpy(image.rgba.data() + y * row, picture.rgba.data() + (picture.height - 1 - y) * row, row);
    }
    return image;
}

bool WriteFiles(const std::filesystem::path& contentRoot) {
    const auto picture = MakePicture();
    auto path = [&](game::LevelFile file) {
        return game::LevelFilePath(contentRoot.string(), game::CategoryTypes::Vehicle, 1, file);
    };
    std::filesystem::create_directories(std::filesystem::path(path(game::LevelFile::RegionList)).parent_path());
    std::ofstream(path(game::LevelFile::RegionList))
        << game::WriteSpriteDataJson({game::BakeImageData(picture.lineArt)});
    // The finished picture is written only after the line art was saved.
    return tt::SavePng(path(game::LevelFile::StrokeTexture), ToImage(picture.lineArt)) &&
           tt::SavePng(path(game::LevelFile::MainTexture), ToImage(picture.finished));
}

}  // namespace

bool WriteLevelFiles(const std::filesystem::path& contentRoot) {
    const pid_t writer = fork();
    if (writer == 0) {
        const bool written = WriteFiles(contentRoot);
        // _exit skips the stdio flush of a normal exit, so buffered messages are pushed out first.
        std::fflush(nullptr);
        _exit(written ? 0 : 1);
    }
    int status = 0;
    // A failed fork gives -1, and the first test keeps that from waitpid, where -1 means any
    // child. A child ended by a signal fails WIFEXITED and counts as not written.
    return writer > 0 && waitpid(writer, &status, 0) == writer && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Measure(const std::function<void()>& work, int runs) {
    // Larger than any real run, so the first run replaces it; it is returned unchanged when `runs`
    // is zero or less.
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void PrintThreads() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    // Prints -1 when the affinity mask cannot be read.
    const int cpuCount = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : -1;
    std::printf("CPUs %d, TBB %d threads, OpenCV %d threads\n", cpuCount, tt::WorkerCount(), cv::getNumThreads());
}

}  // namespace coloring_bench
