#include "game/core/remote_config_control.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"
#include "game/core/date_time_text.h"

namespace game {
namespace {

using RC = RemoteConfigControl;

// Every value with its key, in the order of the service's defaults table; one table drives
// registering, reading, caching and restoring, so the keys cannot drift apart.
struct ConfigField {
    const char* key;
    std::variant<int*, float*, std::string*> value;
    // Numbers below this make no sense (a negative interval, a zero cooldown): such a value keeps
    // the one held.
    double least = -std::numeric_limits<double>::infinity();
};

const std::vector<ConfigField>& Fields() {
    static const std::vector<ConfigField> fields{
        {"interstitialAds_Interval", &RC::interstitialAds_Interval, 0},
        {"bannerCollapAd_Interval", &RC::bannerCollapAd_Interval, 0},
        {"taichi_Threshold", &RC::taichi_Threshold, 0},
        {"levelRateData", &RC::levelRateData},
        {"minLevelShowForceAds", &RC::minLevelShowForceAds, 0},
        {"minLevelShowAdEachStep", &RC::minLevelShowAdEachStep, 0},
        {"id_Admob_Bidding", &RC::id_Admob_Bidding},
        {"levelShowAdsBanner", &RC::levelShowAdsBanner, 0},
        {"startTheme", &RC::startTheme},
        {"timeReloadBannerAdmob", &RC::timeReloadBannerAdmob, 1},
        {"modetesting", &RC::modetesting},
        {"isShowRewardEndGame", &RC::isShowRewardEndGame},
        {"checkInternetInterval", &RC::checkInternetInterval, 1},
        {"isShowAdEachStep", &RC::isShowAdEachStep},
        {"skipLevelCooldown", &RC::skipLevelCooldown, 1},
        {"coloringShowAdStep", &RC::coloringShowAdStep},
        {"chooseColorShowAdStep", &RC::chooseColorShowAdStep},
        {"levelPreset", &RC::levelPreset},
    };
    return fields;
}

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

using HeldValue = std::variant<int, float, std::string>;

// The values as compiled, copied before anything can change them (the instance is made on first use,
// and nothing reads the cache before the program starts).
std::vector<HeldValue> TakeSnapshot() {
    std::vector<HeldValue> values;
    for (const ConfigField& field : Fields()) std::visit([&](auto* v) { values.emplace_back(*v); }, field.value);
    return values;
}
const std::vector<HeldValue> COMPILED_DEFAULTS = TakeSnapshot();

const std::vector<int> DEFAULT_RATE_LEVELS{3, 8, 15};

// A decimal integer with optional sign and surrounding white space, nothing else.
bool ParseDecimal(std::string_view text, int& out) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

// Out-of-range server numbers are clamped rather than wrapped into nonsense.
int NarrowToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Likewise for floats; "nan" and "inf" read as numbers but keep the value held now.
float NarrowToFloat(double value, float held) {
    if (!std::isfinite(value)) return held;
    constexpr double LARGEST = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -LARGEST, LARGEST));
}

// Sets `held` to `candidate` unless it is below the field's least value; `origin` names where it came
// from for the log line.
template <class Number>
void Accept(const ConfigField& field, Number& held, Number candidate, const char* origin) {
    if (candidate >= field.least) {
        held = candidate;
        return;
    }
    tt::log::Warn("{} value of \"{}\" ({}) is below {}: kept {}", origin, field.key, candidate, field.least,
                  held);
}

}  // namespace

tt::RemoteConfigService& RemoteConfigControl::Service() const { return tt::RemoteConfigService::Instance(); }

void RemoteConfigControl::Awake() {
    if (!AwakeSingleton()) return;
    LoadCachedData();
}

void RemoteConfigControl::Start() {
    if (initializeOnStart) Initialize();
}

void RemoteConfigControl::Initialize() {
    // The service's defaults are the compiled ones, not the values held now (which may come from the
    // cache): a later fetch without a key brings back its compiled default.
    std::vector<std::pair<std::string, tt::ConfigDefault>> defaults;
    for (std::size_t i = 0; i < Fields().size(); ++i) {
        const char* key = Fields()[i].key;
        std::visit(Overloaded{[&](int v) { defaults.emplace_back(key, std::int64_t{v}); },
                              [&](float v) { defaults.emplace_back(key, double{v}); },
                              [&](const std::string& v) { defaults.emplace_back(key, v); }},
                   COMPILED_DEFAULTS[i]);
    }
    Service().SetDefaults(defaults);
    tt::log::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    tt::log::Info("Fetching data...");
    tt::Handle<RemoteConfigControl> self(this);
    Service().FetchAsync(std::chrono::seconds(0), [self](const tt::FetchTask& task) {
        if (self) self->FetchComplete(task);
    });
}

