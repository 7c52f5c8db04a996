#include "game/autoplay/drawing_bot.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <glm/geometric.hpp>
#include <deque>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/autoplay/autoplay_registry.h"
#include "game/autoplay/common_screens.h"
#include "game/autoplay/ui_touch.h"
#include "game/core/user_data.h"
#include "game/drawing/flow/script.h"
#include "game/drawing/flow/stage_rules.h"
#include "game/ui/drawing_hud/drawing_hud_names.h"
#include "game/ui/ui_names.h"

namespace game::autoplay {

namespace {
namespace names = DrawingHudNames;

constexpr float PAINT_SPEED = 70.0f;    // world units per second of the pencil's target
constexpr float GOAL_REACHED = 1.0f;    // close enough to a check point to wait for the pencil
constexpr float EDGE_MARGIN = 0.08f;    // share of the screen kept free at each edge while dragging
constexpr float TAP_PAUSE = 0.3f;
constexpr float PRESS_OFFSET = 0.38f;   // share of the screen between the middle and a fresh press
constexpr size_t RECENT_FRAMES = 6;     // frames over which the target must have come closer
constexpr size_t ANSWER_LAG = 2;        // the last moves the game may not have answered yet
constexpr float BLOCKED_SHARE = 0.25f;  // share of a frame's move that must bring the target closer       // seconds between two taps: the screen answers the first one

bool IsActive(const std::string& name) {
    tt::GameObject* object = tt::GameObject::Find(name);
    return object && object->activeInHierarchy();
}

class DrawingBot : public Bot {
public:
    explicit DrawingBot(int levels) : levels_(levels) {}

    void Step(Context& context) override {
        if (screens_.Answer(context)) return;
        const Script* script = tt::FindObjectOfType<Script>();
        if (!script) return;
        Finger& finger = context.finger();
        if (finished_ >= levels_) {
            // Done once the level after the last one played is on screen.
            if (script->levelInstance && !leftLevel_) context.Finish();
            return;
        }
        if (tapper_.Waiting()) return;
        // On the menu: the drawing page's play button starts the level.
        if (!script->levelInstance && TapButton(context, ui_names::PLAY_BUTTON) != Tap::None) return;
        if (!script->levelInstance || !script->pencilInstance) return;
        const int level = UserData::Current().level;
        if (level != seenLevel_) {
            seenLevel_ = level;
            context.Progress();
        }
        if (const Tap next = TapButton(context, names::NEXT_BUTTON); next != Tap::None) {
            if (next == Tap::Tapped) {
                ++finished_;
                leftLevel_ = script->levelInstance;
            }
            return;
        }
        if (TapButton(context, names::DONE_BUTTON) != Tap::None) return;
        if (const auto colour = ColourToChoose()) {
            if (TapButton(context, names::COLOR_BUTTON[*colour]) != Tap::None) return;
        }
        if (!script->canDraw) {
            finger.Up();
            return;
        }
        if (script->drawMode == DrawMode::Line) {
            Trace(*script, context);
        } else {
            Paint(*script, context);
        }
    }

    std::string Describe() const override {
        std::string where = fmt::format("drawing: {} of {} levels played, on level {}", finished_, levels_, seenLevel_);
        if (const Script* script = tt::FindObjectOfType<Script>(); script && script->levelInstance) {
            if (script->drawMode == DrawMode::Line) {
                where += fmt::format(", tracing outline {}", script->currentMasterOutlineIndex + 1);
            } else if (script->currentColorArea) {
                const ColorArea& area = script->currentColorArea->area;
                where += fmt::format(", colouring area {} ({} of {} check points left", script->currentColorAreaIndex + 1,
                                     area.UncoveredPoints().size(), area.CheckPoints().size());
                if (!area.UncoveredPoints().empty())
                    where += fmt::format(", the next at ({:.1f}, {:.1f})", area.UncoveredPoints().front().x,
                                         area.UncoveredPoints().front().y);
                if (script->pencilInstance)
                    where += fmt::format(", pencil at ({:.1f}, {:.1f})", script->pencilInstance->GetPosition().x,
                                         script->pencilInstance->GetPosition().y);
                where += ")";
            }
        }
        return where;
    }

private:
    using Tap = Tapper::Tap;

    Tap TapButton(Context& context, const char* name) { return tapper_.TapOn(context, name); }

    // The accurate colour glows; a child would pick it.
    static std::optional<int> ColourToChoose() {
        if (!TappableCentre(names::COLOR_BUTTON[0])) return std::nullopt;
        for (int i = 0; i < 3; ++i)
            if (IsActive(std::string(names::COLOR_GLOW) + std::to_string(i))) return i;
        return 0;
    }

    static glm::vec2 Centre() { return glm::vec2(tt::Screen::size()) * 0.5f; }

