/*
 * Finds the regions of a line-art picture and works out which region each pixel belongs to, using
 * queue-based flood fills over float colours. ReferenceBake scans for seeds and returns one record
 * per region with its box corner, seed and box size. ReferenceRegionIndex takes such records,
 * fills each box again from its seed, and then gives unclaimed pixels the value of a claimed one
 * in their row or column. A record's position in the list is its region number, so the list must
 * keep its order between the two steps.
 */
#include "tests/game/coloring/reference_extraction.h"

#include <algorithm>
#include <deque>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "game/coloring/region_index.h"

namespace coloring_test {
namespace {

constexpr tt::Color RED{1, 0, 0, 1};
constexpr tt::Color STROKE_COLOR{0, 0, 0, 1};

// Alpha counts too: black at alpha 0.5 is 0.25 away from the opaque stroke colour.
float SquaredDifference(const tt::Color& a, const tt::Color& b) {
    const tt::Color d = a - b;
    return glm::dot(d, d);
}

// Ignores alpha and accepts only exact zeros, so a channel value of 1/255 is already not black.
bool IsBlack(const tt::Color& c) { return glm::length(glm::vec3(c)) <= 0.0f; }

}  // namespace

std::vector<tt::Color> ToColors(const game::RgbaPicture& picture) {
    std::vector<tt::Color> colors(picture.PixelCount());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::uint8_t* p = picture.rgba.data() + i * 4;
        // Bytes 0 and 255 become exactly 0 and 1, which the equality tests on alpha below depend
        // on.
        colors[i] = tt::Color(p[0], p[1], p[2], p[3]) / 255.0f;
    }
    return colors;
}

std::vector<game::SpriteData> ReferenceBake(const game::RgbaPicture& lineArt) {
    std::vector<tt::Color> colors = ToColors(lineArt);
    const int width = lineArt.width;
    const int pixelCount = static_cast<int>(colors.size());
    const int xEnd = lineArt.width - 1, yEnd = lineArt.height - 1;
    std::vector<game::SpriteData> result;
    // Pictures narrower than three pixels have no inner column to probe. Leaving here also keeps a
    // zero width away from the division in the fill.
    if (xEnd < 2) return result;
    auto alpha = [&](int x, int y) { return colors[y * width + x].a; };
    // Columns form the outer loop, so regions are numbered by the column of their seed first and
    // by row second. Starting at 1 and stopping before the last column and row keeps the neighbour
    // reads inside the picture.
    for (int x = 1; x < xEnd; x += 2) {
        for (int y = 1; y < yEnd; y += 2) {
            // A seed needs a fully clear pixel with four clear neighbours, so a gap one pixel wide
            // starts no region. Filled pixels have turned opaque red, which stops the same region
            // from being seeded twice.
            if (alpha(x, y) != 0 || alpha(x - 1, y) != 0 || alpha(x + 1, y) != 0 || alpha(x, y - 1) != 0 ||
                alpha(x, y + 1) != 0) {
                continue;
            }
            std::deque<game::Int2> queue{{x, y}};
            int minX = pixelCount, minY = pixelCount, maxX = 0, maxY = 0;
            auto extend = [&](game::Int2 p) {
                minX = std::min(minX, p.x);
                minY = std::min(minY, p.y);
                maxX = std::max(maxX, p.x);
                maxY = std::max(maxY, p.y);
            };
            while (!queue.empty()) {
                const game::Int2 p = queue.front();
                queue.pop_front();
                tt::Color& c = colors[p.y * width + p.x];
                // A position may be queued several times. The first visit paints it with alpha 1,
                // so later visits match neither branch and the loop ends.
                if (c.a < 0.5f) {
                    c = RED;
                    extend(p);
                    if (p.x >= 1) queue.push_back({p.x - 1, p.y});
                    if (p.x < width - 1) queue.push_back({p.x + 1, p.y});
                    if (p.y >= 1) queue.push_back({p.x, p.y - 1});
                    if (p.y < pixelCount / width - 1) queue.push_back({p.x, p.y + 1});
                } else if (c.a > 0 && c.a < 1 && SquaredDifference(c, STROKE_COLOR) >= 9.9999994e-11f) {
                    // Rim pixels with alpha from 0.5 up to but not including 1 join the box but do
                    // not spread the fill.
                    c = RED;
                    extend(p);
                }
            }
            // The size is the last coordinate minus the first, not a pixel count: columns 4 to 6
            // give 2.
            result.push_back({{minX, minY}, {x, y}, {maxX - minX, maxY - minY}, 0});
        }
    }
    return result;
}

