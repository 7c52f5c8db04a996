// The stage sequence of a drawing level, the per-frame input step that feeds it, the colour
// choice and the step back.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/tween/tween.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/ads/ads_utility.h"
#include "game/analytics/app_event_tracker.h"
#include "game/core/remote_config_control.h"
#include "game/core/user_data.h"
#include "game/drawing/flow/script.h"
#include "game/drawing/flow/stage_rules.h"

namespace game {

namespace {
constexpr float DOT_FADE_IN = 0.6f;
constexpr float DECOR_FADE_IN = 0.4f;
constexpr float DECOR_FADE_OUT = 0.7f;
constexpr float PENCIL_START_MOVE = 0.4f;
constexpr float PENCIL_HIDE = 0.6f;
constexpr float END_MARK_DELAY = 0.3f;
constexpr float PENCIL_PAINT_SCALE = 1.3f;

// Fades a shared material's "_Color" (one tween per material, killed by the material).
void TweenMaterialColor(const std::shared_ptr<tt::Material>& material, tt::Color from, tt::Color to,
                        float duration, std::function<void()> onComplete = {}) {
    // A missing material is skipped altogether, so onComplete is not attached in that case.
    if (!material) return;
    // An earlier fade of the same material has to go first, or two tweens would write its colour
    // in turn.
    tt::Tween::Kill(material.get());
    material->SetColor(from);
    // The tween's closures hold the material weakly, so a running fade does not keep it alive once
    // its owners have let go of it.
    std::weak_ptr<tt::Material> weak = material;
    auto tween = tt::Tween::To([weak] { auto m = weak.lock(); return m ? m->color() : tt::Color{0.0f}; },
                               [weak](tt::Color c) {
                                   if (auto m = weak.lock()) m->SetColor(c);
                               },
                               to, duration)
                     .SetTarget(material.get());
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

glm::vec3 At(glm::vec2 p) { return {p, 0.0f}; }

// Reads touch 0, so the caller must first know that there is a touch; LineStep tests touchCount
// before calling it.
bool TouchIsOnScreenUI() {
    return tt::EventSystem::IsPointerOverUI(tt::Input::GetTouch(0).position);
}
}  // namespace

// The bound holds the low corner in x and y and the high corner in z and w. For (1, 2, 5, 10) the
// centre is (3, 6) and the size (4, 8).
void Script::FitCamera(glm::vec4 bound, bool playState, bool isGallery) {
    if (cameraMotion) {
        const glm::vec2 center{(bound.x + bound.z) / 2, (bound.y + bound.w) / 2};
        const glm::vec2 size{bound.z - bound.x, bound.w - bound.y};
        cameraMotion->Fit(center, size, playState, cameraFitInstantly ? 0.0f : CAMERA_FIT_DURATION, isGallery);
    }
    // The instant fit is a one-shot request. It is used up here even without a camera motion, so
    // later fits run at their normal duration.
    cameraFitInstantly = false;
}

void Script::StartPlayRoutine(int startOutlineIndex, int startColorAreaIndex, bool callFromReset,
                              bool isBackPreviewStage) {
    // Two routines running side by side would both write the current outline, area and flags, so
    // the old one is stopped before its successor starts.
    if (playRoutine_.IsRunning()) StopRoutine(playRoutine_);
    playRoutine_ = StartRoutine(PlayRoutine(startOutlineIndex, startColorAreaIndex, callFromReset, isBackPreviewStage));
}

// Runs the level as one coroutine: first the outlines from the start index on, then the colour
// areas. It prepares a stage, then waits on state that LineStep, ColorStep and the interface
// change between frames. A restart enters at given indices; with 3 outlines, startOutlineIndex 3
// skips tracing and goes straight to startColorAreaIndex.
tt::Routine Script::PlayRoutine(int startOutlineIndex, int startColorAreaIndex, bool callFromReset,
                                bool isBackPreviewStage) {
    tt::Handle<LevelController> level = levelInstance;
    if (!level) co_return;
    const auto& decorSpriteMaterial = materials->decorSprite;
    const int outlineCount = static_cast<int>(level->masterOutlineInstances.size());
    // This matches a step back from the first colour area to the last outline: with 3 outlines,
    // startOutlineIndex 2 and area 0.
    if (callFromReset && startOutlineIndex + 1 == outlineCount && startColorAreaIndex == 0) {
        // Tracing is redone: the decorations revealed after it go away again.
        TweenMaterialColor(decorSpriteMaterial, tt::Color{1.0f}, tt::Color{1, 1, 1, 0}, DECOR_FADE_OUT, [level] {
            // The level may be gone by the time the fade ends. The objects are switched off only
            // then, so that they stay visible while they fade.
            if (!level) return;
            for (auto& outline : level->decorOutlines)
                if (outline) outline->gameObject().SetActive(false);
            for (auto& sprite : level->decorSpriteRenderers)
                if (sprite) sprite->gameObject().SetActive(false);
        });
    }
    if (playUIController) {
        playUIController->HideColorButtons();
        playUIController->SetColorDrawDoneButtonEnabled(false);
    }
    drawMode = DrawMode::Line;
    if (pencilInstance) pencilInstance->SetMode(DrawMode::Line);
    // A restart can catch the dot material in the middle of a fade, so only its red, green and
    // blue are kept. The two ends of the fade get their own alpha of 1 and 0.
    const tt::Color dot = materials->dot ? materials->dot->color() : tt::Color{0.6f, 0.6f, 0.6f, 1.0f};
    dotColor_ = {glm::vec3{dot}, 1.0f};
    dotColorZeroAlpha_ = {glm::vec3{dot}, 0.0f};
    if (startLineMark) startLineMark->gameObject().SetActive(false);
    if (endLineMark) endLineMark->gameObject().SetActive(false);
    // A restart can leave dots or patterns of the interrupted stage showing, so they are all
    // turned off before the first stage turns its own back on.
    for (auto& outline : level->masterOutlineInstances) outline->outline.SetDotsVisible(false);
    for (auto& area : level->colorAreaInstances) area->SetPatternEnabled(false);
    for (auto& area : level->unusedColorAreaInstances) area->SetPatternEnabled(false);

    for (int i = std::max(startOutlineIndex, 0); i < outlineCount; ++i) {
        canDraw = false;
        outlineCompleted = false;
        // Both flags are armed again per outline, so one outline gives at most one vibration for
        // pencil contact and one for completion, however often the finger is lifted.
        vibrateOnPecilContact = vibrateOnLineCompleted = true;
        currentMasterOutlineIndex = i;
        currentMasterOutline = level->masterOutlineInstances[static_cast<size_t>(i)];
        OutlineRenderer& outline = *currentMasterOutline;
        // On a redo the start outline and the ones after it lose their drawn state. Without this,
        // IsCompleted could still be true from the earlier pass and the wait below would end at
        // once.
        if (callFromReset) outline.outline.ResetState();
        outline.gameObject().SetActive(true);

        currentColor = {0.0f, 0.0f, 0.0f, 1.0f};
        if (pencilInstance) {
            pencilInstance->SetColor(currentColor);
            pencilInstance->SetStartPositionAndRotation(outline.outline.GetStartPosition(), 0.0f, PENCIL_START_MOVE, true);
        }
        canDraw = true;
        outline.outline.SetDotsVisible(true);
        TweenMaterialColor(materials->dot, dotColorZeroAlpha_, dotColor_, DOT_FADE_IN);
        if (startLineMark) {
            startLineMark->gameObject().SetActive(true);
            startLineMark->transform().SetLocalPosition(At(outline.outline.GetStartPosition()));
            startLineMark->Show(0.0f);
        }
        if (endLineMark) {
            endLineMark->gameObject().SetActive(true);
            endLineMark->transform().SetLocalPosition(At(outline.outline.GetEndPosition()));
            endLineMark->Hide(true);
        }
        // LineStep adds up this distance and shows the end mark once per outline when it is far
        // enough along, so both values start afresh here.
        currentLineDrawDistance = 0.0f;
        endMarkShown = false;
        currentBound = level->masterOutlineBounds[static_cast<size_t>(i)];
        FitCamera(currentBound, true, i == startOutlineIndex);

        tt::Handle<OutlineRenderer> watched = currentMasterOutline;
        // Conditions capture only `this`: the closure of a co_await operand must be trivially destructible.
        co_await tt::WaitUntil([this] { return !currentMasterOutline || currentMasterOutline->outline.IsCompleted(); });
        AppEventTracker::PushEvent_LevelStatus_Step(Level(), LevelMode::_draw_color, true, i + 1,
                                                    tt::Time::time() - timeFromLevelStart);
        if (endLineMark) endLineMark->Hide(true);
        if (popSFX) popSFX->Play();
        co_await tt::WaitUntil([this] { return outlineCompleted; });
        if (watched) watched->outline.SetDotsVisible(true);
    }

    // An index equal to the count means that tracing is finished. BackToPreviewStage passes it
    // back as the start index when only a colour area is to be redone, and the outline loop is
    // then skipped.
    currentMasterOutlineIndex = outlineCount;
    if (startLineMark) startLineMark->Hide(false);
    if (endLineMark) endLineMark->Hide(true);
    for (auto& outline : level->decorOutlines) outline->gameObject().SetActive(true);
    for (auto& sprite : level->decorSpriteRenderers) sprite->gameObject().SetActive(true);
    // The sprites are already active here, and the tween sets the shared material to alpha 0 at
    // once, so they fade in from nothing.
    TweenMaterialColor(decorSpriteMaterial, tt::Color{1, 1, 1, 0}, tt::Color{1.0f}, DECOR_FADE_IN);
    // From here on Update calls ColorStep instead of LineStep.
    drawMode = DrawMode::Color;
    co_await tt::NextFrame();

    if (startLineMark) startLineMark->gameObject().SetActive(false);
    if (endLineMark) endLineMark->gameObject().SetActive(false);
    for (auto& area : level->colorAreaInstances) area->gameObject().SetActive(true);
    for (auto& area : level->unusedColorAreaInstances) area->gameObject().SetActive(true);

    const int areaCount = static_cast<int>(level->colorAreaInstances.size());
    for (int j = std::max(startColorAreaIndex, 0); j < areaCount; ++j) {
        // The mode is read again before each area, because it can change while the routine is
        // waiting. Gallery mode ends the sequence here.
        if (drawMode == DrawMode::Gallery) co_return;
        // Painting stays off until a colour is chosen: OnColorChoosen starts the delay that sets
        // canDraw again.
        canDraw = false;
        colorAreaCompleted = false;
        currentColorAreaIndex = j;
        currentColorArea = level->colorAreaInstances[static_cast<size_t>(j)];
        ColorAreaRenderer& area = *currentColorArea;
        // Areas and their splines are matched through the spline index: splines without area
        // data have no area, so the two lists need not line up.
        const int spline = level->colorAreaSplineIndex[static_cast<size_t>(j)];
        if (isBackPreviewStage) ApplyColorAreaPoints(level->content->colorSplines[static_cast<size_t>(spline)], area);
        if (callFromReset) area.area.ResetState();
        area.SetPatternEnabled(true);
        area.SetAsColorDrawMask(true);
        if (pencilInstance) pencilInstance->Hide(PENCIL_HIDE);
        // Bounds are stored per spline, not per area. If spline 1 of three has no area,
        // colorAreaSplineIndex is {0, 2}, and area 1 must use bound 2.
        currentBound = level->colorAreaBounds[static_cast<size_t>(spline)];
        FitCamera(currentBound, true, false);
        if (playUIController) {
            playUIController->ShowColorButtons(area.area.rightColorIndex);
            playUIController->SetColors(area.area.colorA, area.area.colorB, area.area.colorC);
        }
        if (startLineMark) startLineMark->gameObject().SetActive(false);
        if (endLineMark) endLineMark->gameObject().SetActive(false);
        // Only the first area triggers the ad, including when a restart begins at that area. No
        // callback is passed, so the sequence does not wait for it.
        if (j == 0 && Level() >= RemoteConfigControl::minLevelShowAdEachStep)
            AdsUtility::ShowInterstitial("draw_line_done", nullptr);

        tt::Handle<ColorAreaRenderer> watched = currentColorArea;
        // As with outlines there are two waits: enough paint enables the done button, but the area
        // is left only when colorAreaCompleted is set. The player can go on painting in between.
        co_await tt::WaitUntil([this] { return !currentColorArea || currentColorArea->area.IsCompleted(); });
        if (playUIController) playUIController->SetColorDrawDoneButtonEnabled(true);
        // Steps are numbered through both halves of the level: with 3 outlines they are 1 to 3,
        // and the first colour area is step 4.
        AppEventTracker::PushEvent_LevelStatus_Step(Level(), LevelMode::_draw_color, false, j + outlineCount + 1,
                                                    tt::Time::time() - timeFromLevelStart);
        co_await tt::WaitUntil([this] { return colorAreaCompleted; });
        if (watched) watched->SetAsColorDrawMask(false);
        canDraw = false;
    }
    currentColorAreaIndex = areaCount;
}

tt::Routine Script::ActiveDrawDelayed(float delayed) {
    co_await tt::WaitForSeconds(delayed);
    canDraw = true;
    // If a drag is already under way, the next ColorStep builds on this target. Starting it at the
    // pencil keeps the pencil from running back to an older target.
    if (pencilInstance) pencilTargetPosition = pencilInstance->GetPosition();
}

// Makes the chosen colour the one that the pencil, the drawing materials and the area use, and
// sends the pencil to the area's start point. Painting is enabled after COLOR_ACTIVATION_DELAY,
// the same time the pencil is given for its move. A choice without a current area is ignored.
void Script::OnColorChoosen(tt::Color color, int index) {
    if (!currentColorArea) return;
    ColorAreaRenderer& area = *currentColorArea;
    if (pencilInstance) {
        pencilInstance->SetColor(color);
        pencilInstance->SetStartPositionAndRotation(area.area.startPos, 0.0f, StageRules::COLOR_ACTIVATION_DELAY, false);
        if (pencilInstance->translationPivot)
            pencilInstance->translationPivot->SetLocalScale(glm::vec3{PENCIL_PAINT_SCALE});
    }
    currentColor = color;
    if (drawMode != DrawMode::Gallery) area.SetPatternEnabled(false);
    if (materials->colorDraw) materials->colorDraw->SetColor(color);
    if (materials->textureDraw) materials->textureDraw->SetColor(color);
    area.area.drawColor = color;
    // Only the index of the button decides whether the choice was right; the colour value is not
    // compared.
    area.area.chooseRightColor = index == area.area.rightColorIndex;
    // With two quick choices the first timer would otherwise enable painting before the second
    // pencil move has had its time.
    if (activeDrawRoutine_.IsRunning()) StopRoutine(activeDrawRoutine_);
    activeDrawRoutine_ = StartRoutine(ActiveDrawDelayed(StageRules::COLOR_ACTIVATION_DELAY));
}

// --- Per-frame input -----------------------------------------------------------------------------

void Script::Update() {
    // LineStep and ColorStep use the pencil without testing it, so this check has to come before
    // both.
    if (!levelInstance || !pencilInstance) return;
    const float dt = tt::Time::deltaTime();
    if (drawMode == DrawMode::Line) {
        if (canDraw) LineStep(dt);
    } else {
        // ColorStep also runs while canDraw is false, because it then has to switch the pencil's
        // colour drawing off. It serves Gallery mode as well.
        ColorStep(dt);
    }
}

// Moves the pencil along the outline while a finger is down. The finger only says go or stop: its
// position is not used for the path, and the distance comes from time and speed. The line is
// judged when the finger lifts.
void Script::LineStep(float dt) {
    if (!currentMasterOutline) return;
    MasterOutline& outline = currentMasterOutline->outline;
    PencilController& pencil = *pencilInstance;
    // A touch on the interface counts as a release, so pressing a button does not draw.
    const bool released = tt::Input::touchCount() == 0 || TouchIsOnScreenUI();
    if (released) {
        drawSpeed = StageRules::SPEED_AFTER_RELEASE;
        if (!outlineCompleted && !pencil.isLifting) pencil.Lift(outline.GetCurrentPosition());
        // The flag is set only while the pencil draws on paper, so a stroke is judged once on
        // release and not again in the frames that follow.
        if (checkOutlineDrawMatch) {
            checkOutlineDrawMatch = false;
            const glm::vec2 end = outline.GetEndPosition();
            if (outline.IsCompleted()) {
                // A finger held past the end carries the pencil beyond the line. The effect plays
                // only if the pencil stopped near the end, but the outline is accepted in both
                // cases.
                if (StageRules::IsWithinEndSnap(pencil.GetPosition(), end)) {
                    if (coolEffect) coolEffect->Play(At(end), true);
                    if (vibrateOnLineCompleted) {
                        vibrateOnLineCompleted = false;
                        Vibrate();
                    }
                } else if (isTouch) {
                    pencil.MakePenSmoothMove();
                    isTouch = false;
                }
                outlineCompleted = true;
            } else if (StageRules::CanSnapShut(outline.GetCurrentPosition(), end, outline.GetDrawLength())) {
                outline.ForceCompleted();
                if (coolEffect) coolEffect->Play(At(end), true);
                outlineCompleted = true;
                if (vibrateOnLineCompleted) {
                    vibrateOnLineCompleted = false;
                    Vibrate();
                }
            } else if (isTouch) {
                pencil.MakePenSmoothMove();
                isTouch = false;
            }
        }
        return;
    }
    // The outline is accepted and PlayRoutine has yet to set up the next one, so a new touch must
    // not draw on the old line.
    if (outlineCompleted) {
        isTouch = true;
        return;
    }
    if (pencil.contactPaper) {
        drawSpeed = StageRules::NextDrawSpeed(drawSpeed, dt);
        checkOutlineDrawMatch = true;
        // Speed times frame time gives the length for this frame: at speed 3 and 0.02 s the line
        // grows by 0.06.
        const float distance = dt * drawSpeed;
        currentLineDrawDistance += distance;
        if (!endMarkShown && StageRules::ShouldShowEndMark(currentLineDrawDistance, outline.totalLength)) {
            if (startLineMark) startLineMark->Hide(false);
            if (endLineMark) endLineMark->Show(END_MARK_DELAY);
            endMarkShown = true;
        }
        if (outline.IsCompleted()) {
            // The line is full but the finger is still down, so the pencil alone goes on in the
            // end direction.
            pencil.SetPosition(pencil.GetPosition() + outline.GetEndDirection() * distance);
        } else {
            outline.Draw(distance);
            pencil.SetPosition(outline.GetCurrentPosition());
            // Clearing the flag here keeps the release branch from vibrating a second time for the
            // same outline.
            if (vibrateOnLineCompleted && outline.IsCompleted()) {
                vibrateOnLineCompleted = false;
                Vibrate();
            }
        }
        if (vibrateOnPecilContact) {
            vibrateOnPecilContact = false;
            Vibrate();
        }
    } else if (!pencil.isDropping) {
        // A new touch first lowers the pencil. Drawing waits for contactPaper, so nothing is drawn
        // while it is still coming down.
        pencil.Drop(outline.GetCurrentPosition());
    }
    isTouch = true;
}

// Paints by dragging relative to the pencil, which need not be under the finger. Finger movement
// shifts a target, the pencil follows the target at a limited pace per frame, and the paint goes
// where the pencil went.
void Script::ColorStep(float dt) {
    PencilController& pencil = *pencilInstance;
    if (!canDraw || !currentColorArea) {
        // Index 0 makes the next painting frame start a new drag, so finger movement made while
        // painting was off is not applied.
        touchFrameIndex = 0;
        pencil.OnColorDrawOff();
        return;
    }
    if (tt::Input::touchCount() == 0) {
        if (isTouch) {
            pencil.MakePenSmoothMove();
            isTouch = false;
        }
        touchFrameIndex = 0;
        pencil.OnColorDrawOff();
        return;
    }
    ColorAreaRenderer& area = *currentColorArea;
    // A finger put down again starts a new drag, even when its lift and the new press are only a
    // frame apart (the lifted touch is still counted in the frame it ends).
    if (tt::Input::GetTouch(0).phase == tt::TouchPhase::Began) touchFrameIndex = 0;
    const glm::vec2 world = mainCamera ? glm::vec2(mainCamera->ScreenToWorldPoint({tt::Input::GetTouch(0).position, 0.0f}))
                                       : tt::Input::GetTouch(0).position;
    glm::vec2 base, previous;
    if (touchFrameIndex == 0) {
        // The first frame of a drag passes the same point as current and previous touch, so it
        // carries no finger movement. A pencil at (2, 1) and a finger landing at (5, 5) give base
        // (2, 1), with both touches at (5, 5).
        base = pencil.GetPosition();
        previous = world;
        touchFrameIndex = 1;
    } else {
        base = pencilTargetPosition;
        previous = previousTouchPosition;
    }
    pencilTargetPosition = StageRules::PaintTarget(base, world, previous);
    // The held-back target is also the base of the next frame. Finger travel outside the area
    // therefore does not pile up, and the pencil responds as soon as the finger turns back.
    if (levelInstance->content->useColorBound && area.polygonCollider2D)
        pencilTargetPosition = area.area.ClosestPoint(pencilTargetPosition);
    const glm::vec2 old = pencil.GetPosition();
    const glm::vec2 next = StageRules::FollowStep(old, pencilTargetPosition, dt);
    pencil.SetPosition(next);
    // The stroke is built from the pencil's old and new positions, not from the finger's, so the
    // paint stays under the tip even when the pencil lags behind.
    const StageRules::PaintStroke stroke = StageRules::StrokeFor(old, next);
    area.area.Draw(stroke.from, stroke.to);
    if (stroke.moving) {
        pencil.OnColorDrawOn();
    } else {
        pencil.OnColorDrawOff();
    }
    previousTouchPosition = world;
    isTouch = true;
}

// --- Undo ----------------------------------------------------------------------------------------

void Script::BackToPreviewStage() {
    AppEventTracker::PushEvent_ClickButton(Level(), "gameplay", "undo");
    // A gallery picture has no previous stage to go back to.
    if (drawMode == DrawMode::Gallery || !levelInstance) return;
    // The ad may outlast this script, so the callback holds a handle and checks it, and the level,
    // before touching anything.
    auto goBack = [handle = tt::Handle<Script>(this)] {
        if (!handle || !handle->levelInstance) return;
        Script& self = *handle;
        // The sequences are stopped before the indices are read and changed, so that no routine
        // moves them on in the meantime.
        self.StopSequences();
        int startOutline = self.currentMasterOutlineIndex;
        int startArea = self.currentColorAreaIndex;
        bool isBackPreviewStage = false;
        if (self.drawMode == DrawMode::Color) {
            const bool nothingPainted = !self.currentColorArea || self.currentColorArea->area.GetDrawLength() <= 0.0f;
            if (nothingPainted) {
                // Nothing is painted in the first area, so the last outline is redone: with 3
                // outlines the index becomes 2. From a later area the step goes to the area
                // before, and the outline index stays at the count.
                if (startArea == 0) {
                    self.currentColorAreaIndex = 0;
                    self.currentMasterOutlineIndex =
                        static_cast<int>(self.levelInstance->masterOutlineInstances.size()) - 1;
                } else {
                    startArea -= 1;
                    self.currentColorAreaIndex = startArea;
                }
            }
            startOutline = self.currentMasterOutlineIndex;
            isBackPreviewStage = true;
        } else if (self.drawMode == DrawMode::Line) {
            if (self.currentMasterOutline && self.currentMasterOutline->outline.GetDrawLength() <= 0.0f) {
                // On the first outline there is nothing earlier, so the index stays at 0 and that
                // outline starts again.
                startOutline = std::max(startOutline - 1, 0);
                self.currentMasterOutlineIndex = startOutline;
            }
            startArea = self.currentColorAreaIndex;
        }
        self.StartPlayRoutine(startOutline, startArea, true, isBackPreviewStage);
    };
    if (Level() < RemoteConfigControl::minLevelShowForceAds) {
        goBack();
    } else {
        AdsUtility::ShowInterstitial("back_stage", goBack);
    }
}

}  // namespace game
