// What the game scene adds to the start-up flow: the loading waits that read its data stores and the
// start of the first loading. One call from the game scene's assembly.
#pragma once

#include <functional>

namespace tt {
class Scene;
}

namespace game {

struct LoadingSources {
    std::function<bool()> isAllThumbnailLoaded;    // unset: nothing to wait for
    std::function<bool()> isLevelDrawGroupLoaded;  // unset: nothing to wait for
};

void WireStartupIntoGameScene(tt::Scene& scene, LoadingSources sources);

}  // namespace game
