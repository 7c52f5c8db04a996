/*
 * Turns the first touch into crayon strokes on a render texture that the card's material shows.
 * Awake creates and clears the texture, Update joins successive touch positions into segments, and
 * PaintSegment draws each segment as a row of stamps on top of what is already there. last_
 * carries the stroke from frame to frame: while it is empty, the next painted point begins a new
 * stroke.
 */
#include "game/scenes/demo_painter.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/event_system.h"

namespace game::demo {

namespace {
constexpr int CANVAS_PIXELS = 512;
const tt::Color PAPER{1.0f, 0.996f, 0.98f, 1.0f};
}  // namespace

// Reads cardSize and both materials once, so they must be set before this runs.
void DemoPainter::Awake() {
    const float aspect = cardSize.y / cardSize.x;
    // The height follows the card's shape: a 9 x 7.6 card gets 512 x 432 pixels.
    canvas_ = tt::RenderTexture::GetTemporary(CANVAS_PIXELS, static_cast<int>(CANVAS_PIXELS * aspect));
    {
        tt::ScopedRenderTarget into(canvas_);
        tt::Graphics::ClearRenderTarget(PAPER);
    }
    if (cardMaterial) cardMaterial->SetMainTexture(canvas_);
    if (brushMaterial) {
        // The brush gets the card's position only here, so a card that moves later would be
        // painted in the wrong place.
        const glm::vec3 centre = transform().position();
        brushMaterial->SetVector("_CenterSize", {centre.x, centre.y, cardSize.x, cardSize.y});
    }
    stamps_.MarkDynamic();
}

void DemoPainter::OnDestroy() {
    tt::RenderTexture::ReleaseTemporary(canvas_);
    canvas_.reset();
}

// Compares along the world axes, so a rotation or scale of the card is not taken into account.
// Points exactly on the edge count as inside.
bool DemoPainter::InsideCard(glm::vec2 world) const {
    const glm::vec2 local = world - glm::vec2(transform().position());
    return std::abs(local.x) <= cardSize.x * 0.5f && std::abs(local.y) <= cardSize.y * 0.5f;
}

void DemoPainter::Update() {
    const tt::Camera* camera = tt::Camera::main();
    if (!camera || tt::Input::touchCount() == 0) {
        last_.reset();
        return;
    }
    const tt::Touch touch = tt::Input::GetTouch(0);
    const glm::vec2 world(camera->ScreenToWorldPoint({touch.position, 0.0f}));
    // Leaving the card or touching the UI ends the stroke as lifting the finger does. Coming back
    // starts a new one in the next colour.
    const bool painting = touch.phase != tt::TouchPhase::Ended && touch.phase != tt::TouchPhase::Canceled &&
                          InsideCard(world) && !tt::EventSystem::IsPointerOverUI(touch.position);
    if (!painting) {
        last_.reset();
        return;
    }
    if (!last_) {
        // Counted before the colour is chosen, hence the minus one: stroke 1 takes palette[0], and
        // with seven colours stroke 8 takes it again.
        ++strokes_;
        if (brushMaterial && !palette.empty())
            brushMaterial->SetColor(palette[static_cast<std::size_t>(strokes_ - 1) % palette.size()]);
    }
    // A new stroke has no previous point, so it starts as a segment of zero length, which paints a
    // single stamp.
    PaintSegment(last_.value_or(world), world);
    last_ = world;
}

void DemoPainter::PaintSegment(glm::vec2 from, glm::vec2 to) {
    if (!brushMaterial || !canvas_) return;
    const float length = glm::distance(from, to);
    // stampSpacing must be above zero. A length of 0.5 at spacing 0.12 gives 5 stamps, at one
    // fifth to five fifths of the way. `from` itself is left out because the previous segment
    // ended with a stamp there.
    const int count = static_cast<int>(length / stampSpacing) + 1;
    stamps_.Clear();
    auto& positions = stamps_.editVertices();
    auto& uvs = stamps_.editUVs();
    auto& indices = stamps_.editTriangles();
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at = count == 1 ? to : from + (to - from) * (static_cast<float>(i + 1) / count);
        const auto base = static_cast<std::uint32_t>(positions.size());
        const float r = stampRadius;
        positions.insert(positions.end(), {{at.x - r, at.y - r, 0},
                                           {at.x + r, at.y - r, 0},
                                           {at.x + r, at.y + r, 0},
                                           {at.x - r, at.y + r, 0}});
        uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // The vertex lists were edited in place, so the mesh has to be told before it is drawn.
    stamps_.MarkChanged();
    tt::ScopedRenderTarget into(canvas_);
    tt::Graphics::DrawMeshNow(stamps_, *brushMaterial);
}

}  // namespace game::demo
