/*
 * Checks level templates and pen skins and returns the problems found as readable text. The checks
 * append to one shared list and mostly carry on after a problem, so a single run can report
 * several. CheckLevelTemplate goes through the splines, areas, sprites and end animation in turn.
 * File existence is asked through the passed-in ContentExists function, and an empty result means
 * that no check objected.
 */
#include "game/drawing/level_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/polygon_geometry.h"
#include "game/drawing/end_level_presets.h"
#include "game/drawing/game_utility.h"
#include "game/drawing/triangulator.h"

namespace game {

namespace {

std::string Label(const char* list, size_t index, const SplineData& spline) {
    return fmt::format("{}[{}]{}", list, index, spline.name.empty() ? "" : " \"" + spline.name + "\"");
}

void CheckSpline(const SplineData& spline, const std::string& label, std::vector<std::string>& problems) {
    // Two points make an open line, but a closed shape needs three to enclose anything.
    const size_t needed = spline.closed ? 3 : 2;
    if (spline.points.size() < needed) {
        problems.push_back(
            fmt::format("{}: {} control points, needs at least {}", label, spline.points.size(), needed));
    }
}

void CheckSprite(const std::string& path, const std::string& label, const ContentExists& exists,
                 std::vector<std::string>& problems) {
    if (path.empty()) {
        problems.push_back(label + ": no sprite given");
    } else if (!exists(path)) {
        problems.push_back(fmt::format("{}: sprite \"{}\" is missing", label, path));
    }
}

// Tests the outer polygon together with its child polygons, first their shape and then the points
// placed in them. Children are built with the parent's transform, so all the polygons share one
// space with the check points.
void CheckArea(const SplineData& spline, const std::string& label, std::vector<std::string>& problems) {
    std::vector<tt::Path2D> polygons{GameUtility::GetSampleVector2Positions(spline.Build(), false)};
    for (const SplineData& child : spline.children) {
        CheckSpline(child, label + " child", problems);
        polygons.push_back(GameUtility::GetSampleVector2Positions(child.Build(spline.transform), false));
    }
    for (const tt::Path2D& polygon : polygons) {
        // Too few samples cannot be triangulated and would only bring a misleading message about
        // the surface.
        if (polygon.size() < 3) continue;
        const std::vector<uint32_t> triangles = Triangulate(polygon);
        if (triangles.empty()) {
            // Signed areas can be negative depending on winding, so absolute values are compared.
            // The tolerance is 1 percent: for an area of 4, a difference above 0.04 is reported.
            problems.push_back(label + ": a polygon of the area has no surface");
        } else if (std::abs(TriangulatedArea(polygon, triangles) - std::abs(SignedArea(polygon))) >
                   0.01f * std::abs(SignedArea(polygon))) {
            // Ear clipping only covers a simple polygon exactly.
            problems.push_back(label + ": a polygon of the area crosses itself");
        }
    }
    // A colour spline may leave out its area points. CheckLevelTemplate only insists that at least
    // one spline has them.
    if (!spline.colorAreaPoints) return;
    const ColorAreaPoints& data = *spline.colorAreaPoints;
    if (data.points.empty()) problems.push_back(label + ": no check points");
    for (glm::vec2 p : data.points) {
        if (!tt::PointInPaths(p, polygons)) {
            problems.push_back(fmt::format("{}: check point ({}, {}) is outside the area", label, p.x, p.y));
        }
    }
    if (!tt::PointInPaths(data.startPoint, polygons)) {
        problems.push_back(fmt::format("{}: start point ({}, {}) is outside the area", label,
                                       data.startPoint.x, data.startPoint.y));
    }
}

void CheckAnimation(const LevelTemplate& level, const ContentExists& exists,
                    std::vector<std::string>& problems) {
    const EndLevelAnimData& anim = *level.endLevelAnim;
    const auto kind = EndLevelAnimation::PresetKindFromName(anim.preset);
    if (!kind) {
        problems.push_back("endLevelAnim: unknown preset \"" + anim.preset + "\"");
        // The members can only be read once the preset kind is known, so nothing more can be
        // checked.
        return;
    }
    // Malformed members may throw while being read. The exception becomes one more problem in the
    // list and ends only the animation check.
    try {
        const auto members = EndLevelAnimation::ReadPresetMembers(*kind, anim.duration, anim.members);
        std::vector<std::string> names = members.hideElements;
        if (!members.anim.empty()) names.push_back(members.anim);
        for (const char* part : {"backGround", "cannonball"}) {
            if (!anim.members.is_object() || !anim.members.contains(part)) continue;
            const auto& value = anim.members[part];
            // A part is either the name of a decoration sprite in the level or its own sprite
            // description. Names join the look-up below, while descriptions have their sprite file
            // checked here.
            if (value.is_string()) {
                names.push_back(value.get<std::string>());
            } else {
                CheckSprite(ReadDecorSprite(value).sprite, std::string("endLevelAnim.") + part, exists,
                            problems);
            }
        }
        for (const std::string& name : names) {
            const bool found = std::any_of(level.decorSprites.begin(), level.decorSprites.end(),
                                           [&](const DecorSpriteData& s) { return s.name == name; });
            if (!found) problems.push_back("endLevelAnim: no decoration sprite named \"" + name + "\"");
        }
    } catch (const std::exception& e) {
        problems.push_back(std::string("endLevelAnim: ") + e.what());
    }
}

}  // namespace

std::vector<std::string> CheckLevelTemplate(const LevelTemplate& level, const ContentExists& exists) {
    std::vector<std::string> problems;
    // Gallery pictures have no tracing stage, so they may come without outlines.
    if (!level.IsGallery() && level.outlineSplines.empty()) problems.push_back("no outline splines");
    if (level.colorSplines.empty()) problems.push_back("no colour splines");
    CheckSprite(level.icon, "icon", exists, problems);
    for (size_t i = 0; i < level.outlineSplines.size(); ++i) {
        CheckSpline(level.outlineSplines[i], Label("outlineSplines", i, level.outlineSplines[i]), problems);
    }
    for (size_t i = 0; i < level.decorOutlineSplines.size(); ++i) {
        CheckSpline(level.decorOutlineSplines[i],
                    Label("decorOutlineSplines", i, level.decorOutlineSplines[i]), problems);
    }
    bool anyPlayable = false;
    for (size_t i = 0; i < level.colorSplines.size(); ++i) {
        const SplineData& spline = level.colorSplines[i];
        const std::string label = Label("colorSplines", i, spline);
        CheckSpline(spline, label, problems);
        if (!spline.closed) problems.push_back(label + ": a colour area must be closed");
        // A closed spline with fewer points has already been reported by CheckSpline, so the area
        // test would add nothing useful.
        if (spline.points.size() >= 3) CheckArea(spline, label, problems);
        anyPlayable = anyPlayable || spline.colorAreaPoints.has_value();
    }
    // Without colour splines the problem is already listed above, so this message is kept for
    // levels that have some but none with area points.
    if (!level.colorSplines.empty() && !anyPlayable)
        problems.push_back("no colour spline has colorAreaPoints");
    for (size_t i = 0; i < level.decorSprites.size(); ++i) {
        CheckSprite(level.decorSprites[i].sprite, fmt::format("decorSprites[{}]", i), exists, problems);
    }
    if (level.endLevelAnim) CheckAnimation(level, exists, problems);
    return problems;
}

std::vector<std::string> CheckPenSkin(const PenSkinData& pen, const ContentExists& exists) {
    std::vector<std::string> problems;
    if (pen.idPen.empty()) problems.push_back("idPen is empty");
    CheckSprite(pen.bodySprite, "bodySprite", exists, problems);
    CheckSprite(pen.tipSprite, "tipSprite", exists, problems);
    for (const auto* sound : {&pen.lineSound, &pen.colorSound}) {
        // Sounds are optional: an empty path is accepted, while a given one must exist. Both
        // sprites are required.
        if (!sound->empty() && !exists(*sound)) problems.push_back("sound \"" + *sound + "\" is missing");
    }
    return problems;
}

}  // namespace game
