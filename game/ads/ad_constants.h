// Account configuration of the two ad channels: SDK key, ad unit identifiers, the names under which the
// mediation platform reports the second channel's network, and the platform texts the revenue events
// carry. The values are those of the studio's local test account.
#pragma once

#include <array>
#include <string_view>

namespace game::ad_constants {

// Mediation channel: an 86-character URL-safe SDK key and 16-digit hexadecimal ad units.
inline constexpr std::string_view MaxSdkKey =
    "tt-local-test-account-key_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
inline constexpr std::string_view InterstitialAdUnitId = "3f9a1c7e5b2d4a60";
inline constexpr std::string_view RewardedAdUnitId = "8b4e2f6a1d9c3e75";
inline constexpr std::string_view BannerAdUnitId = "c1d7e3a9f5b20846";

// Second channel: account part, a slash and a 10-digit unit number.
inline constexpr std::string_view ad_id_banner = "tt-local-pub-7305/4817203961";
inline constexpr std::string_view ad_id_openapp = "tt-local-pub-7305/9052718346";

// How the mediation platform names the second channel's network and its native variant.
inline constexpr std::array<std::string_view, 4> Network_Admob = {
    "AdNetwork", "AdNetwork Native", "Studio AdNetwork", "Studio AdNetwork Native"};

inline constexpr std::string_view MEDIATION_PLATFORM_TEXT = "ad_mediation";
inline constexpr std::string_view NETWORK_PLATFORM_TEXT = "ad_network";

}  // namespace game::ad_constants
