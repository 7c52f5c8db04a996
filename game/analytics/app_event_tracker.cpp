/*
 * Translates game moments such as level progress, loading, button taps and ad activity into typed
 * analytics records and hands them to Tracker. A method fills the fields its event has, leaves the
 * others at the record's defaults and passes the record on at once, so no state is kept between
 * calls. Ad events start from the shared Ad helper, which also stamps the connection state.
 * Impression milestones carry no record and go out as event names through LogEventML.
 */
#include "game/analytics/app_event_tracker.h"

#include <fmt/format.h>

#include "engine/services/reachability.h"
#include "game/analytics/analytics_records.h"
#include "game/analytics/tracker.h"

namespace game {

namespace {
using namespace Analytics;

// Seconds with two decimals and a point, whatever the locale.
std::string Seconds(double seconds) {
    // 7.5 gives "7.50" and 4.256 gives "4.26".
    return fmt::format("{:.2f}", seconds);
}
std::string Internet() {
    return AppEventTracker::HasInternet() ? "1" : "0";
}

// The common part of the ad events. Connection state is sampled when the record is built, so it
// describes the moment of reporting, which for a failed load may differ from the moment of the
// request.
Feature_Ads_Track Ad(AD_ACTION action, AdFormat format, AdPlatform platform) {
    Feature_Ads_Track record;
    record.action_name = action;
    record.ad_format = format;
    record.ad_platform = platform;
    record.status_internet = Internet();
    return record;
}
}  // namespace

void AppEventTracker::PushEvent_StartLevel(int level, LevelMode mode, const std::string& theme) {
    Feature_LEVEL_STATUS record;
    record.action_name = ACTION_NAME::_start;
    record.mode = mode;
    // The same text Seconds gives for 0, as no time has passed at the start.
    record.duration = "0.00";
    record.level = std::to_string(level);
    record.status = STATUS::_new;
    record.theme = theme;
    Tracker::LogEvent(record);
}

// Status is not set here and goes out as its default, "_new"; type, step and theme keep their
// empty or NONE defaults.
void AppEventTracker::PushEvent_FinishLevel(int level, LevelMode mode, double durationSeconds) {
    Feature_LEVEL_STATUS record;
    record.action_name = ACTION_NAME::_finish;
    record.mode = mode;
    record.duration = Seconds(durationSeconds);
    record.level = std::to_string(level);
    Tracker::LogEvent(record);
}

// Reports one step inside a level. A line step 3 after 4.256 seconds goes out with type "_paint",
// step "3" and duration "4.26"; a step that is not a line has type "_color".
void AppEventTracker::PushEvent_LevelStatus_Step(int level, LevelMode mode, bool isLine, int step,
                                                 double durationSeconds) {
    Feature_LEVEL_STATUS record;
    record.action_name = ACTION_NAME::_steps;
    record.mode = mode;
    record.duration = Seconds(durationSeconds);
    record.level = std::to_string(level);
    record.type = isLine ? TYPE::_paint : TYPE::_color;
    record.step = std::to_string(step);
    Tracker::LogEvent(record);
}

// The mode is fixed to free coloring, and duration stays empty, whereas PushEvent_StartLevel sends
// "0.00".
void AppEventTracker::PushEvent_Level_Coloring_Start(int level, bool isContinue,
                                                     const std::string& category) {
    Feature_LEVEL_STATUS record;
    record.action_name = ACTION_NAME::_start;
    record.mode = LevelMode::_coloring_free;
    record.level = std::to_string(level);
    record.status = isContinue ? STATUS::_continue : STATUS::_new;
    record.theme = category;
    Tracker::LogEvent(record);
}

// Covers both ways a coloring session ends. The two flags are independent: a resumed picture that
// is then abandoned goes out as "_quit" with status "_continue".
void AppEventTracker::PushEvent_Level_Coloring_Finish(int level, bool isDrop, bool isContinue,
                                                      const std::string& category, double durationSeconds,
                                                      int stepCount) {
    Feature_LEVEL_STATUS record;
    record.action_name = isDrop ? ACTION_NAME::_quit : ACTION_NAME::_finish;
    record.mode = LevelMode::_coloring_free;
    record.duration = Seconds(durationSeconds);
    record.level = std::to_string(level);
    record.step = std::to_string(stepCount);
    record.status = isContinue ? STATUS::_continue : STATUS::_new;
    record.theme = category;
    Tracker::LogEvent(record);
}

void AppEventTracker::PushEvent_LoadingScreenStart() {
    // The initialisers follow the record's declaration order, action first and then screen.
    Tracker::LogEvent(Feature_LOADING_SCREEN{LOADING_ACTION::_start, SCREEN_NAME::_start_game});
}

void AppEventTracker::PushEvent_LoadingScreenEnd() {
    Tracker::LogEvent(Feature_LOADING_SCREEN{LOADING_ACTION::_end, SCREEN_NAME::_start_game});
}

void AppEventTracker::LogEventML(const std::string& eventName) {
    Tracker::LogEventML(eventName);
}

void AppEventTracker::PushEvent_ClickButton(int level, const std::string& position,
                                            const std::string& buttonName) {
    // The record declares button_name before position, the reverse of this method's parameters.
    // Both are strings, so swapping them would still compile and would mislabel both.
    Tracker::LogEvent(Feature_CLICK_BUTTON{buttonName, position, std::to_string(level)});
}

// Only the action, format, platform and connection state are filled; network, unit and placement
// stay empty for a request.
void AppEventTracker::PushEvent_Ad_Request(AdFormat format, AdPlatform platform) {
    Tracker::LogEvent(Ad(AD_ACTION::request, format, platform));
}

void AppEventTracker::PushEvent_Ad_Load_Success(AdFormat format, AdPlatform platform,
                                                const std::string& networkName, const std::string& unitId) {
    Feature_Ads_Track record = Ad(AD_ACTION::load, format, platform);
    record.ad_source = networkName;
    record.ad_unit_name = unitId;
    Tracker::LogEvent(record);
}

// The method takes no network name or unit, so those fields stay empty. The two error texts go to
// separate fields, which keeps a mediation error apart from a network one.
void AppEventTracker::PushEvent_Ad_Load_Fail(AdFormat format, AdPlatform platform,
                                             const std::string& mediationError,
                                             const std::string& networkError) {
    Feature_Ads_Track record = Ad(AD_ACTION::load_fail, format, platform);
    record.mediation_error_info = mediationError;
    record.network_error_info = networkError;
    Tracker::LogEvent(record);
}

// The position argument is sent as the placement property, as in the failure and click events.
void AppEventTracker::PushEvent_Ad_Show_Success(AdFormat format, AdPlatform platform,
                                                const std::string& networkName, const std::string& position,
                                                const std::string& unitId) {
    Feature_Ads_Track record = Ad(AD_ACTION::show, format, platform);
    record.ad_source = networkName;
    record.placement = position;
    record.ad_unit_name = unitId;
    Tracker::LogEvent(record);
}

void AppEventTracker::PushEvent_Ad_Show_Fail(AdFormat format, AdPlatform platform,
                                             const std::string& networkName, const std::string& position,
                                             const std::string& unitId, const std::string& mediationError,
                                             const std::string& networkError) {
    Feature_Ads_Track record = Ad(AD_ACTION::show_fail, format, platform);
    record.ad_source = networkName;
    record.placement = position;
    record.ad_unit_name = unitId;
    record.mediation_error_info = mediationError;
    record.network_error_info = networkError;
    Tracker::LogEvent(record);
}

// Shares the show_fail action with PushEvent_Ad_Show_Fail; the fixed text "ad_not_ready" tells the
// two apart. Network, unit and mediation error stay empty.
void AppEventTracker::PushEvent_Ad_Not_Ready(AdFormat format, AdPlatform platform,
                                             const std::string& position) {
    Feature_Ads_Track record = Ad(AD_ACTION::show_fail, format, platform);
    record.placement = position;
    record.network_error_info = "ad_not_ready";
    Tracker::LogEvent(record);
}

void AppEventTracker::PushEvent_Ad_Click(AdFormat format, AdPlatform platform, const std::string& networkName,
                                         const std::string& position, const std::string& unitId) {
    Feature_Ads_Track record = Ad(AD_ACTION::click, format, platform);
    record.ad_source = networkName;
    record.placement = position;
    record.ad_unit_name = unitId;
    Tracker::LogEvent(record);
}

void AppEventTracker::PushEvent_Feature_ForceAds(int impressionCount) {
    // Milestones are 1 to 10, 12 and 16: a count of 12 sends "fs_forced_ads_12", while 11 and 13
    // send nothing. A milestone the caller's count jumps over is not made up for later.
    if ((impressionCount >= 1 && impressionCount <= 10) || impressionCount == 12 || impressionCount == 16)
        Tracker::LogEventML(fmt::format("fs_forced_ads_{}", impressionCount));
}

void AppEventTracker::PushEvent_Feature_RewardedAds(int impressionCount) {
    // Counts 1 to 5 are sent; 0 and 6 are not. Nothing here remembers earlier calls, so passing
    // the same count twice sends its event twice.
    if (impressionCount >= 1 && impressionCount <= 5)
        Tracker::LogEventML(fmt::format("fs_rewarded_ads_{}", impressionCount));
}

// Also the source of status_internet in the ad events, where Internet turns it into "1" or "0".
bool AppEventTracker::HasInternet() {
    return tt::Reachability::IsReachable();
}

}  // namespace game
