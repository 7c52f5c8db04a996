#include "engine/app/frame_pacer.h"

#include <thread>

namespace tt {

namespace {
constexpr int FALLBACK_REFRESH_HZ = 60;
// A little short of a full period, so that vsync jitter never makes a frame sleep into the next one.
constexpr double GAP_SHARE_OF_PERIOD = 0.9;
}  // namespace

FramePacer::FramePacer(int refreshHz)
    : minimumGap_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(
          GAP_SHARE_OF_PERIOD / (refreshHz > 0 ? refreshHz : FALLBACK_REFRESH_HZ)))),
      last_(std::chrono::steady_clock::now()) {}

void FramePacer::Wait() {
    const auto due = last_ + minimumGap_;
    if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
    last_ = std::chrono::steady_clock::now();
}

}  // namespace tt
