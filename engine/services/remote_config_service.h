// Local stand-in for the remote configuration service. It "fetches" a JSON object of key -> value
// from its configured source: a file path, a "file://" URL, or an "http://" / "https://" URL (read
// with a time-out). The read runs on a worker thread; the fetch completion, the fetch information
// and activation happen on the main thread (completions run from tt::RunMainThreadPosts()).
// With no source the fetch fails with reason Error, as on a device without network.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/remote_config_value.h"

namespace tt {

struct RemoteConfigSettings {
    std::string source;  // empty: offline
    std::chrono::milliseconds timeout{5000};
    // When set, every fetch is refused as throttled until `throttleDuration` from now.
    bool simulateThrottling = false;
    std::chrono::seconds throttleDuration{3600};
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class FetchTaskStatus { Completed, Faulted, Canceled };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point throttledEndTime{};
    std::chrono::system_clock::time_point fetchTime{};  // of the last successful fetch
};

struct FetchTask {
    FetchTaskStatus status = FetchTaskStatus::Completed;
    std::string error;  // why the fetch faulted
};

using FetchCallback = std::function<void(const FetchTask&)>;

class RemoteConfigService {
public:
    RemoteConfigService();
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // The process-wide service the game uses.
    static RemoteConfigService& Instance();

    void Configure(RemoteConfigSettings settings);
    const RemoteConfigSettings& Settings() const { return settings_; }

    void SetDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults);
    // Starts a fetch; `onComplete` runs on the main thread when it ends, however it ends. The
    // cache expiry is accepted for the platform's sake: this stand-in always reads its source.
    void FetchAsync(std::chrono::seconds cacheExpiration, FetchCallback onComplete);
    const ConfigInfo& Info() const;
    // Makes the last fetched values the active ones; false when there was nothing new.
    bool Activate();
    // The active fetched value, else the registered default, else an empty static value.
    ConfigValue GetValue(std::string_view key) const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    RemoteConfigSettings settings_;
};

}  // namespace tt
