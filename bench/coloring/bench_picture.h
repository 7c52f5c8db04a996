// The 2048 x 2048 picture the coloring benchmarks open, its level files, and the threads they run on.
#pragma once

#include <filesystem>
#include <functional>

#include "tests/game/coloring/test_pictures.h"

namespace coloring_bench {

inline constexpr int SIDE = 2048;

coloring_test::GeneratedPicture MakePicture();

// Level 1 of the "Vehicle" category below `contentRoot`, written by a child process so that making
// the picture leaves nothing in this one's heap. False when it could not be written.
bool WriteLevelFiles(const std::filesystem::path& contentRoot);

// Best of `runs` runs, in milliseconds.
double Measure(const std::function<void()>& work, int runs = 25);

// "CPUs 15, TBB 15 threads, OpenCV 15 threads" (the CPUs of this process's affinity mask).
void PrintThreads();

}  // namespace coloring_bench
