/*
 * Turns a parsed template into a tree of game objects under one root, with outlines, decoration
 * and colour areas left inactive. InstantiateLevel walks the template's lists in order, records
 * what it makes on the LevelController and grows a single bounding box through the outlines and
 * then the colour areas. The end animation is built last, because its members may name decoration
 * sprites that must already be registered on the level. PlayAnimationEndGame later uses that
 * animation, or does nothing when the build left none.
 */
#include "game/drawing/level_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/drawing/drawing_bounds.h"
#include "game/drawing/game_utility.h"

namespace game {

namespace {

// A null material is allowed and leaves the renderer with whatever it had on creation; the parts
// of the end animation are made that way.
tt::SpriteRenderer* MakeSprite(const DecorSpriteData& data, SpriteLibrary& sprites,
                               std::shared_ptr<tt::Material> material, tt::Transform& parent) {
    tt::GameObject& object = tt::GameObject::Create(data.name.empty() ? "Decor" : data.name, &parent);
    object.transform().SetLocalPosition({data.position, 0.0f});
    object.transform().SetLocalEulerZ(data.rotation);
    auto* renderer = object.AddComponent<tt::SpriteRenderer>();
    auto sprite = sprites.Get(data.sprite);
    renderer->SetSprite(sprite);
    // An authored size wins, then the sprite's own size, then 1 by 1 when the library returned no
    // sprite. The scale goes into the size and not into the transform, so a size of 4 by 2 with
    // scale 0.5 gives a renderer of 2 by 1.
    const glm::vec2 size = data.size.value_or(sprite ? sprite->size() : glm::vec2{1.0f});
    renderer->SetSize(size * data.scale);
    renderer->sortingOrder = data.sortingOrder;
    if (material) renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// Serves both the master and the decoration outlines, so both kinds of object carry the
// "MasterOutline" prefix. The spline is a local that lives just long enough to be sampled into
// curves for the renderer.
OutlineRenderer& MakeOutline(const SplineData& data, bool inverse, const DrawingMaterials& materials,
                             tt::Transform& parent) {
    tt::GameObject& object = tt::GameObject::Create("MasterOutline " + data.name, &parent);
    auto* outline = object.AddComponent<OutlineRenderer>();
    const Spline spline = data.Build();
    spline.RebuildImmediate();
    outline->Initialize(GameUtility::ToMultiCurves(spline, inverse), materials);
    return *outline;
}

// The spline's polygon and one more per child spline, parent first.
std::vector<std::vector<glm::vec2>> AreaPolygons(const SplineData& data) {
    const Spline spline = data.Build();
    std::vector<std::vector<glm::vec2>> polygons{GameUtility::GetSampleVector2Positions(spline, false)};
    for (const SplineData& child : data.children) {
        // A child's transform is relative to its parent, so the parent's is passed in and both
        // polygons end up in the same space.
        const Spline childSpline = child.Build(data.transform);
        childSpline.RebuildImmediate();
        polygons.push_back(GameUtility::GetSampleVector2Positions(childSpline, false));
    }
    return polygons;
}

// The end animation: its own object with a container for the drawing, plus the parts its
// members name.
void MakeEndAnimation(const EndLevelAnimData& data, LevelController& level, SpriteLibrary& sprites,
                      const DrawingMaterials& materials) {
    // An unknown preset name costs the level its animation and nothing else: the function returns
    // before creating any object.
    const auto kind = EndLevelAnimation::PresetKindFromName(data.preset);
    if (!kind) {
        tt::log::Warn("Unknown end-level animation \"{}\"", data.preset);
        return;
    }
    tt::GameObject& object = tt::GameObject::Create("EndLevelAnim " + data.preset, &level.transform());
    auto* preset = object.AddComponent<EndLevelAnimation::AnimationPreset>();
    preset->kind = *kind;
    preset->members = EndLevelAnimation::ReadPresetMembers(*kind, data.duration, data.members);
    tt::GameObject& container = tt::GameObject::Create("Container", &object.transform());
    preset->container = &container.transform();
    preset->target = &container.transform();

    // Searches the decoration sprites already on the level and returns the first match, or an
    // empty handle. Sprites without a name were created as "Decor", so that name finds the first
    // of them.
    auto byName = [&](const std::string& name) -> tt::Handle<tt::GameObject> {
        for (const auto& sprite : level.decorSpriteRenderers)
            if (sprite && sprite->gameObject().name() == name) return &sprite->gameObject();
        return {};
    };
    // A part is a decoration sprite of the template named by a string, or a sprite of its own.
    const nlohmann::json& m = data.members;
    auto part = [&](const char* key) -> tt::Handle<tt::GameObject> {
        if (!m.is_object() || !m.contains(key)) return {};
        if (m[key].is_string()) return byName(m[key].get<std::string>());
        // ReadDecorSprite throws on malformed data. The exception leaves this function and is
        // caught in InstantiateLevel.
        auto* renderer = MakeSprite(ReadDecorSprite(m[key]), sprites, nullptr, object.transform());
        renderer->gameObject().SetActive(false);
        return &renderer->gameObject();
    };
    preset->backGround = part("backGround");
    if (*kind == EndLevelAnimation::PresetKind::Tanks) {
        if (tt::Handle<tt::GameObject> ball = part("cannonball")) {
            ball->SetActive(false);
            preset->cannonball = &ball->transform();
        }
        tt::GameObject& flash = tt::GameObject::Create("Flash", &object.transform());
        auto* flashRenderer = flash.AddComponent<tt::SpriteRenderer>();
        flashRenderer->SetSprite(tt::Sprite::Create(materials.roundDot, {}, {0.5f, 0.5f}, 1.0f));
        flashRenderer->SetSize({2000.0f, 2000.0f});
        // Starts fully transparent, so the large flash shows nothing until its colour is changed.
        flashRenderer->color = glm::vec4{0.0f};
        // Lower than the layer order of a colour area with order 0, which ApplyColorAreaPoints
        // sets to -100.
        flashRenderer->sortingOrder = -200;
        preset->backgroundFlash = flashRenderer;
    }
    if (*kind == EndLevelAnimation::PresetKind::ReplaceAnimationElement) {
        tt::GameObject& element = tt::GameObject::Create("TargetElement", &object.transform());
        element.transform().SetPosition({preset->members.targetElement, 0.0f});
        preset->targetElement = &element.transform();
    }
    // A name that matches no sprite still adds an empty handle, so the list keeps the length and
    // order of the names and its users must check the entries.
    for (const std::string& name : preset->members.hideElements) preset->hideElements.push_back(byName(name));
    if (!preset->members.anim.empty()) preset->anim = byName(preset->members.anim);
    // Assigned last, so an exception anywhere above leaves the level without an animation and
    // HasAnim stays false.
    level.endLevelAnim = preset;
}

}  // namespace

void LevelController::PlayAnimationEndGame(const std::vector<tt::Transform*>& roots) {
    if (!endLevelAnim) return;
    endLevelAnim->Setup(roots);
    endLevelAnim->Play();
}

// Without authored data the area is left untouched, and the false result lets InstantiateLevel
// list it as unused.
bool ApplyColorAreaPoints(const SplineData& spline, ColorAreaRenderer& renderer) {
    if (!spline.colorAreaPoints) return false;
    const ColorAreaPoints& data = *spline.colorAreaPoints;
    ColorArea& area = renderer.area;
    area.startPos = data.startPoint;
    area.SetAreaPoints(data.points);
    area.colorA = data.colorA;
    area.colorB = data.colorB;
    area.colorC = data.colorC;
    // Spaces the areas three layers apart: order 0 gives -100, order 1 gives -97, order 2 gives
    // -94.
    renderer.SetLayerOrder(data.order * 3 - 100);
    area.rightColorIndex = data.accurateColorIndex;
    // A spline without gallery data gets the default extension, so values from an earlier call are
    // overwritten and do not linger.
    const GalleryAreaExtension gallery = spline.galleryAreaExtension.value_or(GalleryAreaExtension{});
    area.galleryCamPosition = gallery.positionCameraFit;
    area.targetOrthographicSize = gallery.targetOrthographicSize;
    return true;
}

// The template must not be null, as it is dereferenced at once. The level keeps a shared reference
// to it, so it lives at least as long as the controller holds it.
LevelController& InstantiateLevel(std::shared_ptr<const LevelTemplate> content,
                                  const DrawingMaterials& materials, SpriteLibrary& sprites, int screenHeight,
                                  tt::Transform* parent) {
    tt::GameObject& root = tt::GameObject::Create("Level", parent);
    auto* level = root.AddComponent<LevelController>();
    level->content = content;
    const LevelTemplate& t = *content;

    glm::vec4 bound = EmptyDrawingBounds();  // carried through outlines and areas
    for (const SplineData& data : t.outlineSplines) {
        const bool inverse = data.outlineConfig && data.outlineConfig->inverse;
        OutlineRenderer& outline = MakeOutline(data, inverse, materials, root.transform());
        outline.gameObject().SetActive(false);
        level->masterOutlineInstances.push_back(&outline);
        WidenByBox(bound, outline.outline.center, outline.outline.size);
        // Stored after widening, so entry i frames outlines 0 to i together. Decoration outlines
        // and sprites never widen the box.
        level->masterOutlineBounds.push_back(bound);
    }
    for (const SplineData& data : t.decorOutlineSplines) {
        OutlineRenderer& outline = MakeOutline(data, false, materials, root.transform());
        // Initialize was given the full material set, so the decoration material has to be set
        // after it.
        outline.SetLineMaterial(materials.decorOutline);
        outline.gameObject().SetActive(false);
        // The outline is completed first and synced second, so that the renderer is updated from
        // the finished state.
        outline.outline.ForceCompleted();
        outline.Sync();
        level->decorOutlines.push_back(&outline);
    }
    for (const DecorSpriteData& data : t.decorSprites) {
        tt::SpriteRenderer* sprite = MakeSprite(data, sprites, materials.decorSprite, root.transform());
        sprite->gameObject().SetActive(false);
        level->decorSpriteRenderers.push_back(sprite);
    }
    for (size_t i = 0; i < t.colorSplines.size(); ++i) {
        const SplineData& data = t.colorSplines[i];
        tt::GameObject& object = tt::GameObject::Create("ColorArea " + data.name, &root.transform());
        auto* area = object.AddComponent<ColorAreaRenderer>();
        area->Initialize(AreaPolygons(data), t.useColorBound, materials, screenHeight);
        if (ApplyColorAreaPoints(data, *area)) {
            level->colorAreaInstances.push_back(area);
            // Kept in step with colorAreaInstances. If the second of three colour splines has no
            // authored data, this holds 0 and 2 while colorAreaBounds still has three entries; a
            // played area finds its bounds through this index, not through its own position.
            level->colorAreaSplineIndex.push_back(static_cast<int>(i));
        } else {
            area->SetEnabled(false);
            level->unusedColorAreaInstances.push_back(area);
        }
        object.SetActive(false);
        // Unused areas widen the box too, which keeps one bounds entry per colour spline. The
        // first entry already includes all the outlines.
        WidenByBox(bound, area->area.Center(), area->area.Size());
        level->colorAreaBounds.push_back(bound);
    }
    if (t.endLevelAnim) {
        // Guards the animation alone. An exception from the outlines, sprites or areas above still
        // reaches the caller.
        try {
            MakeEndAnimation(*t.endLevelAnim, *level, sprites, materials);
        } catch (const std::exception& e) {
            // The picture still plays; it only stays still at the end.
            tt::log::Warn("End-level animation \"{}\" left out: {}", t.endLevelAnim->preset, e.what());
        }
    }
    return *level;
}

}  // namespace game
