#pragma once
// The drawing-mode controller: builds a level from the front template of the level window
// (outlines, decorations, areas, pencil, avatar), runs its stage sequence (tracing, then colouring
// area by area), and reacts to the outcome (result card, next level, replay, reload).
//
//   script.cpp          wiring, build and teardown, pencil, avatar, music
//   stage_sequence.cpp  the stage sequence, the per-frame input step, colour choice, undo
//   outcome.cpp         done button, winning, level navigation
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/multicast_action.h"
#include "game/drawing/camera_motion.h"
#include "game/drawing/capture_image_ui_controller.h"
#include "game/drawing/cool_effect.h"
#include "game/drawing/draw_mode.h"
#include "game/drawing/drawing_materials.h"
#include "game/drawing/flow/drawing_level_store.h"
#include "game/drawing/level_controller.h"
#include "game/drawing/line_mark.h"
#include "game/drawing/pen_skin.h"
#include "game/drawing/pencil_controller.h"
#include "game/drawing/sprite_library.h"
#include "game/ui/drawing_hud/play_ui_controller.h"

namespace game {

class GalleryPlay;

// A result-card avatar: the sprite and the player name it stands for.
struct AvatarSprite {
    std::string name;
    std::shared_ptr<tt::Sprite> sprite;
};

class Script : public tt::Component {
public:
    static constexpr const char* TWEEN_SHOW_CHANGE_PEN = "TWEEN_SHOW_CHANGE_PEN";
    static constexpr float MUSIC_GAP = 2.0f;
    static constexpr float CAMERA_FIT_DURATION = 0.5f;

    // Scene references.
    tt::Handle<tt::SpriteRenderer> backgroundSprite;
    tt::Handle<CaptureImageUIController> captureImageUIController;
    tt::Handle<tt::Camera> captureCamera;  // renders the finished picture into the result card
    tt::Handle<CameraMotion> cameraMotion;
    tt::Handle<tt::Camera> mainCamera;
    std::shared_ptr<const DrawingMaterials> materials;  // dots, paint and decoration materials
    std::shared_ptr<SpriteLibrary> sprites;
    tt::Handle<CoolEffect> coolEffect;
    tt::Handle<LineMark> startLineMark, endLineMark;
    tt::Handle<tt::Transform> levelRoot;
    tt::Handle<tt::AudioSource> musicSFX;
    std::vector<std::shared_ptr<tt::AudioClip>> backGroundAudioClips;
    tt::Handle<tt::AudioSource> popSFX;
    tt::Handle<PlayUIController> playUIController;
    std::vector<PenSkinData> pencilPrefabs;
    tt::Handle<DrawingLevelStore> levelStore;
    tt::Handle<GalleryPlay> galleryPlay;  // plays gallery pictures (gallery_play.h); confirms their areas
    std::vector<AvatarSprite> avatars;
    int screenHeight = 1920;  // sizes the areas' render textures

    // Live state.
    tt::Handle<PencilController> pencilInstance;
    tt::Handle<LevelController> levelInstance;
    tt::Handle<OutlineRenderer> currentMasterOutline;
    tt::Handle<ColorAreaRenderer> currentColorArea;
    int currentMasterOutlineIndex = 0;
    int currentColorAreaIndex = 0;
    int currentClipIndex = 0;
    std::shared_ptr<tt::Sprite> currentAvatar;
    std::string currentPlayerName;
    DrawMode drawMode = DrawMode::Line;
    glm::vec4 currentBound{0.0f};
    float timeFromLevelStart = 0.0f;
    glm::vec4 currentColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::string idLevelGallery;
    bool isTouch = false;
    bool isDoneGallery = false;
    bool canDraw = false;
    bool outlineCompleted = false;
    bool colorAreaCompleted = false;
    float currentLineDrawDistance = 0.0f;
    bool endMarkShown = false;
    bool checkOutlineDrawMatch = false;
    float drawSpeed = 0.0f;
    glm::vec2 pencilTargetPosition{0.0f}, previousTouchPosition{0.0f};
    int touchFrameIndex = 0;
    bool cameraFitInstantly = false;
    bool vibrateOnPecilContact = true;
    bool vibrateOnLineCompleted = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Build and teardown.
    void OnPlayDrawMode();
    void OnBackToMenu();
    void LoadLevel();
    void ClearLevel(int level, bool doReleaseLevelDraw);
    void GetPencilInstance();
    void ReloadPencilInstance();
    void SetAvatarPlayer();
    void PlayNextClip();
    bool IsLevelLoading() const { return loadRoutine_.IsRunning(); }

    // Stage sequence and input.
    tt::Routine PlayRoutine(int startOutlineIndex, int startColorAreaIndex, bool callFromReset,
                            bool isBackPreviewStage);
    void OnColorChoosen(tt::Color color, int index);
    void BackToPreviewStage();
    void FitCamera(glm::vec4 bound, bool playState, bool isGallery);
    void Vibrate();

    // Outcome and navigation.
    void OnDrawColorDone();
    void ShowAnimationEndgame();
    void OnWin();
    void NextLevel();
    void ReplayLevel();
    void ReloadLevel();
    void OnSkipLevel();
    // The hidden level jump: a whole number from 1 becomes the player's level and the level
    // reloads; anything else is refused (false) and changes nothing.
    bool ChooseLevel(const std::string& text);

private:
    tt::Routine LoadLevelRoutine();
    tt::Routine WaitForSound(float duration);
    tt::Routine ActiveDrawDelayed(float delayed);
    tt::Routine NextLevelRoutine(bool doReleaseLevelDraw);
    void StartPlayRoutine(int startOutlineIndex, int startColorAreaIndex, bool callFromReset, bool isBackPreviewStage);
    void BuildLevel(std::shared_ptr<const LevelTemplate> content);
    void StopSequences();
    void LineStep(float dt);
    void ColorStep(float dt);
    void FrameCaptureCamera(glm::vec4 bound);
    std::shared_ptr<tt::Sprite> LevelIcon() const;
    int Level() const;

    tt::RoutineHandle playRoutine_, activeDrawRoutine_, loadRoutine_, musicRoutine_;
    std::vector<CallbackId> busListeners_;
    CallbackId choosePenListener_ = 0;
    glm::vec4 dotColor_{1.0f}, dotColorZeroAlpha_{0.0f};
};

}  // namespace game
