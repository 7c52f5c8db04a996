// The payload of a bus event: an array of boxed values, read by position.
#pragma once

#include <any>
#include <cstddef>
#include <vector>

namespace game {

using EventArgs = std::vector<std::any>;

// The element at `index` if it exists and holds a T, else nullptr.
template <class T>
const T* EventArg(const EventArgs& p, std::size_t index) {
    return index < p.size() ? std::any_cast<T>(&p[index]) : nullptr;
}

// The shared empty payload of events that carry nothing.
inline const EventArgs& NoEventArgs() {
    static const EventArgs empty;
    return empty;
}

}  // namespace game
