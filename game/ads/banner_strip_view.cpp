/*
 * Draws a banner strip along the bottom edge and drives it through the banner presenter slot.
 * Build creates the widgets once, leaves the strip hidden and registers the view. ShowBanner then
 * stores the caller's events and size choice, picks a picture, lets Layout apply the size and only
 * then makes the strip visible. The button listeners look up the stored events at tap time, so a
 * later ShowBanner changes what a tap does without rebuilding anything.
 */
#include "game/ads/banner_strip_view.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_build.h"
#include "game/ads/ad_pictures.h"
#include "game/ads/ads_object_names.h"
#include "game/ads/overlay_canvas.h"

namespace game {

namespace {
// Lowest of the overlay orders used here: the ad-break curtain has 900, the house ad 1000 and the
// consent popup 1100.
constexpr int BANNER_SORTING_ORDER = 800;
}

BannerStripView& BannerStripView::Build(tt::Scene& scene) {
    namespace ui = tt::ui;
    tt::GameObject& root = BuildOverlayCanvas(scene, "BannerCanvas", BANNER_SORTING_ORDER);
    auto& self = *root.AddComponent<BannerStripView>();

    // The anchors run from the left to the right edge, so the zero width adds nothing to the full
    // span. With the pivot at the bottom the strip grows upward, which is why Layout only has to
    // change the height.
    tt::GameObject& strip = ui::BuildPanel(scene, root.transform(),
                                           {.name = ads_names::BANNER,
                                            .rect = {.anchorMin = {0.0f, 0.0f},
                                                     .anchorMax = {1.0f, 0.0f},
                                                     .pivot = {0.5f, 0.0f},
                                                     .size = {0.0f, STRIP_HEIGHT}},
                                            .color = tt::ColorFromHex("#FFFFFF"),
                                            .blocksInput = true});
    self.strip_ = &strip;
    self.stripRect_ = strip.GetComponent<tt::RectTransform>();
    ui::BuildImage(scene, strip.transform(),
                   {.name = "BannerEdge",
                    .rect = {.anchorMin = {0.0f, 1.0f},
                             .anchorMax = {1.0f, 1.0f},
                             .pivot = {0.5f, 1.0f},
                             .size = {0.0f, 8.0f}},
                    .color = tt::ColorFromHex("#FFD36E")});
    // Alpha 0 keeps the button invisible while it takes taps for the strip as a whole.
    tt::Button& click = ui::BuildButton(scene, strip.transform(),
                                        {.name = ads_names::BANNER_CLICK,
                                         .rect = ui::Stretch({0, 0, 0, 8}),
                                         .color = tt::Color(1.0f, 1.0f, 1.0f, 0.0f)});
    click.onClick.AddListener([&self] {
        if (self.events_.clicked) self.events_.clicked();
    });
    self.picture_ = &ui::BuildImage(scene, strip.transform(),
                                    {.name = "BannerPicture",
                                     .rect = ui::At({0.0f, 0.5f}, {100.0f, 100.0f}, {90.0f, 0.0f}),
                                     .preserveAspect = true});
    self.pictureRect_ = &self.picture_->rectTransform();
    ui::BuildText(scene, strip.transform(),
                  {.name = "BannerTitle",
                   .rect = ui::At({0.5f, 0.5f}, {700.0f, 70.0f}, {40.0f, 16.0f}),
                   .text = "Play coloring mode!",
                   .fontSize = 46.0f,
                   .color = tt::ColorFromHex("#FF6F61")});
    ui::BuildText(scene, strip.transform(),
                  {.name = "BannerSubtitle",
                   .rect = ui::At({0.5f, 0.5f}, {700.0f, 50.0f}, {40.0f, -34.0f}),
                   .text = "Ad \u2022 Trace & Tint",
                   .fontSize = 32.0f,
                   .color = tt::ColorFromHex("#8A8FA8"),
                   .weight = tt::FontWeight::Regular});
    tt::Button& collapse = ui::BuildButton(scene, strip.transform(),
                                           {.name = ads_names::BANNER_COLLAPSE,
                                            .rect = ui::At({1.0f, 1.0f}, {110.0f, 110.0f}, {-80.0f, -80.0f}),
                                            .color = tt::ColorFromHex("#EEF2F8"),
                                            .cornerRadius = 55.0f,
                                            .label = "v",
                                            .labelSize = 56.0f,
                                            .labelColor = tt::ColorFromHex("#5B6C8F")});
    collapse.onClick.AddListener([&self] {
        // The view is already small and hidden when the callback runs. The callback is copied to a
        // local first, because it may call ShowBanner, which replaces events_ and would destroy
        // the function while it is still running.
        self.large_ = false;
        self.HideBanner();
        if (auto collapsed = self.events_.collapsed) collapsed();
    });
    self.collapse_ = &collapse.gameObject();
    strip.SetActive(false);
    tt::AdPresenters::SetBanner(&self);
    return self;
}

// Clears the slot only while this view still holds it, so a banner that registered later stays in
// place.
void BannerStripView::OnDestroy() {
    if (tt::AdPresenters::Banner() == this) tt::AdPresenters::SetBanner(nullptr);
}

bool BannerStripView::IsShowing() const {
    return strip_->activeSelf();
}

// Must run after large_ is set, since each value here depends on it. Large gives a strip 600 high
// with a 300 picture at x 200; small gives 130, 100 and 90. The fold button exists only in the
// large form.
void BannerStripView::Layout() {
    stripRect_->sizeDelta.y = large_ ? COLLAPSIBLE_HEIGHT : STRIP_HEIGHT;
    const float side = large_ ? 300.0f : 100.0f;
    pictureRect_->sizeDelta = {side, side};
    pictureRect_->anchoredPosition = {large_ ? 200.0f : 90.0f, 0.0f};
    collapse_->SetActive(large_);
}

void BannerStripView::ShowBanner(const tt::BannerLook& look, tt::BannerEvents events) {
    events_ = std::move(events);
    large_ = look.collapsible;
    const auto& pictures = AdPictures();
    // The counter moves on one picture per show: with 5 pictures the first show takes index 2 (7 %
    // 5), the next 3. The empty check also prevents a modulo by zero, and then the counter stays
    // where it is.
    if (!pictures.empty()) picture_->sprite = pictures[static_cast<size_t>(7 + shown_++) % pictures.size()];
    Layout();
    strip_->SetActive(true);
}

// Only the strip is switched off. The stored events and large_ stay as they were, so IsLarge still
// gives the size last set.
void BannerStripView::HideBanner() {
    strip_->SetActive(false);
}

}  // namespace game
