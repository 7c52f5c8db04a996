#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/jobs/job_system.h"
#include "game/coloring/open_areas.h"
#include "game/coloring/region_extraction.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {
namespace {

// With each alpha bit in the mask, a pixel is open only at alpha 0, unlike the bake, which also
// opens partly transparent pixels.
constexpr std::uint8_t ALPHA_ZERO_ONLY = 0xFF;
constexpr std::size_t RECORD_BATCH = 64;
constexpr std::size_t ROW_BATCH = 16;
// Red, green and blue of an RGBA8 pixel read as one little-endian word.
constexpr std::uint32_t RGB_BITS = 0x00FFFFFFu;

// The record's box clipped to the picture, or nothing when the record cannot fill.
std::optional<AreaBox> FillBox(const SpriteData& record, int width, int height) {
    const Int2 s = record.startPos, c = record.centerPos, z = record.sizeSprite;
    if (z.x < 1 || z.y < 1) return std::nullopt;
    // The seed's place when the box is counted row by row. For start (10, 20), size (4, 3) and
    // seed (12, 21) it is 1 * 4 + 2 = 6, below 12, so the record can fill; seed (12, 23) gives 14
    // and is refused. A negative offset passes here but fails the box test below.
    const std::int64_t offset = (std::int64_t{c.y} - s.y) * z.x + (std::int64_t{c.x} - s.x);
    if (offset >= static_cast<std::int64_t>(z.x) * z.y) return std::nullopt;
    const AreaBox box{std::max(s.x, 0), std::max(s.y, 0),
                      static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{s.x} + z.x, width - 1)),
                      static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{s.y} + z.y, height - 1))};
    if (c.x < box.minX || c.x > box.maxX || c.y < box.minY || c.y > box.maxY) return std::nullopt;
    return box;
}

// Row y of the first pass into `cells` (the row's width, then ROW_SLACK cells it may overwrite): the
// gaps between runs unclaimed, each run its area's cell but on pure black finished pixels. Stretches
// are written a vector at a time, each running over its end into the slack or into what is written
// next, so that a stretch of any length up to a vector costs one store and no branch on its length.
constexpr int ROW_SLACK = 8;

void WriteRow(const OpenAreas& areas, const std::vector<std::uint16_t>& areaCell, int y,
              const std::uint8_t* finalRow, std::uint16_t* cells) {
    const int width = areas.width();
    int x = 0;
#if defined(__SSE2__)
    constexpr int LANES = 8;
    const __m128i zero = _mm_setzero_si128(), rgb = _mm_set1_epi32(static_cast<int>(RGB_BITS));
    auto clear = [&](int end) {
        for (; x < end; x += LANES) _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + x), zero);
    };
#else
    auto clear = [&](int end) { std::fill(cells + x, cells + end, RegionIndexImage::UNCLAIMED); };
#endif
    for (std::int32_t r = areas.RowBegin(y); r < areas.RowEnd(y); ++r) {
        const PixelRun run = areas.Run(r);
        clear(run.x0);
        x = run.x0;
        const std::uint16_t cell = areaCell[areas.AreaOfRun(r)];
        if (cell == RegionIndexImage::UNCLAIMED) {
            clear(run.x1);
            x = run.x1;
            continue;
        }
#if defined(__SSE2__)
        // Vectors read the finished row only within the picture: a row's last pixels go one by one.
        const __m128i cells8 = _mm_set1_epi16(static_cast<short>(cell));
        for (; x < run.x1 && x + LANES <= width; x += LANES) {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(finalRow + x * 4));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(finalRow + x * 4 + 16));
            const __m128i black = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_and_si128(low, rgb), zero),
                                                  _mm_cmpeq_epi32(_mm_and_si128(high, rgb), zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + x), _mm_andnot_si128(black, cells8));
        }
#endif
        for (; x < run.x1; ++x) {
            std::uint32_t pixel;  // a pure black finished pixel stays unclaimed
            std::memcpy(&pixel, finalRow + x * 4, sizeof pixel);
            cells[x] = (pixel & RGB_BITS) != 0 ? cell : RegionIndexImage::UNCLAIMED;
        }
        x = run.x1;
    }
    clear(width);
}

bool Contains(const AreaBox& outer, const AreaBox& inner) {
    return outer.minX <= inner.minX && outer.minY <= inner.minY && inner.maxX <= outer.maxX && inner.maxY <= outer.maxY;
}

// Fill of one record restricted to its box, for the rare records whose area it does not cover
// whole or that share their area with another record.
void FillWithinBox(const PictureView& lineArt, const PictureView& finished, const AreaBox& box, Int2 seed,
                   std::uint16_t cell, RegionIndexImage& out) {
    const int boxWidth = box.maxX - box.minX + 1;
    std::vector<bool> visited(static_cast<std::size_t>(boxWidth) * (box.maxY - box.minY + 1));
    auto visit = [&](int x, int y) {
        const std::size_t local = static_cast<std::size_t>(y - box.minY) * boxWidth + (x - box.minX);
        // Pixels are marked when queued, not when taken out, so each enters the queue at most
        // once.
        if (visited[local] || lineArt.Alpha(x, y) != 0) return false;
        visited[local] = true;
        return true;
    };
    std::deque<Int2> queue;
    if (visit(seed.x, seed.y)) queue.push_back(seed);
    while (!queue.empty()) {
        const Int2 p = queue.front();
        queue.pop_front();
        std::uint16_t& target = out.cells[static_cast<std::size_t>(p.y) * out.width + p.x];
        // A cell claimed by an earlier record is kept. Black finished pixels stay unclaimed, but
        // the fill still spreads through them.
        if (!RegionIndexImage::IsClaimed(target) && !finished.IsBlack(p.x, p.y)) target = cell;
        // The box is checked before visit, because visit would index outside its array for a pixel
        // beyond the box.
        if (p.x > box.minX && visit(p.x - 1, p.y)) queue.push_back({p.x - 1, p.y});
        if (p.x < box.maxX && visit(p.x + 1, p.y)) queue.push_back({p.x + 1, p.y});
        if (p.y > box.minY && visit(p.x, p.y - 1)) queue.push_back({p.x, p.y - 1});
        if (p.y < box.maxY && visit(p.x, p.y + 1)) queue.push_back({p.x, p.y + 1});
    }
}

}  // namespace

