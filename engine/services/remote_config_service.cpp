/*
 * Reads a configuration source on a worker thread and serves its values on the main thread.
 * ReadSource() does the blocking work without touching the service; its outcome is posted to the
 * main thread, which updates the fetch information and the fetched map. GetValue() does not see
 * fetched values until Activate() copies them into the active map. The maps have no lock, so the
 * service's methods belong on the main thread.
 */
#include "engine/services/remote_config_service.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/services/remote_config_download.h"
#include "engine/services/remote_config_json.h"
#include "engine/storage/files.h"
#include "engine/storage/main_thread_queue.h"
#include "engine/storage/storage_paths.h"

namespace tt {
namespace {

struct FetchOutcome {
    bool ok = false;
    std::string error;
    RemoteValueMap values;
};

// Works on the worker's own copy of the settings, so a Configure() during a fetch affects later
// fetches only. Each early return leaves ok false, with the reason in error.
FetchOutcome ReadSource(const RemoteConfigSettings& settings) {
    FetchOutcome outcome;
    std::string text;
    const std::string& source = settings.source;
    if (source.empty()) {
        outcome.error = "no remote configuration source (offline)";
        return outcome;
    }
    if (source.starts_with("http://") || source.starts_with("https://")) {
        if (!DownloadText(source, settings.timeout, MAX_REMOTE_CONFIG_BYTES, text, outcome.error))
            return outcome;
    } else {
        // Text without one of the known prefixes is taken as a plain path. The prefixes are
        // matched in lower case only.
        const auto path = source.starts_with("file://") ? PathFromFileUrl(source)
                                                        : std::optional<std::filesystem::path>(source);
        if (!path) {
            outcome.error = source + ": unsupported source";
            return outcome;
        }
        // Only regular files are read: a FIFO or device could hold the worker, and the exit, forever.
        auto contents = ReadTextFile(*path, &outcome.error, MAX_REMOTE_CONFIG_BYTES);
        if (!contents) return outcome;
        text = std::move(*contents);
    }
    std::string parseError;
    auto values = ParseRemoteConfigJson(text, &parseError);
    if (!values) {
        outcome.error = source + ": " + parseError;
        return outcome;
    }
    outcome.values = std::move(*values);
    outcome.ok = true;
    return outcome;
}

}  // namespace

// State that fetch completions reach through a weak reference, so a completion that arrives after
// its service is gone does nothing.
struct RemoteConfigService::Shared {
    RemoteValueMap defaults;
    RemoteValueMap fetched;
    RemoteValueMap active;
    // Set by a successful fetch and cleared by Activate(). A second success before that replaces
    // the values of the first.
    bool hasUnactivated = false;
    ConfigInfo info;
    std::vector<std::thread> workers;  // joined when the service goes
};

RemoteConfigService::RemoteConfigService() : shared_(std::make_shared<Shared>()) {}

RemoteConfigService::~RemoteConfigService() {
    // The threads are moved out first, since destroying the state with joinable threads in it
    // would end the process. Dropping the state before the joins makes completions still to run
    // find nothing to lock, so they skip their callbacks. The joins wait for reads in progress.
    auto workers = std::move(shared_->workers);
    shared_.reset();
    for (auto& worker : workers) worker.join();
}

RemoteConfigService& RemoteConfigService::Instance() {
    static RemoteConfigService service;
    return service;
}

void RemoteConfigService::Configure(RemoteConfigSettings settings) { settings_ = std::move(settings); }

void RemoteConfigService::SetDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults) {
    // The new list replaces the old one as a whole; if a key occurs twice in it, the last entry
    // wins.
    shared_->defaults.clear();
    for (const auto& [key, value] : defaults) shared_->defaults[key] = ConfigValue::FromDefault(value).StringValue();
}

void RemoteConfigService::FetchAsync(std::chrono::seconds, FetchCallback onComplete) {
    const auto now = std::chrono::system_clock::now();
    std::weak_ptr<Shared> weak = shared_;
    if (settings_.simulateThrottling) {
        // The end time counts from the call, not from when the posted completion runs. Fetched and
        // active values are left as they are.
        const auto until = now + settings_.throttleDuration;
        PostToMainThread([weak, until, onComplete = std::move(onComplete)] {
            auto shared = weak.lock();
            if (!shared) return;
            shared->info.lastFetchStatus = LastFetchStatus::Failure;
            shared->info.lastFetchFailureReason = FetchFailureReason::Throttled;
            shared->info.throttledEndTime = until;
            if (onComplete) onComplete(FetchTask{FetchTaskStatus::Faulted, "fetch throttled"});
        });
        return;
    }
    shared_->info.lastFetchStatus = LastFetchStatus::Pending;
    // Each fetch gets its own thread, kept in workers until the destructor joins it. If fetches
    // overlap, the completion that runs last decides the fetched values and the status.
    shared_->workers.emplace_back([weak, settings = settings_, onComplete = std::move(onComplete)] {
        FetchOutcome outcome = ReadSource(settings);
        const bool offline = settings.source.empty();
        PostToMainThread([weak, outcome = std::move(outcome), offline, onComplete]() mutable {
            auto shared = weak.lock();
            if (!shared) return;
            if (outcome.ok) {
                shared->fetched = std::move(outcome.values);
                shared->hasUnactivated = true;
                // lastFetchFailureReason is not reset here, so it has a meaning only while the
                // status is Failure.
                shared->info.lastFetchStatus = LastFetchStatus::Success;
                shared->info.fetchTime = std::chrono::system_clock::now();
            } else {
                shared->info.lastFetchStatus = LastFetchStatus::Failure;
                shared->info.lastFetchFailureReason = FetchFailureReason::Error;
                // Offline is the normal case; a source that failed says why.
                if (!offline) log::Warn("Remote configuration not read: {}", outcome.error);
            }
            if (onComplete) {
                onComplete(outcome.ok ? FetchTask{} : FetchTask{FetchTaskStatus::Faulted, outcome.error});
            }
        });
    });
}

const ConfigInfo& RemoteConfigService::Info() const { return shared_->info; }

bool RemoteConfigService::Activate() {
    if (!shared_->hasUnactivated) return false;
    // The active map is replaced, not merged: a key absent from the newest fetch falls back to its
    // default.
    shared_->active = shared_->fetched;
    shared_->hasUnactivated = false;
    return true;
}

ConfigValue RemoteConfigService::GetValue(std::string_view key) const {
    // A remote value that is present but empty still wins over the default. A remote null does
    // not, because the parser drops it.
    if (auto it = shared_->active.find(key); it != shared_->active.end()) {
        return ConfigValue(it->second, ConfigValueSource::Remote);
    }
    if (auto it = shared_->defaults.find(key); it != shared_->defaults.end()) {
        return ConfigValue(it->second, ConfigValueSource::Default);
    }
    return {};
}

}  // namespace tt
