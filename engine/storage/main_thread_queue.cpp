#include "engine/storage/main_thread_queue.h"

#include <mutex>
#include <vector>

namespace tt {
namespace {

struct PostedWork {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
};

// Never destroyed: worker threads that are still finishing at exit may post into it.
PostedWork& Queue() {
    static PostedWork* queue = new PostedWork;
    return *queue;
}

}  // namespace

void PostToMainThread(std::function<void()> work) {
    std::lock_guard lock(Queue().mutex);
    Queue().items.push_back(std::move(work));
}

void RunMainThreadPosts() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Queue().mutex);
        batch.swap(Queue().items);
    }
    for (auto& work : batch) work();
}

}  // namespace tt
