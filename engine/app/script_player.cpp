#include "engine/app/script_player.h"

#include <spdlog/spdlog.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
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

bool ScriptPlayer::finished() const {
    return next_ >= script_.steps.size() && !pendingRelease_ && !pendingKeyUp_;
}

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
    if (const auto* rect = object->GetComponent<RectTransform>()) return rect->ScreenCenter();
    return ToScreen(glm::vec2(object->transform().position()), ScriptSpace::World);
}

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
    while (!failure_ && next_ < script_.steps.size() && script_.steps[next_].time <= scriptTime + 1e-9) {
        const ScriptStep& step = script_.steps[next_++];
        Run(step, screenshots);
        // A finger lifted or pressed this frame must be seen on its own before the next press.
        if (pendingRelease_ || pendingKeyUp_ || step.action == ScriptAction::Up) return;
    }
}

void ScriptPlayer::Run(const ScriptStep& step, std::vector<std::string>& screenshots) {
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
        case ScriptAction::Click: {
            const auto point = FindTargetOnScreen(step.target);
            if (!point) {
                failure_ = "script click target \"" + step.target + "\" is not an active object";
                return;
            }
            spdlog::info("Script clicks \"{}\" at ({:.0f}, {:.0f})", step.target, point->x, point->y);
            Input::InjectTouchDown(SCRIPT_FINGER, *point);
            pendingRelease_ = *point;
            break;
        }
        case ScriptAction::Key:
            Input::InjectKey(step.key, true);
            pendingKeyUp_ = step.key;
            break;
        case ScriptAction::Wait:
            break;
        case ScriptAction::Screenshot:
            screenshots.push_back(step.name);
            break;
    }
}

}  // namespace tt
