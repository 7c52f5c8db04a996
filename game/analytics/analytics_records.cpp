/*
 * Turns typed event records into ordered lists of text pairs and supplies the text sent for each
 * enumerator. ToProperties passes the enum fields through the Name overloads, which look the value
 * up by position with Pick. Each table therefore has to follow the order of its enum: an
 * enumerator inserted or moved in one place only would send the wrong text without any compile
 * error.
 */
#include "game/analytics/analytics_records.h"

namespace game::Analytics {

// N is deduced from the table, so an index outside it yields "NONE" instead of reading past the
// end. With the three entries of TYPE, index 2 gives "_color" and index 3 gives "NONE".
template <size_t N>
static const char* Pick(const char* const (&names)[N], int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[index] : "NONE";
}

const char* Name(ACTION_NAME v) {
    static const char* const names[] = {"NONE", "_finish", "_start", "_steps", "_quit"};
    return Pick(names, static_cast<int>(v));
}
const char* Name(TYPE v) {
    static const char* const names[] = {"NONE", "_paint", "_color"};
    return Pick(names, static_cast<int>(v));
}
// There is no "NONE" entry, so a record whose status was never set reports "_new".
const char* Name(STATUS v) {
    static const char* const names[] = {"_new", "_continue"};
    return Pick(names, static_cast<int>(v));
}
const char* Name(LOADING_ACTION v) {
    static const char* const names[] = {"NONE", "_start", "_end"};
    return Pick(names, static_cast<int>(v));
}
const char* Name(SCREEN_NAME v) {
    static const char* const names[] = {"NONE", "_start_game"};
    return Pick(names, static_cast<int>(v));
}
const char* Name(AD_ACTION v) {
    static const char* const names[] = {"request", "load", "load_fail", "show", "show_fail", "click"};
    return Pick(names, static_cast<int>(v));
}
const char* Name(USER_PROPERTIES_TYPE v) {
    static const char* const names[] = {"draw", "coloring", "easter"};
    return Pick(names, static_cast<int>(v));
}

// Nothing is filtered here: a field left empty still gets its pair, and dropping it is left to
// Tracker.
Properties Feature_LEVEL_STATUS::ToProperties() const {
    return {{"eventName", "level_status"},
            {"action_name", Name(action_name)},
            {"mode", Name(mode)},
            {"duration", duration},
            {"level", level},
            {"type", Name(type)},
            {"step", step},
            {"status", Name(status)},
            {"theme", theme}};
}

Properties Feature_LOADING_SCREEN::ToProperties() const {
    return {{"eventName", "loading_screen"},
            {"action_name", Name(action_name)},
            {"screen_name", Name(screen_name)}};
}

Properties Feature_CLICK_BUTTON::ToProperties() const {
    return {{"eventName", "click_button"},
            {"button_name", button_name},
            {"position", position},
            {"level", level}};
}

// The format and platform texts come from the overloads in namespace game, defined at the end of
// the file.
Properties Feature_Ads_Track::ToProperties() const {
    return {{"eventName", "ad_track"},
            {"action_name", Name(action_name)},
            {"ad_format", Name(ad_format)},
            {"ad_platform", Name(ad_platform)},
            {"ad_source", ad_source},
            {"placement", placement},
            {"status_internet", status_internet},
            {"ad_unit_name", ad_unit_name},
            {"mediation_error_info", mediation_error_info},
            {"network_error_info", network_error_info}};
}

}  // namespace game::Analytics

namespace game {

const char* Name(AdFormat v) {
    static const char* const names[] = {"inter", "reward_ads", "banner", "open_ads"};
    return Analytics::Pick(names, static_cast<int>(v));
}
// These texts differ from the enumerator names: Unused is sent as "other_ads", SecondNetwork as
// "ad_network" and Mediation as "ad_mediation".
const char* Name(AdPlatform v) {
    static const char* const names[] = {"other_ads", "ad_network", "ad_mediation"};
    return Analytics::Pick(names, static_cast<int>(v));
}
const char* Name(LevelMode v) {
    static const char* const names[] = {"_draw_color", "_coloring_free"};
    return Analytics::Pick(names, static_cast<int>(v));
}

}  // namespace game
