// The process-wide event bus. Notify calls every subscriber synchronously, in subscription order,
// before it returns; with no subscriber it logs a warning and drops the event.
//
//   auto id = EventController::Instance().OnNotify.Add([this](EventName e, const EventArgs& p) { ... });
//   EventController::Instance().Notify(EventName::LoadLevelGallery, {std::string("santa"), 2});
//   EventController::Instance().OnNotify.Remove(id);
#pragma once

#include "game/core/event_args.h"
#include "game/core/event_interfaces.h"
#include "game/core/event_list.h"
#include "game/core/multicast_action.h"
#include "game/core/singleton.h"

namespace game {

class EventController : public Singleton<EventController>, public IEventHandler {
public:
    MulticastAction<EventName, const EventArgs&> OnNotify;

    void Notify(EventName eventName, const EventArgs& p) override;
    void Notify(EventName eventName) { Notify(eventName, NoEventArgs()); }
    CallbackId AddOnNotify(Callback callback) override { return OnNotify.Add(std::move(callback)); }
    void RemoveOnNotify(CallbackId id) override { OnNotify.Remove(id); }

private:
    friend class Singleton<EventController>;
    EventController() = default;
};

}  // namespace game
