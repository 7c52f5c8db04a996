/*
 * Plays gallery pictures, which are painted one colour area after another without any outline
 * tracing. A load event starts the load routine, which clears the shown level, waits for the
 * database, builds the picture and starts the play routine. That routine goes through the areas
 * and waits on a flag that OnGalleryAreaDone sets; the last area leads on to OnWinGallery. Most of
 * the state lives in the shared Script, with the step and done flags copied to StatExtension. The
 * level can be cleared during any wait, so it is checked again afterwards.
 */
#include "game/drawing/flow/gallery_play.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tween/tween.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/ads/ads_utility.h"
#include "game/core/events.h"
#include "game/core/stat_extension.h"
#include "game/core/user_data.h"
#include "game/drawing/flow/gallery_rules.h"
#include "game/drawing/flow/script.h"
#include "game/drawing/level_data_base.h"

namespace game {

namespace {
constexpr const char* LOAD_ERROR = "Load Level Draw Async ERR : ";
constexpr float PENCIL_HIDE = 0.6f;
constexpr float DECOR_FADE_IN = 0.4f;

using AssetManagement::LevelDataBase;

// Fades the decoration sprites' shared material in from transparent.
void FadeInDecorSprites(const std::shared_ptr<tt::Material>& material) {
    if (!material) return;
    // The material is shared, so a fade still running from an earlier picture would fight this one
    // over its alpha. Kill finds it through the pointer given to SetTarget below.
    tt::Tween::Kill(material.get());
    material->SetColor(tt::Color{1.0f, 1.0f, 1.0f, 0.0f});
    // The weak pointer keeps the tween from holding the material alive; once the material is gone,
    // the remaining steps do nothing.
    std::weak_ptr<tt::Material> weak = material;
    tt::Tween::Float(0.0f, 1.0f, DECOR_FADE_IN, [weak](float alpha) {
        if (auto m = weak.lock()) m->SetColor(tt::Color{1.0f, 1.0f, 1.0f, alpha});
    }).SetTarget(material.get());
}
}  // namespace

// Returns a pointer into the user data's own list, so writing through it changes the stored entry.
// It should not be kept while the list may change. Null means the picture has no entry.
GalleryData* GalleryPlay::FindData(const std::string& id) {
    auto& entries = UserData::Current().galleryDatas;
    const auto found = std::find_if(entries.begin(), entries.end(), [&id](const GalleryData& d) { return d.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

void GalleryPlay::Start() {
    // The callback captures this, so the listener is kept for OnDestroy to remove; otherwise a
    // later event would call into a destroyed object.
    loadListener_ = On<game::LoadLevelGallery>([this](const game::LoadLevelGallery& e) { OnLoadLevelGallery(e.id, e.step); });
}

void GalleryPlay::OnDestroy() {
    EventController::Instance().OnNotify.Remove(loadListener_);
}

bool GalleryPlay::IsGalleryShown() const {
    // A running load counts as well, because levelInstance is not set until the picture has been
    // built.
    return loadGalleryRoutine_.IsRunning() || (script && script->levelInstance && script->levelInstance->IsGallery());
}

void GalleryPlay::StopGallery() {
    if (loadGalleryRoutine_.IsRunning()) StopRoutine(loadGalleryRoutine_);
    if (playGalleryRoutine_.IsRunning()) StopRoutine(playGalleryRoutine_);
    // Cleared along with the routines so that Update does not go on waiting to hide the pattern of
    // an abandoned area.
    isSetPattern_ = false;
}

void GalleryPlay::OnLoadLevelGallery(const std::string& idLevel, int step) {
    if (!script) return;
    // Stopping first means a second request replaces the first, and two load routines never write
    // to the same script.
    StopGallery();
    loadGalleryRoutine_ = StartRoutine(LoadLevelGallery(idLevel, step));
}

// The id is taken by value because the routine outlives the event it came from; a reference would
// dangle after the first wait.
tt::Routine GalleryPlay::LoadLevelGallery(std::string idLevelGallery, int stepBegin) {
    Script& s = *script;
    // The flag is static and may still be set from an earlier picture. It has to be cleared before
    // the request, or the wait below would pass at once.
    LevelDataBase::IsLevelGalleryLoaded = false;
    if (playLoadingCurtain) playLoadingCurtain(CURTAIN_FILL_SECONDS);
    s.isDoneGallery = false;
    StatExtension::isDoneGallery = false;
    StatExtension::stepGallery = stepBegin;
    if (s.playUIController) s.playUIController->HidenButtonDone();
    // Whatever is shown goes (a previous picture's template is released); the drawing level window
    // stays as it is, so the same level comes back after the picture.
    s.ClearLevel(0, false);
    co_await tt::NextFrame();

    if (!s.levelStore) co_return;
    LevelDataBase& database = s.levelStore->LevelDataBase();
    // Checked before the request, so an unknown id fails straight away instead of going on to wait
    // for a load.
    const bool known = std::any_of(database.levelGalleryRefs.begin(), database.levelGalleryRefs.end(),
                                   [&idLevelGallery](const LevelGalleryRef& ref) { return ref.id == idLevelGallery; });
    if (!known) {
        FailLoad("no gallery picture \"" + idLevelGallery + "\"");
        co_return;
    }
    database.LoadLevelGalleryAsync(idLevelGallery);
    co_await tt::WaitUntil([] { return LevelDataBase::IsLevelGalleryLoaded; });
    // The flag only says that loading has ended. Whether it worked shows in the content, which is
    // null after a failure.
    auto content = database.GetCurrentLevelGalleryPrefab();
    if (!content) {
        FailLoad("gallery picture \"" + idLevelGallery + "\" could not be loaded");
        co_return;
    }
    if (s.levelInstance) {
        // A drawing level was built while the picture loaded: it stays.
        database.ReleaseLevelGallery();
        co_return;
    }
    if (completeLoadingCurtain) completeLoadingCurtain(CURTAIN_LIFT_SECONDS);
    s.currentMasterOutlineIndex = s.currentColorAreaIndex = 0;
    // The template's own build: its colour areas with their framing, decoration sprites (the line
    // art over the areas), cumulative bounds; a gallery template has no outlines to trace.
    s.levelInstance = &InstantiateLevel(content, *s.materials, *s.sprites, s.screenHeight,
                                        s.levelRoot ? &*s.levelRoot : nullptr);
    s.idLevelGallery = idLevelGallery;
    s.GetPencilInstance();
    UserData::Current().isGalleryMode = true;
    s.cameraFitInstantly = true;
    const int areaCount = static_cast<int>(s.levelInstance->colorAreaInstances.size());
    // The requested step may not fit the number of areas in the picture. If it is corrected,
    // StatExtension is corrected too, so both agree on where play resumes.
    const int start = GalleryRules::ClampStep(stepBegin, areaCount);
    if (start != stepBegin) {
        tt::log::Warn("Gallery picture \"{}\": step {} is past its {} areas; resuming at {}", idLevelGallery,
                      stepBegin, areaCount, start);
        StatExtension::stepGallery = start;
    }
    // The log counts areas from one, so start 2 is reported as area 3.
    if (start > 0) tt::log::Info("Gallery picture \"{}\": resumed at area {} of {}", idLevelGallery, start + 1, areaCount);
    playGalleryRoutine_ = StartRoutine(PlayRoutineGallery(start, false));
}

// Ends a load that cannot go on; each caller returns from its routine right after this.
// onLoadFailed comes last, after the drawing level has been asked for again.
void GalleryPlay::FailLoad(const std::string& message) {
    tt::log::Error("{}{}", LOAD_ERROR, message);
    // Nobody is left under the curtain: it lifts and the drawing level comes back.
    if (completeLoadingCurtain) completeLoadingCurtain(CURTAIN_LIFT_SECONDS);
    if (script) script->ReloadLevel();
    if (onLoadFailed) onLoadFailed();
}

// Shows an area as already painted without letting the player paint it. It is filled with colour A
// because that is the colour gallery play chooses. The index must lie within colorAreaInstances.
void GalleryPlay::RestoreFinishedArea(int index, bool callFromReset) {
    Script& s = *script;
    ColorAreaRenderer& area = *s.levelInstance->colorAreaInstances[static_cast<size_t>(index)];
    s.canDraw = false;
    s.colorAreaCompleted = false;
    s.currentColorAreaIndex = index;
    s.currentColorArea = &area;
    // The reset comes before the fill, since the other way round it would undo the finished look.
    if (callFromReset) area.area.ResetState();
    area.SetPatternEnabled(false);
    area.SetAsColorDrawMask(false);
    if (s.pencilInstance) s.pencilInstance->Hide(PENCIL_HIDE);
    if (s.playUIController) {
        s.playUIController->SetColors(area.area.colorA, area.area.colorB, area.area.colorC);
        s.playUIController->ChooseColor(0);
    }
    area.FillWithColor(area.area.colorA);
}

// Areas before the start index are restored as finished and the rest are played in order: with
// start 2 of 5 areas, 0 and 1 are filled and 2 to 4 are painted.
tt::Routine GalleryPlay::PlayRoutineGallery(int startColorAreaIndex, bool callFromReset) {
    Script& s = *script;
    // A handle, because the level may be destroyed while the routine is suspended; it then tests
    // false and the routine ends.
    tt::Handle<LevelController> level = s.levelInstance;
    if (!level) co_return;
    s.drawMode = DrawMode::Gallery;
    if (s.pencilInstance) s.pencilInstance->SetMode(DrawMode::Gallery);
    // Holds play until the loading curtain has gone. Without the hook there is nothing to wait
    // for.
    co_await tt::WaitUntil([this] { return !isLoadingShowing || !isLoadingShowing(); });
    if (!level) co_return;

    if (s.startLineMark) s.startLineMark->Hide(false);
    if (s.endLineMark) s.endLineMark->Hide(false);
    for (auto& outline : level->decorOutlines) outline->gameObject().SetActive(true);
    for (auto& sprite : level->decorSpriteRenderers) sprite->gameObject().SetActive(true);
    FadeInDecorSprites(s.materials->decorSprite);
    for (auto& area : level->colorAreaInstances) area->gameObject().SetActive(true);
    for (auto& area : level->unusedColorAreaInstances) area->gameObject().SetActive(true);

    const int areaCount = static_cast<int>(level->colorAreaInstances.size());
    for (int i = 0; i < areaCount; ++i) {
        if (i < startColorAreaIndex) {
            RestoreFinishedArea(i, callFromReset);  // finished on an earlier visit
            continue;
        }
        if (s.isDoneGallery) co_return;
        s.canDraw = false;
        // Must be cleared before the second wait below, or the true left by the previous area
        // would end that wait at once.
        s.colorAreaCompleted = false;
        s.currentColorAreaIndex = i;
        s.currentColorArea = level->colorAreaInstances[static_cast<size_t>(i)];
        ColorAreaRenderer& area = *s.currentColorArea;
        // The area's own spline: splines without area data have no area, so the indices differ.
        const int spline = level->colorAreaSplineIndex[static_cast<size_t>(i)];
        ApplyColorAreaPoints(level->content->colorSplines[static_cast<size_t>(spline)], area);
        if (callFromReset) area.area.ResetState();
        area.SetAsColorDrawMask(true);
        if (s.pencilInstance) s.pencilInstance->Hide(PENCIL_HIDE);

        // The bounds are indexed by spline, not by area. If spline 1 has no area data, area 1
        // belongs to spline 2 and reads bound 2.
        s.currentBound = level->colorAreaBounds[static_cast<size_t>(spline)];
        StatExtension::stepGallery = i;
        s.FitCamera(s.currentBound, true, true);
        // Follows FitCamera so that the area's own camera position and size are the last ones
        // asked for.
        if (s.cameraMotion) s.cameraMotion->Fit(area.area.galleryCamPosition, area.area.targetOrthographicSize);
        // Colour A is chosen for the player: the buttons are not offered, drawing starts shortly after.
        if (s.playUIController) {
            s.playUIController->SetColors(area.area.colorA, area.area.colorB, area.area.colorC);
            s.playUIController->ChooseColor(0);
        }
        area.SetPatternEnabled(true);
        isSetPattern_ = true;
        if (GalleryRules::AsksForAd(i, startColorAreaIndex)) AdsUtility::ShowInterstitial(AD_PLACEMENT, nullptr);

        // Each area has two waits: this one until enough is painted, which enables the done
        // button, and the next until OnGalleryAreaDone sets colorAreaCompleted. Both also pass
        // when the script or the thing they watch is gone, so the routine can end instead of
        // waiting forever.
        co_await tt::WaitUntil([this] {
            return !script || !script->currentColorArea || script->currentColorArea->area.IsCompleted();
        });
        if (!level || !s.currentColorArea) co_return;
        if (s.playUIController) s.playUIController->SetColorDrawDoneButtonEnabled(true);
        co_await tt::WaitUntil([this] { return !script || !script->levelInstance || script->colorAreaCompleted; });
        if (!level) co_return;
        area.SetAsColorDrawMask(false);
        s.canDraw = false;
    }
    // Moves one past the last area: after 5 areas the index goes from 4 to 5.
    ++s.currentColorAreaIndex;
}

void GalleryPlay::Update() {
    // The hint pattern of a gallery area stays until the first painting touch.
    if (!isSetPattern_ || !script || script->drawMode != DrawMode::Gallery) return;
    // The touch count is checked before GetTouch(0), which needs a touch to read. Touches made
    // before drawing is allowed, or on a button, leave the pattern up.
    if (!script->canDraw || !script->currentColorArea || tt::Input::touchCount() == 0) return;
    if (tt::EventSystem::IsPointerOverUI(tt::Input::GetTouch(0).position)) return;
    script->currentColorArea->SetPatternEnabled(false);
    isSetPattern_ = false;
}

void GalleryPlay::OnGalleryAreaDone() {
    Script& s = *script;
    if (!s.levelInstance || !s.currentColorArea) return;
    // Releases the play routine's second wait. The routine moves on only when it is next resumed,
    // so the rest of this method still sees the finished area as the current one.
    s.colorAreaCompleted = true;
    isSetPattern_ = false;
    if (s.playUIController) s.playUIController->SetColorDrawDoneButtonEnabled(false);
    ColorAreaRenderer& area = *s.currentColorArea;
    area.Fill();
    const int areaCount = static_cast<int>(s.levelInstance->colorAreaInstances.size());
    // May be null; the picture then plays as normal but no progress is recorded.
    GalleryData* entry = FindData(s.idLevelGallery);
    // With 5 areas, indices 0 to 3 store the next step and play the praise effect, while index 4
    // completes the picture.
    if (s.currentColorAreaIndex < areaCount - 1) {
        s.isDoneGallery = false;
        if (entry) entry->stepLevel = GalleryRules::StepAfterDone(s.currentColorAreaIndex);
        if (s.coolEffect) s.coolEffect->Play({area.area.GetRandomAreaPoint(tt::Random::Global().Value()), 0.0f}, false);
    } else {
        s.isDoneGallery = true;
        StatExtension::isDoneGallery = true;
        if (entry) entry->isCompleted = true;
        OnWinGallery();
    }
    if (s.pencilInstance) s.pencilInstance->Hide(PENCIL_HIDE);
}

// Needs a level instance, which OnGalleryAreaDone has checked before calling.
void GalleryPlay::OnWinGallery() {
    Script& s = *script;
    s.Vibrate();
    if (s.playUIController) {
        s.playUIController->HidePlay();
        s.playUIController->ShowWin(true);
    }
    // The whole picture: the last bound is cumulative over every area.
    if (!s.levelInstance->colorAreaBounds.empty()) s.currentBound = s.levelInstance->colorAreaBounds.back();
    // If the picture has no bounds, currentBound keeps its earlier value and the camera is fitted
    // to that.
    s.FitCamera(s.currentBound, false, true);
}

}  // namespace game
