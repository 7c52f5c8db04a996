// The typed analytics event records. Each record lists its properties in declaration order, the first
// being the event name; Tracker::LogEvent drops absent and "NONE" values and sends the rest as string
// parameters in that order. Enumerators are sent by name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/analytics/analytics_enums.h"
#include "game/core/user_records.h"

namespace game::Analytics {

using Properties = std::vector<std::pair<std::string, std::string>>;

enum class ACTION_NAME { NONE, _finish, _start, _steps, _quit };
using MODE = LevelMode;
enum class TYPE { NONE, _paint, _color };
enum class STATUS { _new, _continue };
enum class LOADING_ACTION { NONE, _start, _end };
enum class SCREEN_NAME { NONE, _start_game };
enum class AD_ACTION { request, load, load_fail, show, show_fail, click };

const char* Name(ACTION_NAME v);
const char* Name(TYPE v);
const char* Name(STATUS v);
const char* Name(LOADING_ACTION v);
const char* Name(SCREEN_NAME v);
const char* Name(AD_ACTION v);
const char* Name(USER_PROPERTIES_TYPE v);
using game::Name;

struct Feature_LEVEL_STATUS {
    ACTION_NAME action_name = ACTION_NAME::NONE;
    MODE mode = MODE::_draw_color;
    std::string duration;
    std::string level;
    TYPE type = TYPE::NONE;
    std::string step;
    STATUS status = STATUS::_new;
    std::string theme;
    Properties ToProperties() const;
};

struct Feature_LOADING_SCREEN {
    LOADING_ACTION action_name = LOADING_ACTION::NONE;
    SCREEN_NAME screen_name = SCREEN_NAME::NONE;
    Properties ToProperties() const;
};

struct Feature_CLICK_BUTTON {
    std::string button_name, position, level;
    Properties ToProperties() const;
};

struct Feature_Ads_Track {
    AD_ACTION action_name = AD_ACTION::request;
    AdFormat ad_format = AdFormat::inter;
    AdPlatform ad_platform = AdPlatform::Mediation;
    std::string ad_source, placement, status_internet, ad_unit_name, mediation_error_info, network_error_info;
    Properties ToProperties() const;
};

// Defined for the dashboards; the game does not send them.
struct Feature_APP_REMOVE {
    Properties ToProperties() const { return {{"eventName", "app_remove"}}; }
};
struct Feature_RETENTION_DATA {
    Properties ToProperties() const { return {{"eventName", "retention_data"}}; }
};
struct Feature_SESSION_START {
    Properties ToProperties() const { return {{"eventName", "session_start"}}; }
};

struct USER_PROPERTIES {
    USER_PROPERTIES_TYPE user_properties = USER_PROPERTIES_TYPE::draw;
    std::string value;
    Properties ToProperties() const { return {{"user_properties", Name(user_properties)}, {"value", value}}; }
};

}  // namespace game::Analytics
