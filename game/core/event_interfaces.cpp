/*
 * Ties a listener's lifetime to its bus subscription; a subscription_ of 0 can mean unsubscribed
 * because that id is never handed out.
 */
#include "game/core/event_interfaces.h"

#include "game/core/event_controller.h"

namespace game {

// The derived part is already destroyed here, so the call names the base version.
IEventListener::~IEventListener() { IEventListener::RemoveListener(); }

void IEventListener::AddListener() {
    if (subscription_ != 0) return;
    subscription_ = EventController::Instance().OnNotify.Add(
        [this](EventName eventName, const EventArgs& p) { OnNotify(eventName, p); });
}

void IEventListener::RemoveListener() {
    if (subscription_ == 0) return;
    EventController::Instance().OnNotify.Remove(subscription_);
    subscription_ = 0;
}

}  // namespace game
