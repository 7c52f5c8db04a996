#pragma once
// Gallery pictures in drawing mode, played by the drawing controller (`Script`): LoadLevelGallery
// [id, step] tears down what is shown, loads the picture behind the curtain and colours it area by
// area with each area's first colour and its own framing, resuming at the step reached; the done
// handler of an area comes here in gallery mode. Lives beside the Script it drives.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/core/event_controller.h"
#include "game/core/user_records.h"

namespace game {

class Script;

class GalleryPlay : public tt::Component {
public:
    static constexpr float CURTAIN_FILL_SECONDS = 1.0f;
    static constexpr float CURTAIN_LIFT_SECONDS = 0.5f;
    static constexpr const char* AD_PLACEMENT = "draw_gallery_color_done";

    tt::Handle<Script> script;
    // The loading screen's curtain, set by the scene wiring; unset: no curtain.
    std::function<void(float seconds)> playLoadingCurtain;      // fills to 0.69
    std::function<void(float seconds)> completeLoadingCurtain;  // fills up and lifts
    std::function<bool()> isLoadingShowing;
    // The picture could not be loaded: the drawing level has been rebuilt (the gallery shows again).
    std::function<void()> onLoadFailed;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void OnLoadLevelGallery(const std::string& idLevel, int step);
    // Script's done handler in gallery mode.
    void OnGalleryAreaDone();
    // A picture is loading or on screen.
    bool IsGalleryShown() const;
    // Stops loading or playing a picture (the drawing level is about to be rebuilt).
    void StopGallery();

    // The player's entry of a picture, or null.
    static GalleryData* FindData(const std::string& id);

private:
    tt::Routine LoadLevelGallery(std::string idLevelGallery, int stepBegin);
    tt::Routine PlayRoutineGallery(int startColorAreaIndex, bool callFromReset);
    void FailLoad(const std::string& message);
    void OnWinGallery();
    void RestoreFinishedArea(int index, bool callFromReset);

    tt::RoutineHandle loadGalleryRoutine_, playGalleryRoutine_;
    CallbackId loadListener_ = 0;
    bool isSetPattern_ = false;  // the hint pattern shows until the first painting touch
};

}  // namespace game
