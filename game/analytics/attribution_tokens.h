// Attribution event tokens and revenue sources: attribution account configuration. Each token is six
// lower-case letters or digits.
#pragma once

namespace game::attribution_tokens {

// Pairs an exact milestone count with the token sent when that count is reached. The tables are
// constants with static storage, so views and pointers into them stay valid for the whole run.
// Adding a milestone takes only a new row, and rows need no particular order, but a count should
// appear once per table because each matching row is sent.
struct CountToken {
    int count;
    const char* token;
};

inline constexpr CountToken LAUNCH[] = {
    {1, "l1a7q2"}, {2, "l2b8r3"}, {3, "l3c9s4"}, {4, "l4d0t5"}, {5, "l5e1u6"}};
inline constexpr CountToken LEVEL_WIN[] = {{5, "w05k3m"},  {6, "w06k4n"},  {7, "w07k5p"},
                                           {8, "w08k6q"},  {9, "w09k7r"},  {10, "w10k8s"},
                                           {15, "w15k9t"}, {20, "w20m1u"}, {25, "w25m2v"}};
inline constexpr CountToken INTERSTITIAL[] = {
    {5, "i05f2g"}, {8, "i08f3h"}, {10, "i10f4j"}, {12, "i12f5k"}, {16, "i16f6m"}};
inline constexpr CountToken REWARDED[] = {
    {1, "r01g7n"}, {2, "r02g8p"}, {3, "r03g9q"}, {4, "r04h1r"}, {5, "r05h2s"}};
inline constexpr CountToken BANNER[] = {
    {15, "b15j3t"}, {20, "b20j4u"}, {25, "b25j5v"}, {30, "b30j6w"}, {35, "b35j7x"}};
// A single token without a count, since it goes out with each revenue record.
inline constexpr const char* PAID_IMPRESSION = "p1m8ya";

// Labels for where revenue comes from, not event tokens, so the six-character rule does not apply.
inline constexpr const char* MEDIATION_REVENUE_SOURCE = "ad_mediation_sdk";
inline constexpr const char* NETWORK_REVENUE_SOURCE = "ad_network_sdk";

}  // namespace game::attribution_tokens
