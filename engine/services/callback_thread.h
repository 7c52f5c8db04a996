// A worker thread that runs callbacks in the order they are posted: how the second ad network's SDK
// calls back from outside the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tt {

class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();  // runs what is queued, then joins
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Post(std::function<void()> callback);
    // Blocks until everything posted so far has run (tests).
    void Drain();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace tt
