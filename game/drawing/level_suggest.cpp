/*
 * Forwards the button's request to one shared callback, which SetRewardedAdRequest installs and
 * Play calls with an empty reward action.
 */
#include "game/drawing/level_suggest.h"

namespace game {

namespace {
LevelSuggest::RewardedAdRequest& Request() {
    static LevelSuggest::RewardedAdRequest request;
    return request;
}
}  // namespace

void LevelSuggest::SetRewardedAdRequest(RewardedAdRequest request) {
    Request() = std::move(request);
}

void LevelSuggest::Play() {
    if (Request()) Request()(PLACEMENT, [] {});
}

}  // namespace game
