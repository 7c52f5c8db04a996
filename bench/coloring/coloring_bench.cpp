// Opening a coloring picture and its region extraction, side by side with libpng and OpenCV.
//
//   coloring_bench            extraction on a generated 2048 x 2048 line art beside OpenCV's
//                             connected-component labelling (4-neighbourhood, 32-bit labels, on the
//                             already thresholded mask) and beside plain passes that only read the
//                             line art (and the finished picture, as the extraction must) and write
//                             the index image, on the same threads
//   coloring_bench --open     opening the picture from its files to the first drawn frame beside
//                             libpng decoding the two files and OpenCV labelling the line art
//   coloring_bench --memory   peak memory of opening the picture (loader, extraction, layers, GL)
//
// Every side uses all the CPUs the process may run on, or N threads with `--threads N` first (job
// workers and OpenCV alike). The one-core figures are `taskset -c 3 coloring_bench --threads 1`:
// pinned, as a one-thread arena alone would still get TBB's extra worker.
#include <tbb/global_control.h>

#include <cstring>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "bench/coloring/bench_picture.h"
#include "bench/coloring/open_picture_bench.h"
#include "engine/jobs/job_system.h"
#include "game/coloring/fill_bake_job.h"
#include "game/coloring/region_extraction.h"

namespace {

using coloring_bench::Measure;

// Writes 255 where the test calls a pixel open, as connectedComponents labels the non-zero pixels
// and takes zero as background. The test is a plain function pointer, so only lambdas without
// captures can be passed.
cv::Mat Mask(const game::RgbaPicture& picture, bool (*open)(std::uint8_t alpha)) {
    cv::Mat mask(picture.height, picture.width, CV_8U);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            mask.at<std::uint8_t>(y, x) = open(picture.View().Alpha(x, y)) ? 255 : 0;
    }
    return mask;
}

// Writes one index cell per pixel from the line art alone or, as the
// extraction must, from the line art and the finished picture (a pure black finished pixel stays
// unclaimed), nothing more, in bands of rows on the job workers as the extraction does.
template <bool withFinished>
void PlainPass(const game::RgbaPicture& lineArt, const game::RgbaPicture& finished, std::vector<std::uint16_t>& out) {
    const std::uint8_t* p = lineArt.rgba.data();
    const std::uint8_t* f = finished.rgba.data();
    const std::size_t width = static_cast<std::size_t>(lineArt.width);
    tt::ScheduleBatches(static_cast<std::size_t>(lineArt.height), 16, [&](std::size_t rowBegin, std::size_t rowEnd) {
        for (std::size_t i = rowBegin * width; i < rowEnd * width; ++i) {
            // Whole little-endian RGBA pixels and no branch, so that the loop is vectorised.
            std::uint32_t line, colour = 1;
            std::memcpy(&line, p + i * 4, 4);
            if constexpr (withFinished) std::memcpy(&colour, f + i * 4, 4);
            const bool open = ((line >> 24) == 0) & ((colour & 0x00FFFFFFu) != 0);
            out[i] = open ? game::RegionIndexImage::CLAIMED : game::RegionIndexImage::UNCLAIMED;
        }
    }).Complete();
}

int Timings() {
    const auto picture = coloring_bench::MakePicture();
    const auto regions = game::BakeImageData(picture.lineArt);
    std::printf("picture %d x %d, %zu regions; ", coloring_bench::SIDE, coloring_bench::SIDE, regions.size());
    coloring_bench::PrintThreads();

    const cv::Mat openMask = Mask(picture.lineArt, [](std::uint8_t a) { return a == 0; });
    const cv::Mat bakeMask = Mask(picture.lineArt, [](std::uint8_t a) { return a < 128; });
    cv::Mat labels;
    std::vector<std::uint16_t> plain(picture.lineArt.PixelCount());

    // Output buffers are kept between runs on every side, as OpenCV keeps its label image.
    game::RegionIndexImage index;
    const double extraction = Measure([&] {
        game::FillRuntimeJob{picture.lineArt, picture.finished, &regions, &index}.Execute();
        game::FillStrokeJob{&index}.Execute();
    });
    const double runtimePass = Measure([&] {
        game::FillRuntimeJob{picture.lineArt, picture.finished, &regions, &index}.Execute();
    });
    game::RegionIndexImage claimed = index;
    const double strokePass = Measure([&] {
        index.cells = claimed.cells;
        game::FillStrokeJob{&index}.Execute();
    });
    const double copyCells = Measure([&] { index.cells = claimed.cells; });
    const double cvLabels = Measure([&] { cv::connectedComponents(openMask, labels, 4, CV_32S); });
    const double plainPass = Measure([&] { PlainPass<false>(picture.lineArt, picture.finished, plain); });
    const double plainBoth = Measure([&] { PlainPass<true>(picture.lineArt, picture.finished, plain); });
    const double bake = Measure([&] { game::BakeImageData(picture.lineArt); });
    const int threads = cv::getNumThreads();
    cv::setNumThreads(1);
    const double cvSingle = Measure([&] { cv::connectedComponents(bakeMask, labels, 4, CV_32S); });
    cv::setNumThreads(threads);

    std::printf("extraction (all regions + completion): %8.2f ms\n", extraction);
    std::printf("  of which the fill of all regions:     %7.2f ms, the completion pass: %.2f ms\n",
                runtimePass, strokePass - copyCells);
    std::printf(
        "OpenCV connectedComponents:             %7.2f ms  -> extraction / OpenCV = %.2fx (target <= 1.0 on one "
        "core)\n",
        cvLabels, extraction / cvLabels);
    std::printf(
        "plain pass (same threads):              %7.2f ms  -> extraction / plain  = %.2fx (target <= 3.0)\n",
        plainPass, extraction / plainPass);
    std::printf("plain pass over both pictures:          %7.2f ms  -> extraction / plain  = %.2fx\n", plainBoth,
                extraction / plainBoth);
    std::printf("bake (one thread):                      %7.2f ms\n", bake);
    std::printf(
        "OpenCV connectedComponents (1 thread):  %7.2f ms  -> bake / OpenCV       = %.2fx (target <= 1.5)\n",
        cvSingle, bake / cvSingle);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::unique_ptr<tbb::global_control> threads;
    if (args.size() >= 2 && args[0] == "--threads" && std::stoi(args[1]) > 0) {
        const int count = std::stoi(args[1]);
        threads = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism, count);
        cv::setNumThreads(count);
        args.erase(args.begin(), args.begin() + 2);
    }
    const std::string mode = args.empty() ? "" : args[0];
    if (mode == "--memory" && args.size() == 1) return coloring_bench::OpenMemory();
    if (mode == "--open" && args.size() <= 2) return coloring_bench::OpenTimings(args.size() == 2 ? std::stoi(args[1]) : 15);
    if (!args.empty()) {
        std::fprintf(stderr, "usage: coloring_bench [--threads N] [--open [ROUNDS] | --memory]\n");
        return 2;
    }
    return Timings();
}
