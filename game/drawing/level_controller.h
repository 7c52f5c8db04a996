#pragma once
// The live level: what was built from a template, on the level's root object.
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/animation_preset.h"
#include "game/drawing/color_area_renderer.h"
#include "game/drawing/drawing_materials.h"
#include "game/drawing/level_template.h"
#include "game/drawing/outline_renderer.h"
#include "game/drawing/sprite_library.h"

namespace game {

class LevelController : public tt::Component {
public:
    std::shared_ptr<const LevelTemplate> content;
    tt::Handle<EndLevelAnimation::AnimationPreset> endLevelAnim;

    // Built in template order; areas without authored data are listed apart and never played.
    std::vector<tt::Handle<OutlineRenderer>> masterOutlineInstances;
    std::vector<glm::vec4> masterOutlineBounds;  // cumulative (min x, min y, max x, max y)
    std::vector<tt::Handle<ColorAreaRenderer>> colorAreaInstances;
    std::vector<int> colorAreaSplineIndex;  // colour spline of each played area
    std::vector<tt::Handle<ColorAreaRenderer>> unusedColorAreaInstances;
    std::vector<glm::vec4> colorAreaBounds;  // one per colour spline, cumulative
    std::vector<tt::Handle<OutlineRenderer>> decorOutlines;
    std::vector<tt::Handle<tt::SpriteRenderer>> decorSpriteRenderers;

    bool HasAnim() const { return endLevelAnim.IsAlive(); }
    bool IsGallery() const { return content && content->IsGallery(); }
    // Hands the drawing's roots to the end animation and starts it; nothing without one.
    void PlayAnimationEndGame(const std::vector<tt::Transform*>& roots);
};

// Builds a level from its template as the level build does: outlines (inactive), decoration
// outlines (drawn in full, inactive), decoration sprites (hidden), colour areas (inactive,
// with their authored data), the cumulative framing bounds and the end animation.
LevelController& InstantiateLevel(std::shared_ptr<const LevelTemplate> content,
                                  const DrawingMaterials& materials, SpriteLibrary& sprites, int screenHeight,
                                  tt::Transform* parent = nullptr);

// Copies a colour spline's authored area data onto its area (also used when a stage is
// replayed); returns false when the spline has none.
bool ApplyColorAreaPoints(const SplineData& spline, ColorAreaRenderer& area);

}  // namespace game
