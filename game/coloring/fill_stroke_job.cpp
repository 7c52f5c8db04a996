// Completion of the region-index image. Only the unclaimed pixels (lines and the like, a small share
// of the picture) are listed. The nearest claim straight left or right comes from a walk along the
// row; straight up or down from a walk along the columns that carries, per column, the nearest claim
// so far. The columns are walked in bands of rows in parallel, each band first on its own, then
// joined to the answers its neighbouring bands pass on: every pass is linear and reads memory in order.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/jobs/job_system.h"
#include "game/coloring/region_extraction.h"

namespace game {
namespace {

constexpr int BAND_ROWS = 32;
// The nearest claim as (distance << 16 | cell), so that a smaller distance compares smaller.
constexpr std::uint32_t NONE = 0xFFFFFFFFu;

std::uint32_t Further(std::uint32_t nearest, int steps) {
    return nearest == NONE ? NONE : nearest + (static_cast<std::uint32_t>(steps) << 16);
}
bool Nearer(std::uint32_t a, std::uint32_t b) { return (a >> 16) < (b >> 16); }

// The unclaimed pixels, row by row: row y's x coordinates are xs[rowStart[y] .. rowStart[y + 1]).
struct Unclaimed {
    std::vector<std::uint32_t> rowStart;
    std::vector<std::uint16_t> xs;
};

struct Band {
    int y0, y1;
};

void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    tt::ScheduleParallelFor(count, 1, work).Complete();
}

const std::uint16_t* RowOf(const RegionIndexImage& image, int y) {
    return image.cells.data() + static_cast<std::size_t>(y) * image.width;
}

Unclaimed ListUnclaimed(const RegionIndexImage& image, const std::vector<Band>& bands) {
    Unclaimed list;
    list.rowStart.assign(image.height + 1, 0);
    ForEach(bands.size(), [&](std::size_t b) {
        for (int y = bands[b].y0; y < bands[b].y1; ++y) {
            const std::uint16_t* row = RowOf(image, y);
            list.rowStart[y + 1] = static_cast<std::uint32_t>(std::count_if(
                row, row + image.width, [](std::uint16_t c) { return !RegionIndexImage::IsClaimed(c); }));
        }
    });
    for (int y = 0; y < image.height; ++y) list.rowStart[y + 1] += list.rowStart[y];
    list.xs.resize(list.rowStart[image.height]);
    ForEach(bands.size(), [&](std::size_t b) {
        for (int y = bands[b].y0; y < bands[b].y1; ++y) {
            const std::uint16_t* row = RowOf(image, y);
            std::uint32_t u = list.rowStart[y];
            for (int x = 0; x < image.width; ++x) {
                if (!RegionIndexImage::IsClaimed(row[x])) list.xs[u++] = static_cast<std::uint16_t>(x);
            }
        }
    });
    return list;
}

// Moves the per-column nearest claims one row on, to row `row`.
void StepColumns(const std::uint16_t* row, std::vector<std::uint32_t>& nearest) {
    for (std::size_t x = 0; x < nearest.size(); ++x) {
        nearest[x] = RegionIndexImage::IsClaimed(row[x]) ? row[x] : Further(nearest[x], 1);
    }
}

// Within one band: each entry's nearest claim below and above inside the band, and what the band
// passes on at its top (claims below) and bottom (claims above) edges.
void WalkBandColumns(const RegionIndexImage& image, const Unclaimed& list, const Band& band,
                     std::vector<std::uint32_t>& below, std::vector<std::uint32_t>& above,
                     std::uint32_t* exitBelow, std::uint32_t* exitAbove) {
    std::vector<std::uint32_t> nearest(image.width, NONE);
    for (int y = band.y0; y < band.y1; ++y) {
        StepColumns(RowOf(image, y), nearest);
        for (std::uint32_t u = list.rowStart[y]; u < list.rowStart[y + 1]; ++u) below[u] = nearest[list.xs[u]];
    }
    std::copy(nearest.begin(), nearest.end(), exitBelow);
    std::fill(nearest.begin(), nearest.end(), NONE);
    for (int y = band.y1 - 1; y >= band.y0; --y) {
        StepColumns(RowOf(image, y), nearest);
        for (std::uint32_t u = list.rowStart[y]; u < list.rowStart[y + 1]; ++u) above[u] = nearest[list.xs[u]];
    }
    std::copy(nearest.begin(), nearest.end(), exitAbove);
}

// Right, left, up, down: a later direction wins only when strictly nearer.
void CompleteRow(RegionIndexImage& image, const Unclaimed& list, int y, const Band& band,
                 const std::vector<std::uint32_t>& below, const std::vector<std::uint32_t>& above,
                 const std::uint32_t* enteringBelow, const std::uint32_t* enteringAbove,
                 std::vector<std::uint32_t>& best) {
    std::uint16_t* row = image.cells.data() + static_cast<std::size_t>(y) * image.width;
    const std::uint32_t begin = list.rowStart[y], end = list.rowStart[y + 1];
    best.resize(end - begin);
    std::uint32_t carry = NONE;
    for (std::uint32_t u = end; u-- > begin;) {
        const int x = list.xs[u];
        if (x + 1 >= image.width) carry = NONE;
        else if (RegionIndexImage::IsClaimed(row[x + 1])) carry = Further(row[x + 1], 1);
        else carry = Further(carry, 1);  // x + 1 is the entry just handled
        best[u - begin] = carry;
    }
    carry = NONE;
    for (std::uint32_t u = begin; u < end; ++u) {
        const int x = list.xs[u];
        std::uint32_t& b = best[u - begin];
        if (x == 0) carry = NONE;
        else if (RegionIndexImage::IsClaimed(row[x - 1])) carry = Further(row[x - 1], 1);
        else carry = Further(carry, 1);
        if (Nearer(carry, b)) b = carry;
        const std::uint32_t up = above[u] != NONE ? above[u] : Further(enteringAbove[x], band.y1 - y);
        if (Nearer(up, b)) b = up;
        const std::uint32_t down = below[u] != NONE ? below[u] : Further(enteringBelow[x], y - band.y0 + 1);
        if (Nearer(down, b)) b = down;
    }
    // Written only after the row's walks: they must see the claims of the first pass alone.
    for (std::uint32_t u = begin; u < end; ++u) {
        if (best[u - begin] != NONE) row[list.xs[u]] = static_cast<std::uint16_t>(best[u - begin] & 0xFFFF);
    }
}

}  // namespace

