/*
 * Generates the demo's disc texture and its rounded and gradient meshes from sizes and colours
 * alone. Each function builds a new object and returns it to the caller, and no state is kept
 * between calls.
 */
#include "game/scenes/demo_shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace game::demo {

std::shared_ptr<tt::Texture2D> DiscTexture(int pixels) {
    auto texture = tt::Texture2D::Create(pixels, pixels);
    const float radius = pixels * 0.5f;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // Measured from pixel centres, hence the 0.5. With 256 pixels the radius is 128, and a
            // pixel in the leftmost column at mid height is about 127.5 away, so its alpha is
            // about 0.5.
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            const float alpha = std::clamp(radius - distance, 0.0f, 1.0f);  // one-pixel soft edge
            texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, alpha});
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<tt::Mesh> RoundedRectMesh(glm::vec2 size, float radius, tt::Color color) {
    constexpr int CORNER_STEPS = 10;
    // Limited to half the shorter side. A larger radius would make `inner` negative and the corner
    // arcs would cross.
    radius = std::min(radius, std::min(size.x, size.y) * 0.5f);
    const glm::vec2 half = size * 0.5f;
    const glm::vec2 inner = half - glm::vec2(radius);
    const glm::vec2 corners[4] = {
        {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};

    std::vector<glm::vec3> positions{{0.0f, 0.0f, 0.0f}};  // fan centre
    for (int c = 0; c < 4; ++c) {
        // Both ends of each quarter arc are included, giving 11 points per corner and 44 on the
        // rim, counter-clockwise from the right-hand side. The straight edges are the gaps between
        // arcs.
        for (int s = 0; s <= CORNER_STEPS; ++s) {
            const float angle = glm::half_pi<float>() * (c + static_cast<float>(s) / CORNER_STEPS);
            positions.emplace_back(corners[c] + radius * glm::vec2(std::cos(angle), std::sin(angle)), 0.0f);
        }
    }
    std::vector<glm::vec2> uvs;
    for (const auto& p : positions) uvs.emplace_back((p.x + half.x) / size.x, (p.y + half.y) / size.y);
    std::vector<std::uint32_t> indices;
    const auto rim = static_cast<std::uint32_t>(positions.size() - 1);
    // Vertex 0 is the centre. The modulo closes the fan: with 44 rim points, the last triangle
    // joins 44 back to 1.
    for (std::uint32_t i = 1; i <= rim; ++i) indices.insert(indices.end(), {0u, i, i % rim + 1});

    auto mesh = tt::Mesh::Create();
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs(std::move(uvs));
    // Needs the vertices to be set already, since it takes their count from the mesh.
    mesh->SetColors(std::vector<tt::Color>(mesh->vertexCount(), color));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

std::shared_ptr<tt::Mesh> GradientMesh(glm::vec2 size, tt::Color bottom, tt::Color top) {
    auto mesh = tt::Mesh::Quad(size);
    // Relies on Quad listing its two bottom vertices before its two top ones.
    mesh->SetColors({bottom, bottom, top, top});
    return mesh;
}

}  // namespace game::demo
