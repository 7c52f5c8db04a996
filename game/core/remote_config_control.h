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
#include "game/core/singleton_behaviour.h"

namespace game {

class RemoteConfigControl : public SingletonBehaviour<RemoteConfigControl> {
public:
    static inline int interstitialAds_Interval = 30;  // seconds between two interstitials
    static inline int bannerCollapAd_Interval = 30;   // seconds between two collapsible-banner loads
    static inline float taichi_Threshold = 0.01f;     // revenue threshold of the accumulated revenue event
    static inline std::string levelRateData = "3|8|15";
    static inline int minLevelShowForceAds = 2;
    static inline int minLevelShowAdEachStep = 5;
    static inline std::string id_Admob_Bidding = "";
    static inline int levelShowAdsBanner = 1;
    static inline std::string startTheme = "";
    static inline int timeReloadBannerAdmob = 120;
    static inline int modetesting = 0;  // first launch: 0 drawing without mini-game tabs, 1 drawing with, else menu
    static inline int isShowRewardEndGame = 0;
    static inline int checkInternetInterval = 25;  // seconds
    static inline int isShowAdEachStep = 0;
    static inline int skipLevelCooldown = 80;  // seconds
    static inline int coloringShowAdStep = 7;     // fills per interstitial; 0 or less: none
    static inline int chooseColorShowAdStep = 5;  // colour choices per interstitial; 0 or less: none
    static inline int levelPreset = 0;

    // Rebuilt by ParseData / ParseIdAdmobBidding.
    static inline std::vector<int> rateLevels;
    static inline std::vector<std::string> idsAdmobBidding;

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
