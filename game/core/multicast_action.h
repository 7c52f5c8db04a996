// A list of callbacks invoked together, in the order they were added. Adding and removing swap in a
// changed copy of the list with a compare-and-swap retry loop, so changes from several threads are
// never lost; invoking takes no lock and walks the list as it was when the call began (a callback
// may add or remove callbacks, including itself, while it runs). A callback added during a dispatch
// waits for the next one; a callback removed during a dispatch is not called by it any more, since
// its owner may be gone (a listener destroyed by an earlier one).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

using CallbackId = std::uint64_t;  // 0 is never handed out

template <class... Args>
class MulticastAction {
public:
    using Callback = std::function<void(Args...)>;

    CallbackId Add(Callback callback) {
        const CallbackId id = nextId_.fetch_add(1);
        auto entry = std::make_shared<Entry>(id, std::move(callback));
        Update([&](List& list) {
            list.push_back(entry);
            return true;
        });
        return id;
    }

    // Removing an id that is not in the list leaves the list unchanged.
    void Remove(CallbackId id) {
        Update([id](List& list) {
            return std::erase_if(list, [id](const std::shared_ptr<Entry>& e) {
                       if (e->id != id) return false;
                       // Dispatches already walking an older list see this before they reach it.
                       e->removed.store(true);
                       return true;
                   }) > 0;
        });
    }

    bool HasSubscribers() const { return !list_.load()->empty(); }
    std::size_t Count() const { return list_.load()->size(); }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_.load();
        for (const auto& entry : *snapshot)
            if (!entry->removed.load()) entry->callback(args...);
    }

private:
    // Shared by every copy of the list, so a removal marks it for dispatches that hold an older copy.
    struct Entry {
        Entry(CallbackId i, Callback c) : id(i), callback(std::move(c)) {}
        const CallbackId id;
        const Callback callback;
        std::atomic<bool> removed{false};
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    // Applies `change` to a copy and publishes it, retrying when another thread published first.
    template <class Change>
    void Update(Change&& change) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            if (!change(*next)) return;
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
    std::atomic<CallbackId> nextId_{1};
};

}  // namespace game
