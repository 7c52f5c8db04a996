/*
 * Runs posted callbacks one at a time on a single worker, with the queue and both flags guarded by
 * one mutex.
 */
#include "engine/services/callback_thread.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace tt {

// thread_ is the last member, so everything Run uses is constructed before the worker starts.
CallbackThread::CallbackThread() : thread_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CallbackThread::Post(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(callback));
    }
    wake_.notify_one();
}

void CallbackThread::Drain() {
    std::unique_lock lock(mutex_);
    // busy_ covers the callback already taken off the queue. Calling this from a callback would
    // wait forever.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping with nothing left
        auto callback = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Unlocked so that a callback can itself call Post.
        lock.unlock();
        try {
            callback();
        } catch (const std::exception& e) {
            spdlog::error("Ad network callback failed: {}", e.what());
        }
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace tt
