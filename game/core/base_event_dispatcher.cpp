/*
 * Forwards posts to the EventController singleton, either at once or after a delay.
 */
#include "game/core/base_event_dispatcher.h"

#include "game/core/event_controller.h"

namespace game {

void BaseEventDispatcher::Notify(EventName eventName, const EventArgs& p) {
    EventController::Instance().Notify(eventName, p);
}

void BaseEventDispatcher::Notify(EventName eventName) { EventController::Instance().Notify(eventName); }

// The payload is taken by value so the coroutine frame owns it through the wait; a reference could
// dangle.
tt::Routine NotifiDelayRoutine(EventName eventName, float delayTime, EventArgs p) {
    co_await tt::WaitForSeconds(delayTime);
    EventController::Instance().Notify(eventName, p);
}

}  // namespace game
