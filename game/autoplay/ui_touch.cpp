/*
 * Turns element names into finger presses for the bots. Tapper and Scroller are called once per
 * frame and keep their state between calls: Tapper the time before which it will not tap again,
 * Scroller the frames left in its drag.
 */
#include "game/autoplay/ui_touch.h"

#include <spdlog/spdlog.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace game::autoplay {

bool IsActive(const std::string& name) {
    tt::GameObject* object = tt::GameObject::Find(name);
    return object && object->activeInHierarchy();
}

bool Contains(const std::string& name, glm::vec2 screen) {
    tt::GameObject* object = tt::GameObject::Find(name);
    const auto* rect = object ? object->GetComponent<tt::RectTransform>() : nullptr;
    return rect && rect->ContainsScreenPoint(screen);
}

Tapper::Tap Tapper::TapOn(Context& context, const std::string& name) {
    const auto centre = TappableCentre(name.c_str());
    if (!centre || Waiting()) return Tap::None;
    Finger& finger = context.finger();
    if (finger.IsDown()) {
        finger.Up();
        // No pause is set here, so the tap itself can follow on the next call.
        return Tap::Lifted;
    }
    spdlog::info("Autoplay taps \"{}\"", name);
    finger.Tap(*centre);
    next_ = tt::Time::time() + pause_;
    context.Progress();
    return Tap::Tapped;
}

bool Tapper::Waiting() const { return tt::Time::time() < next_; }

bool Scroller::Step(Context& context, const std::string& list) {
    Finger& finger = context.finger();
    if (frames_ == 0) {
        const auto centre = TappableCentre(list.c_str());
        if (!centre) return false;
        if (finger.IsDown()) {
            finger.Up();  // the drag is a press of its own, on a later frame
            return true;
        }
        finger.Down(*centre);
        // The press starts a count of 10: the next nine calls move the finger 40 pixels each, 360
        // in total, and the tenth lifts it. A drag under way no longer looks the list up.
        frames_ = FRAMES;
        context.Progress();
        return true;
    }
    if (--frames_ == 0) {
        finger.Up();
    } else {
        finger.MoveTo(finger.Position() + glm::vec2(0.0f, STEP));
    }
    return true;
}

}  // namespace game::autoplay
