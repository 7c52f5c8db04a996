/*
 * Puts together three popups in code and connects their buttons to their controllers. Each builder
 * takes a frame from BuildFrame, switches its root off, adds the controller component to that
 * root, fills the card with widgets and registers hooks with the ScreenManager. Button callbacks
 * hold handles to the controller or manager and test them first, so a tap after either is gone
 * does nothing. BuildPopups runs the builders in turn and returns pointers to the controllers.
 */
#include "game/ui/popups_builder.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_build.h"
#include "game/ads/consent_controller.h"
#include "game/ui/done_event_popup.h"
#include "game/ui/rate_popup.h"
#include "game/ui/screen_manager.h"
#include "game/ui/settings_ui_controller.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_style.h"

namespace game {

namespace {

using namespace tt::ui;
namespace style = ui_style;

// A popup root (dimmed backdrop that takes the taps, canvas group) with a white card on it.
struct PopupFrame {
    // The root carries the controller and the canvas group and is what gets switched on and off.
    // The card is the parent for a popup's own widgets, and two of the controllers also receive it
    // as their rectTransform.
    tt::GameObject* root;
    tt::RectTransform* card;
};

// The card size sets the widths of band and title: a card 900 wide gets a band of 900 and a title
// box of 640. The card is named after the popup with "Card" added, so the root alone carries the
// plain name.
PopupFrame BuildFrame(tt::Scene& scene, tt::Transform& canvas, const char* name, glm::vec2 cardSize, const char* title) {
    tt::GameObject& root = BuildPanel(scene, canvas, {.name = name, .color = style::DIM, .canvasGroup = true,
                                                      .blocksInput = true});
    tt::RectTransform& card = BuildRect(scene, root.transform(), std::string(name) + "Card", Centered(cardSize));
    // The vertical insets of -16 and 16 cancel out, so the shadow keeps the card's size and is
    // only shifted by 16. It is added before the face so that the face covers all but that edge.
    BuildImage(scene, card.transform(), {.name = "Shadow", .rect = Stretch({0, -16, 0, 16}), .color = style::SHADOW,
                                         .cornerRadius = style::CARD_RADIUS});
    BuildImage(scene, card.transform(), {.name = "Face", .rect = Stretch(), .color = style::CARD,
                                         .cornerRadius = style::CARD_RADIUS, .raycastTarget = true});
    // The band is 170 high with its centre 85 below the card's top edge, so it fills exactly the
    // top 170. The close button uses the same -85 to sit in the middle of it.
    BuildImage(scene, card.transform(), {.name = "Band", .rect = At({0.5f, 1.0f}, {cardSize.x, 170}, {0, -85}),
                                         .color = tt::ColorFromHex("#FFE1EE"), .cornerRadius = style::CARD_RADIUS});
    BuildText(scene, card.transform(), {.name = "Title", .rect = Top({cardSize.x - 260, 120}, -85), .text = title,
                                        .fontSize = 76, .color = style::INK});
    return {&root, &card};
}

// The button comes back without a click handler, because the popups close in different ways: each
// caller adds its own listener. A corner radius of 65 on a 130 square makes it a circle.
tt::Button& BuildCloseButton(tt::Scene& scene, tt::RectTransform& card, const char* name) {
    auto& close = BuildButton(scene, card.transform(), {.name = name, .rect = At({1, 1}, {130, 130}, {-90, -85}),
                                                        .color = style::PINK, .cornerRadius = 65});
    BuildImage(scene, close.transform(), {.name = "Icon", .rect = Centered({80, 80}), .sprite = style::Icon("close"),
                                          .preserveAspect = true});
    return close;
}

// The two pills of one switch. They cover the same area, so the controller that receives them
// should show one at a time.
struct SwitchRow {
    tt::GameObject* on;
    tt::GameObject* off;
};

// One switch row: icon badge, label, and an ON / OFF pill pair in the same place under `name`.
SwitchRow BuildSwitchRow(tt::Scene& scene, tt::RectTransform& card, const char* name, const char* label,
                         const char* icon, tt::Color badgeColor, float y, std::function<void(bool)> set) {
    // The row takes the suffix "Row" so that the plain `name` stays free for the toggle below,
    // whose pills then add "On" and "Off".
    tt::RectTransform& row = BuildRect(scene, card.transform(), std::string(name) + "Row", Top({780, 170}, y));
    auto& badge = BuildImage(scene, row.transform(), {.name = "Badge", .rect = At({0, 0.5f}, {130, 130}, {65, 0}),
                                                      .color = badgeColor, .cornerRadius = 65});
    BuildImage(scene, badge.transform(), {.name = "Icon", .rect = Centered({84, 84}), .sprite = style::Icon(icon),
                                          .preserveAspect = true});
    // In a row 780 wide the badge ends at 130, the label spans 165 to 495 and the toggle starts at
    // 540. A longer label or a wider toggle has just 45 units between them to use up.
    BuildText(scene, row.transform(), {.name = "Label", .rect = At({0, 0.5f}, {330, 100}, {330, 0}), .text = label,
                                       .fontSize = 60, .color = style::INK, .alignment = tt::TextAnchor::MiddleLeft});
    tt::RectTransform& toggle = BuildRect(scene, row.transform(), name, At({1, 0.5f}, {240, 130}, {-120, 0}));
    // A pill shows the present state, so tapping it asks for the opposite: ON calls set(false),
    // and OFF calls set(true). Swapping the two would make taps do nothing useful.
    auto& on = BuildButton(scene, toggle.transform(), {.name = std::string(name) + "On", .rect = Stretch(),
                                                       .color = style::GREEN, .cornerRadius = 65, .label = "ON",
                                                       .labelSize = 56, .onClick = [set] { set(false); }});
    auto& off = BuildButton(scene, toggle.transform(), {.name = std::string(name) + "Off", .rect = Stretch(),
                                                        .color = style::OFF_GREY, .cornerRadius = 65, .label = "OFF",
                                                        .labelSize = 56, .onClick = [set] { set(true); }});
    return {&on.gameObject(), &off.gameObject()};
}

// Builds the settings card from top to bottom, handing the controller pointers to the parts it has
// to switch or fill later. `onChooseLevel` is used by the GO button of the level field alone.
SettingsUIController& BuildSettings(tt::Scene& scene, tt::Transform& canvas, ScreenManager& screens,
                                    std::function<void(const std::string&)> onChooseLevel) {
    PopupFrame frame = BuildFrame(scene, canvas, ui_names::SETTINGS_POPUP, {900, 1160}, "Settings");
    frame.root->SetActive(false);
    auto* settings = frame.root->AddComponent<SettingsUIController>();
    settings->rectTransform = frame.card;
    tt::Handle<SettingsUIController> self(settings);
    // The rows are 170 high and placed 190 apart (-290, -480, -670), which leaves a gap of 20. A
    // further row would need the privacy button at -840 to move down.
    auto music = BuildSwitchRow(scene, *frame.card, ui_names::MUSIC_TOGGLE, "Music", "music", style::SKY, -290,
                                [self](bool on) { if (self) self->SetMusicEnabled(on); });
    auto sound = BuildSwitchRow(scene, *frame.card, ui_names::SOUND_TOGGLE, "Sound", "sound", style::ORANGE, -480,
                                [self](bool on) { if (self) self->SetSoundEnabled(on); });
    auto vibration = BuildSwitchRow(scene, *frame.card, ui_names::VIBRATION_TOGGLE, "Vibration", "vibrate",
                                    style::PURPLE, -670, [self](bool on) { if (self) self->SetVibrationEnabled(on); });
    settings->enabledMusicButton = music.on;
    settings->disabledMusicButton = music.off;
    settings->enabledSoundButton = sound.on;
    settings->disabledSoundButton = sound.off;
    settings->enabledVibrationButton = vibration.on;
    settings->disabledVibrationButton = vibration.off;

    // Ads consent can be changed at any time: the form comes back with the current choice replaced.
    BuildButton(scene, frame.card->transform(),
                {.name = ui_names::PRIVACY_BUTTON, .rect = Top({420, 100}, -840), .color = style::SKY,
                 .cornerRadius = 50, .label = "Privacy", .labelSize = 48,
                 .onClick = [] { ConsentController::ShowPrivacyOptionsForm(nullptr); }});

    // The version line is the hidden tap target: a button without a face or a click sound.
    auto& version = BuildButton(scene, frame.card->transform(),
                                {.name = ui_names::VERSION_TEXT, .rect = Bottom({700, 90}, 70),
                                 .color = tt::colors::CLEAR, .onClick = [self] { if (self) self->OnClick(); },
                                 .clickSound = false});
    // Without a transition a press leaves no visible change on the button either.
    version.transition = tt::Selectable::Transition::None;
    // The text starts out empty, and the controller gets the pointer through which it can be
    // filled.
    settings->textInfo = &BuildText(scene, version.transform(), {.name = "Text", .rect = Stretch(), .fontSize = 40,
                                                                 .color = style::INK_SOFT,
                                                                 .weight = tt::FontWeight::Regular});

    // The level field and its GO button share this panel, so one SetActive shows or hides both.
    tt::GameObject& levelInput = BuildPanel(scene, frame.card->transform(),
                                            {.name = "LevelJump", .rect = Bottom({700, 120}, 190)});
    auto& field = BuildImage(scene, levelInput.transform(), {.name = ui_names::LEVEL_INPUT,
                                                             .rect = At({0, 0.5f}, {460, 110}, {230, 0}),
                                                             .color = tt::ColorFromHex("#F3F0F8"), .cornerRadius = 40,
                                                             .raycastTarget = true});
    // The image above gives the input field its background and, as a raycast target, the area that
    // takes the tap. The component is added to that same object and writes into the text child
    // made below.
    auto* input = field.gameObject().AddComponent<tt::InputField>();
    input->contentType = tt::InputField::ContentType::IntegerNumber;
    input->textComponent = &BuildText(scene, field.transform(), {.name = "Text", .rect = Stretch({24, 0, 24, 0}),
                                                                 .fontSize = 52, .color = style::INK});
    tt::Handle<tt::InputField> inputHandle(input);
    BuildButton(scene, levelInput.transform(),
                {.name = ui_names::LEVEL_INPUT_GO, .rect = At({1, 0.5f}, {200, 110}, {-100, 0}), .color = style::SKY,
                 .cornerRadius = 55, .label = "GO", .labelSize = 52, .onClick = [inputHandle, onChooseLevel] {
                     // The text is handed on as typed, without being parsed here, so the receiver
                     // has to deal with an empty string. An empty `onChooseLevel` is tested for,
                     // because calling an empty std::function throws.
                     if (inputHandle && onChooseLevel) onChooseLevel(inputHandle->text());
                 }});
    levelInput.SetActive(false);
    // The cheat object hangs under the popup's root, so it can be active only while the popup is.
    // Like the level panel it starts switched off, and the controller gets a pointer to each.
    tt::GameObject& cheat = scene.CreateObject(ui_names::CHEAT_OBJECT, &frame.root->transform());
    cheat.SetActive(false);
    cheat.AddComponent<CheatController>();
    settings->inputlevel = &levelInput;
    settings->cheatObject = &cheat;

    tt::Handle<ScreenManager> manager(&screens);
    // The tap goes to the manager instead of the controller; the manager reaches the controller's
    // Close through the hook registered below.
    BuildCloseButton(scene, *frame.card, ui_names::SETTINGS_CLOSE_BUTTON).onClick.AddListener([manager] {
        if (manager) manager->ClosePopup(PopupId::Settings);
    });
    // The close hook passes on the controller's answer and gives false when the controller is
    // gone. The input gate is the canvas group on the root, which is there because BuildFrame asks
    // for one.
    screens.RegisterPopup(PopupId::Settings, {.show = [self] { if (self) self->Show(); },
                                              .close = [self] { return self && self->Close(); },
                                              .inputGate = settings->GetComponent<tt::CanvasGroup>()});
    return *settings;
}

RatePopup& BuildRate(tt::Scene& scene, tt::Transform& canvas, ScreenManager& screens) {
    PopupFrame frame = BuildFrame(scene, canvas, ui_names::RATE_POPUP, {920, 760}, "Do you like it?");
    frame.root->SetActive(false);
    auto* rate = frame.root->AddComponent<RatePopup>();
    // RatePopup::Awake reads the card's position as the shown position, so this handle has to be
    // set before Awake runs.
    rate->rectTransform = frame.card;
    tt::Handle<RatePopup> self(rate);
    BuildText(scene, frame.card->transform(), {.name = "Ask", .rect = Top({780, 100}, -230),
                                               .text = "Tap a star to rate us", .fontSize = 50,
                                               .color = style::INK_SOFT, .weight = tt::FontWeight::Regular});
    // Stars are 150 wide and 170 apart, centred on the card: k = 1 lies at x = -340, k = 3 at 0
    // and k = 5 at 340. The callback captures k by value, so each star reports its own number.
    for (int k = 1; k <= 5; ++k) {
        auto& star = BuildButton(scene, frame.card->transform(),
                                 {.name = std::string(ui_names::RATE_STAR_PREFIX) + std::to_string(k),
                                  .rect = Centered({150, 150}, {-340.0f + 170.0f * (k - 1), -60}),
                                  .color = tt::colors::CLEAR, .onClick = [self, k] { if (self) self->SelectStar(k); }});
        // Gray and gold images lie on top of each other at index k - 1. SelectStar switches one on
        // and the other off, so both arrays must be filled in the same order.
        rate->imagesStarGray[k - 1] = &BuildImage(scene, star.transform(), {.name = "Gray", .rect = Centered({130, 130}),
                                                                            .sprite = style::Icon("star"),
                                                                            .color = style::OFF_GREY,
                                                                            .preserveAspect = true});
        rate->imagesStarGold[k - 1] = &BuildImage(scene, star.transform(), {.name = "Gold", .rect = Centered({130, 130}),
                                                                            .sprite = style::Icon("star"),
                                                                            .color = style::YELLOW,
                                                                            .preserveAspect = true});
    }
    tt::Handle<ScreenManager> manager(&screens);
    // The popup decides by itself when it appears, so it tells the manager: OpenPopup when the
    // fade begins, ForgetPopup when closing starts.
    rate->onShown = [manager] { if (manager) manager->OpenPopup(PopupId::Rating); };
    rate->onClosed = [manager] { if (manager) manager->ForgetPopup(PopupId::Rating); };
    // This button closes the popup directly, and the manager learns of it through onClosed above.
    BuildCloseButton(scene, *frame.card, ui_names::RATE_CLOSE_BUTTON).onClick.AddListener([self] {
        if (self) self->Close();
    });
    // The popup opens itself after its delay (Show), so the manager only closes it.
    screens.RegisterPopup(PopupId::Rating, {.close = [self] { return self && self->Close(); },
                                            .inputGate = rate->GetComponent<tt::CanvasGroup>()});
    return *rate;
}

DoneEventPopup& BuildDoneEvent(tt::Scene& scene, tt::Transform& canvas, ScreenManager& screens) {
    PopupFrame frame = BuildFrame(scene, canvas, ui_names::DONE_EVENT_POPUP, {900, 820}, "Event done!");
    frame.root->SetActive(false);
    auto* popup = frame.root->AddComponent<DoneEventPopup>();
    tt::Handle<DoneEventPopup> self(popup);
    // Both choices call the controller and do not close the popup here; whatever follows a choice
    // is up to ReplayEvent and ReplayNormalLevel.
    BuildButton(scene, frame.card->transform(),
                {.name = ui_names::REPLAY_EVENT_BUTTON, .rect = Centered({640, 170}, {0, -20}), .color = style::ORANGE,
                 .cornerRadius = 85, .label = "Play the event again", .labelSize = 52,
                 .onClick = [self] { if (self) self->ReplayEvent(); }});
    BuildButton(scene, frame.card->transform(),
                {.name = ui_names::NORMAL_LEVELS_BUTTON, .rect = Centered({640, 170}, {0, -230}), .color = style::GREEN,
                 .cornerRadius = 85, .label = "Back to my levels", .labelSize = 52,
                 .onClick = [self] { if (self) self->ReplayNormalLevel(); }});
    tt::Handle<ScreenManager> manager(&screens);
    BuildCloseButton(scene, *frame.card, ui_names::DONE_EVENT_CLOSE_BUTTON).onClick.AddListener([manager] {
        if (manager) manager->ClosePopup(PopupId::DoneEvent);
    });
    // Opening runs Init on the controller, where the settings popup uses Show.
    screens.RegisterPopup(PopupId::DoneEvent, {.show = [self] { if (self) self->Init(); },
                                               .close = [self] { return self && self->Close(); },
                                               .inputGate = popup->GetComponent<tt::CanvasGroup>()});
    return *popup;
}

}  // namespace

// A braced list is evaluated from left to right, so the popups are created under the canvas in the
// order settings, rating, event done. `onChooseLevel` can be moved because only the first builder
// takes it.
PopupRefs BuildPopups(tt::Scene& scene, tt::Transform& canvas, ScreenManager& screens,
                      std::function<void(const std::string&)> onChooseLevel) {
    return {.settings = &BuildSettings(scene, canvas, screens, std::move(onChooseLevel)),
            .rate = &BuildRate(scene, canvas, screens),
            .doneEvent = &BuildDoneEvent(scene, canvas, screens)};
}

}  // namespace game
