#pragma once
// The "suggest a level" button: asks for a rewarded ad and does nothing on reward.
#include <functional>
#include <string>

#include "engine/core/component.h"

namespace game {

class LevelSuggest : public tt::Component {
public:
    static constexpr const char* PLACEMENT = "LevelSuggest";

    // How the ad layer shows a rewarded ad: placement, then what to run when rewarded.
    using RewardedAdRequest =
        std::function<void(const std::string& placement, std::function<void()> onReward)>;
    // Installed by the ad layer when it starts; until then Play asks for nothing.
    static void SetRewardedAdRequest(RewardedAdRequest request);

    void Play();
};

}  // namespace game
