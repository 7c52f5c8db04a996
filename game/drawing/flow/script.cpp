/*
 * Wires drawing mode to its events and buttons, and builds and tears down its levels, pencil,
 * avatar and music. A play event leads to LoadLevel, whose routine waits for the level window,
 * fetches the template of the current level and hands it to BuildLevel. That instantiates it, adds
 * a pencil and starts the stage sequence from the first outline. ClearLevel goes the other way,
 * stopping the routines before it drops the level they work on. A running load blocks a second
 * one, and an empty levelInstance makes pencil reloads and the later part of teardown return
 * early.
 */
#include "game/drawing/flow/script.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/tween/tween.h"
#include "engine/device/device.h"
#include "game/ads/ads_utility.h"
#include "game/analytics/app_event_tracker.h"
#include "game/analytics/tracker.h"
#include "game/core/events.h"
#include "game/core/option_settings.h"
#include "game/core/stat_extension.h"
#include "game/core/user_data.h"
#include "game/drawing/pencil_factory.h"

namespace game {

int Script::Level() const { return UserData::Current().level; }

void Script::Awake() {
    choosePenListener_ = StatExtension::OnChoosePen.Add([this] { ReloadPencilInstance(); });
}

void Script::OnDestroy() {
    // The listeners capture a raw this, so they must be removed here; a later event would
    // otherwise call into a destroyed component.
    StatExtension::OnChoosePen.Remove(choosePenListener_);
    for (CallbackId id : busListeners_) EventController::Instance().OnNotify.Remove(id);
    busListeners_.clear();
}

void Script::Start() {
    busListeners_.push_back(On<PlayDrawingMode>([this](const PlayDrawingMode&) { OnPlayDrawMode(); }));
    busListeners_.push_back(On<SkipLevelDrawing>([this](const SkipLevelDrawing&) { OnSkipLevel(); }));
    busListeners_.push_back(On<BackToMenuFromDrawing>([this](const BackToMenuFromDrawing&) { OnBackToMenu(); }));
    AppEventTracker::PushEvent_LoadingScreenEnd();
    if (cameraMotion) cameraMotion->Initialize();
    idLevelGallery.clear();
    if (playUIController) {
        playUIController->OnColorChoosen = [this](tt::Color color, int index) { OnColorChoosen(color, index); };
        playUIController->OnColorDrawDone = [this] { OnDrawColorDone(); };
        playUIController->OnNextLevel = [this] { NextLevel(); };
        playUIController->OnReplayLevel = [this] { ReplayLevel(); };
    }
    PlayNextClip();
}

void Script::OnPlayDrawMode() {
    if (mainCamera) mainCamera->backgroundColor = tt::colors::WHITE;
    LoadLevel();
}

void Script::OnBackToMenu() {
    // Passing false leaves the level window where it is, so playing again builds the same level.
    ClearLevel(Level(), false);
    if (endLineMark) endLineMark->gameObject().SetActive(false);
    if (startLineMark) startLineMark->gameObject().SetActive(false);
    // The pencil hangs under levelRoot, not under the level object, so ClearLevel does not remove
    // it.
    if (pencilInstance) tt::Destroy(pencilInstance->gameObject());
}

// --- Music ---------------------------------------------------------------------------------------

void Script::PlayNextClip() {
    if (!musicSFX || backGroundAudioClips.empty()) {
        tt::log::Info("Drawing music: no playlist, playing none");
        return;
    }
    // Keeps the index valid if the playlist is shorter than when the index was last set.
    currentClipIndex %= static_cast<int>(backGroundAudioClips.size());
    const auto& clip = backGroundAudioClips[static_cast<size_t>(currentClipIndex)];
    if (!clip) return;
    musicSFX->clip = clip;
    musicSFX->loop = backGroundAudioClips.size() == 1;
    musicSFX->Play();
    // A single clip loops by itself; with several, WaitForSound calls back here for the next one.
    if (backGroundAudioClips.size() > 1) musicRoutine_ = StartRoutine(WaitForSound(clip->length()));
}

tt::Routine Script::WaitForSound(float duration) {
    // A 30 second clip is followed by the next after 32 seconds.
    co_await tt::WaitForSeconds(duration + MUSIC_GAP);
    currentClipIndex = (currentClipIndex + 1) % static_cast<int>(backGroundAudioClips.size());
    PlayNextClip();
}

// --- Avatar and pencil -----------------------------------------------------------------------------

void Script::SetAvatarPlayer() {
    // With no avatars, the previous sprite and name stay in place.
    if (avatars.empty()) return;
    const AvatarSprite& avatar =
        avatars[static_cast<size_t>(tt::Random::Global().Range(0, static_cast<int>(avatars.size())))];
    currentAvatar = avatar.sprite;
    currentPlayerName = avatar.name;
}

// The old pencil goes before the skins are checked, so a failure leaves no pencil at all. Callers
// must test pencilInstance afterwards, as ReloadPencilInstance does.
void Script::GetPencilInstance() {
    if (pencilInstance) tt::DestroyImmediate(pencilInstance->gameObject());
    if (pencilPrefabs.empty() || !sprites) {
        tt::log::Error("Drawing: no pen skin to build a pencil from");
        return;
    }
    const std::string& wanted = UserData::Current().idCurrentPen;
    // The first skin is the fallback when the stored pen id matches none.
    const PenSkinData* skin = &pencilPrefabs.front();
    for (const PenSkinData& candidate : pencilPrefabs)
        if (candidate.idPen == wanted) {
            skin = &candidate;
            break;
        }
    pencilInstance = &CreatePencil(*skin, *sprites, levelRoot ? &*levelRoot : nullptr);
}

void Script::ReloadPencilInstance() {
    // Outside a normal level (menu, gallery picker) the choice is only recorded for the next build.
    if (!levelInstance || !currentMasterOutline) return;
    GetPencilInstance();
    if (!pencilInstance) return;
    // The new pencil knows nothing of the stage in progress, so mode, colour and position are
    // copied over from the live state.
    pencilInstance->SetMode(drawMode);
    pencilInstance->SetColor(currentColor);
    pencilInstance->SetPosition(currentMasterOutline->outline.GetCurrentPosition());
    if (playUIController && playUIController->IsChoosingColor()) {
        // Swapping pens quickly would leave several sequences alive; the shared id lets the new
        // one end the last.
        tt::Tween::Kill(TWEEN_SHOW_CHANGE_PEN);
        tt::Transform& t = pencilInstance->transform();
        // Both moves are measured from this point: from (0, 0) the pencil rises to (0, 20) in 0.3
        // seconds, then goes to (100, 0) in 0.62.
        const glm::vec3 from = t.position();
        tt::Sequence::Create()
            .Append(tt::Tween::Move(t, from + glm::vec3{0.0f, 20.0f, 0.0f}, 0.3f))
            .Append(tt::Tween::Move(t, from + glm::vec3{100.0f, 0.0f, 0.0f}, 0.62f))
            .SetId(TWEEN_SHOW_CHANGE_PEN);
    }
}

// --- Build and teardown -----------------------------------------------------------------------------

void Script::LoadLevel() {
    if (loadRoutine_.IsRunning()) return;
    loadRoutine_ = StartRoutine(LoadLevelRoutine());
}

tt::Routine Script::LoadLevelRoutine() {
    // The window fills in the background; the level is built once its front entry has arrived.
    if (!levelStore || !levelStore->HasLevels()) {
        tt::log::Error("Drawing: no drawing levels in the content; nothing to play");
        co_return;
    }
    auto& database = levelStore->LevelDataBase();
    // ClearLevel can stop the routine during this wait, so leaving before the window fills builds
    // nothing.
    co_await tt::WaitUntil([&database] { return !database.Window().empty(); });
    // The level number is read after the wait, so a change made meanwhile is respected.
    auto content = database.GetLevelDrawPrefab(Level());
    if (!content) {
        tt::log::Error("Drawing: level {} could not be loaded; nothing to play", Level());
        co_return;
    }
    BuildLevel(std::move(content));
}

void Script::BuildLevel(std::shared_ptr<const LevelTemplate> content) {
    if (backgroundSprite) backgroundSprite->color = tt::colors::WHITE;
    AdsUtility::SetBannerVisible(true);
    SetAvatarPlayer();
    UserData::Current().isGalleryMode = false;
    currentMasterOutlineIndex = currentColorAreaIndex = 0;
    // Checked before anything is instantiated, because front() below is undefined on an empty
    // list.
    if (content->outlineSplines.empty()) {
        tt::log::Error("Drawing: level {} has no outline to trace; nothing to play", Level());
        return;
    }
    levelInstance = &InstantiateLevel(std::move(content), *materials, *sprites, screenHeight,
                                      levelRoot ? &*levelRoot : nullptr);
    GetPencilInstance();

    currentMasterOutline = levelInstance->masterOutlineInstances.front();
    cameraFitInstantly = true;
    StartPlayRoutine(0, 0, false, false);

    // content has been moved from by now, so the template is read back through the instance.
    const LevelTemplate& t = *levelInstance->content;
    if (playUIController) {
        playUIController->SetLevelStart(LevelIcon(), currentAvatar, t.slogan);
        playUIController->SetLevel(Level(), false);
    }
    // OnWin subtracts this to report how long the level took.
    timeFromLevelStart = tt::Time::time();
    AppEventTracker::PushEvent_StartLevel(Level(), LevelMode::_draw_color,
                                          Level() == 1 && t.isEasterLevel ? "easter" : "");
    if (captureImageUIController) captureImageUIController->Stop();
    if (captureCamera) captureCamera->SetEnabled(false);
    Tracker::LogEventML(fmt::format("LevelStatus_Start_{}", Level()));
}

std::shared_ptr<tt::Sprite> Script::LevelIcon() const {
    if (!levelInstance || !sprites || levelInstance->content->icon.empty()) return nullptr;
    return sprites->Get(levelInstance->content->icon);
}

void Script::StopSequences() {
    if (playRoutine_.IsRunning()) StopRoutine(playRoutine_);
    if (activeDrawRoutine_.IsRunning()) StopRoutine(activeDrawRoutine_);
    canDraw = false;
}

// Level is used only to move the window on, which needs a normal level and doReleaseLevelDraw; a
// gallery picture is released whatever the flag says.
void Script::ClearLevel(int level, bool doReleaseLevelDraw) {
    StopSequences();
    // Comes before the levelInstance check, so a load is cancelled even when no level has been
    // built yet.
    if (loadRoutine_.IsRunning()) StopRoutine(loadRoutine_);
    currentMasterOutline = {};
    currentColorArea = {};
    if (!levelInstance) return;
    // Must be read before the handle is emptied, as it decides which release follows.
    const bool isGallery = levelInstance->IsGallery();
    // The outlines, areas and decorations are children of the level object and go with it.
    tt::Destroy(levelInstance->gameObject());
    levelInstance = {};
    if (!levelStore) return;
    if (isGallery) {
        levelStore->LevelDataBase().ReleaseLevelGallery();
    } else if (doReleaseLevelDraw) {
        levelStore->LevelDataBase().LoadNextDrawLevel(level);
    }
}

void Script::Vibrate() {
    if (OptionSettings::vibrateEnabled) tt::Device::Vibrate();
}

}  // namespace game
