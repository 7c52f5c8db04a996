// Writes the save file on a thread of its own, so that a save never holds up a frame. Writes go in
// order and are atomic; a text posted while one is waiting replaces it (only the newest matters).
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace game {

class SaveWriter {
public:
    explicit SaveWriter(std::filesystem::path file);
    // Finishes what was posted, then stops.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Post(std::string text);
    // Until everything posted is on disk; false (and the reason) when the last write failed.
    bool Wait(std::string* error = nullptr);

private:
    void Run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> pending_;
    bool writing_ = false;
    bool stop_ = false;
    bool lastOk_ = true;
    std::string lastError_;
    std::thread thread_;
};

}  // namespace game
