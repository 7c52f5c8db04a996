// How an ad unit calls one of its event handlers.
#pragma once

#include <utility>

namespace tt {

// Calls a copy of the handler: a handler may destroy the unit (and with it the original) while it runs.
template <class F, class... Args>
void CallAdHandler(const F& handler, Args&&... args) {
    if (F copy = handler) copy(std::forward<Args>(args)...);
}

}  // namespace tt
