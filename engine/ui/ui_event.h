#pragma once
// A list of listeners invoked in the order they were added, like a button's
// onClick. Listeners may add or remove listeners (even all of them) while the
// event runs: the invocation works on a snapshot. The snapshot shares the listeners, so one that keeps
// state (a mutable lambda counting clicks) keeps it from call to call.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tt {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++lastId_;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    // Replaces every listener by one (the usual "remove all, then add").
    ListenerId SetListener(Listener listener) {
        RemoveAllListeners();
        return AddListener(std::move(listener));
    }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) (*entry.listener)(args...);
    }

    int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace tt
