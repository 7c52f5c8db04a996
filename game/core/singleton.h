// A plain-object singleton: Instance() creates T with its parameterless constructor on first use.
// The instance lives for the whole process and is never destroyed (nothing can outlive it).
#pragma once

namespace game {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance) instance = new T();
        return *instance;
    }

protected:
    Singleton() = default;
    static inline T* instance = nullptr;
};

}  // namespace game
