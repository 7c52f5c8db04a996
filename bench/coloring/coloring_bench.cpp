// Region extraction and bake on a generated 2048 x 2048 line art, side by side with OpenCV's
// connected-component labelling (4-neighbourhood, 32-bit labels, on the already thresholded mask)
// and with a plain pass that only reads the line art and writes the index image.
//
//   coloring_bench            timings and ratios
//   coloring_bench --memory   peak memory of opening a picture (loader, extraction, layers, GL)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_session.h"
#include "engine/render/render_pipeline.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"
#include "game/coloring/fill_bake_job.h"
#include "game/coloring/level_loader.h"
#include "game/coloring/region_extraction.h"
#include "tests/game/coloring/test_pictures.h"

namespace {

// Measures one generated picture in two separate ways, chosen by main from the first argument.
// Timings keeps everything in this process: it bakes the regions once, then times the fill jobs,
// the bake, OpenCV and the plain pass on that picture, and prints ratios of the best runs. Memory
// has a child process write the same picture as level files, then opens them through the engine
// and compares readings from /proc/self/status. Its steps depend on their order, as each reading
// is taken relative to the one made before the GL context exists.
constexpr int SIDE = 2048;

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

// Best of several runs, in milliseconds.
double Measure(const std::function<void()>& work, int runs = 25) {
    // Starts above any real time, so the first run always replaces it. With runs at 0 this value
    // itself comes back.
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        // Interruptions by other work can only lengthen a run, so the smallest time is the closest
        // to the true cost. It also drops the early runs that still allocate buffers or warm
        // caches.
        best = std::min(
            best,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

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

// Reads the line art and writes one index cell per pixel, nothing more.
void PlainPass(const game::RgbaPicture& lineArt, std::vector<std::uint16_t>& out) {
    const std::uint8_t* p = lineArt.rgba.data();
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Byte 3 of each RGBA group is alpha, so cell 2 looks at byte 11. The loop runs over the
        // cells of out, which the caller must size to no more than the picture's pixel count.
        out[i] = p[i * 4 + 3] == 0 ? game::RegionIndexImage::CLAIMED : game::RegionIndexImage::UNCLAIMED;
    }
}

int Timings() {
    const auto picture = MakePicture();
    const auto regions = game::BakeImageData(picture.lineArt);
    std::printf("picture %d x %d, %zu regions\n", SIDE, SIDE, regions.size());

    // The two masks differ in what counts as open. A pixel with alpha 100 is closed in openMask,
    // which is set against the extraction, but open in bakeMask, which is set against the bake.
    const cv::Mat openMask = Mask(picture.lineArt, [](std::uint8_t a) { return a == 0; });
    const cv::Mat bakeMask = Mask(picture.lineArt, [](std::uint8_t a) { return a < 128; });
    cv::Mat labels;
    std::vector<std::uint16_t> plain(picture.lineArt.PixelCount());

    const int threads = cv::getNumThreads();
    // Output buffers are kept between runs on every side, as OpenCV keeps its label image.
    game::RegionIndexImage index;
    const double extraction = Measure([&] {
        // Both jobs work on the same index: the first fills the regions, the second completes what
        // it left, so they can't be swapped.
        game::FillRuntimeJob{picture.lineArt, picture.finished, &regions, &index}.Execute();
        game::FillStrokeJob{&index}.Execute();
    });
    const double runtimePass = Measure([&] {
        game::FillRuntimeJob{picture.lineArt, picture.finished, &regions, &index}.Execute();
    });
    // The last run above left the index filled but not completed, which is the input the
    // completion pass needs. That pass changes the index in place, so each timed run below first
    // puts these cells back; otherwise every run after the first would find the work already done.
    game::RegionIndexImage claimed = index;
    const double strokePass = Measure([&] {
        index.cells = claimed.cells;
        game::FillStrokeJob{&index}.Execute();
    });
    // Times the restoring copy by itself, so that it can be subtracted when printing: a pass of
    // 5.0 ms with a copy of 0.8 ms is reported as 4.2 ms.
    const double copyCells = Measure([&] { index.cells = claimed.cells; });
    const double cvParallel = Measure([&] { cv::connectedComponents(openMask, labels, 4, CV_32S); });
    const double plainPass = Measure([&] { PlainPass(picture.lineArt, plain); });
    const double bake = Measure([&] { game::BakeImageData(picture.lineArt); });
    // The bake is compared with a single OpenCV thread. The setting holds for OpenCV as a whole,
    // so the earlier count is put back after the measurement.
    cv::setNumThreads(1);
    const double cvSingle = Measure([&] { cv::connectedComponents(bakeMask, labels, 4, CV_32S); });
    cv::setNumThreads(threads);

    std::printf("extraction (all regions + completion): %8.2f ms\n", extraction);
    std::printf("  of which the fill of all regions:     %7.2f ms, the completion pass: %.2f ms\n",
                runtimePass, strokePass - copyCells);
    std::printf(
        "OpenCV connectedComponents (%2d threads): %7.2f ms  -> extraction / OpenCV = %.2fx (target <= "
        "1.0)\n",
        threads, cvParallel, extraction / cvParallel);
    std::printf(
        "plain pass:                             %7.2f ms  -> extraction / plain  = %.2fx (target <= 3.0)\n",
        plainPass, extraction / plainPass);
    std::printf("bake (one thread):                      %7.2f ms\n", bake);
    std::printf(
        "OpenCV connectedComponents (1 thread):  %7.2f ms  -> bake / OpenCV       = %.2fx (target <= 1.5)\n",
        cvSingle, bake / cvSingle);
    return 0;
}

long ProcStatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind with position 0 matches only at the start of the line. The key has to include the
        // colon, as stol skips the blanks that follow but not a colon; it then stops at the unit,
        // so "VmRSS:   123456 kB" gives 123456. A key that is not found gives -1.
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key)));
    }
    return -1;
}

