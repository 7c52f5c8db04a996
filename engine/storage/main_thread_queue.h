// Completions of background work (file requests, service fetches) are posted here from worker
// threads and run on the main thread when the frame loop drains the queue, once per frame.
#pragma once

#include <functional>

namespace tt {

// Thread-safe.
void PostToMainThread(std::function<void()> work);
// Main thread only: runs everything posted so far, in posting order. Work posted while draining
// runs on the next drain, so a completion that starts new work cannot stall the frame.
void RunMainThreadPosts();

}  // namespace tt
