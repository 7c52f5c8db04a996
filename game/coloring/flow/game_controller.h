// The coloring mode's controller: listens on the bus and runs every coloring action (open a
// picture, fill a tapped region, choose a colour, undo and redo, leave, finish), paces the mode's
// interstitials and reports level start and end to analytics.
//
// Each event is accepted only in its state (idle -> loading -> playing -> finished -> idle), so a
// double tap opens one picture and a second back press does nothing. Snapshots belong to the open
// picture: leaving or finishing while one is due captures it at once, and none runs afterwards.
#pragma once

#include <functional>
#include <vector>

#include "engine/camera/touch_pan_zoom_camera.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/ads/ads_utility.h"
#include "game/coloring/flow/capture_picture.h"
#include "game/coloring/flow/data_controller.h"
#include "game/coloring/level_loader.h"
#include "game/core/multicast_action.h"

namespace game {

enum class ColoringState { Idle, Loading, Playing, Finished };

class GameController : public tt::Component {
public:
    static GameController* Instance() { return instance_.Get(); }

    tt::Handle<tt::SpriteRenderer> backgroundSprite;
    tt::Handle<LevelLoader> levelLoader;
    tt::Handle<CapturePicture> capturePicture;
    tt::Handle<tt::TouchPanZoomCamera> cameraController;
    tt::Handle<tt::Camera> cameraMain;
    tt::Color transColor{0.0f, 0.0f, 0.0f, 0.0f};
    // The main camera's size while a picture is open (the picture fills its width); the camera is
    // put there when a picture opens, whatever the other mode left it at.
    float orthographicSize = 9.6f;
    // The coloring curtain: shown while a picture loads (duration in seconds), lifted when it is ready.
    std::function<void(float)> playLoadingLevelColoring;
    std::function<void(float)> completeLoadingLevel;
    // How the mode's interstitials ("fill_color", "choose_color") are asked for: the ad facade.
    std::function<void(const std::string& placement)> requestInterstitial = [](const std::string& placement) {
        AdsUtility::ShowInterstitial(placement, {});
    };

    DataController* Data() const { return DataController::Instance(); }
    GameData& CurrentGameData() const { return Data()->gameData; }
    LevelFillColor* CurrentLevel() const;
    ColoringState State() const { return state_; }
    // False while more than one finger touches the screen.
    bool CanFillInColor() const;
    int GetTotalShapeCount() const;
    // Whether a snapshot of the last fill is still due.
    bool IsSnapshotPending() const { return snapshot_.IsRunning(); }

    void OnLoadLevel(int level, CategoryTypes category);
    void OnLevelReady();
    void OnFillColor(int elementIndex);
    void OnChooseColor(const tt::Color& color);
    void OnUndo();
    void OnForward();
    void OnBackToMenu();
    void OnFinishColoring();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The open picture's snapshot is stored too when the game is paused or quits.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SaveOpenPicture();
    void OnLoadFailed();
    void SetupCamera();
    void StopLoading();
    void ReportFinish(bool isDrop);
    void Reapply(const StateColorChange& state, bool undone);
    // Captures the coloured layers now and shows the capture as the background layer.
    void CaptureNow();
    // A snapshot still due is taken now (before the picture is saved, framed or cleared).
    void SettlePendingSnapshot();
    void FrameLevel();
    tt::Routine SnapshotAfterFill(float delay);
    tt::Routine InterstitialAfterFill(float delay);

    static inline tt::Handle<GameController> instance_;
    ColoringState state_ = ColoringState::Idle;
    std::vector<CallbackId> subscriptions_;
    tt::RoutineHandle snapshot_;
    tt::RoutineHandle fillAd_;
    tt::Tween frameMove_, frameSize_;
};

}  // namespace game
