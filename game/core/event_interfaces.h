// The listener and dispatcher contracts of the bus.
#pragma once

#include "game/core/event_args.h"
#include "game/core/event_list.h"
#include "game/core/multicast_action.h"

namespace game {

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;
    virtual void Notify(EventName eventName, const EventArgs& p) = 0;
};

class IEventHandler : public IEventDispatcher {
public:
    using Callback = MulticastAction<EventName, const EventArgs&>::Callback;
    virtual CallbackId AddOnNotify(Callback callback) = 0;
    virtual void RemoveOnNotify(CallbackId id) = 0;
};

// A bus listener. AddListener subscribes OnNotify (once; a second call does nothing) and
// RemoveListener unsubscribes it. A listener that dies still subscribed unsubscribes itself, so
// the bus never calls a destroyed object.
class IEventListener {
public:
    IEventListener() = default;
    IEventListener(const IEventListener&) = delete;  // a copy would share the subscription
    IEventListener& operator=(const IEventListener&) = delete;
    virtual ~IEventListener();
    virtual void AddListener();
    virtual void RemoveListener();
    virtual void OnNotify(EventName eventName, const EventArgs& p) = 0;

private:
    CallbackId subscription_ = 0;
};

}  // namespace game
