/*
 * Plays the parsed steps into the input model frame by frame. InjectDueSteps is called once per
 * frame and first deals with what an earlier frame left open: a click's release, a key's release
 * or a timed gesture, each of which takes the frame for itself. Otherwise it runs the due steps in
 * order through Run. Screenshot names are only collected for the caller, who saves them after
 * rendering, and a click target that cannot be found sets failure_, which stops further steps.
 */
#include "engine/app/script_player.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/services/reachability.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/rect_transform.h"

namespace tt {

namespace {
// Scripts press with one finger of their own, apart from any real one.
constexpr std::int64_t SCRIPT_FINGER = 0x5C121;
const glm::vec2 REFERENCE_CANVAS{1080.0f, 1920.0f};
constexpr float DEFAULT_MATCH = 0.5f;
}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {}

// Pending releases and a running gesture count as work left, so the run does not end with a click,
// key, drag or hold step still pressed.
bool ScriptPlayer::finished() const {
    return next_ >= script_.steps.size() && !pendingRelease_ && !pendingKeyUp_ && !gesture_;
}

// Gives a position in screen pixels. With a canvas scale of 0.5, canvas point (540, 960) becomes
// (270, 480). A world point is returned as it is when there is no main camera.
glm::vec2 ScriptPlayer::ToScreen(glm::vec2 point, ScriptSpace space) {
    switch (space) {
        case ScriptSpace::Screen:
            return point;
        case ScriptSpace::World:
            if (const Camera* camera = Camera::main())
                return glm::vec2(camera->WorldToScreenPoint({point, 0.0f}));
            return point;
        case ScriptSpace::Canvas: {
            const auto canvases = Canvas::ActiveCanvases();
            const glm::vec2 screen(Screen::width(), Screen::height());
            const float scale = canvases.empty() ? CanvasScaleFactor(screen, REFERENCE_CANVAS, DEFAULT_MATCH)
                                                 : canvases.front()->scaleFactor();
            return point * scale;
        }
    }
    return point;
}

std::optional<glm::vec2> ScriptPlayer::FindTargetOnScreen(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    if (!object) return std::nullopt;
    // A UI element gives its centre in screen space directly; other objects go through the main
    // camera.
    if (const auto* rect = object->GetComponent<RectTransform>()) return rect->ScreenCenter();
    return ToScreen(glm::vec2(object->transform().position()), ScriptSpace::World);
}

// Walks the path by length, not by point count, which keeps the speed even. For (0,0), (100,0),
// (100,300) and fraction 0.5 the total is 400, so 200 is left to walk: the first leg uses 100 and
// the second is entered by 100 of its 300, giving (100,100).
glm::vec2 ScriptPlayer::PointAlong(const std::vector<glm::vec2>& path, float fraction) {
    if (path.empty()) return glm::vec2(0.0f);
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += glm::distance(path[i - 1], path[i]);
    float remaining = std::clamp(fraction, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        // Repeated points make a leg of length 0, which is passed over to avoid dividing by zero.
        if (remaining <= length && length > 0.0f) return glm::mix(path[i - 1], path[i], remaining / length);
        remaining -= length;
    }
    return path.back();
}

void ScriptPlayer::TakeGestureShots(double elapsed, std::vector<std::string>& screenshots) {
    const auto& shots = script_.steps[gesture_->step].shots;
    // A slow frame can pass several shot times; they are all taken in that frame and show the same
    // picture. The 1e-9 absorbs rounding in the times.
    while (gesture_->nextShot < shots.size() && shots[gesture_->nextShot].at <= elapsed + 1e-9)
        screenshots.push_back(shots[gesture_->nextShot++].name);
}

void ScriptPlayer::ContinueGesture(double scriptTime, std::vector<std::string>& screenshots) {
    const ScriptStep& step = script_.steps[gesture_->step];
    const double elapsed = scriptTime - gesture_->startTime;
    TakeGestureShots(elapsed, screenshots);
    const bool over = elapsed >= step.seconds - 1e-9;
    if (step.action == ScriptAction::Drag) {
        // A drag of 0 seconds is already over here, so the division does not see a zero.
        const float fraction = over ? 1.0f : static_cast<float>(elapsed / step.seconds);
        lastPoint_ = ToScreen(PointAlong(step.path, fraction), step.space);
    } else {
        lastPoint_ = ToScreen(step.point, step.space);  // the same spot, even if a world camera moved
    }
    if (over) {
        Input::InjectTouchUp(SCRIPT_FINGER, lastPoint_);
        gesture_.reset();
    } else if (step.action == ScriptAction::Drag) {
        Input::InjectTouchMove(SCRIPT_FINGER, lastPoint_);
    }
}

// A click pressed in frame 10 is released in frame 11, and the step after it runs in frame 12 at
// the earliest.
void ScriptPlayer::InjectDueSteps(double scriptTime, std::vector<std::string>& screenshots) {
    if (pendingRelease_) {
        Input::InjectTouchUp(SCRIPT_FINGER, *pendingRelease_);
        pendingRelease_.reset();
        return;  // the next press waits a frame, so the release is seen on its own
    }
    if (pendingKeyUp_) {
        Input::InjectKey(*pendingKeyUp_, false);
        pendingKeyUp_.reset();
        return;
    }
    if (gesture_) {
        ContinueGesture(scriptTime, screenshots);
        return;  // a lift is seen on its own frame, and nothing runs while the finger is down
    }
    // Parsed step times never decrease, so the first step that is not due ends the search. Steps
    // held up by a gesture or a release run late rather than being dropped.
    while (!failure_ && next_ < script_.steps.size() && script_.steps[next_].time <= scriptTime + 1e-9) {
        const ScriptStep& step = script_.steps[next_++];
        Run(step, scriptTime, screenshots);
        // A finger lifted or pressed this frame must be seen on its own before the next press.
        if (pendingRelease_ || pendingKeyUp_ || gesture_ || step.action == ScriptAction::Up) return;
    }
}

void ScriptPlayer::Run(const ScriptStep& step, double scriptTime, std::vector<std::string>& screenshots) {
    switch (step.action) {
        case ScriptAction::Down:
            lastPoint_ = ToScreen(step.point, step.space);
            Input::InjectTouchDown(SCRIPT_FINGER + step.finger, lastPoint_);
            break;
        case ScriptAction::Move:
            lastPoint_ = ToScreen(step.point, step.space);
            Input::InjectTouchMove(SCRIPT_FINGER + step.finger, lastPoint_);
            break;
        case ScriptAction::Up:
            lastPoint_ = ToScreen(step.point, step.space);
            Input::InjectTouchUp(SCRIPT_FINGER + step.finger, lastPoint_);
            break;
        case ScriptAction::Wheel:
            Input::InjectMouseMove(ToScreen(step.point, ScriptSpace::Canvas));
            Input::InjectWheel(step.wheelSteps);
            break;
        case ScriptAction::Drag:
        case ScriptAction::Hold:
            // Timed from the frame it starts in, so a late start does not shorten it.
            lastPoint_ =
                ToScreen(step.action == ScriptAction::Drag ? step.path.front() : step.point, step.space);
            Input::InjectTouchDown(SCRIPT_FINGER, lastPoint_);
            // next_ has already moved past this step, so its index is next_ - 1.
            gesture_ = Gesture{next_ - 1, scriptTime};
            // Shots at 0 belong to the frame of the press.
            TakeGestureShots(0.0, screenshots);
            break;
        case ScriptAction::Click: {
            const auto point = FindTargetOnScreen(step.target);
            if (!point) {
                failure_ = "script click target \"" + step.target + "\" is not an active object";
                return;
            }
            spdlog::info("Script clicks \"{}\" at ({:.0f}, {:.0f})", step.target, point->x, point->y);
            Input::InjectTouchDown(SCRIPT_FINGER, *point);
            // The point is stored, not the target, so the release lands where the press did even
            // if the object moves or disappears in between.
            pendingRelease_ = *point;
            break;
        }
        case ScriptAction::Key:
            Input::InjectKey(step.key, true);
            pendingKeyUp_ = step.key;
            break;
        case ScriptAction::Wait:
            // Nothing to do: ParseStep has already put the delay into the step times.
            break;
        case ScriptAction::Screenshot:
            screenshots.push_back(step.name);
            break;
        case ScriptAction::Network:
            spdlog::info("Script turns the network {}", step.networkOn ? "on" : "off");
            Reachability::SetOverride(step.networkOn);
            break;
    }
}

}  // namespace tt
