/*
 * Supplies the menus' shared sprites: gradients computed in memory and icons read from content,
 * both kept in function-local statics so that repeated calls reuse them.
 */
#include "game/ui/ui_style.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/texture.h"
#include "game/drawing/sprite_library.h"

namespace game::ui_style {

namespace {
// Adding 0.5 rounds to nearest instead of cutting off: 0.5 gives 127.5 + 0.5 = 128. Clamping first
// keeps the cast within 0 to 255.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

std::shared_ptr<tt::Sprite> Gradient(tt::Color top, tt::Color bottom) {
    static std::map<std::array<float, 8>, std::shared_ptr<tt::Sprite>> made;
    // All eight floats are compared exactly, so colours that differ only slightly get separate
    // sprites. Entries are never dropped and keep their sprites alive.
    const std::array<float, 8> key{top.r, top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a};
    if (auto found = made.find(key); found != made.end()) return found->second;
    constexpr int HEIGHT = 128;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(HEIGHT * 4 * 2);
    for (int row = 0; row < HEIGHT; ++row) {  // row 0 is the bottom
        // Dividing by HEIGHT - 1 makes both ends exact: row 0 gives t = 0, the bottom colour, and
        // row 127 gives t = 1, the top colour.
        const float t = static_cast<float>(row) / (HEIGHT - 1);
        const tt::Color c{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                          bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t};
        // Both columns get the same colour, as the gradient changes only vertically.
        for (int column = 0; column < 2; ++column) {
            for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(Channel(v));
        }
    }
    auto sprite = tt::Sprite::Create(tt::Texture2D::FromRGBA8(2, HEIGHT, rgba));
    made[key] = sprite;
    return sprite;
}

std::shared_ptr<tt::Sprite> Icon(const std::string& name) {
    // One library serves all icons and is created on the first call.
    static SpriteLibrary icons;
    return icons.Get("sprites/ui/" + name + ".png");
}

}  // namespace game::ui_style
