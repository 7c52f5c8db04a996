/*
 * Finds connected areas by joining horizontal runs with a union-find forest rather than flooding
 * pixels. Each strip of rows is scanned into bit words, cut into runs and labelled with its own
 * local indices. The strips are then laid end to end with shifted indices, joined along their
 * borders, and the parent links are rewritten in place as area numbers. Throughout, a parent never
 * has a larger index than its child; the final numbering pass depends on it.
 */
#include "game/coloring/open_areas.h"

#include <algorithm>

#include "engine/jobs/job_system.h"
#include "game/coloring/row_bits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {
namespace {

// Runs and provisional parents of one strip of rows, indices local to the strip.
struct Strip {
    // Rows y0 up to but not including y1.
    int y0 = 0, y1 = 0;
    // One entry per row plus a closing one: rows with 2, 0 and 3 runs give 0, 2, 2, 5.
    std::vector<std::int32_t> rowStart;
    std::vector<PixelRun> runs;
    // A run that is its own parent is the root of its area.
    std::vector<std::int32_t> parent;
};

// Finds the root first, then points each run on the way straight at it, so later lookups are
// short. Both loops are iterative, so a long chain costs no stack.
std::int32_t FindRoot(std::vector<std::int32_t>& parent, std::int32_t i) {
    std::int32_t root = i;
    while (parent[root] != root) root = parent[root];
    while (parent[i] != root) {
        const std::int32_t next = parent[i];
        parent[i] = root;
        i = next;
    }
    return root;
}

// The smaller root wins, so that every root is the first run of its area.
void Unite(std::vector<std::int32_t>& parent, std::int32_t a, std::int32_t b) {
    a = FindRoot(parent, a);
    b = FindRoot(parent, b);
    if (a < b) parent[b] = a;
    else if (b < a) parent[a] = b;
}

// Joins the runs of two neighbouring rows that share at least one column.
void UniteRows(std::vector<std::int32_t>& parent, const std::vector<PixelRun>& runs, std::int32_t below,
               std::int32_t belowEnd, std::int32_t above, std::int32_t aboveEnd) {
    // Both rows are sorted by x, so one sweep is enough. After a join only the run that ends first
    // is passed, since the other may reach further: with [0,3) and [5,9) below and [2,6) above,
    // the upper run meets both and ties them into one area.
    while (below < belowEnd && above < aboveEnd) {
        const PixelRun& b = runs[below];
        const PixelRun& a = runs[above];
        // Ends are exclusive, so runs that touch only at a corner share no column and stay apart.
        if (b.x1 <= a.x0) {
            ++below;
        } else if (a.x1 <= b.x0) {
            ++above;
        } else {
            Unite(parent, below, above);
            if (b.x1 < a.x1) ++below;
            else ++above;
        }
    }
}

// Sets the bit of every open pixel of a row.
void OpenBits(const std::uint8_t* row, int width, std::uint32_t closedBits, std::uint64_t* bits) {
    for (int begin = 0; begin < width; begin += ROW_BITS_PER_WORD) {
        const int end = std::min(width, begin + ROW_BITS_PER_WORD);
        std::uint64_t word = 0;
        int x = begin;
#if defined(__SSE2__)
        // Alpha is the top byte of each little-endian pixel word: four pixels per vector.
        const __m128i closed = _mm_set1_epi32(static_cast<int>(closedBits << 24));
        // Takes 16 pixels per step while they fit before the end of the word, so no load reads
        // past the row; the scalar loop below finishes the rest.
        for (; x + 16 <= end; x += 16) {
            std::uint32_t open = 0;
            for (int quad = 0; quad < 4; ++quad) {
                const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + (x + quad * 4) * 4));
                const __m128i isOpen = _mm_cmpeq_epi32(_mm_and_si128(pixels, closed), _mm_setzero_si128());
                // The comparison fills a lane with ones when its pixel is open, and movemask
                // gathers the four sign bits into four result bits.
                open |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(isOpen))) << (quad * 4);
            }
            word |= static_cast<std::uint64_t>(open) << (x - begin);
        }
#endif
        for (; x < end; ++x) word |= static_cast<std::uint64_t>((row[x * 4 + 3] & closedBits) == 0) << (x - begin);
        bits[begin / ROW_BITS_PER_WORD] = word;
    }
}

// Appends to `runs`, which collects the whole strip, while `bits` is scratch: every word is
// overwritten, so it needs no clearing between rows.
void ScanRow(const std::uint8_t* row, int width, std::uint32_t closedBits, std::uint64_t* bits,
             std::vector<PixelRun>& runs) {
    OpenBits(row, width, closedBits, bits);
    ForEachRowRun(bits, width, [&](int begin, int end) { runs.push_back({begin, end}); });
}

void LabelStrip(const PictureView& picture, std::uint32_t closedBits, Strip& strip) {
    strip.rowStart.assign(1, 0);
    std::vector<std::uint64_t> bits(RowBitWords(picture.width));
    for (int y = strip.y0; y < strip.y1; ++y) {
        ScanRow(picture.Row(y), picture.width, closedBits, bits.data(), strip.runs);
        strip.rowStart.push_back(static_cast<std::int32_t>(strip.runs.size()));
    }
    strip.parent.resize(strip.runs.size());
    // Each run starts as an area of its own.
    for (std::size_t i = 0; i < strip.parent.size(); ++i) strip.parent[i] = static_cast<std::int32_t>(i);
    for (std::size_t r = 1; r + 1 < strip.rowStart.size(); ++r) {
        UniteRows(strip.parent, strip.runs, strip.rowStart[r - 1], strip.rowStart[r], strip.rowStart[r],
                  strip.rowStart[r + 1]);
    }
}

