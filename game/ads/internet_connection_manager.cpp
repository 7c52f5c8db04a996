/*
 * Builds a hidden no-internet popup and drives it from a repeating reachability check. Build
 * creates the overlay and fills the pointers that the popup methods use without null checks, so it
 * comes before any of them. The timed loop and the delayed check after Retry both end in
 * CheckInternetConnection, which decides whether to call Show. Show and Close share closing_,
 * because the popup object stays active while it fades out and its active state alone cannot tell
 * open from closing.
 */
#include "game/ads/internet_connection_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/reachability.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/ads_object_names.h"
#include "game/ads/overlay_canvas.h"
#include "game/core/remote_config_control.h"
#include "game/core/user_data.h"

namespace game {

namespace {
// Null before the first Awake and again after the registered manager is destroyed.
InternetConnectionManager* instance = nullptr;
constexpr int POPUP_SORTING_ORDER = 1050;
}  // namespace

InternetConnectionManager& InternetConnectionManager::Build(tt::Scene& scene) {
    namespace ui = tt::ui;
    tt::GameObject& root = BuildOverlayCanvas(scene, "InternetConnectionManager", POPUP_SORTING_ORDER);
    auto& self = *root.AddComponent<InternetConnectionManager>();

    // The white card below is a child of this tinted panel, so the single CanvasGroup here fades
    // both together.
    tt::GameObject& popup = ui::BuildPanel(scene, root.transform(),
                                           {.name = ads_names::NO_INTERNET_POPUP,
                                            .color = tt::Color(0.1f, 0.1f, 0.25f, 0.45f),
                                            .canvasGroup = true,
                                            .blocksInput = true});
    self.popup_ = &popup;
    self.canvasGroup_ = popup.GetComponent<tt::CanvasGroup>();
    tt::GameObject& panel = ui::BuildPanel(scene, popup.transform(),
                                           {.name = "NoInternetPanel",
                                            .rect = ui::Centered({860.0f, 760.0f}),
                                            .color = tt::ColorFromHex("#FFFFFF"),
                                            .cornerRadius = 70.0f});
    // Only the inner card slides; the tinted backdrop fades in place.
    self.rectTransform_ = panel.GetComponent<tt::RectTransform>();
    ui::BuildImage(scene, panel.transform(),
                   {.name = "NoInternetBadge",
                    .rect = ui::Top({200.0f, 200.0f}, -150.0f),
                    .color = tt::ColorFromHex("#FFD36E"),
                    .cornerRadius = 100.0f});
    ui::BuildText(scene, panel.transform(),
                  {.name = "NoInternetBadgeText",
                   .rect = ui::Top({200.0f, 200.0f}, -150.0f),
                   .text = "!",
                   .fontSize = 130.0f,
                   .color = tt::ColorFromHex("#FFFFFF")});
    ui::BuildText(scene, panel.transform(),
                  {.name = "NoInternetTitle",
                   .rect = ui::Top({760.0f, 100.0f}, -320.0f),
                   .text = "No internet",
                   .fontSize = 70.0f,
                   .color = tt::ColorFromHex("#FF6F61")});
    ui::BuildText(scene, panel.transform(),
                  {.name = "NoInternetText",
                   .rect = ui::Top({720.0f, 130.0f}, -440.0f),
                   .text = "Check your connection, then tap Retry.",
                   .fontSize = 46.0f,
                   .color = tt::ColorFromHex("#4A4063"),
                   .weight = tt::FontWeight::Regular,
                   .bestFit = true});
    tt::Button& retry = ui::BuildButton(scene, panel.transform(),
                                        {.name = ads_names::NO_INTERNET_RETRY,
                                         .rect = ui::Bottom({520.0f, 150.0f}, 130.0f),
                                         .color = tt::ColorFromHex("#5CC96B"),
                                         .cornerRadius = 75.0f,
                                         .label = "Retry",
                                         .labelSize = 60.0f});
    // The popup's only listener: Retry.
    retry.onClick.RemoveAllListeners();
    // The capture refers to the component itself, not to a local copy, so it stays valid after
    // Build returns for as long as the manager exists.
    retry.onClick.AddListener([&self] { self.Retry(); });
    self.startAnchoredPosition_ = self.rectTransform_->anchoredPosition;
    // The resting place is taken from the layout, and the hidden one lies 100 units further on y:
    // a card resting at (0, 0) hides at (0, 100). Show slides from hidden to resting, Close the
    // other way.
    self.hiddenAnchoredPosition_ = self.startAnchoredPosition_ + glm::vec2(0.0f, 100.0f);
    // The popup has to start inactive: Show takes an active popup that is not closing as already
    // open and returns early.
    popup.SetActive(false);
    return self;
}

InternetConnectionManager* InternetConnectionManager::Instance() {
    return instance;
}
void InternetConnectionManager::Awake() {
    instance = this;
}
void InternetConnectionManager::OnDestroy() {
    // A manager that a later Awake has replaced must not clear the newer one's pointer.
    if (instance == this) instance = nullptr;
}

float InternetConnectionManager::CheckInternetInterval() {
    return static_cast<float>(RemoteConfigControl::checkInternetInterval);
}

void InternetConnectionManager::StartCheckInternetLoop() {
    // A repeated call leaves the running loop alone, so checks never double up.
    if (loop_.IsRunning()) return;
    loop_ = StartRoutine(CheckInternetLoop());
}

tt::Routine InternetConnectionManager::CheckInternetLoop() {
    const float interval = CheckInternetInterval();
    while (true) {
        // The wait comes before the check, so the first check happens one full interval after the
        // start.
        co_await tt::WaitForSeconds(interval);
        CheckInternetConnection();
    }
}

bool InternetConnectionManager::IsConnectionOff() {
    return !tt::Reachability::IsReachable();
}

bool InternetConnectionManager::IsShowPopup() const {
    return popup_->activeSelf() && !closing_;
}

void InternetConnectionManager::CheckInternetConnection() {
    // The level is read afresh on each call, so the loop can start at level 1 and begins to show
    // the popup once the level reaches 2.
    if (UserData::Current().level > 1 && IsConnectionOff()) Show();
}

void InternetConnectionManager::Show() {
    // Repeated failed checks leave an open popup as it is instead of replaying its entrance. One
    // that is still closing passes this test and is opened again.
    if (popup_->activeSelf() && !closing_) return;
    tt::log::Info("No internet popup shown");
    closing_ = false;
    // Both tweens are stopped before new ones start. If Show interrupts Close, the old fade's
    // completion handler would otherwise deactivate the popup just reopened.
    tt::Tween::Kill(canvasGroup_);
    tt::Tween::Kill(rectTransform_);
    popup_->SetActive(true);
    canvasGroup_->alpha = 0.0f;
    tt::Fade(*canvasGroup_, 1.0f, fadeTime);
    rectTransform_->anchoredPosition = hiddenAnchoredPosition_;
    tt::AnchorPosTo(*rectTransform_, startAnchoredPosition_, fadeTime).SetEase(tt::Ease::OutQuad);
}

void InternetConnectionManager::Close(bool) {
    if (!popup_->activeSelf() || closing_) return;
    // Set before the fade starts, so IsShowPopup turns false at once although the object stays
    // active until the completion handler runs.
    closing_ = true;
    canvasGroup_->alpha = 1.0f;
    tt::Fade(*canvasGroup_, 0.0f, fadeTime).OnComplete([this] {
        closing_ = false;
        popup_->SetActive(false);
    });
    rectTransform_->anchoredPosition = startAnchoredPosition_;
    tt::AnchorPosTo(*rectTransform_, hiddenAnchoredPosition_, fadeTime).SetEase(tt::Ease::OutQuad);
}

void InternetConnectionManager::Retry() {
    Close();
    StartRoutine(RetryAfterWait());
}

tt::Routine InternetConnectionManager::RetryAfterWait() {
    // With the default times the 0.35 s closing fade ends before this 0.5 s wait does. A fadeTime
    // longer than waitRetry would let the check reopen a popup that is still closing.
    co_await tt::WaitForSeconds(waitRetry);
    CheckInternetConnection();
}

}  // namespace game
