/*
 * Times the opening of a generated picture through the game's level loader and measures the memory
 * it takes. Both entry points have WriteLevelFiles fill a temporary folder, then create an
 * offscreen GL context and a scene holding an engine, a camera and the loader. An opening starts
 * with LoadLevel and advances frame by frame until the LoadLevelComplete event has set a flag. The
 * timing run pairs openings with libpng and OpenCV working on the same files, while the memory run
 * reads current and peak resident size from /proc around two openings.
 */
#include "bench/coloring/open_picture_bench.h"

#include <GLES3/gl3.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "bench/coloring/bench_picture.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_session.h"
#include "engine/render/render_pipeline.h"
#include "engine/storage/files.h"
#include "game/coloring/level_files.h"
#include "game/coloring/level_loader.h"
#include "game/core/event_controller.h"

namespace coloring_bench {
namespace {

constexpr glm::ivec2 SCREEN{540, 960};

// Names the level folder and deletes it on destruction. The folder itself is created by
// WriteLevelFiles; remove_all accepts a missing one, so leaving early is fine.
class TempContent {
public:
    TempContent() : root_(std::filesystem::temp_directory_path() / "coloring_bench_content") {}
    ~TempContent() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& root() const { return root_; }
    std::string Path(game::LevelFile file) const {
        return game::LevelFilePath(root_.string(), game::CategoryTypes::Vehicle, 1, file);
    }

private:
    std::filesystem::path root_;
};

// A camera drawing into a phone-sized target and a level loader, as the coloring scene has them.
class OpeningScene {
public:
    // Draws one empty frame, so that the screen and its target exist before a picture opens.
    OpeningScene(const std::filesystem::path& contentRoot, tt::GlRenderDevice& device) {
        tt::GameObject& cameraObject = tt::GameObject::Create("Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.AddComponent<tt::Camera>()->targetTexture = tt::RenderTexture::Create(SCREEN.x, SCREEN.y);
        loader_ = tt::GameObject::Create("Loader").AddComponent<game::LevelLoader>();
        loader_->contentRoot = contentRoot.string();
        // The callback captures `this`, so the destructor has to remove it, or a later event would
        // write to a destroyed scene.
        listener_ = game::EventController::Instance().OnNotify.Add([this](game::EventName event, const game::EventArgs&) {
            if (event == game::EventName::LoadLevelComplete) complete_ = true;
        });
        Frame(device);
    }
    ~OpeningScene() { game::EventController::Instance().OnNotify.Remove(listener_); }

    game::LevelLoader& loader() { return *loader_; }

    // Opens level 1 and runs frames until the first one drawn after the level is complete. False when
    // it did not open within a hundred frames.
    bool Open(tt::GlRenderDevice& device) {
        // Cleared before LoadLevel, because an earlier opening leaves it true and the loop would
        // then stop after one frame.
        complete_ = false;
        loader_->LoadLevel(1);
        for (int frame = 0; frame < 100; ++frame) {
            Frame(device);
            // Tested after the whole frame: if the event arrives during the tick, the same Frame
            // call has already drawn the level.
            if (complete_) return true;
        }
        return false;
    }

    void Frame(tt::GlRenderDevice& device) {
        engine_.Tick(0.016);
        tt::RenderPipeline::RenderFrame(device, SCREEN);
        // Waits until GL has carried out the frame, so that a measured opening includes the
        // drawing and not just the queuing of commands.
        glFinish();
    }

private:
    // Constructed before the constructor body creates its objects, and destroyed after the
    // destructor body has removed the listener.
    tt::Engine engine_;
    game::LevelLoader* loader_ = nullptr;
    game::CallbackId listener_{};
    bool complete_ = false;
};

// Returns tightly packed RGBA pixels, or an empty vector when either libpng step fails. The header
// is read first; the format must be set before PNG_IMAGE_SIZE, which depends on it. A 2048 x 2048
// picture gives 2048 * 2048 * 4 = 16777216 bytes.
std::vector<std::uint8_t> DecodeWithLibpng(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> pixels;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
    }
    png_image_free(&image);
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

// The peer: both files decoded one after the other, the line art's transparent pixels labelled.
int PeerOpen(const TempContent& content) {
    int width = 0, height = 0;
    const auto finishedBytes = tt::ReadFileBytes(content.Path(game::LevelFile::MainTexture));
    const auto lineArtBytes = tt::ReadFileBytes(content.Path(game::LevelFile::StrokeTexture));
    if (!finishedBytes || !lineArtBytes) return -1;
    const std::vector<std::uint8_t> finished = DecodeWithLibpng(*finishedBytes, width, height);
    std::vector<std::uint8_t> lineArt = DecodeWithLibpng(*lineArtBytes, width, height);
    if (finished.empty() || lineArt.empty()) return -1;
    // Wraps the decoded pixels without copying, so `lineArt` must outlive it. Width and height are
    // those of the second decode, the line art.
    const cv::Mat rgba(height, width, CV_8UC4, lineArt.data());
    cv::Mat alpha, open, labels;
    cv::extractChannel(rgba, alpha, 3);
    cv::compare(alpha, 0, open, cv::CMP_EQ);
    // The count includes label 0, the background, so a success is at least 1 and cannot be
    // mistaken for the -1 of a failure.
    return cv::connectedComponents(open, labels, 4, CV_32S);
}

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Takes a copy, as sorting would otherwise reorder the caller's samples. For 4, 1, 3, 2 it
// averages the middle pair, 2 and 3, and returns 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Null after printing the reason. The surface can be small because the camera draws into its own
// SCREEN-sized target.
std::unique_ptr<tt::GlSession> Offscreen() {
    std::string error;
    auto gl = tt::GlSession::Offscreen({64, 64}, error);
    if (!gl) std::fprintf(stderr, "no offscreen context: %s\n", error.c_str());
    return gl;
}

long ProcStatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matches the key only at the start of a line. With the key "VmRSS:", a line "VmRSS:
        // 5120 kB" gives 5120, as stol skips the blanks and stops before the unit.
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key)));
    }
    return -1;
}

}  // namespace

