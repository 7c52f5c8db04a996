// A scene object that posts to the bus; the single-argument form posts the shared empty payload.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/core/event_interfaces.h"

namespace game {

class BaseEventDispatcher : public tt::Component, public IEventDispatcher {
public:
    void Notify(EventName eventName, const EventArgs& p) override;
    void Notify(EventName eventName);
};

// Waits `delayTime` game seconds, then posts the event. Run it on a scene object:
//   StartRoutine(NotifiDelayRoutine(EventName::OpenGalleryMenu, 0.5f, {}));
tt::Routine NotifiDelayRoutine(EventName eventName, float delayTime, EventArgs p);

}  // namespace game
