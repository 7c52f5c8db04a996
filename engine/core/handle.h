#pragma once
// A reference to a scene object or component that knows when its target is gone.
// Hold these (not raw pointers) in fields that outlive a frame.

#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace tt {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target) {
        if (target) life_ = static_cast<const Object*>(target)->LifeToken();
    }
    Handle(T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other)
        : ptr_(other.Get()), life_(other.Get() ? other.life() : std::weak_ptr<const void>{}) {}

    // The target, or nullptr once it has been destroyed.
    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Two handles are equal when they name the same object (both may be stale).
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(ptr_) == static_cast<const void*>(other.RawPointer());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    const std::weak_ptr<const void>& life() const { return life_; }
    // Identity only: never dereference.
    const T* RawPointer() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace tt