void FillStrokeJob::Execute() {
    RegionIndexImage& image = *colorGen;
    if (image.cells.empty()) return;
    std::vector<Band> bands;
    for (int y = 0; y < image.height; y += BAND_ROWS) bands.push_back({y, std::min(image.height, y + BAND_ROWS)});
    const Unclaimed list = ListUnclaimed(image, bands);
    if (list.xs.empty() || list.xs.size() == image.cells.size()) return;  // nothing to complete, or nothing to copy

    const std::size_t width = image.width;
    std::vector<std::uint32_t> below(list.xs.size()), above(list.xs.size());
    std::vector<std::uint32_t> exitBelow(bands.size() * width), exitAbove(bands.size() * width);
    ForEach(bands.size(), [&](std::size_t b) {
        WalkBandColumns(image, list, bands[b], below, above, &exitBelow[b * width], &exitAbove[b * width]);
    });

    // What enters each band from the bands below it (measured from its row y0 - 1) and from the
    // bands above it (measured from its row y1).
    std::vector<std::uint32_t> enteringBelow(bands.size() * width, NONE), enteringAbove(bands.size() * width, NONE);
    for (std::size_t b = 1; b < bands.size(); ++b) {
        const int height = bands[b - 1].y1 - bands[b - 1].y0;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t exit = exitBelow[(b - 1) * width + x];
            enteringBelow[b * width + x] = exit != NONE ? exit : Further(enteringBelow[(b - 1) * width + x], height);
        }
    }
    for (std::size_t b = bands.size() - 1; b-- > 0;) {
        const int height = bands[b + 1].y1 - bands[b + 1].y0;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t exit = exitAbove[(b + 1) * width + x];
            enteringAbove[b * width + x] = exit != NONE ? exit : Further(enteringAbove[(b + 1) * width + x], height);
        }
    }

    ForEach(bands.size(), [&](std::size_t b) {
        std::vector<std::uint32_t> best;
        for (int y = bands[b].y0; y < bands[b].y1; ++y) {
            CompleteRow(image, list, y, bands[b], below, above, &enteringBelow[b * width], &enteringAbove[b * width], best);
        }
    });
}

}  // namespace game
