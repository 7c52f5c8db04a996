/*
 * Builds the objects of drawing mode and wires them to one another. BuildDrawingMode first makes
 * the shared materials and sprites, then the cameras, line marks, praise effect, HUD and result
 * card, then the level store, and last the controller script, which is handed pointers to the
 * pieces made before it. The helpers above it each build one piece or load one list. A missing
 * catalogue, pen skin or praise word list is logged and left out, and building goes on.
 */
#include "game/drawing/flow/drawing_mode_scene.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/storage_paths.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_utility.h"
#include "game/drawing/cool_effect.h"
#include "game/drawing/flow/script.h"
#include "game/drawing/level_catalogue.h"
#include "game/ui/drawing_hud/drawing_hud_build.h"
#include "game/ui/drawing_hud/drawing_hud_names.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {
constexpr float LINE_MARK_SIZE = 9.0f;
constexpr float PRAISE_WORD_HEIGHT = 14.0f;
constexpr int MARK_SORTING_ORDER = 40;
// Higher than MARK_SORTING_ORDER to keep the praise effect apart from the line marks; the word
// itself takes one more, 61, to sort after its own particles.
constexpr int EFFECT_SORTING_ORDER = 60;
const char* const PLAYLIST[] = {"Sounds/music_meadow", "Sounds/music_clouds"};

std::shared_ptr<tt::AudioClip> Clip(const char* path) { return tt::Resources::Load<tt::AudioClip>(path); }

// The clip may be null: the music source is made without one and gets its tracks from the script's
// list.
tt::AudioSource& AddSource(tt::GameObject& object, std::shared_ptr<tt::AudioClip> clip, AudioGroup group) {
    auto* source = object.AddComponent<tt::AudioSource>();
    source->clip = std::move(clip);
    AudioUtility::SetAudioGroup(*source, group);
    return *source;
}

LineMark& BuildLineMark(tt::Scene& scene, const char* name, std::shared_ptr<tt::Sprite> sprite) {
    tt::GameObject& object = scene.CreateObject(name);
    auto* renderer = object.AddComponent<tt::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSize(glm::vec2{LINE_MARK_SIZE});
    renderer->sortingOrder = MARK_SORTING_ORDER;
    auto* mark = object.AddComponent<LineMark>();
    mark->spriteRendererIn = renderer;
    mark->showScaleDuration = mark->fadeInDuration = 0.4f;
    mark->hideScaleDuration = mark->fadeOutDuration = 0.3f;
    // Starts inactive, so no mark is seen before a line needs one.
    object.SetActive(false);
    return *mark;
}

CoolEffect& BuildCoolEffect(tt::Scene& scene, SpriteLibrary& sprites, const DrawingMaterials& materials) {
    tt::GameObject& object = scene.CreateObject("CoolEffect");
    auto* cool = object.AddComponent<CoolEffect>();
    tt::GameObject& word = scene.CreateObject("Word", &object.transform());
    cool->wordRenderer = word.AddComponent<tt::SpriteRenderer>();
    cool->wordRenderer->sortingOrder = EFFECT_SORTING_ORDER + 1;
    std::string error;
    if (const auto text = ReadContentText("sprites/praise/words.json", error)) {
        // Parsing with exceptions turned off gives a discarded value for broken JSON. That value
        // is not an object, so the word list simply stays empty. Entries that are not strings, or
        // whose sprite cannot be had, are passed over in the same way.
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object() && json.contains("words") && json["words"].is_array())
            for (const auto& path : json["words"])
                if (path.is_string())
                    if (auto sprite = sprites.Get(path.get<std::string>())) cool->coolWorldSprites.push_back(sprite);
    } else {
        tt::log::Warn("Praise words missing: {}", error);
    }
    // front() needs at least one sprite. The first word is scaled to a height of 14 with its
    // proportions kept: a 4 by 2 sprite gets the factor 7 and becomes 28 by 14. The lower limit on
    // size.y avoids dividing by zero.
    if (!cool->coolWorldSprites.empty()) {
        const glm::vec2 size = cool->coolWorldSprites.front()->size();
        cool->wordRenderer->SetSize(size * (PRAISE_WORD_HEIGHT / std::max(size.y, 1e-3f)));
    }
    // One material serves both particle systems, so changing it for one changes the other. If it
    // cannot be created, the systems are still built, with a null material.
    auto particles = tt::Material::Create("sprite");
    if (particles) particles->SetMainTexture(materials.roundDot);
    cool->pfxFirework = &CreateParticleSystem(object.transform(), ParticleSettings::Fireworks(), particles, EFFECT_SORTING_ORDER);
    cool->pfxWordTail = &CreateParticleSystem(object.transform(), ParticleSettings::WordTail(), particles, EFFECT_SORTING_ORDER);
    return *cool;
}