    void Trace(const Script& script, Context& context) {
        Finger& finger = context.finger();
        if (!script.currentMasterOutline) return;
        const MasterOutline& outline = script.currentMasterOutline->outline;
        if (outline.IsCompleted() || script.outlineCompleted) {
            finger.Up();
            context.Progress();
            return;
        }
        // Holding anywhere on the paper traces; the centre is clear of the HUD.
        if (!finger.IsDown()) finger.Down(Centre());
        const float drawn = outline.GetDrawLength();
        if (drawn > lastDrawn_ + 0.01f || drawn < lastDrawn_) context.Progress();
        lastDrawn_ = drawn;
    }

    void Paint(const Script& script, Context& context) {
        Finger& finger = context.finger();
        const tt::Camera* camera = tt::Camera::main();
        if (!script.currentColorArea || !camera) return;
        const ColorArea& area = script.currentColorArea->area;
        if (area.IsCompleted()) {
            finger.Up();
            return;
        }
        const auto& uncovered = area.UncoveredPoints();
        if (uncovered.size() != lastUncovered_) {
            lastUncovered_ = uncovered.size();
            context.Progress();
        }
        if (uncovered.empty()) return;
        if (!finger.IsDown()) {
            finger.Down(pressAt_.value_or(Centre()));
            pressAt_.reset();
            recent_.clear();
            return;
        }
        // The pencil's target moves with the finger's movement (× the drag gain): steer it
        // towards the uncovered check point nearest to the pencil.
        const glm::vec2 pencil = script.pencilInstance->GetPosition();
        const glm::vec2 target = script.pencilTargetPosition;
        glm::vec2 goal = uncovered.front();
        float best = std::numeric_limits<float>::max();
        for (const glm::vec2& point : uncovered) {
            const float d = glm::distance(point, pencil);
            if (d < best) {
                best = d;
                goal = point;
            }
        }
        glm::vec2 step = goal - target;
        if (glm::length(step) < GOAL_REACHED) return;  // wait for the pencil to catch up
        // Held at the area's border (the goal lies in another part of the area): a quick flick
        // takes the target across the gap in one frame. The game answers a move a frame or two
        // later, so the gain is judged over the last few frames.
        const float remaining = glm::length(step);
        const float maxStep = PAINT_SPEED * tt::Time::deltaTime();
        bool flick = false;
        if (recent_.size() == RECENT_FRAMES) {
            float moved = 0.0f;
            for (size_t i = 0; i + ANSWER_LAG < recent_.size(); ++i) moved += recent_[i].step;
            flick = moved > 0.0f && recent_.front().remaining - remaining < BLOCKED_SHARE * moved;
        }
        if (flick) {
            recent_.clear();
        } else if (remaining > maxStep) {
            step = glm::normalize(step) * maxStep;
        }
        recent_.push_back({remaining, glm::length(step)});
        if (recent_.size() > RECENT_FRAMES) recent_.pop_front();
        const glm::vec2 origin = glm::vec2(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}));
        const glm::vec2 unit = glm::vec2(camera->WorldToScreenPoint({1.0f, 1.0f, 0.0f})) - origin;
        const glm::vec2 next = finger.Position() + step / StageRules::PAINT_DRAG_GAIN * unit;
        const glm::vec2 screen(tt::Screen::size());
        if (glm::any(glm::lessThan(next, screen * EDGE_MARGIN)) ||
            glm::any(glm::greaterThan(next, screen * (1.0f - EDGE_MARGIN)))) {
            // Out of room: lift, and press again on the far side from where the move goes.
            const glm::vec2 move = step / StageRules::PAINT_DRAG_GAIN * unit;
            const float room = std::min(screen.x, screen.y) * PRESS_OFFSET;
            pressAt_ = Centre() - (glm::length(move) > 0.0f ? glm::normalize(move) * room : glm::vec2(0.0f));
            finger.Up();
            return;
        }
        finger.MoveTo(next);
    }

    CommonScreens screens_;
    int levels_;
    int finished_ = 0;
    int seenLevel_ = 0;
    float lastDrawn_ = 0.0f;
    size_t lastUncovered_ = 0;
    Tapper tapper_{TAP_PAUSE};
    struct Recent {
        float remaining, step;
    };
    std::deque<Recent> recent_;
    std::optional<glm::vec2> pressAt_;
    tt::Handle<LevelController> leftLevel_;  // gone once the level has been torn down
};
}  // namespace

std::unique_ptr<Bot> MakeDrawingBot(const std::string& argument, std::string& error) {
    const auto levels = CountArgument(argument, 1, error);
    if (!levels) return nullptr;
    return std::make_unique<DrawingBot>(*levels);
}

namespace {
const bool registered = RegisterBot("drawing", MakeDrawingBot);
}

}  // namespace game::autoplay
