/*
 * Fills the screen with a house ad and reports clicks, the end of the countdown and closing
 * through the events it was given. Present resets the state for a new ad and draws it at once.
 * Update then runs the clock down through RefreshCountdown, which swaps the countdown badge for
 * the close button and reports the end of the countdown. Close works only after that point. The
 * flags showing_ and countdownDone_ decide which of these steps are allowed.
 */
#include "game/ads/house_ad_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/ui_build.h"
#include "game/ads/ad_pictures.h"
#include "game/ads/ads_object_names.h"
#include "game/ads/overlay_canvas.h"

namespace game {

namespace {
// Above the ad-break curtain at 900, whose completion can run while the curtain is still visible,
// and below the consent popup at 1100.
constexpr int HOUSE_AD_SORTING_ORDER = 1000;
}

HouseAdView& HouseAdView::Build(tt::Scene& scene) {
    namespace ui = tt::ui;
    tt::GameObject& root = BuildOverlayCanvas(scene, "HouseAdCanvas", HOUSE_AD_SORTING_ORDER);
    auto& self = *root.AddComponent<HouseAdView>();

    // This panel is the part that is switched on and off; the view itself sits on the root and
    // keeps updating. blocksInput keeps taps from reaching the game behind the ad.
    tt::GameObject& screen = ui::BuildPanel(scene, root.transform(),
                                            {.name = ads_names::HOUSE_AD,
                                             .color = tt::ColorFromHex("#9ED8F7"),
                                             .canvasGroup = true,
                                             .blocksInput = true});
    self.screen_ = &screen;
    // Soft sun and hills behind the card.
    ui::BuildImage(scene, screen.transform(),
                   {.name = "HouseAdSun",
                    .rect = ui::At({0.85f, 0.86f}, {420.0f, 420.0f}),
                    .color = tt::ColorFromHex("#FFE38A"),
                    .cornerRadius = 210.0f});
    ui::BuildImage(scene, screen.transform(),
                   {.name = "HouseAdHill",
                    .rect = ui::At({0.2f, 0.0f}, {1400.0f, 700.0f}),
                    .color = tt::ColorFromHex("#8FD694"),
                    .cornerRadius = 350.0f});
    ui::BuildImage(scene, screen.transform(),
                   {.name = "HouseAdHill2",
                    .rect = ui::At({0.95f, 0.0f}, {1200.0f, 560.0f}),
                    .color = tt::ColorFromHex("#6CC47A"),
                    .cornerRadius = 280.0f});
    tt::GameObject& tag = ui::BuildPanel(scene, screen.transform(),
                                         {.name = "HouseAdTag",
                                          .rect = ui::At({0.0f, 1.0f}, {120.0f, 70.0f}, {110.0f, -100.0f}),
                                          .color = tt::ColorFromHex("#FFFFFF"),
                                          .cornerRadius = 20.0f});
    ui::BuildText(scene, tag.transform(),
                  {.name = "HouseAdTagText",
                   .rect = ui::Stretch(),
                   .text = "Ad",
                   .fontSize = 44.0f,
                   .color = tt::ColorFromHex("#5B6C8F")});

    tt::GameObject& card = ui::BuildPanel(scene, screen.transform(),
                                          {.name = "HouseAdCard",
                                           .rect = ui::Centered({880.0f, 1180.0f}, {0.0f, 20.0f}),
                                           .color = tt::ColorFromHex("#FFFFFF"),
                                           .cornerRadius = 80.0f});
    ui::BuildImage(scene, card.transform(),
                   {.name = "HouseAdPictureBack",
                    .rect = ui::Top({640.0f, 640.0f}, -380.0f),
                    .color = tt::ColorFromHex("#FFF1D6"),
                    .cornerRadius = 320.0f});
    // Created without a sprite; Present chooses one for each ad.
    self.picture_ = &ui::BuildImage(
        scene, card.transform(),
        {.name = "HouseAdPicture", .rect = ui::Top({520.0f, 520.0f}, -380.0f), .preserveAspect = true});
    ui::BuildText(scene, card.transform(),
                  {.name = "HouseAdTitle",
                   .rect = ui::Top({800.0f, 120.0f}, -800.0f),
                   .text = "Play coloring mode!",
                   .fontSize = 80.0f,
                   .color = tt::ColorFromHex("#FF6F61"),
                   .bestFit = true});
    ui::BuildText(scene, card.transform(),
                  {.name = "HouseAdSubtitle",
                   .rect = ui::Top({760.0f, 90.0f}, -900.0f),
                   .text = "Tap a colour, fill a picture!",
                   .fontSize = 52.0f,
                   .color = tt::ColorFromHex("#4A4063"),
                   .weight = tt::FontWeight::Regular});
    tt::Button& play = ui::BuildButton(scene, card.transform(),
                                       {.name = ads_names::HOUSE_AD_PLAY,
                                        .rect = ui::Bottom({560.0f, 160.0f}, 150.0f),
                                        .color = tt::ColorFromHex("#5CC96B"),
                                        .cornerRadius = 80.0f,
                                        .label = "PLAY",
                                        .labelSize = 72.0f});
    play.onClick.AddListener([&self] {
        // A click is reported only while an ad is up. It does not close the ad, so several taps
        // report several clicks.
        if (self.showing_ && self.events_.clicked) self.events_.clicked();
    });

    // The badge shares its anchor and offset with the close button below. They take the same
    // corner, so RefreshCountdown keeps just one of them active at a time.
    tt::GameObject& countdown =
        ui::BuildPanel(scene, screen.transform(),
                       {.name = ads_names::HOUSE_AD_COUNTDOWN,
                        .rect = ui::At({1.0f, 1.0f}, {120.0f, 120.0f}, {-110.0f, -110.0f}),
                        .color = tt::Color(0.2f, 0.25f, 0.4f, 0.55f),
                        .cornerRadius = 60.0f});
    self.countdown_ = &countdown;
    // The 5 is only a starting text; RefreshCountdown writes the real number while a countdown
    // runs.
    self.countdownText_ = &ui::BuildText(scene, countdown.transform(),
                                         {.name = "HouseAdCountdownText",
                                          .rect = ui::Stretch(),
                                          .text = "5",
                                          .fontSize = 60.0f,
                                          .color = tt::ColorFromHex("#FFFFFF")});
    tt::Button& close = ui::BuildButton(scene, screen.transform(),
                                        {.name = ads_names::HOUSE_AD_CLOSE,
                                         .rect = ui::At({1.0f, 1.0f}, {130.0f, 130.0f}, {-110.0f, -110.0f}),
                                         .color = tt::ColorFromHex("#FFFFFF"),
                                         .cornerRadius = 65.0f,
                                         .label = "X",
                                         .labelSize = 64.0f,
                                         .labelColor = tt::ColorFromHex("#5B6C8F")});
    // Goes through Close rather than hiding the screen directly, so the checks there apply to taps
    // as well.
    close.onClick.AddListener([&self] { self.Close(); });
    self.close_ = &close.gameObject();
    self.rewardText_ = &ui::BuildText(scene, screen.transform(),
                                      {.name = "HouseAdRewardText",
                                       .rect = ui::Bottom({900.0f, 100.0f}, 110.0f),
                                       .text = "",
                                       .fontSize = 54.0f,
                                       .color = tt::ColorFromHex("#FFFFFF")});
    // Hidden before it is registered, so the presenter slot never holds a view with an empty ad on
    // screen.
    screen.SetActive(false);
    tt::AdPresenters::SetFullScreen(&self);
    return self;
}

void HouseAdView::OnDestroy() {
    // A view that registered later keeps the slot.
    if (tt::AdPresenters::FullScreen() == this) tt::AdPresenters::SetFullScreen(nullptr);
    // An ad on screen still ends for the network (without a reward it did not earn).
    if (showing_) {
        // Cleared before the callback, so code it calls already sees this ad as finished.
        // countdownDone is not sent from here, even when the countdown was still running.
        showing_ = false;
        if (auto closed = std::exchange(events_.closed, nullptr)) closed();
    }
}

void HouseAdView::Present(const tt::HouseAdRequest& request, tt::HouseAdEvents events) {
    // These fields must all be set before RefreshCountdown at the end, which reads them and may
    // call back. With a countdown of zero the close button appears at once and countdownDone fires
    // before Present returns.
    events_ = std::move(events);
    format_ = request.format;
    remaining_ = request.countdownSeconds;
    countdownDone_ = false;
    showing_ = true;
    const auto& pictures = AdPictures();
    // Goes through the pictures in turn: with 3 of them the shows use 0, 1, 2 and then 0 again.
    // The empty check also avoids a modulo by zero.
    if (!pictures.empty()) picture_->sprite = pictures[static_cast<size_t>(shown_++) % pictures.size()];
    // Set on each show, so the picture is hidden when there is none and comes back when there is
    // one.
    picture_->gameObject().SetActive(!pictures.empty());
    screen_->SetActive(true);
    // Draws the first state now instead of leaving the last ad's text and buttons up until the
    // next Update.
    RefreshCountdown();
}

// Brings the widgets in line with remaining_ and reports the end of the countdown. It can be
// called repeatedly, as the report is tied to countdownDone_ and goes out once per ad.
void HouseAdView::RefreshCountdown() {
    const bool counting = remaining_ > 0.0;
    countdown_->SetActive(counting);
    close_->SetActive(!counting);
    // Rounding up keeps the display from reaching 0 early: 4.2 seconds left shows 5, and 0.3 still
    // shows 1.
    if (counting) countdownText_->text = fmt::format("{}", static_cast<int>(std::ceil(remaining_)));
    // Compared as exact text. Any other format clears the line, which also removes what an earlier
    // rewarded ad left there.
    if (format_ == "rewarded")
        rewardText_->text = counting ? fmt::format("Reward in {} s", static_cast<int>(std::ceil(remaining_)))
                                     : "Reward earned!";
    else
        rewardText_->text.clear();
    if (!counting && !countdownDone_) {
        // Set before the callback, so a refresh triggered from inside it cannot report the end
        // again.
        countdownDone_ = true;
        if (events_.countdownDone) events_.countdownDone();
    }
}

void HouseAdView::Update() {
    // The clock stops once the end is reported, so remaining_ does not keep falling while the ad
    // waits to be closed.
    if (!showing_ || countdownDone_) return;
    // Uses unscaled time, so slowing or pausing the game's own clock does not hold up the
    // countdown.
    remaining_ -= tt::Time::unscaledDeltaTime();
    RefreshCountdown();
}

void HouseAdView::Close() {
    // Ignores a second tap after closing and any call made before the countdown has ended.
    if (!showing_ || !countdownDone_) return;
    // The ad is marked finished and taken off screen before closed runs, so the listener finds the
    // game visible again.
    showing_ = false;
    screen_->SetActive(false);
    // The callback is taken out of events_ before it is called, so it cannot run a second time for
    // the same ad, here or in OnDestroy.
    if (auto closed = std::exchange(events_.closed, nullptr)) closed();
    events_ = {};
}

}  // namespace game
