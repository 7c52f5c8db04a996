// Completion of the region-index image. For every unclaimed pixel the nearest claim straight to the
// right, left, above and below is carried along rows and columns: each step away from a claim adds
// one to its distance. Columns are walked in bands of rows in parallel, each band starting from what
// enters it from the bands below and above, which one walk up each band tells first. Every pass is linear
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
#include "game/coloring/wide_vectors.h"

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

struct Band {
    int y0, y1;
};

// Within a band the nearest claims are kept as two planes of 16-bit lanes, a distance and a cell,
// so that a vector holds twice as many of them. Distances from "none" start at NONE_DISTANCE as
// above and are carried the same way.
constexpr std::uint16_t NONE_DISTANCE = NONE >> 16;
bool IsNoneDistance(std::uint16_t distance) { return distance >= FIRST_NONE_DISTANCE; }

struct NearestRows {
    std::uint16_t* distance;
    std::uint16_t* cell;
};

// What enters a band (a packed nearest claim per column) as the two planes.
void Unpack(const std::uint32_t* packed, NearestRows out, int width) {
    for (int x = 0; x < width; ++x) {
        out.distance[x] = static_cast<std::uint16_t>(packed[x] >> 16);
        out.cell[x] = static_cast<std::uint16_t>(packed[x]);
    }
}

