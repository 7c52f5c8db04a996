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

namespace tt {

class CoolDownButton : public Component {
public:
    Handle<Button> button;
    Handle<UIImage> fillImg;
    Handle<Timer> timer;
    std::vector<Handle<GameObject>> visibleElementsOnDone;
    // Cool-down length in seconds, read at each click (the game points it at
    // its remote setting).
    std::function<float()> cooldownSeconds = [] { return 80.0f; };

    // Replaces every click listener by one that runs `action`, then the cool-down.
    void AddListener(std::function<void()> action);
    void StartCoolDown();

    void Awake() override;
    void Start() override;

private:
    void OnUpdate();
    void OnDone();
};

}  // namespace tt
