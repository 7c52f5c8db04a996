// Names of the ad, consent and connectivity screens' objects, for scripts, autoplay and tests.
#pragma once

namespace game::ads_names {

// Gives scene objects of the ad, consent and connectivity screens one shared spelling, so the code
// that creates an object and the code that looks it up can use the same constant. Changing a value
// affects anything that still spells the name out by hand.
inline constexpr const char* AD_BREAK = "CoolAdsBreak";
inline constexpr const char* AD_BREAK_PANEL = "AdBreakPanel";
inline constexpr const char* AD_BREAK_TITLE = "AdBreakTitle";
inline constexpr const char* AD_BREAK_TEXT = "AdBreakText";
inline constexpr const char* AD_BREAK_PICTURE = "AdBreakPicture";

inline constexpr const char* HOUSE_AD = "HouseAd";
inline constexpr const char* HOUSE_AD_COUNTDOWN = "HouseAdCountdown";
inline constexpr const char* HOUSE_AD_CLOSE = "HouseAdCloseButton";
inline constexpr const char* HOUSE_AD_PLAY = "HouseAdPlayButton";

// The values do not follow mechanically from the constants, as BANNER_CLICK is "BannerClickArea",
// so use the constant.
inline constexpr const char* BANNER = "BannerStrip";
inline constexpr const char* BANNER_CLICK = "BannerClickArea";
inline constexpr const char* BANNER_COLLAPSE = "BannerCollapseButton";

inline constexpr const char* CONSENT_POPUP = "ConsentPopup";
inline constexpr const char* CONSENT_ACCEPT = "ConsentAcceptButton";
inline constexpr const char* CONSENT_DECLINE = "ConsentDeclineButton";

inline constexpr const char* NO_INTERNET_POPUP = "NoInternetPopup";
inline constexpr const char* NO_INTERNET_RETRY = "NoInternetRetryButton";

}  // namespace game::ads_names
