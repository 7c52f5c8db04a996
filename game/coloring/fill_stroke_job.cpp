// Completion of the region-index image. For every unclaimed pixel the nearest claim straight to the
// right and left is carried along its row (each step away from a claim adds one to the distance).
// Up and down, the picture is cut into bands of rows handled in parallel: a pixel searches its own
// band's column, no further than the nearest claim found so far, and past the band's edge takes
// what the neighbouring bands pass on, which is worked out first. So the work stays linear however
// large an unclaimed area is, and a band's rows stay in cache.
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
    std::uint16_t Cell(int x, int y) const { return image_.cells[static_cast<std::size_t>(y) * width_ + x]; }

    // The nearest claim a band passes on in each column: upwards, measured from its top row, and
    // downwards, measured from its bottom row.
    void FindExits(std::size_t b) {
        const Band band = bands_[b];
        for (int x = 0; x < width_; ++x) {
            for (int y = band.y1 - 1; y >= band.y0; --y) {
                if (RegionIndexImage::IsClaimed(Cell(x, y))) {
                    exitUpwards_[b * width_ + x] = Cell(x, y) + static_cast<std::uint32_t>(band.y1 - 1 - y) * STEP;
                    break;
                }
            }
            for (int y = band.y0; y < band.y1; ++y) {
                if (RegionIndexImage::IsClaimed(Cell(x, y))) {
                    exitDownwards_[b * width_ + x] = Cell(x, y) + static_cast<std::uint32_t>(y - band.y0) * STEP;
                    break;
                }
            }
        }
    }

    // What enters the next band: the band's own exit where it has a claim, else what crossed it.
    void Join(const std::uint32_t* exit, const std::uint32_t* entering, int height, std::uint32_t* next) const {
        for (int x = 0; x < width_; ++x) next[x] = !IsNone(exit[x]) ? exit[x] : entering[x] + height * STEP;
    }

    // The nearest claim straight above (step 1) or below (step -1) of (x, y), if nearer than `best`;
    // past the band's edge the answer comes from what enters the band.
    std::uint32_t SearchColumn(std::size_t b, int x, int y, int step, std::uint32_t best) const {
        const Band band = bands_[b];
        const int bestDistance = static_cast<int>(best >> 16);
        int yy = y + step, d = 1;
        for (; yy >= band.y0 && yy < band.y1 && d < bestDistance; yy += step, ++d) {
            if (RegionIndexImage::IsClaimed(Cell(x, yy))) return Cell(x, yy) + static_cast<std::uint32_t>(d) * STEP;
        }
        if (d >= bestDistance) return NONE;
        const std::uint32_t entering = step > 0 ? enteringFromAbove_[b * width_ + x] : enteringFromBelow_[b * width_ + x];
        return entering + static_cast<std::uint32_t>(d) * STEP;
    }

    // Right, left, up, down: a later direction wins only when strictly nearer. The band's answers are
    // written once all of them are known, so every search sees the first pass's claims alone.
    void Complete(std::size_t b) {
        const Band band = bands_[b];
        std::vector<std::uint32_t> right(width_);
        std::vector<std::pair<std::uint32_t, std::uint16_t>> answers;
        for (int y = band.y0; y < band.y1; ++y) {
            const std::uint16_t* row = image_.cells.data() + static_cast<std::size_t>(y) * width_;
            std::uint32_t nearest = NONE;
            for (int x = width_ - 1; x >= 0; --x) {
                nearest = RegionIndexImage::IsClaimed(row[x]) ? row[x] : nearest + STEP;
                right[x] = nearest;
            }
            nearest = NONE;
            for (int x = 0; x < width_; ++x) {
                if (RegionIndexImage::IsClaimed(row[x])) {
                    nearest = row[x];
                    continue;
                }
                nearest += STEP;
                std::uint32_t best = right[x];
                if (Nearer(nearest, best)) best = nearest;
                if (const std::uint32_t up = SearchColumn(b, x, y, 1, best); Nearer(up, best)) best = up;
                if (const std::uint32_t down = SearchColumn(b, x, y, -1, best); Nearer(down, best)) best = down;
                if (!IsNone(best)) answers.emplace_back(static_cast<std::uint32_t>(y - band.y0) * width_ + x, best & 0xFFFF);
            }
        }
        std::uint16_t* cells = image_.cells.data() + static_cast<std::size_t>(band.y0) * width_;
        for (const auto& [index, cell] : answers) cells[index] = cell;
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