// Reading and parsing report into the same error string, so the warning names whichever step
// failed. Skins that fail are dropped without leaving a gap, so an index into the result need not
// match the index in catalogue.pens.
std::vector<PenSkinData> LoadPenSkins(const LevelCatalogue& catalogue) {
    std::vector<PenSkinData> skins;
    for (const std::string& path : catalogue.pens) {
        std::string error;
        const auto text = ReadContentText(path, error);
        auto skin = text ? ParsePenSkin(*text, error) : std::nullopt;
        if (skin) {
            skins.push_back(std::move(*skin));
        } else {
            tt::log::Warn("Pen skin {} left out: {}", path, error);
        }
    }
    return skins;
}

// The "Avatar" resource folder: each picture's file name is the player name it stands for.
std::vector<AvatarSprite> LoadAvatars(SpriteLibrary& sprites) {
    std::vector<AvatarSprite> avatars;
    // With an error code passed in, a missing folder gives an empty iteration instead of an
    // exception, and the result is an empty avatar list.
    std::error_code ignored;
    const std::filesystem::path folder = tt::ContentFolder() / "Resources" / "Avatar";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    // The file system promises no order, so sorting keeps the avatar list the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (auto sprite = sprites.Get("Resources/Avatar/" + file.filename().string()))
            avatars.push_back({file.stem().string(), sprite});
    return avatars;
}

// Renders the finished picture into the result card (enabled only while the card shows).
tt::Camera& BuildCaptureCamera(tt::Scene& scene) {
    tt::GameObject& object = scene.CreateObject("CaptureCamera");
    object.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object.AddComponent<tt::Camera>();
    camera->backgroundColor = tt::colors::WHITE;
    camera->depth = -1.0f;
    camera->SetEnabled(false);
    return *camera;
}
}  // namespace

