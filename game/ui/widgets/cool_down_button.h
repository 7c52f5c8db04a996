#pragma once
// A button that, once clicked, stays disabled for a cool-down while a fill
// image laid over it runs down from 1 to 0; a few objects (a "ready" badge)
// show only while it is ready.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/timer.h"
#include "engine/ui/ui_image.h"
#include "game/core/remote_config_control.h"

namespace game {

class CoolDownButton : public tt::Component {
public:
    tt::Handle<tt::Button> button;
    tt::Handle<tt::UIImage> fillImg;
    tt::Handle<tt::Timer> timer;
    std::vector<tt::Handle<tt::GameObject>> visibleElementsOnDone;
    // Cool-down length in seconds, read at each click: the remote skip cool-down unless a test sets one.
    std::function<float()> cooldownSeconds = [] { return static_cast<float>(RemoteConfigControl::skipLevelCooldown); };

    // Replaces every click listener by one that runs `action`, then the cool-down.
    void AddListener(std::function<void()> action);
    void StartCoolDown();

    void Awake() override;
    void Start() override;

private:
    void OnUpdate();
    void OnDone();
};

}  // namespace game