void RemoteConfigControl::FetchComplete(const tt::FetchTask& task) {
    switch (task.status) {
        case tt::FetchTaskStatus::Canceled:
            tt::log::Info("Fetch canceled.");
            break;
        case tt::FetchTaskStatus::Faulted:
            tt::log::Info("Fetch encountered an error.");
            break;
        case tt::FetchTaskStatus::Completed:
            tt::log::Info("Fetch completed successfully!");
            break;
    }
    const tt::ConfigInfo& info = Service().Info();
    switch (info.lastFetchStatus) {
        case tt::LastFetchStatus::Success:
            Service().Activate();
            tt::log::Info("Remote data loaded and ready (last fetch time {}).", FormatUtcDateTime(info.fetchTime));
            RefrectProperties();
            break;
        case tt::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == tt::FetchFailureReason::Throttled) {
                tt::log::Info("Fetch throttled until {}", FormatUtcDateTime(info.throttledEndTime));
            } else if (info.lastFetchFailureReason == tt::FetchFailureReason::Error) {
                tt::log::Info("Fetch failed for unknown reason");
            }
            break;
        case tt::LastFetchStatus::Pending:
            tt::log::Info("Latest Fetch call still pending.");
            break;
    }
    OnFetchDone.Invoke();
}

void RemoteConfigControl::RefrectProperties() {
    for (const ConfigField& field : Fields()) {
        const tt::ConfigValue value = Service().GetValue(field.key);
        // A server text that does not read as the key's type keeps the value held now.
        std::visit(Overloaded{[&](int* v) { Accept(field, *v, NarrowToInt(value.LongValue(*v)), "Remote"); },
                              [&](float* v) {
                                  Accept(field, *v, NarrowToFloat(value.DoubleValue(*v), *v), "Remote");
                              },
                              [&](std::string* v) { *v = value.StringValue(); }},
                   field.value);
    }
    ParseData();
    ParseIdAdmobBidding();
    SaveData();
    tt::PlayerPrefs::Save();  // the cache is what an offline launch starts from: keep it now, not at quit
    isDataFetched = true;
}

void RemoteConfigControl::ParseData() {
    rateLevels.clear();
    for (const std::string& piece : SplitKeepingEmpty(levelRateData, '|')) {
        int level;
        if (!ParseDecimal(piece, level)) {
            rateLevels = DEFAULT_RATE_LEVELS;
            return;
        }
        rateLevels.push_back(level);
    }
}

void RemoteConfigControl::ParseIdAdmobBidding() {
    idsAdmobBidding.clear();
    if (id_Admob_Bidding.empty()) return;
    std::string withoutSpaces = id_Admob_Bidding;
    std::erase(withoutSpaces, ' ');
    idsAdmobBidding = SplitKeepingEmpty(withoutSpaces, '|');
}

void RemoteConfigControl::SaveData() {
    for (const ConfigField& field : Fields()) {
        std::visit(Overloaded{[&](int* v) { tt::PlayerPrefs::SetInt(field.key, *v); },
                              [&](float* v) { tt::PlayerPrefs::SetFloat(field.key, *v); },
                              [&](std::string* v) { tt::PlayerPrefs::SetString(field.key, *v); }},
                   field.value);
    }
}

void RemoteConfigControl::LoadCachedData() {
    for (const ConfigField& field : Fields()) {
        std::visit(
            Overloaded{
                [&](int* v) { Accept(field, *v, tt::PlayerPrefs::GetInt(field.key, *v), "Cached"); },
                [&](float* v) { Accept(field, *v, tt::PlayerPrefs::GetFloat(field.key, *v), "Cached"); },
                [&](std::string* v) { *v = tt::PlayerPrefs::GetString(field.key, *v); }},
            field.value);
    }
    ParseData();
    ParseIdAdmobBidding();
}

void RemoteConfigControl::RestoreDefaults() {
    RemoteValues::Reset();
}

}  // namespace game
