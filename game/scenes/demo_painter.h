#pragma once
// The demo's paint card: while a finger is down over the card (and not over the UI), round crayon
// stamps follow it and are painted into the card's render texture. Each new stroke takes the next
// palette colour.
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace game::demo {

class DemoPainter : public tt::Component {
public:
    glm::vec2 cardSize{9.0f, 8.0f};  // world units, centred on the object
    float stampRadius = 0.32f;       // world units
    float stampSpacing = 0.12f;      // world units between stamps along a stroke
    std::vector<tt::Color> palette;
    std::shared_ptr<tt::Material> brushMaterial;
    std::shared_ptr<tt::Material> cardMaterial;  // shows the texture ("_MainTex")

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    const std::shared_ptr<tt::RenderTexture>& canvas() const { return canvas_; }
    int strokeCount() const { return strokes_; }
    // Paints one stroke segment (world coordinates); public for benchmarks and tests.
    void PaintSegment(glm::vec2 from, glm::vec2 to);

private:
    bool InsideCard(glm::vec2 world) const;

    std::shared_ptr<tt::RenderTexture> canvas_;
    tt::Mesh stamps_;
    std::optional<glm::vec2> last_;
    int strokes_ = 0;
};

}  // namespace game::demo