DrawingLevelStore& BuildDrawingMode(tt::Scene& scene, tt::Camera& mainCamera, tt::Transform& canvas,
                                    ScreenManager& screens) {
    // Both are shared because they must outlive this function: the script keeps them, and the
    // HUD's sprite source holds its own reference to the library.
    auto materials = std::make_shared<DrawingMaterials>(DrawingMaterials::Create());
    auto sprites = std::make_shared<SpriteLibrary>();

    auto* motion = mainCamera.gameObject().AddComponent<CameraMotion>();
    motion->camera = &mainCamera;
    motion->limits = {.minOrthographicSize = 30.0f, .maxOrthographicSize = 140.0f,
                      .maxHorizontalTranslate = 60.0f, .maxVerticalTranslate = 60.0f};
    tt::Camera& captureCamera = BuildCaptureCamera(scene);

    tt::GameObject& levelRoot = scene.CreateObject("LevelRoot");
    LineMark& startMark = BuildLineMark(scene, "StartLineMark", sprites->Get("sprites/line_mark_start.png"));
    LineMark& endMark = BuildLineMark(scene, "EndLineMark", sprites->Get("sprites/line_mark_end.png"));
    CoolEffect& cool = BuildCoolEffect(scene, *sprites, *materials);

    const HudSpriteSource hudSprites = [sprites](const std::string& path) { return sprites->Get(path); };
    CaptureImageUIController& card = BuildResultCard(scene, canvas, hudSprites, captureCamera);
    PlayUIController& hud = BuildDrawingHud(scene, canvas, hudSprites);
    hud.levelCompleteSFX = &AddSource(hud.gameObject(), Clip("Sounds/win_chime"), AudioGroup::Effect);
    // The callbacks stay registered with the screen manager and may run after the HUD or the card
    // has been destroyed. The handles test false then, where a raw pointer would dangle.
    tt::Handle<PlayUIController> hudHandle(&hud);
    tt::Handle<CaptureImageUIController> cardHandle(&card);
    // Showing the screen puts the HUD up without colour buttons or the done button, as nothing is
    // being painted yet. The card is not registered as a screen here, so leaving the drawing
    // screen also has to stop it.
    screens.RegisterScreen(ScreenId::Drawing,
                           {.show = [hudHandle] {
                                if (!hudHandle) return;
                                hudHandle->Show();
                                hudHandle->HideColorButtons();
                                hudHandle->HidenButtonDone();
                            },
                            .hide = [hudHandle, cardHandle] {
                                if (hudHandle) hudHandle->Hide();
                                if (cardHandle) cardHandle->Stop();
                            },
                            .inputGate = hud.gameObject().GetComponent<tt::CanvasGroup>()});
    hud.gameObject().SetActive(false);  // the UI hub shows it when drawing mode starts
    // The free region between the HUD's top bar and its colour buttons, from the HUD's layout (the
    // canvas has no size until its first layout, so the regions are set here, not read later).
    auto anchored = [&](const char* name) {
        // Relies on BuildDrawingHud having run: each name must be a child of the HUD that carries
        // a RectTransform.
        return hud.transform().Find(name)->gameObject().GetComponent<tt::RectTransform>()->anchoredPosition;
    };
    // The first two points frame the play region left free by the HUD. The last two span 1080 by
    // 1920 units centred on the origin.
    motion->Initialize(CameraLayout{.p1 = anchored(DrawingHudNames::PLAY_REGION_LOWER),
                                    .p2 = anchored(DrawingHudNames::PLAY_REGION_UPPER),
                                    // the result card shows its own capture; the world view behind is free
                                    .p3 = {-540.0f, -960.0f},
                                    .p4 = {540.0f, 960.0f}});

    tt::GameObject& store = scene.CreateObject("DrawingLevelStore");
    auto* levelStore = store.AddComponent<DrawingLevelStore>();
    std::vector<PenSkinData> pens;
    std::string error;
    // Without a catalogue the store never gets SetCatalogue, so HasLevels stays false and no pens
    // are loaded. The controller is still built, and the store is returned as usual.
    if (const auto catalogue = LoadLevelCatalogue(error)) {
        // Has to happen before the store's Start, which loads levels only if the catalogue has
        // already been set.
        levelStore->SetCatalogue(*catalogue);
        pens = LoadPenSkins(*catalogue);
    } else {
        tt::log::Error("Drawing catalogue missing: {}", error);
    }

    tt::GameObject& controller = scene.CreateObject("DrawingController");
    auto* script = controller.AddComponent<Script>();
    script->materials = materials;
    script->sprites = sprites;
    script->mainCamera = &mainCamera;
    script->cameraMotion = motion;
    script->captureCamera = &captureCamera;
    script->captureImageUIController = &card;
    script->coolEffect = &cool;
    script->startLineMark = &startMark;
    script->endLineMark = &endMark;
    script->levelRoot = &levelRoot.transform();
    script->playUIController = &hud;
    script->levelStore = levelStore;
    script->pencilPrefabs = std::move(pens);
    script->avatars = LoadAvatars(*sprites);
    // A window without a height would give 0; the minimum of 1 keeps that value away from code
    // that scales by it.
    script->screenHeight = std::max(tt::Screen::height(), 1);
    script->musicSFX = &AddSource(controller, nullptr, AudioGroup::Music);
    // Only clips that load are added, so the script's list can be shorter than PLAYLIST or even
    // empty.
    for (const char* path : PLAYLIST)
        if (auto clip = Clip(path)) script->backGroundAudioClips.push_back(std::move(clip));
    script->popSFX = &AddSource(controller, Clip("Sounds/outline_pop"), AudioGroup::Effect);
    return *levelStore;
}

}  // namespace game
