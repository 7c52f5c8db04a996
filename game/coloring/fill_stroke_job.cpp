// Completion of the region-index image. For every unclaimed pixel the nearest claim straight to the
// right, left, above and below is carried along rows and columns: each step away from a claim adds
// one to its distance. Columns are walked in bands of rows in parallel, each band starting from what
// enters it from the bands below and above, which their edge rows tell first. Every pass is linear
// however large an unclaimed area is, and a band's rows stay in cache.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/jobs/job_system.h"
#include "game/coloring/region_extraction.h"
#include "game/coloring/row_bits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Sets the bit of every unclaimed cell of a row.
void UnclaimedBits(const std::uint16_t* row, int width, std::uint64_t* bits) {
    for (int begin = 0; begin < width; begin += ROW_BITS_PER_WORD) {
        const int end = std::min(width, begin + ROW_BITS_PER_WORD);
        std::uint64_t word = 0;
        int x = begin;
#if defined(__SSE2__)
        for (; x + 16 <= end; x += 16) {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 8));
            // A claimed cell is negative as a signed 16-bit number; packing keeps the sign.
            const auto claimed = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
            word |= static_cast<std::uint64_t>(~claimed & 0xFFFFu) << (x - begin);
        }
#endif
        for (; x < end; ++x) word |= static_cast<std::uint64_t>(!RegionIndexImage::IsClaimed(row[x])) << (x - begin);
        bits[begin / ROW_BITS_PER_WORD] = word;
    }
}

class Completion {
public:
    explicit Completion(RegionIndexImage& image) : image_(image), width_(image.width) {
        for (int y = 0; y < image.height; y += BAND_ROWS) bands_.push_back({y, std::min(image.height, y + BAND_ROWS)});
    }

    void Run() {
        const std::size_t size = bands_.size() * width_;
        fromBelow_ = std::make_unique_for_overwrite<std::uint32_t[]>(size);
        fromAbove_ = std::make_unique_for_overwrite<std::uint32_t[]>(size);
        ForEachBand([&](std::size_t b) { FindExits(b); });
        JoinBands();
        ForEachBand([&](std::size_t b) { Complete(b); });
    }

private:
    void ForEachBand(const std::function<void(std::size_t)>& work) {
        tt::ScheduleParallelFor(bands_.size(), 1, work).Complete();
    }
    int Height(std::size_t b) const { return bands_[b].y1 - bands_[b].y0; }
    const std::uint16_t* Row(int y) const { return image_.cells.data() + static_cast<std::size_t>(y) * width_; }

    // The nearest claim a band passes on in each column: upwards (into fromBelow_), measured from
    // its top row, and downwards (into fromAbove_), measured from its bottom row. Rows are read from
    // the edge inwards until every column has met a claim, which is mostly within a row or two.
    void FindExits(std::size_t b) {
        const Band band = bands_[b];
        std::fill_n(&fromBelow_[b * width_], width_, NONE);
        std::fill_n(&fromAbove_[b * width_], width_, NONE);
        FindExit(band.y1 - 1, -1, band.y0 - 1, &fromBelow_[b * width_]);
        FindExit(band.y0, 1, band.y1, &fromAbove_[b * width_]);
    }

    void FindExit(int yFirst, int step, int yEnd, std::uint32_t* exit) const {
        // Columns that have met no claim yet, one bit each, as the rows' unclaimed cells.
        const int words = RowBitWords(width_);
        std::vector<std::uint64_t> open(words, ~std::uint64_t{0}), unclaimed(words);
        if (width_ % ROW_BITS_PER_WORD != 0) open.back() = (std::uint64_t{1} << (width_ % ROW_BITS_PER_WORD)) - 1;
        bool anyOpen = true;
        for (int y = yFirst, distance = 0; y != yEnd && anyOpen; y += step, ++distance) {
            const std::uint16_t* row = Row(y);
            UnclaimedBits(row, width_, unclaimed.data());
            anyOpen = false;
            for (int w = 0; w < words; ++w) {
                for (std::uint64_t met = open[w] & ~unclaimed[w]; met != 0; met &= met - 1) {
                    const int x = w * ROW_BITS_PER_WORD + std::countr_zero(met);
                    exit[x] = row[x] + static_cast<std::uint32_t>(distance) * STEP;
                }
                open[w] &= unclaimed[w];
                anyOpen = anyOpen || open[w] != 0;
            }
        }
    }

