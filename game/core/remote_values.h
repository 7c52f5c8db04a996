// The remotely tunable values, held in one instance. Each member's initialiser is its compiled
// default. Game code reads them through RemoteConfigControl's class-wide names, which refer to this
// instance; tests start from a fresh one with Reset().
#pragma once

#include <string>
#include <vector>

namespace game {

struct RemoteValues {
    int interstitialAds_Interval = 30;  // seconds between two interstitials
    int bannerCollapAd_Interval = 30;   // seconds between two collapsible-banner loads
    float taichi_Threshold = 0.01f;     // revenue threshold of the accumulated revenue event
    std::string levelRateData = "3|8|15";
    int minLevelShowForceAds = 2;
    int minLevelShowAdEachStep = 5;
    std::string id_Admob_Bidding = "";
    int levelShowAdsBanner = 1;
    std::string startTheme = "";
    int timeReloadBannerAdmob = 120;
    int modetesting = 0;  // first launch: 0 drawing without mini-game tabs, 1 drawing with, else menu
    int isShowRewardEndGame = 0;
    int checkInternetInterval = 25;  // seconds
    int isShowAdEachStep = 0;
    int skipLevelCooldown = 80;     // seconds
    int coloringShowAdStep = 7;     // fills per interstitial; 0 or less: none
    int chooseColorShowAdStep = 5;  // colour choices per interstitial; 0 or less: none
    int levelPreset = 0;

    // Rebuilt from levelRateData and id_Admob_Bidding.
    std::vector<int> rateLevels;
    std::vector<std::string> idsAdmobBidding;

    static RemoteValues& Current() {
        static RemoteValues values;
        return values;
    }
    // Every value back to its compiled default.
    static void Reset() { Current() = RemoteValues{}; }
};

}  // namespace game
