/*
 * Builds the materials and dot textures that drawing mode shares. Area mask and live brush work as
 * a pair through the stencil: the mask marks the area's pixels, and the brush draws only on marked
 * ones. A material whose shader is missing stays null, so each further setting is guarded by a
 * check.
 */
#include "game/drawing/drawing_materials.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/default_materials.h"

namespace game {

namespace {

constexpr tt::Color CHARCOAL{0x2B / 255.0f, 0x2B / 255.0f, 0x2B / 255.0f, 1.0f};
constexpr tt::Color GUIDE_GREY{0.62f, 0.62f, 0.64f, 1.0f};
constexpr tt::Color PATTERN_GREY{0.55f, 0.58f, 0.62f, 0.55f};
constexpr int STENCIL_AREA = 1;

// A white disc of `fill` times the texture's side, centred.
std::shared_ptr<tt::Texture> MakeRoundDot(int side, float fill) {
    // All pixels start as opaque white and only alpha is changed, so bilinear filtering doesn't
    // blend a dark colour into the disc's edge.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(side * side * 4), 255);
    const float r = side * 0.5f * fill;
    const float c = side * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's centre. With side 64 and fill 0.6 the radius is 19.2, so a
            // distance of 18.7 gives alpha 0.5, stored as 127.
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            const float a = std::clamp(r - d, 0.0f, 1.0f);  // one pixel of soft edge
            rgba[static_cast<size_t>((y * side + x) * 4 + 3)] = static_cast<std::uint8_t>(a * 255.0f);
        }
    }
    auto texture = tt::Texture2D::FromRGBA8(side, side, rgba);
    texture->SetFilterMode(tt::FilterMode::Bilinear);
    return texture;
}

std::shared_ptr<tt::Material> Tinted(std::string_view shader, tt::Color color) {
    auto material = tt::Material::Create(shader);
    if (material) material->SetColor(color);
    return material;
}

}  // namespace

DrawingMaterials DrawingMaterials::Create() {
    DrawingMaterials m;
    m.roundDot = MakeRoundDot(64, 1.0f);
    // Guide dots are quads of 4 × 4 units; a disc about as wide as the line reads best.
    m.guideDot = MakeRoundDot(64, 0.6f);
    m.line = Tinted("line_reveal", CHARCOAL);
    m.decorOutline = Tinted("line_reveal", CHARCOAL);
    // Set once here, which is why decoration lines need a material separate from the outlines,
    // whose reveal distance changes.
    if (m.decorOutline) m.decorOutline->SetFloat("_DrawUVDistance", 2.0f);
    m.dot = Tinted("sprite", GUIDE_GREY);
    if (m.dot) m.dot->SetMainTexture(m.guideDot);

    m.area = Tinted("sprite", tt::colors::WHITE);
    if (m.area) {
        // Cloned after tinting, so the mask looks the same as the plain area and differs only in
        // its stencil state.
        m.areaMask = m.area->Clone();
        m.areaMask->stencil = {.enabled = true,
                               .ref = STENCIL_AREA,
                               .compare = tt::CompareFunction::Always,
                               .pass = tt::StencilOp::Replace};
    }
    m.colorDraw = Tinted("drawing/brush", tt::colors::WHITE);
    if (m.colorDraw) {
        m.colorDraw->stencil = {.enabled = true, .ref = STENCIL_AREA, .compare = tt::CompareFunction::Equal};
    }
    // Uses the same shader as the live brush but without the stencil test, as it paints into the
    // area's own texture.
    m.textureDraw = Tinted("drawing/brush", tt::colors::WHITE);
    m.pattern = Tinted("drawing/pattern", PATTERN_GREY);
    if (m.pattern) m.pattern->SetFloat("_Alpha", 0.0f);
    // A copy, so fading the decorations leaves the engine's default sprite material untouched.
    m.decorSprite = tt::DefaultSpriteMaterial() ? tt::DefaultSpriteMaterial()->Clone() : nullptr;
    return m;
}

}  // namespace game
