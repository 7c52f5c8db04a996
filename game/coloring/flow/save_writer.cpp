/*
 * Writes save texts to one file on its own thread, so Post does not wait for the disk. Run writes
 * with the mutex released, and Wait blocks until nothing is pending or being written. A newer text
 * replaces one still waiting: if B and then C arrive while A is written, B is skipped.
 */
#include "game/coloring/flow/save_writer.h"

#include "engine/storage/files.h"

namespace game {

SaveWriter::SaveWriter(std::filesystem::path file) : file_(std::move(file)), thread_([this] { Run(); }) {}

// A text still pending is written before the join returns, since Run tests pending_ before it
// stops.
SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SaveWriter::Post(std::string text) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(text);
    }
    changed_.notify_all();
}

bool SaveWriter::Wait(std::string* error) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
    if (error) *error = lastError_;
    return lastOk_;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_) return;  // stopping with nothing left to write
        std::string text = std::move(*pending_);
        // Moving the text out leaves the optional engaged, so it must be reset or Run would write
        // again.
        pending_.reset();
        writing_ = true;
        lock.unlock();
        std::string error;
        const bool ok = tt::WriteTextFileAtomic(file_, text, &error);
        lock.lock();
        writing_ = false;
        lastOk_ = ok;
        lastError_ = std::move(error);
        changed_.notify_all();
    }
}

}  // namespace game
