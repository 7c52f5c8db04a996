/*
 * Assembles a pencil as a tree of objects: the root holds the controller and sounds, below it the
 * translation part carries the rotation part, then the tilt, then the body and tip. Moving or
 * turning an outer part therefore takes the sprites along. The controller receives handles to the
 * parts it drives, and the tint is applied last, once the tip is linked.
 */
#include "game/drawing/pencil_factory.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/storage_paths.h"
#include "game/audio/audio_utility.h"

namespace game {

namespace {

// Each failing step leaves its reason in error and falls through to the single warning at the end.
// An empty path means that no sound was chosen and gives null without a warning.
std::shared_ptr<tt::AudioClip> LoadClip(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string error = "not under the content root";
    if (const auto file = tt::JoinUnder(tt::ContentFolder(), path)) {
        if (auto bytes = tt::ReadFileBytes(*file, &error)) {
            if (auto clip = tt::AudioClip::Decode(*bytes, path, &error)) return clip;
        }
    }
    tt::log::Warn("Pen sound \"{}\" could not be loaded: {}", path, error);
    return nullptr;
}

tt::SpriteRenderer* Part(const char* name, const std::string& sprite, glm::vec2 size, glm::vec2 offset,
                         int order, SpriteLibrary& sprites, tt::Transform& parent) {
    tt::GameObject& object = tt::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition({offset, 0.0f});
    auto* renderer = object.AddComponent<tt::SpriteRenderer>();
    // An empty name leaves the renderer without a sprite, yet the part still exists with its size
    // and order.
    if (!sprite.empty()) renderer->SetSprite(sprites.Get(sprite));
    renderer->SetSize(size);
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace

PencilController& CreatePencil(const PenSkinData& skin, SpriteLibrary& sprites, tt::Transform* parent,
                               int sortingOrder) {
    tt::GameObject& root = tt::GameObject::Create("Pencil " + skin.idPen, parent);
    auto* pencil = root.AddComponent<PencilController>();
    pencil->idPen = skin.idPen;

    tt::GameObject& translation = tt::GameObject::Create("TranslationPivot", &root.transform());
    tt::GameObject& rotation = tt::GameObject::Create("RotationPivot", &translation.transform());
    // The resting tilt sits below the rotation part, which the play flow turns to 0 and swings.
    tt::GameObject& tilt = tt::GameObject::Create("Tilt", &rotation.transform());
    tilt.transform().SetLocalEulerZ(skin.tilt);
    Part("Body", skin.bodySprite, skin.bodySize, skin.bodyOffset, sortingOrder, sprites, tilt.transform());
    // The tip takes the next sorting order after the body, 51 against the default 50. It is the
    // only renderer the controller keeps, so tinting leaves the body alone.
    pencil->tipRenderer = Part("Tip", skin.tipSprite, skin.tipSize, skin.tipOffset, sortingOrder + 1, sprites,
                               tilt.transform());

    // Parented to the root, not to the translation part, so the parking place does not travel with
    // the moving pencil.
    tt::GameObject& hide = tt::GameObject::Create("HidePoint", &root.transform());
    hide.transform().SetPosition({skin.hidePoint, 0.0f});
    pencil->translationPivot = &translation.transform();
    pencil->rotationPivot = &rotation.transform();
    pencil->hidePoint = &hide.transform();
    // The pencil starts out parked, until the controller is told to move it.
    translation.transform().SetPosition({skin.hidePoint, 0.0f});

    // A source is added even when its clip is null, so both sound handles are filled in either
    // case. Looping lets a sound last as long as the stroke.
    auto sound = [&](const std::string& path) {
        auto* source = root.AddComponent<tt::AudioSource>();
        source->clip = LoadClip(path);
        source->loop = true;
        // Drawing sounds are effects: the sound switch silences them.
        AudioUtility::SetAudioGroup(*source, AudioGroup::Effect);
        return source;
    };
    pencil->lineSFX = sound(skin.lineSound);
    pencil->colorSFX = sound(skin.colorSound);
    // Passes the controller's initial colour, opaque black, on to the tip renderer.
    pencil->SetColor(pencil->color);
    return *pencil;
}

}  // namespace game