std::vector<tt::Color> ReferenceRegionIndex(const game::RgbaPicture& lineArt, const game::RgbaPicture& finished,
                                            const std::vector<game::SpriteData>& regions) {
    const std::vector<tt::Color> line = ToColors(lineArt);
    const std::vector<tt::Color> final = ToColors(finished);
    const int width = lineArt.width, height = lineArt.height;
    std::vector<tt::Color> out(line.size(), tt::colors::CLEAR);

    const int count = static_cast<int>(std::min(regions.size(), game::MAX_REGION_COUNT));
    for (int k = 0; k < count; ++k) {
        const game::Int2 s = regions[k].startPos, c = regions[k].centerPos, z = regions[k].sizeSprite;
        if (z.x < 1 || z.y < 1) continue;
        // The seed's row-major offset within the box must be below the box area: in a 2 by 2 box,
        // a seed two rows down has offset 4 and is skipped. The products are 64-bit so that large
        // boxes cannot overflow.
        if (static_cast<long long>(c.y - s.y) * z.x + (c.x - s.x) >= static_cast<long long>(z.x) * z.y) continue;
        const int x0 = std::max(s.x, 0), y0 = std::max(s.y, 0);
        // The far edge is inclusive, to match sizes stored as last minus first.
        const int x1 = std::min(s.x + z.x, width - 1), y1 = std::min(s.y + z.y, height - 1);
        if (c.x < x0 || c.x > x1 || c.y < y0 || c.y > y1) continue;

        std::vector<bool> visited(line.size());
        std::deque<game::Int2> queue{c};
        while (!queue.empty()) {
            const game::Int2 p = queue.front();
            queue.pop_front();
            if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) continue;
            const int i = p.y * width + p.x;
            // Only fully clear pixels are crossed here, which is stricter than the bake's limit of
            // 0.5.
            if (visited[i] || line[i].a != 0) continue;
            visited[i] = true;
            // An encoded region has green 1, so the first region to claim a pixel keeps it. Pixels
            // that are black in the finished picture stay unclaimed, yet the fill still passes
            // through them.
            if (out[i].g < 1 && !IsBlack(final[i])) out[i] = game::EncodeRegionIndex(k);
            queue.push_back({p.x - 1, p.y});
            queue.push_back({p.x + 1, p.y});
            queue.push_back({p.x, p.y - 1});
            queue.push_back({p.x, p.y + 1});
        }
    }

    // The search reads this copy, so values filled in below cannot spread on to pixels handled
    // later.
    const std::vector<tt::Color> snapshot = out;
    const game::Int2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        if (out[i].a != 0) continue;
        const int x = i % width, y = i / width;
        // Looks one step further out each round, along the row and the column only. At equal
        // distance the order is right, left, y + 1, y - 1. A pixel with nothing in its row or
        // column stays clear once all four positions are outside the picture.
        for (int d = 1;; ++d) {
            bool anyValid = false, found = false;
            for (const game::Int2& dir : directions) {
                const int qx = x + d * dir.x, qy = y + d * dir.y;
                if (qx < 0 || qx > width - 1 || qy < 0 || qy > height - 1) continue;
                anyValid = true;
                const tt::Color& q = snapshot[qy * width + qx];
                if (q.r > 0 || q.g > 0 || q.b > 0 || q.a > 0) {
                    out[i] = q;
                    found = true;
                    break;
                }
            }
            if (found || !anyValid) break;
        }
    }
    return out;
}

}  // namespace coloring_test
