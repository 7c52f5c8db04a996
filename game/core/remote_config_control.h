// The game's remotely tunable values. Each has a compiled default, is registered as the default of
// the remote configuration service, is replaced by the fetched value after a successful fetch, and
// is then cached in the preference store under its own key. The values are class-wide so any part
// of the game reads them directly (main thread). The cache is restored when the object wakes, so a
// launch without network keeps the values of the last successful fetch.
#pragma once

#include <string>
#include <vector>

#include "engine/services/remote_config_service.h"
#include "game/core/multicast_action.h"
#include "game/core/remote_values.h"
#include "game/core/singleton_behaviour.h"

namespace game {

class RemoteConfigControl : public SingletonBehaviour<RemoteConfigControl> {
public:
    // The values of the one RemoteValues instance (defaults and meanings there), by their class-wide names.
    static inline int& interstitialAds_Interval = RemoteValues::Current().interstitialAds_Interval;
    static inline int& bannerCollapAd_Interval = RemoteValues::Current().bannerCollapAd_Interval;
    static inline float& taichi_Threshold = RemoteValues::Current().taichi_Threshold;
    static inline std::string& levelRateData = RemoteValues::Current().levelRateData;
    static inline int& minLevelShowForceAds = RemoteValues::Current().minLevelShowForceAds;
    static inline int& minLevelShowAdEachStep = RemoteValues::Current().minLevelShowAdEachStep;
    static inline std::string& id_Admob_Bidding = RemoteValues::Current().id_Admob_Bidding;
    static inline int& levelShowAdsBanner = RemoteValues::Current().levelShowAdsBanner;
    static inline std::string& startTheme = RemoteValues::Current().startTheme;
    static inline int& timeReloadBannerAdmob = RemoteValues::Current().timeReloadBannerAdmob;
    static inline int& modetesting = RemoteValues::Current().modetesting;
    static inline int& isShowRewardEndGame = RemoteValues::Current().isShowRewardEndGame;
    static inline int& checkInternetInterval = RemoteValues::Current().checkInternetInterval;
    static inline int& isShowAdEachStep = RemoteValues::Current().isShowAdEachStep;
    static inline int& skipLevelCooldown = RemoteValues::Current().skipLevelCooldown;
    static inline int& coloringShowAdStep = RemoteValues::Current().coloringShowAdStep;
    static inline int& chooseColorShowAdStep = RemoteValues::Current().chooseColorShowAdStep;
    static inline int& levelPreset = RemoteValues::Current().levelPreset;
    static inline std::vector<int>& rateLevels = RemoteValues::Current().rateLevels;
    static inline std::vector<std::string>& idsAdmobBidding = RemoteValues::Current().idsAdmobBidding;

    static bool IsShowRewardEndGame() { return isShowRewardEndGame != 0; }
    static bool IsShowAdEachStep() { return isShowAdEachStep != 0; }

    // Invoked at the end of every fetch attempt, whatever its outcome.
    MulticastAction<> OnFetchDone;
    bool isDataFetched = false;
    // Set by the scene when nothing else starts the fetch: Start() then calls Initialize().
    bool initializeOnStart = false;

    void Awake() override;
    void Start() override;

    // Registers the defaults (the values held now) and starts the fetch.
    void Initialize();
    void FetchDataAsync();
    void FetchComplete(const tt::FetchTask& task);
    void RefrectProperties();

    static void ParseData();
    static void ParseIdAdmobBidding();
    static void SaveData();
    static void LoadCachedData();
    // Puts every value back to its compiled default.
    static void RestoreDefaults();

private:
    tt::RemoteConfigService& Service() const;
};

}  // namespace game
