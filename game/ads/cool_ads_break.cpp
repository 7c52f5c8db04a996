/*
 * Covers the game with a short message card and runs the waiting completions when the hold time is
 * over. ShowAdBreakCurtain is the way in: it calls Show, or runs the completion directly when no
 * curtain exists. Show queues the completion and, if no break is running, fills in a message and
 * picture and starts two independent timelines. One is a delayed call to EndHold, which runs the
 * queue; the other is a sequence that moves the card and finally hides the curtain. The first ends
 * earlier, so the curtain is still visible when the completions run.
 */
#include "game/ads/cool_ads_break.h"

#include <numeric>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/ad_break_messages.h"
#include "game/ads/ad_pictures.h"
#include "game/ads/ads_object_names.h"
#include "game/ads/overlay_canvas.h"

namespace game {

namespace {
CoolAdsBreak* instance = nullptr;
// Between the banner at 800 and the house ad at 1000.
constexpr int CURTAIN_SORTING_ORDER = 900;
constexpr float SLIDE_DISTANCE = 500.0f;
constexpr float SLIDE_TIME = 0.2f;
}  // namespace

CoolAdsBreak& CoolAdsBreak::Build(tt::Scene& scene) {
    namespace ui = tt::ui;
    tt::GameObject& root = BuildOverlayCanvas(scene, ads_names::AD_BREAK, CURTAIN_SORTING_ORDER);
    auto& self = *root.AddComponent<CoolAdsBreak>();

    tt::GameObject& shade = ui::BuildPanel(scene, root.transform(),
                                           {.name = "AdBreakShade",
                                            .color = tt::Color(0.12f, 0.1f, 0.3f, 0.55f),
                                            .canvasGroup = true,
                                            .blocksInput = true});
    // The shade carries the group that fades and is also the object switched on and off. The root
    // stays active, and the component with it.
    self.cg = shade.GetComponent<tt::CanvasGroup>();
    tt::GameObject& panel = ui::BuildPanel(scene, shade.transform(),
                                           {.name = ads_names::AD_BREAK_PANEL,
                                            .rect = ui::Centered({900.0f, 560.0f}, {0.0f, self.baseY}),
                                            .color = tt::ColorFromHex("#FFF8EC"),
                                            .cornerRadius = 70.0f});
    self.adsBreakImg = panel.GetComponent<tt::RectTransform>();
    ui::BuildImage(scene, panel.transform(),
                   {.name = "AdBreakBadge",
                    .rect = ui::Top({300.0f, 300.0f}, 40.0f),
                    .color = tt::ColorFromHex("#FFD36E"),
                    .cornerRadius = 150.0f});
    self.selectedSprite = &ui::BuildImage(scene, panel.transform(),
                                          {.name = ads_names::AD_BREAK_PICTURE,
                                           .rect = ui::Top({240.0f, 240.0f}, 40.0f),
                                           .preserveAspect = true});
    self.textTitle = &ui::BuildText(scene, panel.transform(),
                                    {.name = ads_names::AD_BREAK_TITLE,
                                     .rect = ui::Top({820.0f, 110.0f}, -270.0f),
                                     .text = "",
                                     .fontSize = 72.0f,
                                     .color = tt::ColorFromHex("#FF6F61"),
                                     .bestFit = true});
    self.textcontent = &ui::BuildText(scene, panel.transform(),
                                      {.name = ads_names::AD_BREAK_TEXT,
                                       .rect = ui::Top({780.0f, 180.0f}, -420.0f),
                                       .text = "",
                                       .fontSize = 52.0f,
                                       .color = tt::ColorFromHex("#4A4063"),
                                       .weight = tt::FontWeight::Regular,
                                       .bestFit = true});
    // The resting places are saved once, here. Show moves both texts away from them, so reading
    // the positions there could pick up a slide still in progress.
    self.titleRest_ = self.textTitle->rectTransform().anchoredPosition;
    self.textRest_ = self.textcontent->rectTransform().anchoredPosition;
    shade.SetActive(false);
    return self;
}

CoolAdsBreak* CoolAdsBreak::Instance() {
    return instance;
}
// Covers the hold only: this is already false while the card is still leaving the screen.
bool CoolAdsBreak::IsBreakRunning() {
    return instance && instance->holding_;
}

void CoolAdsBreak::Awake() {
    instance = this;
}

void CoolAdsBreak::OnDestroy() {
    // Cleared before the completions run, so one that asks for another break no longer finds this
    // curtain and goes on at once.
    if (instance == this) instance = nullptr;
    // A curtain that goes away mid-break still lets its requests go on.
    if (holding_) EndHold();
}

void CoolAdsBreak::Show(std::function<void()> onComplete) {
    // Queued before the check below, so a request made during a break joins the running one. An
    // empty function is accepted, as EndHold skips it.
    onComplete_.push_back(std::move(onComplete));
    if (holding_) {
        tt::log::Info("Ad break already running: the request completes with it");
        return;
    }
    holding_ = true;

    // Shuffles the message indices by swapping each position with a random one at or after it,
    // then uses the first. The order is built anew for each break, so the same message can come
    // twice in a row. The message table must hold at least one entry.
    std::vector<int> order(AD_BREAK_MESSAGES.size());
    std::iota(order.begin(), order.end(), 0);
    auto& random = tt::Random::Global();
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
        std::swap(order[i], order[random.Range(i, static_cast<int>(order.size()))]);
    lastMessage_ = order[0];
    textTitle->text = std::string(AD_BREAK_MESSAGES[lastMessage_].first);
    textcontent->text = std::string(AD_BREAK_MESSAGES[lastMessage_].second);

    auto& titleRect = textTitle->rectTransform();
    auto& textRect = textcontent->rectTransform();
    // The title starts 500 units to the left of its resting place and the text 500 to the right.
    // Both slide in over 0.2 seconds.
    titleRect.anchoredPosition = titleRest_ - glm::vec2(SLIDE_DISTANCE, 0.0f);
    textRect.anchoredPosition = textRest_ + glm::vec2(SLIDE_DISTANCE, 0.0f);
    tt::AnchorPosTo(titleRect, titleRest_, SLIDE_TIME).SetEase(tt::Ease::OutQuad);
    tt::AnchorPosTo(textRect, textRest_, SLIDE_TIME).SetEase(tt::Ease::OutQuad);

    // The pictures are decoded on the first break, not while the scene is built before the first frame.
    if (spriteList.empty()) spriteList = AdPictures();
    // Having no pictures does not stop the break: the image is hidden and the message shows alone.
    // The other branch switches the image on again in case an earlier break hid it.
    if (spriteList.empty()) {
        tt::log::Warn("Sprite list is empty!");
        selectedSprite->gameObject().SetActive(false);
    } else {
        selectedSprite->sprite = spriteList[random.Range(0, static_cast<int>(spriteList.size()))];
        selectedSprite->gameObject().SetActive(true);
    }

    tt::GameObject& curtain = cg->gameObject();
    curtain.SetActive(true);
    // The hold counts from the start of the break, not from when the card has settled. With the
    // default times the completions run at 1.1 seconds, while the card begins to leave at 1.4 (0.1
    // + 0.2 + 1.1).
    hold_ = tt::Tween::DelayedCall(delayOutTime, [this] { EndHold(); }).SetTarget(*this);

    cg->alpha = 0.0f;
    // A new break may start once the hold is over, while the last sequence is still playing its
    // exit. If that one were left alive, its final callback would switch off the curtain of the
    // new break.
    adsEaseSequence_.Kill();
    adsBreakImg->anchoredPosition.y = downY;
    // Keeps the horizontal position and drops the vertical one, so the offsets added below are
    // absolute heights.
    const glm::vec2 x{adsBreakImg->anchoredPosition.x, 0.0f};
    adsEaseSequence_ = tt::Sequence::Create();
    // With the default values the card rises from -500 to -150, 50 past its place, settles back at
    // -200, waits, and leaves upward to 500. The fade-out follows the exit, and the whole run
    // takes 1.6 seconds.
    adsEaseSequence_.Append(tt::Fade(*cg, 1.0f, inTime))
        .Join(tt::AnchorPosTo(*adsBreakImg, x + glm::vec2(0.0f, baseY + 50.0f), inTime)
                  .SetEase(tt::Ease::InCubic))
        .Append(tt::AnchorPosTo(*adsBreakImg, x + glm::vec2(0.0f, baseY), recoveryTime)
                    .SetEase(tt::Ease::OutCubic))
        .AppendInterval(delayOutTime)
        .Append(
            tt::AnchorPosTo(*adsBreakImg, x + glm::vec2(0.0f, highY), outTime).SetEase(tt::Ease::OutCubic))
        .Append(tt::Fade(*cg, 0.0f, outTime))
        .AppendCallback([&curtain] { curtain.SetActive(false); })
        .SetTarget(*this);
}

void CoolAdsBreak::EndHold() {
    // The flag is cleared and the queue moved to a local before any completion runs. A completion
    // may then call Show again: it starts a fresh break, and its request goes into the member list
    // rather than the one being walked.
    holding_ = false;
    auto completions = std::move(onComplete_);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    onComplete_.clear();
    for (auto& complete : completions)
        if (complete) complete();
}

void ShowAdBreakCurtain(std::function<void()> onComplete) {
    if (CoolAdsBreak* curtain = CoolAdsBreak::Instance()) {
        curtain->Show(std::move(onComplete));
        return;
    }
    if (onComplete) onComplete();
}

}  // namespace game
