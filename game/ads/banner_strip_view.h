// The banner: a strip at the bottom of the screen with one of the game's pictures. A collapsible
// banner opens larger, with a fold button; folding it closes the large form.
#pragma once

#include "engine/core/component.h"
#include "engine/services/ad_presenters.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace tt {
class Scene;
}

namespace game {

class BannerStripView : public tt::Component, public tt::BannerPresenter {
public:
    // A phone banner is 50 dp tall: about 130 units of the 1080-wide canvas.
    static constexpr float STRIP_HEIGHT = 130.0f;
    static constexpr float COLLAPSIBLE_HEIGHT = 600.0f;

    // The banner's canvas, hidden; installs it as the banner presenter.
    static BannerStripView& Build(tt::Scene& scene);

    void ShowBanner(const tt::BannerLook& look, tt::BannerEvents events) override;
    void HideBanner() override;
    bool IsShowing() const;
    bool IsLarge() const { return large_; }

    void OnDestroy() override;

private:
    void Layout();

    tt::GameObject* strip_ = nullptr;
    tt::RectTransform* stripRect_ = nullptr;
    tt::RectTransform* pictureRect_ = nullptr;
    tt::UIImage* picture_ = nullptr;
    tt::GameObject* collapse_ = nullptr;
    tt::BannerEvents events_;
    bool large_ = false;
    int shown_ = 0;
};

}  // namespace game