void WriteLevelFiles(const std::filesystem::path& folder) {
    auto picture = MakePicture();
    auto toImage = [](const game::RgbaPicture& p) {
        tt::Image image{p.width, p.height, p.rgba};
        const std::size_t row = static_cast<std::size_t>(p.width) * 4;
        // Turns the rows upside down for the PNG: row 0 of the image takes row 2047 of a 2048 high
        // picture. The regions written below are baked from the picture in its own row order, not
        // from the turned copy.
        for (int y = 0; y < p.height; ++y) {
            std::memcpy(image.rgba.data() + y * row, p.rgba.data() + (p.height - 1 - y) * row, row);
        }
        return image;
    };
    tt::SavePng(folder / "Level0001_1.png", toImage(picture.lineArt));
    tt::SavePng(folder / "Level0001.png", toImage(picture.finished));
    std::ofstream(folder / "Level0001.json")
        << game::WriteSpriteDataJson({game::BakeImageData(picture.lineArt)});
}

// Opens a picture through the loader in a fresh process state and reports the peak resident memory
// above what the process held before.
int Memory() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "coloring_bench_content";
    const std::filesystem::path folder = root / "ZaverUdod" / "Vehicle";
    std::filesystem::create_directories(folder);
    // The files are written by a child process, so that generating them leaves nothing behind in
    // this one's heap.
    const pid_t writer = fork();
    if (writer == 0) {
        WriteLevelFiles(folder);
        // _exit skips the flushing of stdio buffers as well as the exit handlers and static
        // destructors inherited from the parent, so the flush has to be explicit.
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    // The order of the tests matters: a failed fork gives -1, which waitpid would take as "any
    // child", and WEXITSTATUS has a meaning only after WIFEXITED holds.
    if (writer < 0 || waitpid(writer, &status, 0) != writer || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "could not write the level files\n");
        return 1;
    }
    // The temporary stream closes at the end of the statement, so the request has reached the
    // kernel before the next line reads the size.
    std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to the current size
    const long before = ProcStatusKb("VmRSS:");

    std::string error;
    auto gl = tt::GlSession::Offscreen({64, 64}, error);
    if (!gl) {
        std::fprintf(stderr, "no offscreen context: %s\n", error.c_str());
        return 1;
    }
    tt::GlRenderDevice& device = gl->device();
    // VmHWM is a peak and does not fall by itself, so this reading holds the highest point up to
    // here, including whatever creating the context needed for a moment.
    const long withContext = ProcStatusKb("VmHWM:");
    tt::Engine engine;
    tt::GameObject& cameraObject = tt::GameObject::Create("Camera");
    cameraObject.tag = "MainCamera";
    auto* camera = cameraObject.AddComponent<tt::Camera>();
    camera->targetTexture = tt::RenderTexture::Create(540, 960);
    auto* loader = tt::GameObject::Create("Loader").AddComponent<game::LevelLoader>();
    loader->contentRoot = root.string();
    engine.Tick(0.016);
    loader->LoadLevel(1);
    for (int frame = 0; frame < 10; ++frame) {
        engine.Tick(0.016);
        tt::RenderPipeline::RenderFrame(device, {540, 960});
    }
    // One reading after the loop is enough, as the peak keeps the highest size reached in any of
    // the frames.
    const long peak = ProcStatusKb("VmHWM:");
    // Two RGBA pictures of 2048 x 2048 at 4 bytes a pixel make 32 MB, so the target of 3x stands
    // for 96 MB.
    const double imagesMb = 2.0 * SIDE * SIDE * 4 / (1024.0 * 1024.0);
    // The readings are in kB: a peak 65536 kB above the start is 64 MB, printed as 2.00x.
    const double aboveMb = (peak - before) / 1024.0, contextMb = (withContext - before) / 1024.0;
    std::printf("opened: %s\n", loader->GeneratedLevel()->ColorContainer() ? "yes" : "no");
    std::printf("peak above start: %.1f MB = %.2fx the two decoded pictures (%.0f MB); target <= 3x\n",
                aboveMb, aboveMb / imagesMb, imagesMb);
    std::printf("  of which the offscreen context alone: %.1f MB; the opening above it: %.1f MB = %.2fx\n",
                contextMb, aboveMb - contextMb, (aboveMb - contextMb) / imagesMb);
    std::filesystem::remove_all(root);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Any other argument is ignored and runs the timings.
    if (argc > 1 && std::string(argv[1]) == "--memory") return Memory();
    return Timings();
}
