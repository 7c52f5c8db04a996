/*
 * Sorts regions into colour groups by sampling the finished picture at each region's centerPos.
 * The groups depend on the order of the regions, because a group keeps the colour of its first
 * member.
 */
#include "game/coloring/color_groups.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace game {

tt::Color FinishedColorAt(const PictureView& finished, Int2 position) {
    if (position.x < 0 || position.y < 0 || position.x >= finished.width || position.y >= finished.height) {
        return tt::colors::CLEAR;
    }
    const std::uint8_t* p = finished.Pixel(position.x, position.y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
}

int FindColorGroup(const std::vector<tt::Color>& groupColors, const tt::Color& color) {
    for (std::size_t i = 0; i < groupColors.size(); ++i) {
        // The first group near enough wins, not the nearest. Greys 0, 5 and 10 (of 255) give two
        // groups: 5 is about 0.034 from 0 and joins it, but 10 is about 0.068 from 0 and opens its
        // own.
        if (glm::distance(glm::vec3(groupColors[i]), glm::vec3(color)) < COLOR_GROUP_DISTANCE) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<ColorGroup> GroupRegionColors(const PictureView& finished, const std::vector<SpriteData>& regions) {
    std::vector<ColorGroup> groups;
    std::vector<tt::Color> keys;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const tt::Color color = FinishedColorAt(finished, regions[i].centerPos);
        int group = FindColorGroup(keys, color);
        if (group < 0) {
            group = static_cast<int>(groups.size());
            groups.push_back({color, {}});
            // keys runs parallel to groups, so an index found in one is valid in the other.
            keys.push_back(color);
        }
        groups[group].elements.push_back(static_cast<int>(i));
    }
    return groups;
}

}  // namespace game
