/*
 * Turns bus events into changes on three things that must stay in step: the colours painted on the
 * level's elements, the records kept through Data(), and the background texture holding the last
 * camera capture. A fill is painted, then recorded, and its capture is left to a routine that
 * outwaits the animation, while undo and redo capture within the same call. One handle, snapshot_,
 * tracks the capture still due, so the paths that save or finish a picture settle it first. The
 * loader reports back through OnLevelReady or OnLoadFailed, and both count only while the state is
 * Loading.
 */
#include "game/coloring/flow/game_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/ads/ads_utility.h"
#include "game/analytics/app_event_tracker.h"
#include "game/coloring/level_files.h"
#include "game/core/events.h"
#include "game/core/remote_config_control.h"

namespace game {
namespace {

constexpr float LOADING_DURATION = 2.0f;
constexpr float LOADING_COMPLETE_DURATION = 1.0f;
constexpr float FRAME_DURATION = 0.5f;
// As long as FRAME_DURATION, so the delay handed to the end effect matches the camera move started
// just before it.
constexpr float END_EFFECT_DELAY = 0.5f;
constexpr float CAMERA_DEPTH = -10.0f;

// With a step of 5, counts 5 and 10 pass while 0 and 7 do not. A step of zero or less turns the
// pacing off and keeps the remainder from dividing by zero.
bool IsMultipleOf(int count, int step) {
    return step > 0 && count > 0 && count % step == 0;
}

}  // namespace

void GameController::Awake() {
    if (!instance_) instance_ = this;
}

// Only the registered controller clears the pointer, so destroying a second one leaves the first
// in place.
void GameController::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void GameController::Start() {
    if (LevelLoader* loader = levelLoader.Get()) {
        loader->onLoadFailed = [this] { OnLoadFailed(); };
        if (LevelFillColor* level = loader->GeneratedLevel()) {
            level->fillTime = Data()->config.fillTime;
            level->fillTimeEndGame = Data()->config.fillTimeEndGame;
            // The callback reads the game data when it is called, not here, so this one assignment
            // serves every picture opened later. An empty result means there is no saved record.
            level->savedProgress = [this]() -> std::optional<SavedProgress> {
                const GameData& data = CurrentGameData();
                if (!data.levelSavedData) return std::nullopt;
                SavedProgress saved{data.thumbnail, {}};
                for (const auto& [index, element] : data.levelSavedData->zaverUdodedDatas)
                    saved.filledElements.emplace_back(index, element.GetColor());
                return saved;
            };
        }
    }
}

void GameController::OnEnable() {
    subscriptions_ = {
        On<LoadLevelColoring>([this](const LoadLevelColoring& e) { OnLoadLevel(e.level, e.category); }),
        On<StartFillColor>([this](const StartFillColor& e) { OnFillColor(e.regionIndex); }),
        On<ChooseColor>([this](const ChooseColor& e) { OnChooseColor(e.color); }),
        On<Undo>([this](const Undo&) { OnUndo(); }),
        On<Forward>([this](const Forward&) { OnForward(); }),
        On<BackToMenuFromColoring>([this](const BackToMenuFromColoring&) { OnBackToMenu(); }),
        On<FinishColoring>([this](const FinishColoring&) { OnFinishColoring(); }),
        On<LoadLevelComplete>([this](const LoadLevelComplete&) { OnLevelReady(); }),
    };
}

void GameController::OnDisable() {
    // The ids kept by OnEnable are the only way back to these subscriptions. The list is cleared
    // afterwards so that a later call does not remove them again.
    for (CallbackId id : subscriptions_) EventController::Instance().OnNotify.Remove(id);
    subscriptions_.clear();
}

LevelFillColor* GameController::CurrentLevel() const {
    return levelLoader ? levelLoader->GeneratedLevel() : nullptr;
}

// Zero touches pass too, so a fill event that arrives after the finger has lifted still counts.
bool GameController::CanFillInColor() const {
    return tt::Input::touchCount() <= 1;
}

int GameController::GetTotalShapeCount() const {
    const LevelFillColor* level = CurrentLevel();
    const ColorInfoContainer* container = level ? level->ColorContainer() : nullptr;
    return container ? static_cast<int>(container->colorElementDict.size()) : 0;
}

void GameController::OnLoadLevel(int level, CategoryTypes category) {
    if (state_ != ColoringState::Idle || level < 1 || !levelLoader) return;
    // Set before LoadLevel is called, because OnLoadFailed and OnLevelReady ignore calls in any
    // other state.
    state_ = ColoringState::Loading;
    if (playLoadingLevelColoring) playLoadingLevelColoring(LOADING_DURATION);
    if (backgroundSprite) backgroundSprite->color = tt::colors::WHITE;
    if (tt::Camera* camera = cameraMain.Get()) {
        camera->orthographicSize = orthographicSize;
        camera->transform().SetPosition({0.0f, -Data()->config.levelOffsetY, CAMERA_DEPTH});
    }
    // The new game comes first: the category given to the loader is read back from its data, as is
    // the level number that OnLoadFailed logs.
    Data()->NewGame(category, level);
    levelLoader->category = CurrentGameData().Category();
    levelLoader->LoadLevel(level);
    if (cameraController) cameraController->SetEnabled(true);
}

// Leaves through the same event as the back button, so one cleanup serves both. The curtain is
// lifted here because StopLoading, which does it for a picture that opens, is not reached.
void GameController::OnLoadFailed() {
    if (state_ != ColoringState::Loading) return;
    tt::log::Warn("coloring level {}: it could not be opened", CurrentGameData().CurrentLevel());
    AdsUtility::ShowMessage("This picture could not be opened");
    if (completeLoadingLevel) completeLoadingLevel(LOADING_COMPLETE_DURATION);
    Post(BackToMenuFromColoring{});
}

// The camera is placed before the curtain lifts, and Playing comes last, so fills and undo are
// refused until the setup is done. If the player has already gone back, the state is Idle and a
// late event changes nothing.
void GameController::OnLevelReady() {
    if (state_ != ColoringState::Loading) return;
    SetupCamera();
    StopLoading();
    state_ = ColoringState::Playing;
}

void GameController::SetupCamera() {
    LevelFillColor* level = CurrentLevel();
    tt::Camera* camera = cameraMain.Get();
    if (!level || !camera) return;
    const LevelBound& bound = level->LevelBounds();
    const glm::vec2 center(bound.center), extents(bound.extents);
    if (cameraController) {
        // Extents are half sizes: a centre of (0, 0) with extents (4, 5) gives the corners (-4,
        // -5) and (4, 5). The position is the one OnLoadLevel used.
        cameraController->Init({center - extents, center + extents}, orthographicSize,
                               {0.0f, -Data()->config.levelOffsetY, CAMERA_DEPTH});
    }
    if (capturePicture) capturePicture->Init(*camera);
}

void GameController::StopLoading() {
    GameData& data = CurrentGameData();
    AppEventTracker::PushEvent_Level_Coloring_Start(data.CurrentLevel(), !data.isFirstStartLevel,
                                                    std::string(CategoryName(data.Category())));
    // The timer starts only now, so loading is not counted in the duration that ReportFinish
    // sends.
    data.StarNewLevel();
    data.changeColorCount = 0;
    if (completeLoadingLevel) completeLoadingLevel(LOADING_COMPLETE_DURATION);
}

void GameController::OnFillColor(int elementIndex) {
    if (state_ != ColoringState::Playing || !CanFillInColor()) return;
    LevelFillColor* level = CurrentLevel();
    ColorInfoContainer* container = level ? level->ColorContainer() : nullptr;
    GameData& data = CurrentGameData();
    if (!container || !container->GetColorElement(elementIndex)) return;
    // Painting a region in the colour it already has stops here, so it adds no progress update and
    // starts no capture or ad.
    if (container->IsSameColor(elementIndex, data.choosingColor)) return;
    container->FillColor(elementIndex, data.choosingColor, false);
    Data()->UpdateLevelProgress(elementIndex);
    // One snapshot once the last fill has finished animating.
    snapshot_.Stop();
    snapshot_ = StartRoutine(SnapshotAfterFill(Data()->config.fillTime));
    // The extra 0.1 s puts the ad after this fill's capture: with a fillTime of 0.5 the capture is
    // due at 0.5 s and the ad at 0.6 s.
    if (IsMultipleOf(data.stepCount, RemoteConfigControl::coloringShowAdStep))
        fillAd_ = StartRoutine(InterstitialAfterFill(Data()->config.fillTime + 0.1f));
}

tt::Routine GameController::SnapshotAfterFill(float delay) {
    co_await tt::WaitForSeconds(delay);
    if (!capturePicture) co_return;
    auto snapshot = capturePicture->CaptureCamera();
    // The routine still counts as running during this extra frame. If it is stopped here the
    // capture is lost, but SettlePendingSnapshot then sees one as due and takes it again. The
    // level is looked up after the wait because it may have changed.
    co_await tt::NextFrame();
    if (LevelFillColor* level = CurrentLevel()) level->SetTextureBG(std::move(snapshot));
}

tt::Routine GameController::InterstitialAfterFill(float delay) {
    co_await tt::WaitForSeconds(delay);
    if (requestInterstitial) requestInterstitial("fill_color");
}

void GameController::OnChooseColor(const tt::Color& color) {
    GameData& data = CurrentGameData();
    // Stored in any state, while only choices made during play count towards the ad. With a step
    // of 10, the tenth and twentieth choices since StopLoading ask for one.
    data.choosingColor = color;
    if (state_ != ColoringState::Playing) return;
    ++data.changeColorCount;
    if (IsMultipleOf(data.changeColorCount, RemoteConfigControl::chooseColorShowAdStep))
        if (requestInterstitial) requestInterstitial("choose_color");
}

// Serves both directions: for a change from red to blue, undo paints red and redo paints blue. The
// record is changed along with the paint so that a save matches the screen, and the immediate
// capture replaces any that was waiting.
void GameController::Reapply(const StateColorChange& state, bool undone) {
    LevelFillColor* level = CurrentLevel();
    ColorInfoContainer* container = level ? level->ColorContainer() : nullptr;
    if (!container) return;
    container->FillColor(state.elementIndex, undone ? state.from : state.to, true);
    Data()->ApplyStateToRecord(state, undone);
    snapshot_.Stop();
    CaptureNow();
}

void GameController::OnUndo() {
    if (state_ != ColoringState::Playing) return;
    if (const auto state = Data()->GetPreviousState()) Reapply(*state, true);
}

void GameController::OnForward() {
    if (state_ != ColoringState::Playing) return;
    if (const auto state = Data()->GetForwardState()) Reapply(*state, false);
}

void GameController::CaptureNow() {
    LevelFillColor* level = CurrentLevel();
    ColorInfoContainer* container = level ? level->ColorContainer() : nullptr;
    if (!container || !capturePicture) return;
    // Fills still animating are finished first, so that the snapshot shows them whole.
    for (auto& [index, element] : container->colorElementDict) tt::Tween::Kill(element->gameObject(), true);
    container->ApplyParameters();
    // Taken last, after the fills are completed and their parameters applied. When the capture
    // yields nothing, the earlier background stays.
    if (auto snapshot = capturePicture->CaptureCamera()) level->SetTextureBG(std::move(snapshot));
}

// Does nothing when no capture is due, as after an undo, which has already taken its own.
void GameController::SettlePendingSnapshot() {
    if (!snapshot_.IsRunning()) return;
    snapshot_.Stop();
    CaptureNow();
}

void GameController::ReportFinish(bool isDrop) {
    const GameData& data = CurrentGameData();
    AppEventTracker::PushEvent_Level_Coloring_Finish(data.CurrentLevel(), isDrop, !data.isFirstStartLevel,
                                                     std::string(CategoryName(data.Category())),
                                                     data.GetDuraionFromStart(), data.stepCount);
}

void GameController::OnBackToMenu() {
    if (state_ == ColoringState::Idle) return;
    // Read before the state changes below. A picture that is still loading has nothing to save,
    // whereas a finished one is saved again on leaving.
    const bool started = state_ != ColoringState::Loading;
    // A finished picture has reported its end already: leaving it is not dropping it.
    if (state_ == ColoringState::Playing) ReportFinish(true);
    if (cameraController) {
        cameraController->ResetCamera();
        // Off until the next picture: the other mode shares the camera and its drags are its own.
        cameraController->SetEnabled(false);
    }
    // The framing tweens move the shared camera, and a waiting ad would otherwise appear in the
    // menu, so all three end here.
    frameMove_.Kill();
    frameSize_.Kill();
    fillAd_.Stop();
    // Must run before snapshot_ is stopped, since a running routine is the sign that a capture is
    // due, and before ClearLevel, since the image is taken from the level.
    if (started) SaveOpenPicture();
    snapshot_.Stop();
    Data()->SaveData();
    if (backgroundSprite) backgroundSprite->color = tt::colors::WHITE;
    if (levelLoader) levelLoader->ClearLevel();
    if (capturePicture) capturePicture->capturedTexture.reset();
    state_ = ColoringState::Idle;
}

void GameController::SaveOpenPicture() {
    LevelFillColor* level = CurrentLevel();
    if (!level) return;
    SettlePendingSnapshot();
    // The cast gives null if the level's texture is of another kind, and SaveImage is then called
    // with that null.
    Data()->SaveImage(std::dynamic_pointer_cast<tt::Texture2D>(level->GetColorTexture()));
}

void GameController::OnApplicationPause(bool paused) {
    if (paused && (state_ == ColoringState::Playing || state_ == ColoringState::Finished)) SaveOpenPicture();
}

void GameController::OnApplicationQuit() {
    OnApplicationPause(true);
}

void GameController::OnFinishColoring() {
    if (state_ != ColoringState::Playing) return;
    // Changed first, so that fills and undo are refused while the end effect runs, and a later
    // back press reports no drop.
    state_ = ColoringState::Finished;
    ReportFinish(false);
    // The player's colours are the snapshot, not the finished picture the end effect turns into.
    SettlePendingSnapshot();
    Data()->FlushSave();
    if (backgroundSprite) backgroundSprite->color = transColor;
    if (cameraController) cameraController->SetEnabled(false);
    FrameLevel();
    if (LevelFillColor* level = CurrentLevel()) level->ShowEndGameEffect(END_EFFECT_DELAY);
}

void GameController::FrameLevel() {
    LevelFillColor* level = CurrentLevel();
    tt::Camera* camera = cameraMain.Get();
    if (!level || !camera) return;
    const LevelBound& bound = level->LevelBounds();
    // The whole picture, a little above the middle so that the completion panel sits below it.
    const float size = std::max(bound.extents.y, bound.extents.x / std::max(camera->aspect(), 0.01f)) * 1.6f;
    // For extents of 5 by 5 and an aspect of 0.5, the width needs 5 / 0.5 = 10, which beats the
    // height's 5, so the size is 16 and the camera sits 4.8 below the centre. The lower bound on
    // the aspect avoids a division by zero.
    const glm::vec3 target{bound.center.x, bound.center.y - size * 0.3f, CAMERA_DEPTH};
    frameMove_.Kill();
    frameSize_.Kill();
    frameMove_ = tt::Tween::Move(camera->transform(), target, FRAME_DURATION);
    // The tween may outlast the camera, so its callback holds a handle and checks it on each step
    // instead of keeping the raw pointer.
    tt::Handle<tt::Camera> handle(camera);
    frameSize_ = tt::Tween::Float(camera->orthographicSize, size, FRAME_DURATION, [handle](float value) {
        if (handle) handle->orthographicSize = value;
    });
}

}  // namespace game
