#pragma once
// Keeps a windowed run from spinning faster than the display where the driver ignores vsync (software
// GL, some X servers). With working vsync the swap already waits a whole refresh, so this never sleeps;
// otherwise a frame that comes too soon waits out the rest of most of a refresh period.
#include <chrono>

namespace tt {

class FramePacer {
public:
    explicit FramePacer(int refreshHz);
    // Once per frame, after the swap.
    void Wait();

private:
    std::chrono::steady_clock::duration minimumGap_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace tt
