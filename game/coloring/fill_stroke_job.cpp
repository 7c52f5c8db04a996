// Completion of the region-index image. For every unclaimed pixel the nearest claim straight to the
// right, left, above and below is carried along rows and columns: each step away from a claim adds
// one to its distance. Columns are walked in bands of rows in parallel: first each band on its own,
// to learn what it passes on at its edges, then again starting from what enters it from the bands
// below and above. Every pass is linear and a band's rows stay in cache.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/jobs/job_system.h"
#include "game/coloring/region_extraction.h"

namespace game {
namespace {

constexpr int BAND_ROWS = 32;
// The nearest claim as (distance << 16 | cell), so that a smaller distance compares smaller. "None"
// starts at a distance no picture reaches and stays above every real one however far it is carried,
// so carrying needs no test (pictures are at most MAX_SIDE pixels a side).
constexpr int MAX_SIDE = 16384;
constexpr std::uint32_t STEP = 1u << 16;
constexpr std::uint32_t NONE = 0xA000u << 16;
constexpr std::uint32_t FIRST_NONE_DISTANCE = 0x8000u;

bool IsNone(std::uint32_t nearest) { return (nearest >> 16) >= FIRST_NONE_DISTANCE; }
bool Nearer(std::uint32_t a, std::uint32_t b) { return (a >> 16) < (b >> 16); }

struct Band {
    int y0, y1;
};

// Moves the per-column nearest claims on to `row`: a claimed pixel is its own nearest claim.
void StepColumns(const std::uint16_t* row, std::uint32_t* nearest, int width) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t cell = row[x];
        nearest[x] = (cell & RegionIndexImage::CLAIMED) != 0 ? cell : nearest[x] + STEP;
    }
}

class Completion {
public:
    explicit Completion(RegionIndexImage& image) : image_(image), width_(image.width) {
        for (int y = 0; y < image.height; y += BAND_ROWS) bands_.push_back({y, std::min(image.height, y + BAND_ROWS)});
    }

    void Run() {
        const std::size_t count = bands_.size();
        exitUpwards_.assign(count * width_, NONE);
        exitDownwards_.assign(count * width_, NONE);
        ForEachBand([&](std::size_t b) { WalkAlone(b); });
        enteringFromBelow_.assign(count * width_, NONE);
        enteringFromAbove_.assign(count * width_, NONE);
        for (std::size_t b = 1; b < count; ++b) Join(&exitUpwards_[(b - 1) * width_], &enteringFromBelow_[(b - 1) * width_],
                                                   Height(b - 1), &enteringFromBelow_[b * width_]);
        for (std::size_t b = count - 1; b-- > 0;) Join(&exitDownwards_[(b + 1) * width_], &enteringFromAbove_[(b + 1) * width_],
                                                      Height(b + 1), &enteringFromAbove_[b * width_]);
        ForEachBand([&](std::size_t b) { Complete(b); });
    }

private:
    void ForEachBand(const std::function<void(std::size_t)>& work) {
        tt::ScheduleParallelFor(bands_.size(), 1, work).Complete();
    }
    int Height(std::size_t b) const { return bands_[b].y1 - bands_[b].y0; }
    const std::uint16_t* Row(int y) const { return image_.cells.data() + static_cast<std::size_t>(y) * width_; }

    // The nearest claims a band passes on: upwards from its top row, downwards from its bottom row.
    void WalkAlone(std::size_t b) {
        std::uint32_t* up = &exitUpwards_[b * width_];
        std::uint32_t* down = &exitDownwards_[b * width_];
        for (int y = bands_[b].y0; y < bands_[b].y1; ++y) StepColumns(Row(y), up, width_);
        for (int y = bands_[b].y1 - 1; y >= bands_[b].y0; --y) StepColumns(Row(y), down, width_);
    }

    // What enters the next band: the band's own exit where it has a claim, else what crossed it.
    void Join(const std::uint32_t* exit, const std::uint32_t* entering, int height, std::uint32_t* next) const {
        for (int x = 0; x < width_; ++x) next[x] = !IsNone(exit[x]) ? exit[x] : entering[x] + height * STEP;
    }

    // Right, left, up, down: a later direction wins only when strictly nearer.
    void Complete(std::size_t b) {
        const Band band = bands_[b];
        const int rows = band.y1 - band.y0;
        std::vector<std::uint32_t> below(static_cast<std::size_t>(rows) * width_), above(below.size());
        std::vector<std::uint32_t> right(width_);
        std::vector<std::uint32_t> state(&enteringFromBelow_[b * width_], &enteringFromBelow_[(b + 1) * width_]);
        for (int r = 0; r < rows; ++r) {
            StepColumns(Row(band.y0 + r), state.data(), width_);
            std::copy(state.begin(), state.end(), below.begin() + static_cast<std::ptrdiff_t>(r) * width_);
        }
        state.assign(&enteringFromAbove_[b * width_], &enteringFromAbove_[(b + 1) * width_]);
        for (int r = rows - 1; r >= 0; --r) {
            StepColumns(Row(band.y0 + r), state.data(), width_);
            std::copy(state.begin(), state.end(), above.begin() + static_cast<std::ptrdiff_t>(r) * width_);
        }
        for (int r = 0; r < rows; ++r) {
            std::uint16_t* row = image_.cells.data() + static_cast<std::size_t>(band.y0 + r) * width_;
            std::uint32_t nearest = NONE;
            for (int x = width_ - 1; x >= 0; --x) {
                nearest = RegionIndexImage::IsClaimed(row[x]) ? row[x] : nearest + STEP;
                right[x] = nearest;
            }
            // Left to right; a pixel is written after it was read, so the walk sees the first pass's claims.
            const std::uint32_t* up = &above[static_cast<std::size_t>(r) * width_];
            const std::uint32_t* down = &below[static_cast<std::size_t>(r) * width_];
            nearest = NONE;
            for (int x = 0; x < width_; ++x) {
                const std::uint16_t cell = row[x];
                if (RegionIndexImage::IsClaimed(cell)) {
                    nearest = cell;
                    continue;
                }
                nearest += STEP;
                std::uint32_t best = right[x];
                if (Nearer(nearest, best)) best = nearest;
                if (Nearer(up[x], best)) best = up[x];
                if (Nearer(down[x], best)) best = down[x];
                if (!IsNone(best)) row[x] = static_cast<std::uint16_t>(best & 0xFFFF);
            }
        }
    }

    RegionIndexImage& image_;
    int width_;
    std::vector<Band> bands_;
    std::vector<std::uint32_t> exitUpwards_, exitDownwards_;
    std::vector<std::uint32_t> enteringFromBelow_, enteringFromAbove_;
};

}  // namespace

void FillStrokeJob::Execute() {
    RegionIndexImage& image = *colorGen;
    if (image.cells.empty() || image.width > MAX_SIDE || image.height > MAX_SIDE) return;
    Completion(image).Run();
}

}  // namespace game
