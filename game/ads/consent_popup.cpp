/*
 * Shows a card with an accept and a decline button and hands the answer back to whoever asked for
 * it. The consent service reaches it through the presenter interface: ShowConsentForm keeps the
 * callback, then either the open hook or Display brings the popup up. Both buttons end in Answer,
 * which hides the popup, tells the closed hook and passes the choice on. Build must run before any
 * of this, as it creates the popup object the other methods use.
 */
#include "game/ads/consent_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/ads_object_names.h"
#include "game/ads/overlay_canvas.h"

namespace game {

namespace {
// Highest of the overlay orders used here, one step above the house ad at 1000.
constexpr int CONSENT_SORTING_ORDER = 1100;
// Points at the live popup without owning it: Awake sets it and OnDestroy clears it.
ConsentPopup* instance = nullptr;
}  // namespace

ConsentPopup& ConsentPopup::Build(tt::Scene& scene) {
    namespace ui = tt::ui;
    tt::GameObject& root = BuildOverlayCanvas(scene, "ConsentCanvas", CONSENT_SORTING_ORDER);
    auto& self = *root.AddComponent<ConsentPopup>();

    // The canvas group is what Display fades, and blocksInput keeps taps from reaching what lies
    // behind the form.
    tt::GameObject& popup = ui::BuildPanel(scene, root.transform(),
                                           {.name = ads_names::CONSENT_POPUP,
                                            .color = tt::Color(0.1f, 0.1f, 0.25f, 0.6f),
                                            .canvasGroup = true,
                                            .blocksInput = true});
    self.popup_ = &popup;
    tt::GameObject& card = ui::BuildPanel(scene, popup.transform(),
                                          {.name = "ConsentCard",
                                           .rect = ui::Centered({920.0f, 1120.0f}),
                                           .color = tt::ColorFromHex("#FFFFFF"),
                                           .cornerRadius = 70.0f});
    // A corner radius of 100 on a 200 square makes a circle. The question mark below uses the same
    // rectangle, so the two must be moved together.
    ui::BuildImage(scene, card.transform(),
                   {.name = "ConsentBadge",
                    .rect = ui::Top({200.0f, 200.0f}, -150.0f),
                    .color = tt::ColorFromHex("#9ED8F7"),
                    .cornerRadius = 100.0f});
    ui::BuildText(scene, card.transform(),
                  {.name = "ConsentBadgeText",
                   .rect = ui::Top({200.0f, 200.0f}, -150.0f),
                   .text = "?",
                   .fontSize = 120.0f,
                   .color = tt::ColorFromHex("#FFFFFF")});
    ui::BuildText(scene, card.transform(),
                  {.name = "ConsentTitle",
                   .rect = ui::Top({820.0f, 110.0f}, -330.0f),
                   .text = "A note for grown-ups",
                   .fontSize = 68.0f,
                   .color = tt::ColorFromHex("#FF6F61"),
                   .bestFit = true});
    ui::BuildText(
        scene, card.transform(),
        {.name = "ConsentText",
         .rect = ui::Top({800.0f, 320.0f}, -560.0f),
         .text = "Trace & Tint is free because it shows a few ads. They are always child-safe and never "
                 "use your personal data. May we show ads chosen by the app? You can change this any time "
                 "in Settings.",
         .fontSize = 44.0f,
         .color = tt::ColorFromHex("#4A4063"),
         .weight = tt::FontWeight::Regular,
         .bestFit = true});
    // The two buttons differ in the value they give to Answer. The card has no close button, so
    // the player leaves it by choosing one of them.
    ui::BuildButton(scene, card.transform(),
                    {.name = ads_names::CONSENT_ACCEPT,
                     .rect = ui::Bottom({680.0f, 150.0f}, 280.0f),
                     .color = tt::ColorFromHex("#5CC96B"),
                     .cornerRadius = 75.0f,
                     .label = "Yes, that's fine",
                     .labelSize = 56.0f,
                     .onClick = [&self] { self.Answer(true); }});
    ui::BuildButton(scene, card.transform(),
                    {.name = ads_names::CONSENT_DECLINE,
                     .rect = ui::Bottom({680.0f, 130.0f}, 120.0f),
                     .color = tt::ColorFromHex("#EEF2F8"),
                     .cornerRadius = 65.0f,
                     .label = "No, thanks",
                     .labelSize = 50.0f,
                     .labelColor = tt::ColorFromHex("#5B6C8F"),
                     .onClick = [&self] { self.Answer(false); }});
    // The popup is hidden before it is registered, so the service never gets a presenter whose
    // form is already on screen.
    popup.SetActive(false);
    tt::ConsentService::Instance().SetPresenter(&self);
    return self;
}

ConsentPopup* ConsentPopup::Instance() {
    return instance;
}
void ConsentPopup::Awake() {
    instance = this;
}

void ConsentPopup::OnDestroy() {
    // A popup that woke later may have taken the pointer, and then it must keep it.
    if (instance == this) instance = nullptr;
    tt::ConsentService::Instance().SetPresenter(nullptr);
}

bool ConsentPopup::IsShowing() const {
    return popup_->activeSelf();
}

void ConsentPopup::ShowConsentForm(std::function<void(bool accepted)> onChoice) {
    // The callback is stored before anything is shown, so an answer always finds it.
    onChoice_ = std::move(onChoice);
    // A hook that returns true has taken over showing the form. With no hook, or one that returns
    // false, the popup shows itself.
    if (!open || !open()) Display();
}

void ConsentPopup::Display() {
    popup_->SetActive(true);
    if (auto* group = popup_->GetComponent<tt::CanvasGroup>()) {
        // Alpha goes back to 0 on each display so the quarter-second fade starts from invisible.
        // Without a canvas group the popup simply appears at once.
        group->alpha = 0.0f;
        tt::Fade(*group, 1.0f, 0.25f);
    }
}

void ConsentPopup::Answer(bool accepted) {
    // The order matters: the popup is gone and the closed hook has run before the choice is passed
    // on, so whatever the choice starts does not find the form still open.
    popup_->SetActive(false);
    if (closed) closed();
    // Emptying onChoice_ first means a second tap cannot answer twice, and a new form requested
    // from inside the callback keeps its own callback.
    if (auto choice = std::exchange(onChoice_, nullptr)) choice(accepted);
}

}  // namespace game
