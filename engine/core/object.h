#pragma once
// Base of everything that lives in a scene: gives each instance an id and a life token that
// handles watch, so a reference held across frames can tell when its object has been destroyed.

#include <cstdint>
#include <memory>

namespace tt {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t instanceId() const { return instanceId_; }
    // True once Destroy was asked for; the object still works until the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // The token expires when the object is destroyed (handles use it; see handle.h).
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    void MarkDestroying() { destroying_ = true; }
    // Ends the object's life for every handle at once; memory may be freed later.
    void ExpireLife() { life_.reset(); }
    bool IsExpired() const { return life_ == nullptr; }

private:
    uint64_t instanceId_;
    bool destroying_ = false;
    std::shared_ptr<const void> life_;
};

}  // namespace tt
