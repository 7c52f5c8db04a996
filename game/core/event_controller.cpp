/*
 * Logs each post by name, then hands it to the subscriber list, which runs the callbacks on the
 * calling thread.
 */
#include "game/core/event_controller.h"

#include "engine/core/log.h"
#include "game/core/event_names.h"

namespace game {

void EventController::Notify(EventName eventName, const EventArgs& p) {
    tt::log::Debug("Event {}", EventNameText(eventName));
    if (!OnNotify.HasSubscribers()) {
        tt::log::Warn("EventController.OnNotify have not been subscribed!");
        return;
    }
    OnNotify.Invoke(eventName, p);
}

}  // namespace game
