// Drains the main-thread queue once per frame, for scenes whose loop does not do it itself.
// Several pumps (or a pump and the app loop) do no harm: each drain takes what is there.
#pragma once

#include "engine/core/component.h"
#include "engine/storage/main_thread_queue.h"

namespace tt {

class MainThreadPump : public Component {
public:
    void Update() override { RunMainThreadPosts(); }
};

}  // namespace tt
