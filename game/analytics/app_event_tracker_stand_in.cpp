// Stand-in analytics and attribution facades until the local services are wired: one log line per event
// with its parameters in order ("NONE" and empty values left out), so flows and tests can read them.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <initializer_list>
#include <utility>

#include "game/analytics/app_event_tracker.h"
#include "game/analytics/attribution.h"

namespace game {

namespace {
using Param = std::pair<const char*, std::string>;

// The returned text is the value reported for ad_format, so renaming an enumerator does not change
// the reports as long as this text stays.
const char* Name(AdFormat format) {
    switch (format) {
        case AdFormat::inter: return "inter";
        case AdFormat::reward_ads: return "reward_ads";
        case AdFormat::banner: return "banner";
        case AdFormat::open_ads: return "open_ads";
    }
    // Reached only by a value that matches no case, such as an integer cast to the enum; without
    // it the function would run off its end, which is undefined behaviour.
    return "NONE";
}

const char* Name(AdPlatform platform) {
    switch (platform) {
        case AdPlatform::Unused: return "unused";
        case AdPlatform::SecondNetwork: return "second_network";
        case AdPlatform::Mediation: return "mediation";
    }
    return "NONE";
}

// Two-way choice: a mode other than _draw_color is reported as "_coloring_free", so a newly added
// mode needs its own branch here.
const char* Name(LevelMode mode) { return mode == LevelMode::_draw_color ? "_draw_color" : "_coloring_free"; }

// Fixed two decimals, so 83.456 becomes "83.46" and 0 becomes "0.00". Zero is therefore never
// empty text and passes the parameter filter.
std::string Seconds(double seconds) { return fmt::format("{:.2f}", seconds); }
// Asked anew for each ad event, so the flag describes the moment of the event and not that of the
// request before it.
std::string Internet() { return AppEventTracker::HasInternet() ? "1" : "0"; }

// Builds the whole line first and logs it once, so the parameters of one event stay together. The
// list and its strings live until the call returns, which is long enough because nothing here
// keeps a reference to them.
void Send(const char* eventName, std::initializer_list<Param> params) {
    std::string line = fmt::format("Analytics event {}", eventName);
    // The comparison is exact and case-sensitive: "NONE" is dropped, "none" is kept. With theme ""
    // a start event simply ends after its status.
    for (const auto& [key, value] : params)
        if (!value.empty() && value != "NONE") line += fmt::format(" {}={}", key, value);
    // The line goes in as an argument, not as the format string, so braces inside a theme or an
    // error text are printed and not parsed.
    spdlog::info("{}", line);
}

// The ad counterpart of Send: action, format and platform lead each ad line in a fixed order, and
// only the extra parameters pass through the filter. A banner request through mediation starts
// with "ad_track action_name=request ad_format=banner ad_platform=mediation".
void SendAd(const char* action, AdFormat format, AdPlatform platform, std::initializer_list<Param> more) {
    std::string line = fmt::format("Analytics event ad_track action_name={} ad_format={} ad_platform={}", action,
                                   Name(format), Name(platform));
    for (const auto& [key, value] : more)
        if (!value.empty() && value != "NONE") line += fmt::format(" {}={}", key, value);
    spdlog::info("{}", line);
}
}  // namespace

void AppEventTracker::PushEvent_StartLevel(int level, LevelMode mode, const std::string& theme) {
    // No time has passed at the start, so the duration is a literal in the same two-decimal form
    // that Seconds produces.
    Send("level_status", {{"action_name", "_start"}, {"mode", Name(mode)}, {"duration", "0.00"},
                          {"level", std::to_string(level)}, {"status", "_new"}, {"theme", theme}});
}

void AppEventTracker::PushEvent_FinishLevel(int level, LevelMode mode, double durationSeconds) {
    Send("level_status", {{"action_name", "_finish"}, {"mode", Name(mode)}, {"duration", Seconds(durationSeconds)},
                          {"level", std::to_string(level)}, {"status", "_new"}});
}

// Level 7 in _draw_color, a line, step 2 after 12.5 seconds gives action_name=_steps
// mode=_draw_color duration=12.50 level=7 type=_paint step=2 status=_new.
void AppEventTracker::PushEvent_LevelStatus_Step(int level, LevelMode mode, bool isLine, int step,
                                                 double durationSeconds) {
    Send("level_status", {{"action_name", "_steps"}, {"mode", Name(mode)}, {"duration", Seconds(durationSeconds)},
                          {"level", std::to_string(level)}, {"type", isLine ? "_paint" : "_color"},
                          {"step", std::to_string(step)}, {"status", "_new"}});
}

// The mode is fixed, so callers pass none. The category is sent under the key "theme", the same
// key that PushEvent_StartLevel uses.
void AppEventTracker::PushEvent_Level_Coloring_Start(int level, bool isContinue, const std::string& category) {
    Send("level_status", {{"action_name", "_start"}, {"mode", "_coloring_free"}, {"level", std::to_string(level)},
                          {"status", isContinue ? "_continue" : "_new"}, {"theme", category}});
}

// Two independent flags give four outcomes: action comes from `isDrop`, status from `isContinue`.
// Leaving a resumed level early gives action_name=_quit with status=_continue.
void AppEventTracker::PushEvent_Level_Coloring_Finish(int level, bool isDrop, bool isContinue,
                                                      const std::string& category, double durationSeconds,
                                                      int stepCount) {
    Send("level_status", {{"action_name", isDrop ? "_quit" : "_finish"}, {"mode", "_coloring_free"},
                          {"duration", Seconds(durationSeconds)}, {"level", std::to_string(level)},
                          {"step", std::to_string(stepCount)}, {"status", isContinue ? "_continue" : "_new"},
                          {"theme", category}});
}

// Start and end differ only in the action; no duration is measured here, so the time between them
// has to come from the timestamps of the two events.
void AppEventTracker::PushEvent_LoadingScreenStart() {
    Send("loading_screen", {{"action_name", "_start"}, {"screen_name", "_start_game"}});
}

void AppEventTracker::PushEvent_LoadingScreenEnd() {
    Send("loading_screen", {{"action_name", "_end"}, {"screen_name", "_start_game"}});
}

// The event name carries all the information. With an empty parameter list the loop in Send does
// nothing and the line ends after the name.
void AppEventTracker::LogEventML(const std::string& eventName) { Send(eventName.c_str(), {}); }

void AppEventTracker::PushEvent_ClickButton(int level, const std::string& position, const std::string& buttonName) {
    Send("click_button", {{"button_name", buttonName}, {"position", position}, {"level", std::to_string(level)}});
}

void AppEventTracker::PushEvent_Ad_Request(AdFormat format, AdPlatform platform) {
    SendAd("request", format, platform, {{"status_internet", Internet()}});
}

void AppEventTracker::PushEvent_Ad_Load_Success(AdFormat format, AdPlatform platform, const std::string& networkName,
                                                const std::string& unitId) {
    SendAd("load", format, platform,
           {{"ad_source", networkName}, {"status_internet", Internet()}, {"ad_unit_name", unitId}});
}

// Neither source nor unit is part of a load failure; the two error texts come last, each left out
// if empty.
void AppEventTracker::PushEvent_Ad_Load_Fail(AdFormat format, AdPlatform platform, const std::string& mediationError,
                                             const std::string& networkError) {
    SendAd("load_fail", format, platform,
           {{"status_internet", Internet()}, {"mediation_error_info", mediationError},
            {"network_error_info", networkError}});
}

void AppEventTracker::PushEvent_Ad_Show_Success(AdFormat format, AdPlatform platform, const std::string& networkName,
                                                const std::string& position, const std::string& unitId) {
    SendAd("show", format, platform,
           {{"ad_source", networkName}, {"placement", position}, {"status_internet", Internet()},
            {"ad_unit_name", unitId}});
}

// Carries the fields of a successful show in the same order and then adds the two errors, so both
// lines can be compared field by field.
void AppEventTracker::PushEvent_Ad_Show_Fail(AdFormat format, AdPlatform platform, const std::string& networkName,
                                             const std::string& position, const std::string& unitId,
                                             const std::string& mediationError, const std::string& networkError) {
    SendAd("show_fail", format, platform,
           {{"ad_source", networkName}, {"placement", position}, {"status_internet", Internet()},
            {"ad_unit_name", unitId}, {"mediation_error_info", mediationError}, {"network_error_info", networkError}});
}

// Shares the action "show_fail" with PushEvent_Ad_Show_Fail; network_error_info=ad_not_ready is
// what tells the two apart. There is no source or unit to name, so neither is sent.
void AppEventTracker::PushEvent_Ad_Not_Ready(AdFormat format, AdPlatform platform, const std::string& position) {
    SendAd("show_fail", format, platform,
           {{"placement", position}, {"status_internet", Internet()}, {"network_error_info", "ad_not_ready"}});
}

void AppEventTracker::PushEvent_Ad_Click(AdFormat format, AdPlatform platform, const std::string& networkName,
                                         const std::string& position, const std::string& unitId) {
    SendAd("click", format, platform,
           {{"ad_source", networkName}, {"placement", position}, {"status_internet", Internet()},
            {"ad_unit_name", unitId}});
}

// The count becomes part of the event name: 12 sends "fs_forced_ads_12", while 11, 13 and 17 send
// nothing. The formatted temporary lives until the end of the full expression, so the pointer from
// c_str() stays valid throughout Send.
void AppEventTracker::PushEvent_Feature_ForceAds(int impressionCount) {
    if (impressionCount <= 10 || impressionCount == 12 || impressionCount == 16)
        Send(fmt::format("fs_forced_ads_{}", impressionCount).c_str(), {});
}

// Counts 1 to 5 each get their own event name; 0 and 6 send nothing.
void AppEventTracker::PushEvent_Feature_RewardedAds(int impressionCount) {
    if (impressionCount >= 1 && impressionCount <= 5)
        Send(fmt::format("fs_rewarded_ads_{}", impressionCount).c_str(), {});
}

// Constant, so Internet() yields "1" and the ad lines carry status_internet=1.
bool AppEventTracker::HasInternet() { return true; }

// Sessions count from 1: 0 and 6 leave no line.
void Attribution::TrackLaunch(int session) {
    if (session >= 1 && session <= 5) spdlog::info("Attribution launch {}", session);
}

// The listed levels are each won level from 5 to 10, then each fifth up to 25. Other levels, such
// as 11 or 30, fall to the default and leave no line.
void Attribution::TrackLevelWin(int level) {
    switch (level) {
        case 5: case 6: case 7: case 8: case 9: case 10: case 15: case 20: case 25:
            spdlog::info("Attribution level win {}", level);
            break;
        default: break;
    }
}

void Attribution::TrackEvent(const std::string& token) { spdlog::info("Attribution event {}", token); }

}  // namespace game
