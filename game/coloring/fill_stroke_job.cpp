// Completion of the region-index image. For every unclaimed pixel the nearest claim straight to the
// right, left, above and below is carried along rows and columns: each step away from a claim adds
// one to its distance. Columns are walked in bands of rows in parallel, each band starting from what
// enters it from the bands below and above, which their edge rows tell first. Every pass is linear
// however large an unclaimed area is, and a band's rows stay in cache.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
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

// The per-column nearest claims on `row`, from those on the row before: a claimed pixel is its own.
// Written without branches, so that the compiler turns it into vector code.
void StepColumns(const std::uint16_t* __restrict row, const std::uint32_t* __restrict before,
                 std::uint32_t* __restrict nearest, int width) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t cell = row[x];
        const std::uint32_t claimed = 0u - (cell >> 15);  // all ones for a claimed cell
        nearest[x] = (cell & claimed) | ((before[x] + STEP) & ~claimed);
    }
}

// The first unclaimed pixel at or after x; most of a row is claimed, so four cells are tested at once.
int SkipClaimed(const std::uint16_t* row, int x, int width) {
    constexpr std::uint64_t ALL_CLAIMED = 0x8000800080008000ull;
    while (x + 4 <= width) {
        std::uint64_t cells;
        std::memcpy(&cells, row + x, sizeof cells);
        if ((cells & ALL_CLAIMED) != ALL_CLAIMED) break;
        x += 4;
    }
    while (x < width && RegionIndexImage::IsClaimed(row[x])) ++x;
    return x;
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
        ForEachBand([&](std::size_t b) { FindExits(b); });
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

    // The nearest claim a band passes on in each column: upwards, measured from its top row, and
    // downwards, measured from its bottom row. Rows are read from the edge inwards until every
    // column has met a claim, which is mostly within a row or two.
    void FindExits(std::size_t b) {
        const Band band = bands_[b];
        FindExit(band.y1 - 1, -1, band.y0 - 1, &exitUpwards_[b * width_]);
        FindExit(band.y0, 1, band.y1, &exitDownwards_[b * width_]);
    }

    void FindExit(int yFirst, int step, int yEnd, std::uint32_t* exit) const {
        std::vector<int> open(width_);
        for (int x = 0; x < width_; ++x) open[x] = x;
        for (int y = yFirst, distance = 0; y != yEnd && !open.empty(); y += step, ++distance) {
            const std::uint16_t* row = Row(y);
            std::erase_if(open, [&](int x) {
                if (!RegionIndexImage::IsClaimed(row[x])) return false;
                exit[x] = row[x] + static_cast<std::uint32_t>(distance) * STEP;
                return true;
            });
        }
    }

    // What enters the next band: the band's own exit where it has a claim, else what crossed it.
    void Join(const std::uint32_t* exit, const std::uint32_t* entering, int height, std::uint32_t* next) const {
        for (int x = 0; x < width_; ++x) next[x] = !IsNone(exit[x]) ? exit[x] : entering[x] + height * STEP;
    }

    // Right, left, up, down: a later direction wins only when strictly nearer. Rows are written after
    // the band's column walks, so that every walk sees the first pass's claims alone.
    void Complete(std::size_t b) {
        const Band band = bands_[b];
        const int rows = band.y1 - band.y0;
        // Every entry is written by the walks before it is read.
        const std::size_t size = static_cast<std::size_t>(rows) * width_;
        const auto below = std::make_unique_for_overwrite<std::uint32_t[]>(size);
        const auto above = std::make_unique_for_overwrite<std::uint32_t[]>(size);
        const std::uint32_t* before = &enteringFromBelow_[b * width_];
        for (int r = 0; r < rows; ++r) {
            std::uint32_t* nearest = &below[static_cast<std::size_t>(r) * width_];
            StepColumns(Row(band.y0 + r), before, nearest, width_);
            before = nearest;
        }
        before = &enteringFromAbove_[b * width_];
        for (int r = rows - 1; r >= 0; --r) {
            std::uint32_t* nearest = &above[static_cast<std::size_t>(r) * width_];
            StepColumns(Row(band.y0 + r), before, nearest, width_);
            before = nearest;
        }
        for (int r = 0; r < rows; ++r) {
            std::uint16_t* row = image_.cells.data() + static_cast<std::size_t>(band.y0 + r) * width_;
            const std::uint32_t* up = &above[static_cast<std::size_t>(r) * width_];
            const std::uint32_t* down = &below[static_cast<std::size_t>(r) * width_];
            // Each stretch of unclaimed pixels lies between its nearest claims to the left and right;
            // its pixels are written after the stretch's ends were read.
            for (int x = 0; x < width_;) {
                x = SkipClaimed(row, x, width_);
                if (x >= width_) break;
                const int start = x;
                while (x < width_ && !RegionIndexImage::IsClaimed(row[x])) ++x;
                const std::uint32_t left = start > 0 ? row[start - 1] : NONE;
                const std::uint32_t right = x < width_ ? row[x] : NONE;
                for (int i = start; i < x; ++i) {
                    std::uint32_t best = right + static_cast<std::uint32_t>(x - i) * STEP;
                    const std::uint32_t fromLeft = left + static_cast<std::uint32_t>(i - start + 1) * STEP;
                    if (Nearer(fromLeft, best)) best = fromLeft;
                    if (Nearer(up[i], best)) best = up[i];
                    if (Nearer(down[i], best)) best = down[i];
                    if (!IsNone(best)) row[i] = static_cast<std::uint16_t>(best & 0xFFFF);
                }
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
