// The house ad: how the local ad networks' full-screen ads look. Drawn over everything: one of the
// game's own pictures on a "Play coloring mode!" card (the click target), a countdown, then a close
// button. A rewarded ad pays when its countdown ends. The countdown runs on real time.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/services/ad_presenters.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace tt {
class Scene;
}

namespace game {

class HouseAdView : public tt::Component, public tt::FullScreenAdPresenter {
public:
    // The view's canvas and widgets, hidden until an ad shows; installs it as the presenter.
    static HouseAdView& Build(tt::Scene& scene);

    void Present(const tt::HouseAdRequest& request, tt::HouseAdEvents events) override;
    bool IsShowing() const { return showing_; }

    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    void RefreshCountdown();

    tt::GameObject* screen_ = nullptr;
    tt::UIImage* picture_ = nullptr;
    tt::Text* countdownText_ = nullptr;
    tt::GameObject* countdown_ = nullptr;
    tt::GameObject* close_ = nullptr;
    tt::Text* rewardText_ = nullptr;
    tt::HouseAdEvents events_;
    std::string format_;
    double remaining_ = 0.0;
    bool showing_ = false;
    bool countdownDone_ = false;
    int shown_ = 0;
};

}  // namespace game