    // Turns each band's exits into what enters it: from below, the exit of the band below where it
    // has a claim, else what crossed that band; from above the same way down. Bands are the outer
    // loop so that each step reads a whole row of exits.
    void JoinBands() {
        const std::size_t count = bands_.size();
        std::vector<std::uint32_t> entering(width_, NONE);
        for (std::size_t b = 0; b < count; ++b) Enter(&fromBelow_[b * width_], entering.data(), width_, Height(b));
        std::fill(entering.begin(), entering.end(), NONE);
        for (std::size_t b = count; b-- > 0;) Enter(&fromAbove_[b * width_], entering.data(), width_, Height(b));
    }

    // Replaces a band's exits by what enters the band, and `entering` by what enters the next one.
    static void Enter(std::uint32_t* __restrict exits, std::uint32_t* __restrict entering, int columns, int height) {
        const std::uint32_t crossing = static_cast<std::uint32_t>(height) * STEP;
        for (int x = 0; x < columns; ++x) {
            const std::uint32_t exit = exits[x];
            exits[x] = entering[x];
            entering[x] = !IsNone(exit) ? exit : entering[x] + crossing;
        }
    }

    // Right, left, up, down: a later direction wins only when strictly nearer. The claims below are
    // walked up the whole band first; those above are carried down row by row, each row's taken
    // before the row is written, so that every walk sees the first pass's claims alone.
    void Complete(std::size_t b) {
        const Band band = bands_[b];
        const int rows = band.y1 - band.y0;
        // Every entry is written by the walk before it is read.
        const auto below = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(rows) * width_);
        const std::uint32_t* before = &fromBelow_[b * width_];
        for (int r = 0; r < rows; ++r) {
            std::uint32_t* nearest = &below[static_cast<std::size_t>(r) * width_];
            StepColumns(Row(band.y0 + r), before, nearest, width_);
            before = nearest;
        }
        const auto aboveRows = std::make_unique_for_overwrite<std::uint32_t[]>(2 * static_cast<std::size_t>(width_));
        std::vector<std::uint64_t> unclaimedWords(RowBitWords(width_));
        std::uint64_t* unclaimed = unclaimedWords.data();
        before = &fromAbove_[b * width_];
        for (int r = rows - 1; r >= 0; --r) {
            std::uint16_t* row = image_.cells.data() + static_cast<std::size_t>(band.y0 + r) * width_;
            std::uint32_t* up = &aboveRows[static_cast<std::size_t>(r % 2) * width_];
            StepColumns(row, before, up, width_);
            before = up;
            const std::uint32_t* down = &below[static_cast<std::size_t>(r) * width_];
            // Each stretch of unclaimed pixels lies between its nearest claims to the left and right;
            // its pixels are written after the stretch's ends were read.
            UnclaimedBits(row, width_, unclaimed);
            for (int x = NextRowBit(unclaimed, width_, 0, true); x < width_; x = NextRowBit(unclaimed, width_, x, true)) {
                const int start = x;
                x = NextRowBit(unclaimed, width_, start, false);
                const std::uint32_t left = start > 0 ? row[start - 1] : NONE;
                const std::uint32_t right = x < width_ ? row[x] : NONE;
                // Without branches, as the nearest side changes from pixel to pixel; a stretch's
                // cells are all unclaimed, so each can be written whatever wins.
                for (int i = start; i < x; ++i) {
                    std::uint32_t best = right + static_cast<std::uint32_t>(x - i) * STEP;
                    const std::uint32_t fromLeft = left + static_cast<std::uint32_t>(i - start + 1) * STEP;
                    best = Nearer(fromLeft, best) ? fromLeft : best;
                    best = Nearer(up[i], best) ? up[i] : best;
                    best = Nearer(down[i], best) ? down[i] : best;
                    row[i] = IsNone(best) ? RegionIndexImage::UNCLAIMED : static_cast<std::uint16_t>(best & 0xFFFF);
                }
            }
        }
    }

    RegionIndexImage& image_;
    int width_;
    std::vector<Band> bands_;
    // Per band and column: first the band's exits, then (after JoinBands) what enters the band.
    std::unique_ptr<std::uint32_t[]> fromBelow_, fromAbove_;
};

}  // namespace

void FillStrokeJob::Execute() {
    RegionIndexImage& image = *colorGen;
    if (image.cells.empty() || image.width > MAX_SIDE || image.height > MAX_SIDE) return;
    Completion(image).Run();
}

}  // namespace game
