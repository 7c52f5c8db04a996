// The connectivity watchdog: every checkInternetInterval seconds (read once when the loop starts) it
// checks reachability and, once the player is past the first drawing level, shows the no-internet
// popup. Retry closes the popup and checks again 0.5 s later. The popup only informs: the game keeps
// running under it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace tt {
class Scene;
}

namespace game {

class InternetConnectionManager : public tt::Component {
public:
    float waitRetry = 0.5f;
    float fadeTime = 0.35f;

    static InternetConnectionManager& Build(tt::Scene& scene);
    static InternetConnectionManager* Instance();

    void StartCheckInternetLoop();
    void CheckInternetConnection();
    static bool IsConnectionOff();
    bool IsShowPopup() const;
    void Show();
    void Close(bool isFast = false);
    void Retry();
    static float CheckInternetInterval();

    void Awake() override;
    void OnDestroy() override;

private:
    tt::Routine CheckInternetLoop();
    tt::Routine RetryAfterWait();

    tt::GameObject* popup_ = nullptr;
    tt::RectTransform* rectTransform_ = nullptr;
    tt::CanvasGroup* canvasGroup_ = nullptr;
    glm::vec2 startAnchoredPosition_{0.0f};
    glm::vec2 hiddenAnchoredPosition_{0.0f};
    bool closing_ = false;
    tt::RoutineHandle loop_;
};

}  // namespace game
