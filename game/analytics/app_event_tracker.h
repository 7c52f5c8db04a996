// The analytics facade: every analytics and attribution event the game reports goes through here.
// Parameters are sent in the order listed; empty values and "NONE" are left out.
#pragma once

#include <string>

#include "game/analytics/analytics_enums.h"

namespace game {

// Turns typed calls from the game into named events with text parameters. The level methods share
// one event name and are told apart by action, mode and status; the ad methods share another and
// differ by action, each adding the internet state read at the time of the call. The class holds
// no state, so no call has to come before another, and pairs such as start and finish are not
// checked against each other.
class AppEventTracker {
public:
    static void PushEvent_StartLevel(int level, LevelMode mode, const std::string& theme);
    static void PushEvent_FinishLevel(int level, LevelMode mode, double durationSeconds);
    // `isLine` only picks the reported type, "_paint" when true and "_color" when false; `step` is
    // sent as given.
    static void PushEvent_LevelStatus_Step(int level, LevelMode mode, bool isLine, int step,
                                           double durationSeconds);
    static void PushEvent_Level_Coloring_Start(int level, bool isContinue, const std::string& category);
    // `isDrop` turns the finish into a "_quit" action, so a single method reports both ways of
    // leaving a level.
    static void PushEvent_Level_Coloring_Finish(int level, bool isDrop, bool isContinue,
                                                const std::string& category, double durationSeconds,
                                                int stepCount);
    static void PushEvent_LoadingScreenStart();
    static void PushEvent_LoadingScreenEnd();
    static void PushEvent_ClickButton(int level, const std::string& position, const std::string& buttonName);
    // A named event without parameters ("LevelStatus_End_3").
    static void LogEventML(const std::string& eventName);

    static void PushEvent_Ad_Request(AdFormat format, AdPlatform platform);
    static void PushEvent_Ad_Load_Success(AdFormat format, AdPlatform platform,
                                          const std::string& networkName, const std::string& unitId);
    // The two error texts travel as separate parameters; pass an empty string for one that is
    // unknown and it is left out.
    static void PushEvent_Ad_Load_Fail(AdFormat format, AdPlatform platform,
                                       const std::string& mediationError, const std::string& networkError);
    static void PushEvent_Ad_Show_Success(AdFormat format, AdPlatform platform,
                                          const std::string& networkName, const std::string& position,
                                          const std::string& unitId);
    static void PushEvent_Ad_Show_Fail(AdFormat format, AdPlatform platform, const std::string& networkName,
                                       const std::string& position, const std::string& unitId,
                                       const std::string& mediationError, const std::string& networkError);
    // Reported under the same action as a failed show, with a fixed error text that sets it apart.
    static void PushEvent_Ad_Not_Ready(AdFormat format, AdPlatform platform, const std::string& position);
    static void PushEvent_Ad_Click(AdFormat format, AdPlatform platform, const std::string& networkName,
                                   const std::string& position, const std::string& unitId);
    // Can be called on each impression: the method itself picks which counts become events.
    static void PushEvent_Feature_ForceAds(int impressionCount);
    static void PushEvent_Feature_RewardedAds(int impressionCount);

    static bool HasInternet();
};

}  // namespace game
