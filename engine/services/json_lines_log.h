// An append-only JSON-lines file in the data folder ("ads.jsonl", "analytics.jsonl", ...): one object
// per line, flushed as it is written so a crash loses nothing already logged. When the file would pass
// its size limit it is moved to "<name>.1" (replacing an older one) and a new file starts.
// Thread-safe: the ad network logs from its worker thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tt {

class JsonLinesLog {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 4u * 1024u * 1024u;

    explicit JsonLinesLog(std::string fileName, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);

    void Append(const nlohmann::json& record);
    // The file in the current data folder.
    std::filesystem::path path() const;
    void SetMaxBytes(std::uintmax_t maxBytes);

private:
    std::string fileName_;
    std::uintmax_t maxBytes_;
    std::mutex mutex_;
};

}  // namespace tt