int OpenTimings(int rounds) {
    // Declared first and so destroyed last, after the scene that loads from the folder.
    const TempContent content;
    // The fork comes before the GL context exists, so the child inherits no driver state.
    if (!WriteLevelFiles(content.root())) {
        std::fprintf(stderr, "could not write the level files\n");
        return 1;
    }
    auto gl = Offscreen();
    if (!gl) return 1;
    // Declared after `gl`, so the scene is torn down while its context still exists.
    OpeningScene scene(content.root(), gl->device());
    PrintThreads();
    std::printf("GL device: %s\n", gl->device().deviceName().c_str());
    // One of each first, so that file caches, the driver and the allocators are warm.
    if (!scene.Open(gl->device()) || PeerOpen(content) < 0) {
        std::fprintf(stderr, "the picture did not open\n");
        return 1;
    }
    std::vector<double> ours, peer, ratios;
    for (int round = 0; round < rounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        scene.Open(gl->device());
        ours.push_back(Milliseconds(start));
        start = std::chrono::steady_clock::now();
        PeerOpen(content);
        peer.push_back(Milliseconds(start));
        // Each ratio compares two neighbouring measurements, so a slow drift of the machine
        // affects both sides. 30 ms beside 25 ms gives 1.2.
        ratios.push_back(ours.back() / peer.back());
    }
    std::printf("open to the first drawn frame:        median %7.2f ms (min %.2f)\n", Median(ours),
                *std::min_element(ours.begin(), ours.end()));
    std::printf("libpng decode x 2 + OpenCV labelling: median %7.2f ms (min %.2f)\n", Median(peer),
                *std::min_element(peer.begin(), peer.end()));
    std::printf("open / peer: median of %d pairs %.2fx (target <= 1.2)\n", rounds, Median(ratios));
    return 0;
}

int OpenMemory() {
    const TempContent content;
    if (!WriteLevelFiles(content.root())) {
        std::fprintf(stderr, "could not write the level files\n");
        return 1;
    }
    // Two RGBA pictures of 2048 x 2048 come to 32 MB.
    const double imagesMb = 2.0 * SIDE * SIDE * 4 / (1024.0 * 1024.0);
    auto report = [&](const char* what, long before, long peak) {
        // The readings are in kB: a peak 65536 kB above the baseline is 64 MB, reported as 2.00x.
        const double aboveMb = (peak - before) / 1024.0;
        std::printf("%s: peak %.1f MB above the process before = %.2fx the two decoded pictures (%.0f MB); "
                    "target <= 3x\n",
                    what, aboveMb, aboveMb / imagesMb, imagesMb);
    };
    // The temporary stream is closed at the end of the statement, so the reset has reached the
    // kernel before the next reading.
    std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to the current size
    const long start = ProcStatusKb("VmRSS:");
    auto gl = Offscreen();
    if (!gl) return 1;
    OpeningScene scene(content.root(), gl->device());
    // Resets the peak again, so that memory used briefly while creating the context is not charged
    // to the opening.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long withContext = ProcStatusKb("VmRSS:");
    std::printf("the offscreen context and an empty frame: %.1f MB\n", (withContext - start) / 1024.0);
    bool opened = scene.Open(gl->device());
    report("first opening in the process (the driver compiles its shaders too)", withContext, ProcStatusKb("VmHWM:"));
    // Leaving the picture as the game does, then opening it again in a process that has drawn it.
    scene.loader().ClearLevel();
    // Runs a frame without the picture before the baseline is read, so that work left for the next
    // tick or draw does not count towards the later opening.
    scene.Frame(gl->device());
    std::ofstream("/proc/self/clear_refs") << "5";
    const long beforeAgain = ProcStatusKb("VmRSS:");
    // Open stands on the left of && so that the second opening runs even when the first failed;
    // `opened` stays true only if both succeeded.
    opened = scene.Open(gl->device()) && opened;
    report("a later opening", beforeAgain, ProcStatusKb("VmHWM:"));
    std::printf("opened: %s\n", opened && scene.loader().GeneratedLevel()->ColorContainer() ? "yes" : "no");
    return opened ? 0 : 1;
}

}  // namespace coloring_bench
