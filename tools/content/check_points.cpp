/*
 * Finds check points by sampling a grid over each area. Contours are first turned into polylines;
 * grid points inside the area and not under a higher area become candidates, each with its
 * distance to the nearest edge or stroke. The candidates with the widest clearance available go to
 * Spread, which picks points far apart. Its first pick is the most inner one and doubles as the
 * start point.
 */
#include "tools/content/check_points.h"

#include "tools/content/curve.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tools {
namespace {

using Polyline = std::vector<glm::vec2>;

constexpr int STEPS_PER_SEGMENT = 12;
// Clearances tried in turn, widest first, until the area has a place for its points.
constexpr float CLEARANCES[] = {3.0f, 2.0f, 1.0f, 0.5f, 0.0f};

// Even-odd test with a ray running right from p. Comparing with > on both ends counts a corner
// shared by two edges once and skips horizontal edges, which also keeps the division from hitting
// zero.
bool InsidePolygon(const Polyline& polygon, glm::vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// The clamp keeps the nearest point on the segment: for a (0, 0), b (10, 0) and p (13, 4), t is
// cut from 1.3 to 1 and the distance is 5. A segment of no length counts as the point a.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

// Without lines the result is the largest float, so a picture with no strokes puts no limit on
// clearance.
float DistanceToPolylines(glm::vec2 p, const std::vector<Polyline>& lines) {
    float best = std::numeric_limits<float>::max();
    for (const Polyline& line : lines)
        for (std::size_t i = 0; i + 1 < line.size(); ++i) best = std::min(best, DistanceToSegment(p, line[i], line[i + 1]));
    return best;
}

std::vector<Polyline> AreaPolygons(const Shape& shape) {
    std::vector<Polyline> polygons{SampleContour(shape.contour, STEPS_PER_SEGMENT)};
    for (const Contour& part : shape.extraParts) polygons.push_back(SampleContour(part, STEPS_PER_SEGMENT));
    return polygons;
}

// Parts are tested one by one, so where two overlap the point still counts as inside.
bool InsideAny(const std::vector<Polyline>& polygons, glm::vec2 p) {
    return std::any_of(polygons.begin(), polygons.end(), [&](const Polyline& poly) { return InsidePolygon(poly, p); });
}

struct Candidate {
    glm::vec2 position;
    float clearance;
};

// Greedy farthest-point spreading: begin at the most inner candidate, then keep adding the
// candidate farthest from every point chosen so far until none is farther than `spacing`.
std::vector<glm::vec2> Spread(const std::vector<Candidate>& candidates, float spacing) {
    // Needs at least one candidate. On equal clearance the earlier one stays.
    std::size_t first = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (candidates[i].clearance > candidates[first].clearance) first = i;
    std::vector<glm::vec2> chosen{candidates[first].position};
    // Holds each candidate's distance to its closest chosen point, so a new pick needs just one
    // comparison per candidate.
    std::vector<float> nearest(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) nearest[i] = glm::distance(candidates[i].position, chosen[0]);
    // With candidates at 0, 6 and 20 on a line, spacing 10 and 6 chosen first, the distances are
    // 6, 0 and 14. So 20 is added, after which the largest is 6 and the loop stops.
    for (;;) {
        const auto farthest = std::max_element(nearest.begin(), nearest.end());
        // A second point even in a tiny area: the praise effect picks among all but the last one.
        if (*farthest < spacing && chosen.size() >= 2) break;
        // Zero means the candidates left coincide with chosen points, so going on would add
        // duplicates.
        if (*farthest <= 0.0f) break;
        const glm::vec2 next = candidates[static_cast<std::size_t>(farthest - nearest.begin())].position;
        chosen.push_back(next);
        for (std::size_t i = 0; i < candidates.size(); ++i) nearest[i] = std::min(nearest[i], glm::distance(candidates[i].position, next));
    }
    return chosen;
}

}  // namespace

std::vector<AreaCheckPoints> PlaceCheckPoints(const Picture& picture, float spacing) {
    const std::size_t count = picture.shapes.size();
    // Shapes that are no area keep an empty list here, which later marks them to be skipped, both
    // as areas and as covers.
    std::vector<std::vector<Polyline>> polygons(count);
    std::vector<Polyline> strokes;
    for (std::size_t i = 0; i < count; ++i) {
        const Shape& shape = picture.shapes[i];
        if (shape.IsArea()) polygons[i] = AreaPolygons(shape);
        if (shape.IsStroked()) strokes.push_back(SampleContour(shape.contour, STEPS_PER_SEGMENT));
    }
    // Areas draw by layer, later ones over earlier ones within a layer.
    auto drawnAbove = [&](std::size_t other, std::size_t self) {
        const Shape &a = picture.shapes[other], &b = picture.shapes[self];
        return a.order > b.order || (a.order == b.order && other > self);
    };

    std::vector<AreaCheckPoints> result(count);
    for (std::size_t self = 0; self < count; ++self) {
        if (polygons[self].empty()) continue;
        glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (const Polyline& poly : polygons[self])
            for (glm::vec2 p : poly) {
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
        // About 120 steps along the longer side, but at least 0.5 units apart: a 240-unit area
        // gets a step of 2, a 30-unit one 0.5 instead of 0.25.
        const float step = std::max(0.5f, std::max(high.x - low.x, high.y - low.y) / 120.0f);

        std::vector<Candidate> visible;
        for (float y = low.y + step / 2; y < high.y; y += step) {
            for (float x = low.x + step / 2; x < high.x; x += step) {
                const glm::vec2 p{x, y};
                if (!InsideAny(polygons[self], p)) continue;
                bool hidden = false;
                for (std::size_t other = 0; other < count && !hidden; ++other)
                    hidden = other != self && !polygons[other].empty() && drawnAbove(other, self) && InsideAny(polygons[other], p);
                if (hidden) continue;
                const float clearance = std::min(DistanceToPolylines(p, polygons[self]), DistanceToPolylines(p, strokes));
                visible.push_back({p, clearance});
            }
        }
        std::vector<Candidate> roomy;
        // If the best candidate has a clearance of 1.4, then 3 and 2 find nothing and 1 is used.
        // The final 0 accepts any visible candidate, so roomy stays empty only when nothing was
        // visible.
        for (float clearance : CLEARANCES) {
            roomy.clear();
            std::copy_if(visible.begin(), visible.end(), std::back_inserter(roomy),
                         [&](const Candidate& c) { return c.clearance >= clearance; });
            if (!roomy.empty()) break;
        }
        if (roomy.empty())
            throw std::runtime_error("area '" + picture.shapes[self].name + "' is hidden by the areas drawn over it");
        result[self].points = Spread(roomy, spacing);
        result[self].startPoint = result[self].points.front();
    }
    return result;
}

}  // namespace tools
