// What happens when an area is confirmed, how a level is won and scored, and the commands that
// move between levels.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/ads/ads_utility.h"
#include "game/analytics/app_event_tracker.h"
#include "game/analytics/tracker.h"
#include "game/analytics/attribution.h"
#include "game/core/remote_config_control.h"
#include "game/core/user_data.h"
#include "game/drawing/flow/gallery_play.h"
#include "game/drawing/flow/level_jump.h"
#include "game/drawing/flow/script.h"
#include "game/ui/drawing_hud/random_string_extentions.h"

namespace game {

namespace {
constexpr float PENCIL_HIDE = 0.6f;
constexpr float CAPTURE_MARGIN = 1.12f;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// Confirms the current area: fills it, sets colorAreaCompleted, then either celebrates the step or
// ends the level. The area index is only read here, so nothing in this method moves the level on
// to its next area.
void Script::OnDrawColorDone() {
    if (drawMode == DrawMode::Gallery && galleryPlay) {
        galleryPlay->OnGalleryAreaDone();
        return;
    }
    // ClearLevel empties both handles, so a confirmation arriving after a teardown ends here.
    if (!levelInstance || !currentColorArea) return;
    colorAreaCompleted = true;
    if (playUIController) playUIController->SetColorDrawDoneButtonEnabled(false);
    currentColorArea->area.Fill();
    const int areaCount = static_cast<int>(levelInstance->colorAreaInstances.size());
    // With three areas, indexes 0 and 1 take this branch and index 2 wins the level.
    if (currentColorAreaIndex < areaCount - 1) {
        isDoneGallery = false;
        if (coolEffect)
            coolEffect->Play({currentColorArea->area.GetRandomAreaPoint(tt::Random::Global().Value()), 0.0f}, false);
        // The rating prompt comes with the start-up and menu screens; until then only the ad
        // between areas is asked for (never on a level that would show the prompt).
        const bool rateLevel = currentColorAreaIndex == 0 && Contains(RemoteConfigControl::rateLevels, Level());
        // rateLevel can hold only for area 0, so later areas of a listed level can still ask for
        // the ad. The null callback means no step here depends on the ad finishing.
        if (!rateLevel && Level() >= RemoteConfigControl::minLevelShowAdEachStep && RemoteConfigControl::IsShowAdEachStep())
            AdsUtility::ShowInterstitial("draw_color_done", nullptr);
    } else {
        isDoneGallery = true;
        ShowAnimationEndgame();
        OnWin();
    }
    if (pencilInstance) pencilInstance->Hide(PENCIL_HIDE);
}

// Collects the transforms in a fixed order: master outlines, areas, decoration outlines,
// decoration sprites. The pointers are borrowed from objects that go with the level, so they must
// not be kept beyond it.
void Script::ShowAnimationEndgame() {
    if (!levelInstance) return;
    std::vector<tt::Transform*> roots;
    for (auto& outline : levelInstance->masterOutlineInstances) roots.push_back(&outline->transform());
    for (auto& area : levelInstance->colorAreaInstances) roots.push_back(&area->transform());
    for (auto& outline : levelInstance->decorOutlines) roots.push_back(&outline->transform());
    for (auto& sprite : levelInstance->decorSpriteRenderers) roots.push_back(&sprite->transform());
    levelInstance->PlayAnimationEndGame(roots);
}

// The bound is read as minimum x, minimum y, maximum x, maximum y. The longer side sets the size,
// so a 40 by 100 bound gives 100 / 2 * 1.12 = 56.
void Script::FrameCaptureCamera(glm::vec4 bound) {
    if (!captureCamera) return;
    const glm::vec2 center{(bound.x + bound.z) / 2, (bound.y + bound.w) / 2};
    const float half = std::max(bound.z - bound.x, bound.w - bound.y) / 2 * CAPTURE_MARGIN;
    captureCamera->transform().SetPosition({center, -10.0f});
    // The floor of 1 keeps an empty or tiny bound from giving the camera a zero size.
    captureCamera->orthographicSize = std::max(half, 1.0f);
    // Stays enabled after the win until BuildLevel switches it off for the next level.
    captureCamera->SetEnabled(true);
}

// Needs a built level: levelInstance is used without a check, which OnDrawColorDone has made
// before calling.
void Script::OnWin() {
    Vibrate();
    if (playUIController) {
        playUIController->HidePlay();
        playUIController->ShowWin(false);
    }
    const auto& areas = levelInstance->colorAreaInstances;
    const int accurate = static_cast<int>(
        std::count_if(areas.begin(), areas.end(), [](const auto& area) { return area->area.chooseRightColor; }));
    const float accuracy = ColorAccuracy(accurate, static_cast<int>(areas.size()));
    // The flag is true only for an accuracy of exactly 1, not for one that merely rounds to it.
    const std::string praise = RandomStringExtentions::GetRandomPraiseWords(accuracy == 1.0f);
    const bool hasAnim = levelInstance->HasAnim();
    // BuildLevel puts the background back to white, so this colour lasts only for the result.
    if (backgroundSprite) backgroundSprite->color = hasAnim ? tt::colors::WHITE : tt::Color{0.0f};
    // The card shows the finished picture (and its end animation) through its own camera.
    FrameCaptureCamera(levelInstance->colorAreaBounds.empty() ? currentBound : levelInstance->colorAreaBounds.back());
    if (captureImageUIController) {
        captureImageUIController->SetData(currentAvatar, currentPlayerName, praise, AccuracyText(accuracy), LevelIcon(),
                                          accuracy, hasAnim);
        captureImageUIController->Play();
    }
    FitCamera(currentBound, false, false);
    AppEventTracker::PushEvent_FinishLevel(Level(), LevelMode::_draw_color, tt::Time::time() - timeFromLevelStart);
    Tracker::LogEventML(fmt::format("LevelStatus_End_{}", Level()));
    Attribution::TrackLevelWin(Level());
}

// --- Navigation ----------------------------------------------------------------------------------

tt::Routine Script::NextLevelRoutine(bool doReleaseLevelDraw) {
    // The level just left is one below the (already advanced) level number when moving on.
    ClearLevel(doReleaseLevelDraw ? Level() - 1 : Level(), doReleaseLevelDraw);
    // ClearLevel has stopped any load in progress, which LoadLevel would otherwise take as a
    // reason to return without building.
    co_await tt::NextFrame();
    LoadLevel();
}

// The level number rises inside the callback, so it still names the finished level while the ad is
// asked for. From level 7 it becomes 8, and NextLevelRoutine then passes 7 to ClearLevel.
void Script::NextLevel() {
    auto advance = [handle = tt::Handle<Script>(this)] {
        // The callback may run after this component is gone; the handle is then empty and the
        // level stays unchanged.
        if (!handle) return;
        ++UserData::Current().level;
        handle->StartRoutine(handle->NextLevelRoutine(true));
    };
    // With a threshold of 5, levels 1 to 4 move on at once and level 5 goes through the ad.
    if (Level() < RemoteConfigControl::minLevelShowForceAds) {
        advance();
    } else {
        AdsUtility::ShowInterstitial("next_level", advance);
    }
}

void Script::ReplayLevel() {
    // Replaying builds the same level again: the window is kept as it is.
    auto replay = [handle = tt::Handle<Script>(this)] {
        if (handle) handle->StartRoutine(handle->NextLevelRoutine(false));
    };
    if (Level() < RemoteConfigControl::minLevelShowForceAds) {
        replay();
    } else {
        AdsUtility::ShowInterstitial("replay_level", replay);
    }
}

// Takes the same path as a replay, but without asking for an ad.
void Script::ReloadLevel() { StartRoutine(NextLevelRoutine(false)); }

void Script::OnSkipLevel() {
    // A gallery picture is not a level of the window: skipping it would leave the window one behind.
    if (drawMode == DrawMode::Gallery) return;
    // Must come before the routine starts, because NextLevelRoutine takes the level just left as
    // Level() - 1.
    ++UserData::Current().level;
    StartRoutine(NextLevelRoutine(true));
}

// Parses first, so refused text returns before the profile is touched.
bool Script::ChooseLevel(const std::string& text) {
    const std::optional<int> level = ParseLevelJump(text);
    if (!level) {
        tt::log::Warn("Level jump \"{}\" is not a level number", text);
        return false;
    }
    UserData::Current().level = *level;
    UserData::Current().unlockSkinIndex = 0;
    tt::SceneManager& scenes = tt::Engine::Current().scenes();
    // Reloads the whole scene instead of using NextLevelRoutine, which assumes the level left is
    // one below the new one. A jump from 3 to 40 breaks that assumption.
    scenes.LoadScene(scenes.activeScene().buildIndex());
    return true;
}

}  // namespace game
