/*
 * Turns a line art into region records in four passes. OpenAreas first splits the picture into
 * runs of open pixels joined into areas; then the first seed of each area is found, and areas
 * without a seed are dropped. The seeds are sorted to number the regions, the boxes are widened by
 * the soft line pixels, and the records are written. Arrays indexed by area number tie the passes
 * together.
 */
#include "game/coloring/fill_bake_job.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/coloring/open_areas.h"

namespace game {
namespace {

// Alpha below one half: 8-bit alpha up to 127, i.e. the top bit clear.
constexpr std::uint8_t BAKE_CLOSED_ALPHA_BITS = 0x80;
// Larger than any real key, so the first seed found replaces it through std::min.
constexpr std::int64_t NO_SEED = std::numeric_limits<std::int64_t>::max();

// Walks the runs of one row left to right, answering "which run holds x" for growing x.
class RowCursor {
public:
    // A row outside the picture gets an empty range, so the first and last rows can ask for their
    // neighbours without a special case.
    RowCursor(const OpenAreas& areas, int y)
        : areas_(areas), run_(y >= 0 && y < areas.height() ? areas.RowBegin(y) : 0),
          end_(y >= 0 && y < areas.height() ? areas.RowEnd(y) : 0) {}

    // x must not decrease between calls, since runs already passed are not looked at again. For
    // runs 2 to 5 and 8 to 10 (x1 exclusive), x = 4 gives the first, x = 6 gives -1 and x = 8
    // gives the second.
    std::int32_t RunAt(int x) {
        while (run_ < end_ && areas_.Run(run_).x1 <= x) ++run_;
        return run_ < end_ && areas_.Run(run_).x0 <= x ? run_ : -1;
    }

private:
    const OpenAreas& areas_;
    std::int32_t run_;
    std::int32_t end_;
};

// Reads all four neighbours, so the pixel must not lie on the picture's border.
bool IsSeed(const PictureView& picture, int x, int y) {
    return picture.Alpha(x - 1, y) == 0 && picture.Alpha(x, y) == 0 && picture.Alpha(x + 1, y) == 0 &&
           picture.Alpha(x, y - 1) == 0 && picture.Alpha(x, y + 1) == 0;
}

// Seeds are ordered column by column, so the key of (x, y) is x * height + y.
std::vector<std::int64_t> FirstSeedOfEachArea(const PictureView& picture, const OpenAreas& areas) {
    std::vector<std::int64_t> seedKey(areas.AreaCount(), NO_SEED);
    for (int y = 1; y < picture.height - 1; y += 2) {
        for (std::int32_t r = areas.RowBegin(y); r < areas.RowEnd(y); ++r) {
            const PixelRun& run = areas.Run(r);
            // Starts at the smallest odd x above x0 and stops where x + 1 is still in the run, as
            // both side neighbours must be open. For x0 = 4 and x1 = 9 it tries 5 and 7; for x0 =
            // 5 it starts at 7.
            for (int x = (run.x0 + 1) | 1; x <= run.x1 - 2; x += 2) {
                if (!IsSeed(picture, x, y)) continue;
                std::int64_t& key = seedKey[areas.AreaOfRun(r)];
                key = std::min(key, static_cast<std::int64_t>(x) * picture.height + y);
                // Further seeds in this run have a larger x and so a larger key. Other runs of the
                // area may still lower it.
                break;
            }
        }
    }
    return seedKey;
}

// Anti-aliased line pixels join the box of the lowest-numbered region beside them.
void AddSoftEdges(const PictureView& picture, const OpenAreas& areas, const std::vector<std::int32_t>& regionOfArea,
                  std::vector<AreaBox>& regionBoxes) {
    // Gives -1 for no run as well as for an area without a seed, so neither can take a soft pixel.
    auto regionOfRun = [&](std::int32_t run) { return run < 0 ? -1 : regionOfArea[areas.AreaOfRun(run)]; };
    for (int y = 0; y < picture.height; ++y) {
        RowCursor below(areas, y - 1);
        RowCursor above(areas, y + 1);
        const std::uint8_t* row = picture.Row(y);
        std::int32_t next = areas.RowBegin(y);
        int x = 0;
        while (x < picture.width) {
            // The pixels from x up to the next run, or to the end of the row, are closed and form
            // one gap.
            const int gapEnd = next < areas.RowEnd(y) ? areas.Run(next).x0 : picture.width;
            for (; x < gapEnd; ++x) {
                const std::uint8_t alpha = row[x * 4 + 3];
                if (alpha == 255 || (alpha & BAKE_CLOSED_ALPHA_BITS) == 0) continue;
                int region = -1;
                auto consider = [&](int candidate) {
                    if (candidate >= 0 && (region < 0 || candidate < region)) region = candidate;
                };
                // The run on the left touches x only at the gap's first pixel, and the run on the
                // right only at its last. The rows below and above are asked at each soft pixel.
                if (x > 0 && next > areas.RowBegin(y) && areas.Run(next - 1).x1 == x) consider(regionOfRun(next - 1));
                if (x + 1 == gapEnd && next < areas.RowEnd(y)) consider(regionOfRun(next));
                consider(regionOfRun(below.RunAt(x)));
                consider(regionOfRun(above.RunAt(x)));
                if (region < 0) continue;
                AreaBox& box = regionBoxes[region];
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
            if (next < areas.RowEnd(y)) x = areas.Run(next++).x1;
        }
    }
}

}  // namespace

void FillBakeJob::Execute() {
    result.clear();
    const PictureView& picture = Colors;
    if (picture.width < 3 || picture.height < 3) return;

    const OpenAreas areas = OpenAreas::Find(picture, BAKE_CLOSED_ALPHA_BITS, /*parallel=*/false);
    const std::vector<std::int64_t> seedKey = FirstSeedOfEachArea(picture, areas);

    std::vector<std::int32_t> seededAreas;
    for (std::int32_t area = 0; area < areas.AreaCount(); ++area) {
        if (seedKey[area] != NO_SEED) seededAreas.push_back(area);
    }
    std::sort(seededAreas.begin(), seededAreas.end(),
              [&](std::int32_t a, std::int32_t b) { return seedKey[a] < seedKey[b]; });

    const std::vector<AreaBox> areaBoxes = areas.Boxes();
    // Areas without a seed keep -1 and produce no record.
    std::vector<std::int32_t> regionOfArea(areas.AreaCount(), -1);
    std::vector<AreaBox> regionBoxes;
    regionBoxes.reserve(seededAreas.size());
    for (std::size_t region = 0; region < seededAreas.size(); ++region) {
        regionOfArea[seededAreas[region]] = static_cast<std::int32_t>(region);
        regionBoxes.push_back(areaBoxes[seededAreas[region]]);
    }
    AddSoftEdges(picture, areas, regionOfArea, regionBoxes);

    result.reserve(seededAreas.size());
    for (std::size_t region = 0; region < seededAreas.size(); ++region) {
        const std::int64_t key = seedKey[seededAreas[region]];
        const AreaBox& box = regionBoxes[region];
        // The key is taken apart again: with height 100, seed (3, 7) has key 307, and 307 / 100 =
        // 3, 307 % 100 = 7. The size is the difference of the box's ends, so columns 10 to 14 give
        // 4, not 5.
        result.push_back({{box.minX, box.minY},
                          {static_cast<std::int32_t>(key / picture.height), static_cast<std::int32_t>(key % picture.height)},
                          {box.maxX - box.minX, box.maxY - box.minY},
                          0});
    }
}

std::vector<SpriteData> BakeImageData(const PictureView& strokeTexture) {
    FillBakeJob job{strokeTexture, {}};
    job.Execute();
    return std::move(job.result);
}

}  // namespace game