// Height 1024 with 4 workers gives min(32, 8) = 8 strips; a height of 20 gives 20 / 32 = 0, raised
// to 1.
int StripCount(int height, bool parallel) {
    if (!parallel) return 1;
    // Two strips a worker even out uneven strips; one worker labels the picture whole, unstitched.
    const int workers = tt::WorkerCount();
    return workers == 1 ? 1 : std::clamp(height / 32, 1, workers * 2);
}

}  // namespace

OpenAreas OpenAreas::Find(const PictureView& picture, std::uint8_t closedAlphaBits, bool parallel) {
    OpenAreas areas;
    areas.width_ = picture.width;
    areas.height_ = picture.height;
    const int stripCount = StripCount(picture.height, parallel);
    std::vector<Strip> strips(stripCount);
    for (int s = 0; s < stripCount; ++s) {
        // The product is taken in 64 bits so it cannot overflow. One strip's y1 equals the next
        // one's y0, leaving no gap: height 100 in 3 strips splits at 33 and 66.
        strips[s].y0 = static_cast<int>(static_cast<long long>(picture.height) * s / stripCount);
        strips[s].y1 = static_cast<int>(static_cast<long long>(picture.height) * (s + 1) / stripCount);
    }
    if (stripCount == 1) {
        LabelStrip(picture, closedAlphaBits, strips[0]);
        areas.runs_ = std::move(strips[0].runs);
        areas.areaOfRun_ = std::move(strips[0].parent);
        areas.rowStart_ = std::move(strips[0].rowStart);
    } else {
        tt::ScheduleParallelFor(strips.size(), 1,
                                [&](std::size_t s) { LabelStrip(picture, closedAlphaBits, strips[s]); })
            .Complete();
        // Each strip is copied to its place, its indices moved by the runs of the strips before it.
        std::vector<std::int32_t> offsets(stripCount + 1, 0);
        for (int s = 0; s < stripCount; ++s) {
            offsets[s + 1] = offsets[s] + static_cast<std::int32_t>(strips[s].runs.size());
        }
        areas.runs_.resize(offsets.back());
        areas.areaOfRun_.resize(offsets.back());
        areas.rowStart_.resize(picture.height + 1);
        // The copy below drops each strip's closing entry, because the next strip's first entry
        // has the same value; only the last one has to be set here.
        areas.rowStart_[picture.height] = offsets.back();
        // Strips write to disjoint ranges of the already sized arrays, so they need no lock.
        tt::ScheduleParallelFor(strips.size(), 1, [&](std::size_t s) {
            const Strip& strip = strips[s];
            const std::int32_t offset = offsets[s];
            std::copy(strip.runs.begin(), strip.runs.end(), areas.runs_.begin() + offset);
            std::transform(strip.parent.begin(), strip.parent.end(), areas.areaOfRun_.begin() + offset,
                           [offset](std::int32_t p) { return p + offset; });
            std::transform(strip.rowStart.begin(), strip.rowStart.end() - 1, areas.rowStart_.begin() + strip.y0,
                           [offset](std::int32_t r) { return r + offset; });
        }).Complete();
    }
    std::vector<std::int32_t>& parent = areas.areaOfRun_;

    // Joins the first row of each strip to the last row of the one before. This runs serially
    // because the unions may change parents in any strip.
    for (int s = 1; s < stripCount; ++s) {
        const int y = strips[s].y0;
        if (y == 0 || y >= picture.height) continue;
        UniteRows(parent, areas.runs_, areas.rowStart_[y - 1], areas.rowStart_[y], areas.rowStart_[y],
                  areas.rowStart_[y + 1]);
    }

    // Every parent comes before its child (the smaller root wins each union), so one pass in run
    // order replaces parents by area numbers: a parent has been renumbered by the time it is read.
    for (std::size_t i = 0; i < parent.size(); ++i) {
        const std::int32_t p = parent[i];
        // Parents 0, 0, 2, 2, 0 become areas 0, 0, 1, 1, 0.
        parent[i] = p == static_cast<std::int32_t>(i) ? areas.areaCount_++ : parent[p];
    }
    return areas;
}

// Binary search for the first run ending beyond x. With runs [2,5) and [8,9), x = 5 finds the
// second, which starts later, so the answer is -1. An x outside the picture also ends in -1.
std::int32_t OpenAreas::RunAt(int x, int y) const {
    if (y < 0 || y >= height_) return -1;
    const auto begin = runs_.begin() + rowStart_[y];
    const auto end = runs_.begin() + rowStart_[y + 1];
    const auto it = std::upper_bound(begin, end, x, [](int value, const PixelRun& run) { return value < run.x1; });
    if (it == end || it->x0 > x) return -1;
    return static_cast<std::int32_t>(it - runs_.begin());
}

std::vector<AreaBox> OpenAreas::Boxes() const {
    // Starts inverted so that the first run sets all four sides; every area has at least one run.
    // The finished maxima are inclusive.
    std::vector<AreaBox> boxes(areaCount_, AreaBox{width_, height_, -1, -1});
    for (int y = 0; y < height_; ++y) {
        for (std::int32_t r = rowStart_[y]; r < rowStart_[y + 1]; ++r) {
            AreaBox& box = boxes[areaOfRun_[r]];
            box.minX = std::min(box.minX, runs_[r].x0);
            box.maxX = std::max(box.maxX, runs_[r].x1 - 1);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
        }
    }
    return boxes;
}

}  // namespace game