// The per-column nearest claims on `row`, from those on the row before: a claimed pixel is its own.
// Written without branches, so that the compiler turns it into vector code.
TT_WIDE_VECTORS void StepColumns(const std::uint16_t* __restrict row,
                                 const std::uint16_t* __restrict beforeDistance,
                                 const std::uint16_t* __restrict beforeCell,
                                 std::uint16_t* __restrict distance, std::uint16_t* __restrict cell,
                                 int width) {
    for (int x = 0; x < width; ++x) {
        const std::uint16_t here = row[x];
        const auto claimed = static_cast<std::uint16_t>(0u - (here >> 15));  // all ones for a claimed cell
        distance[x] = static_cast<std::uint16_t>((beforeDistance[x] + 1u) & ~claimed);
        cell[x] = static_cast<std::uint16_t>((here & claimed) | (beforeCell[x] & ~claimed));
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

// The claims met so far in each column of a band walked from its bottom row up, with row r of the
// band: the first (its distance from the bottom row) and the last (its row). Without branches, for
// vector code.
TT_WIDE_VECTORS void MeetClaims(const std::uint16_t* __restrict row, std::uint16_t r,
                                std::uint16_t* __restrict firstDistance, std::uint16_t* __restrict firstCell,
                                std::uint16_t* __restrict lastRow, std::uint16_t* __restrict lastCell, int width) {
    for (int x = 0; x < width; ++x) {
        const std::uint16_t here = row[x];
        // All ones for a claimed pixel, and for a column whose first claim is still "none".
        const auto claimed = static_cast<std::uint16_t>(0u - (here >> 15));
        const auto first = static_cast<std::uint16_t>(claimed & (0u - (firstDistance[x] >> 15)));
        firstDistance[x] = static_cast<std::uint16_t>((r & first) | (firstDistance[x] & ~first));
        firstCell[x] = static_cast<std::uint16_t>((here & first) | (firstCell[x] & ~first));
        lastRow[x] = static_cast<std::uint16_t>((r & claimed) | (lastRow[x] & ~claimed));
        lastCell[x] = static_cast<std::uint16_t>((here & claimed) | (lastCell[x] & ~claimed));
    }
}

// A stretch of unclaimed pixels [begin, end) of a row and the claims at its ends: pixel i is
// rightDistance - i from the right one and leftDistance + i - begin + 1 from the left one, where a
// missing claim's distances start at NONE_DISTANCE.
struct Stretch {
    int begin, end;
    std::uint16_t left, right;
    int leftDistance, rightDistance;
};

// Right, left, up, down: a later direction wins only when strictly nearer. Without branches, as the
// nearest side changes from pixel to pixel; a stretch's cells are all unclaimed, so each can be
// written whatever wins.
void CompletePixels(const Stretch& s, int begin, int end, NearestRows up, NearestRows down,
                    std::uint16_t* row) {
    for (int i = begin; i < end; ++i) {
        std::uint16_t best = static_cast<std::uint16_t>(s.rightDistance - i), cell = s.right;
        const auto fromLeft = static_cast<std::uint16_t>(s.leftDistance + i - s.begin + 1);
        cell = fromLeft < best ? s.left : cell;
        best = fromLeft < best ? fromLeft : best;
        cell = up.distance[i] < best ? up.cell[i] : cell;
        best = up.distance[i] < best ? up.distance[i] : best;
        cell = down.distance[i] < best ? down.cell[i] : cell;
        best = down.distance[i] < best ? down.distance[i] : best;
        row[i] = IsNoneDistance(best) ? RegionIndexImage::UNCLAIMED : cell;
    }
}

#if defined(__SSE2__)
// Eight pixels at a time (most stretches are a line's width): distances are compared as signed
// numbers after flipping their top bit, lanes past the stretch keep what the row holds.
void CompleteStretch(const Stretch& s, NearestRows up, NearestRows down, std::uint16_t* row, int width) {
    constexpr int LANES = 8;
    const __m128i lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i left = _mm_set1_epi16(static_cast<short>(s.left)),
                  right = _mm_set1_epi16(static_cast<short>(s.right));
    const __m128i end = _mm_set1_epi16(static_cast<short>(s.end));
    auto take = [](__m128i nearer, __m128i a, __m128i b) {
        return _mm_or_si128(_mm_and_si128(nearer, a), _mm_andnot_si128(nearer, b));
    };
    int i = s.begin;
    for (; i < s.end && i + LANES <= width; i += LANES) {
        const __m128i at = _mm_add_epi16(_mm_set1_epi16(static_cast<short>(i)), lane);
        __m128i best =
            _mm_xor_si128(_mm_sub_epi16(_mm_set1_epi16(static_cast<short>(s.rightDistance)), at), flip);
        __m128i cell = right;
        const __m128i fromLeft = _mm_xor_si128(
            _mm_add_epi16(at, _mm_set1_epi16(static_cast<short>(s.leftDistance - s.begin + 1))), flip);
        __m128i nearer = _mm_cmplt_epi16(fromLeft, best);
        cell = take(nearer, left, cell);
        best = take(nearer, fromLeft, best);
        for (const NearestRows side : {up, down}) {
            const __m128i distance =
                _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(side.distance + i)), flip);
            nearer = _mm_cmplt_epi16(distance, best);
            cell = take(nearer, _mm_loadu_si128(reinterpret_cast<const __m128i*>(side.cell + i)), cell);
            best = take(nearer, distance, best);
        }
        const __m128i none = _mm_cmpgt_epi16(best, _mm_set1_epi16(-1));  // a flipped distance of "none"
        const __m128i written = _mm_andnot_si128(none, cell);            // UNCLAIMED is 0
        auto* target = reinterpret_cast<__m128i*>(row + i);
        _mm_storeu_si128(target, take(_mm_cmplt_epi16(at, end), written, _mm_loadu_si128(target)));
    }
    if (i < s.end) CompletePixels(s, i, s.end, up, down, row);
}
#else
void CompleteStretch(const Stretch& s, NearestRows up, NearestRows down, std::uint16_t* row, int) {
    CompletePixels(s, s.begin, s.end, up, down, row);
}
#endif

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
    // its top row, and downwards (into fromAbove_), measured from its bottom row. Both come from one
    // walk up the band.
    void FindExits(std::size_t b) {
        const Band band = bands_[b];
        const int top = band.y1 - band.y0 - 1;
        constexpr std::uint16_t NO_ROW = 0xFFFF;
        std::vector<std::uint16_t> firstDistance(width_, NONE_DISTANCE), firstCell(width_, 0), lastRow(width_, NO_ROW),
            lastCell(width_, 0);
        for (int r = 0; r <= top; ++r) {
            MeetClaims(Row(band.y0 + r), static_cast<std::uint16_t>(r), firstDistance.data(), firstCell.data(),
                       lastRow.data(), lastCell.data(), width_);
        }
        std::uint32_t* up = &fromBelow_[b * width_];
        std::uint32_t* down = &fromAbove_[b * width_];
        for (int x = 0; x < width_; ++x) {
            down[x] = std::uint32_t{firstDistance[x]} << 16 | firstCell[x];
            up[x] = lastRow[x] == NO_ROW ? NONE : static_cast<std::uint32_t>(top - lastRow[x]) << 16 | lastCell[x];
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
        const std::size_t width = static_cast<std::size_t>(width_);
        // Every entry is written by the walk before it is read: the rows below (one per band row),
        // what enters from below and above, and the two rows of the walk down.
        const auto planes = std::make_unique_for_overwrite<std::uint16_t[]>(2 * (rows + 4) * width);
        auto plane = [&](std::size_t i) {
            return NearestRows{&planes[2 * i * width], &planes[(2 * i + 1) * width]};
        };
        const NearestRows fromBelow = plane(rows), fromAbove = plane(rows + 1);
        Unpack(&fromBelow_[b * width], fromBelow, width_);
        Unpack(&fromAbove_[b * width], fromAbove, width_);
        NearestRows before = fromBelow;
        for (int r = 0; r < rows; ++r) {
            const NearestRows nearest = plane(r);
            StepColumns(Row(band.y0 + r), before.distance, before.cell, nearest.distance, nearest.cell,
                        width_);
            before = nearest;
        }
        std::vector<std::uint64_t> unclaimedWords(RowBitWords(width_));
        std::uint64_t* unclaimed = unclaimedWords.data();
        before = fromAbove;
        for (int r = rows - 1; r >= 0; --r) {
            std::uint16_t* row = image_.cells.data() + static_cast<std::size_t>(band.y0 + r) * width;
            const NearestRows up = plane(rows + 2 + r % 2);
            StepColumns(row, before.distance, before.cell, up.distance, up.cell, width_);
            before = up;
            const NearestRows down = plane(r);
            // Each stretch of unclaimed pixels lies between its nearest claims to the left and right;
            // its pixels are written after the stretch's ends were read.
            UnclaimedBits(row, width_, unclaimed);
            ForEachRowRun(unclaimed, width_, [&](int begin, int end) {
                const bool leftClaim = begin > 0, rightClaim = end < width_;
                const Stretch stretch{begin,
                                      end,
                                      leftClaim ? row[begin - 1] : std::uint16_t{0},
                                      rightClaim ? row[end] : std::uint16_t{0},
                                      leftClaim ? 0 : NONE_DISTANCE,
                                      rightClaim ? end : end + NONE_DISTANCE};
                CompleteStretch(stretch, up, down, row, width_);
            });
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