void FillRuntimeJob::Execute() {
    const PictureView& lineArt = Colors;
    const PictureView& finished = FinalColor;
    const std::vector<SpriteData>& records = *spriteDataBaked;
    RegionIndexImage& out = *colorGenerate;
    out.width = lineArt.width;
    out.height = lineArt.height;
    out.cells.resize(lineArt.PixelCount());  // every pixel is written below

    const OpenAreas areas = OpenAreas::Find(lineArt, ALPHA_ZERO_ONLY, /*parallel=*/true);

    // Which open area each record's seed lies in.
    const std::size_t recordCount = std::min(records.size(), MAX_REGION_COUNT);
    std::vector<std::int32_t> seedArea(recordCount, -1);
    std::vector<AreaBox> fillBoxes(recordCount);
    tt::ScheduleParallelFor(recordCount, RECORD_BATCH, [&](std::size_t k) {
        const std::optional<AreaBox> box = FillBox(records[k], lineArt.width, lineArt.height);
        if (!box) return;
        const std::int32_t run = areas.RunAt(records[k].centerPos.x, records[k].centerPos.y);
        if (run < 0) return;
        seedArea[k] = areas.AreaOfRun(run);
        fillBoxes[k] = *box;
    }).Complete();

    // An area filled by exactly one record whose box takes in every run of it is claimed whole; any
    // other case goes through the fill within the box, in record order.
    constexpr std::int32_t NONE = -1;
    std::vector<std::int32_t> owner(areas.AreaCount(), NONE);
    const auto boxedArea = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(areas.AreaCount()));
    for (std::size_t k = 0; k < recordCount; ++k) {
        const std::int32_t area = seedArea[k];
        if (area < 0) continue;
        if (owner[area] == NONE) owner[area] = static_cast<std::int32_t>(k);
        else boxedArea[area].store(true, std::memory_order_relaxed);
    }
    tt::ScheduleBatches(static_cast<std::size_t>(out.height), ROW_BATCH, [&](std::size_t rowBegin, std::size_t rowEnd) {
        for (int y = static_cast<int>(rowBegin); y < static_cast<int>(rowEnd); ++y) {
            for (std::int32_t r = areas.RowBegin(y); r < areas.RowEnd(y); ++r) {
                const std::int32_t area = areas.AreaOfRun(r);
                if (owner[area] == NONE) continue;
                const PixelRun& run = areas.Run(r);
                if (!Contains(fillBoxes[owner[area]], {run.x0, y, run.x1 - 1, y})) {
                    boxedArea[area].store(true, std::memory_order_relaxed);
                }
            }
        }
    }).Complete();
    std::vector<std::size_t> boxedRecords;
    for (std::size_t k = 0; k < recordCount; ++k) {
        if (seedArea[k] >= 0 && boxedArea[seedArea[k]].load(std::memory_order_relaxed)) boxedRecords.push_back(k);
    }

    // The cell each area's runs take: UNCLAIMED for an area left to the fills within boxes or to none.
    std::vector<std::uint16_t> areaCell(areas.AreaCount(), RegionIndexImage::UNCLAIMED);
    for (std::int32_t area = 0; area < areas.AreaCount(); ++area) {
        if (owner[area] != NONE && !boxedArea[area].load(std::memory_order_relaxed)) {
            areaCell[area] = RegionIndexImage::Cell(owner[area]);
        }
    }
    tt::ScheduleBatches(static_cast<std::size_t>(out.height), ROW_BATCH, [&](std::size_t rowBegin, std::size_t rowEnd) {
        // A row runs over into the next one, which this batch writes after it. The batch's last row
        // goes through a scratch row, as the next belongs to another batch (or is past the image), and
        // so does every row of a picture narrower than the run-over, which would reach further rows.
        const bool runOverStaysInNextRow = out.width >= ROW_SLACK;
        std::vector<std::uint16_t> row(static_cast<std::size_t>(out.width) + ROW_SLACK);
        for (int y = static_cast<int>(rowBegin); y < static_cast<int>(rowEnd); ++y) {
            std::uint16_t* target = out.cells.data() + static_cast<std::size_t>(y) * out.width;
            if (runOverStaysInNextRow && y + 1 < static_cast<int>(rowEnd)) {
                WriteRow(areas, areaCell, y, finished.Row(y), target);
                continue;
            }
            WriteRow(areas, areaCell, y, finished.Row(y), row.data());
            std::memcpy(target, row.data(), static_cast<std::size_t>(out.width) * sizeof(std::uint16_t));
        }
    }).Complete();

    for (std::size_t k : boxedRecords) {
        FillWithinBox(lineArt, finished, fillBoxes[k], records[k].centerPos,
                      RegionIndexImage::Cell(static_cast<int>(k)), out);
    }
}

RegionIndexImage ExtractRegionIndex(const PictureView& lineArt, const PictureView& finished,
                                    const std::vector<SpriteData>& regions) {
    RegionIndexImage image;
    // The jobs hold pointers to the local image and the caller's records, which stay alive because
    // the jobs are run here and not scheduled for later.
    FillRuntimeJob{lineArt, finished, &regions, &image}.Execute();
    FillStrokeJob{&image}.Execute();
    return image;
}

}  // namespace game
