// Connected areas (4-neighbourhood) of the open pixels of a line art, found as horizontal runs.
//
// A pixel is open when its alpha has none of `closedAlphaBits` set: 0xFF selects alpha == 0 (the
// load-time fill), 0x80 selects alpha < 128, i.e. below one half (the bake). Rows are split into
// strips that are labelled in parallel and then stitched, so the result does not depend on the
// number of strips: areas are numbered in order of their first run (bottom row first, then x).
#pragma once

#include <cstdint>
#include <vector>

#include "game/coloring/rgba_picture.h"

namespace game {

struct PixelRun {
    std::int32_t x0 = 0;  // first open pixel
    std::int32_t x1 = 0;  // one past the last open pixel
};

struct AreaBox {
    std::int32_t minX, minY, maxX, maxY;
};

class OpenAreas {
public:
    // `parallel` labels strips on the job workers; otherwise everything runs on the calling thread.
    static OpenAreas Find(const PictureView& picture, std::uint8_t closedAlphaBits, bool parallel);

    int width() const { return width_; }
    int height() const { return height_; }
    std::int32_t AreaCount() const { return areaCount_; }
    std::int32_t RowBegin(int y) const { return rowStart_[y]; }
    std::int32_t RowEnd(int y) const { return rowStart_[y + 1]; }
    const PixelRun& Run(std::int32_t run) const { return runs_[run]; }
    std::int32_t AreaOfRun(std::int32_t run) const { return areaOfRun_[run]; }
    // The run of row y that holds x, or -1 when (x, y) is not open.
    std::int32_t RunAt(int x, int y) const;

    std::vector<AreaBox> Boxes() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::int32_t areaCount_ = 0;
    std::vector<std::int32_t> rowStart_;  // height + 1 entries into runs_
    std::vector<PixelRun> runs_;
    std::vector<std::int32_t> areaOfRun_;
};

}  // namespace game
