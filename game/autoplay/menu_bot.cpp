/*
 * Walks through the menu screens as a small state machine. Step looks at which screens are active
 * and either moves on through Next or taps one button through TapWhenReady. The phases run in the
 * order of the enum, and the level in the middle is handed to a drawing bot that this bot owns.
 * Both bots act through the same finger, one at a time. The factory at the end is registered under
 * the bot's name during static initialisation.
 */
#include "game/autoplay/menu_bot.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/autoplay/autoplay_registry.h"
#include "game/autoplay/common_screens.h"
#include "game/autoplay/drawing_bot.h"
#include "game/ui/drawing_hud/drawing_hud_names.h"
#include "game/ui/ui_names.h"

namespace game::autoplay {

namespace {

constexpr float TAP_PAUSE = 0.3f;  // seconds between two taps: the screen answers the first one

bool IsActive(const char* name) {
    const tt::GameObject* object = tt::GameObject::Find(name);
    return object && object->activeInHierarchy();
}

class MenuBot : public Bot {
public:
    MenuBot() {
        std::string unused;
        // drawing_ is later used without a null check, so this fixed argument must stay one that
        // MakeDrawingBot accepts.
        drawing_ = MakeDrawingBot("1", unused);
    }

    // Each phase waits for the screen it expects and taps again until it shows, so a tap that fell
    // on a fading screen costs nothing but a retry.
    void Step(Context& context) override {
        // When screens_ has answered something, the step ends here, so no phase acts in the same
        // frame.
        if (screens_.Answer(context)) return;
        switch (phase_) {
            case Phase::Play:
                if (IsActive(DrawingHudNames::ROOT)) {
                    Next(context, Phase::Drawing);  // a first launch starts in drawing mode
                } else {
                    TapWhenReady(ui_names::PLAY_BUTTON, context);
                }
                break;
            case Phase::Drawing: {
                // The drawing bot gets a context of its own around the same finger. If it finished
                // the outer context, the run would end after the level instead of going on to
                // Back; its progress is therefore passed on by hand.
                Context inner(context.finger());
                drawing_->Step(inner);
                if (inner.progressed()) context.Progress();
                if (inner.finished()) Next(context, Phase::Back);
                break;
            }
            case Phase::Back:
                // The menu must be active and the drawing HUD gone. While both are active the
                // phase stays, and the back button is tapped again.
                if (IsActive(ui_names::MAIN_MENU) && !IsActive(DrawingHudNames::ROOT)) {
                    Next(context, Phase::OpenSettings);
                } else {
                    TapWhenReady(DrawingHudNames::BACK_BUTTON, context);
                }
                break;
            case Phase::OpenSettings:
                if (IsActive(ui_names::SETTINGS_POPUP)) {
                    Next(context, Phase::CloseSettings);
                } else {
                    TapWhenReady(ui_names::SETTINGS_BUTTON, context);
                }
                break;
            case Phase::CloseSettings:
                if (!IsActive(ui_names::SETTINGS_POPUP)) {
                    context.Finish();
                } else {
                    TapWhenReady(ui_names::SETTINGS_CLOSE_BUTTON, context);
                }
                break;
        }
    }

    std::string Describe() const override {
        // Indexed by the phase's number, so the texts must keep the order of the enum: Back is 2
        // and gives "going back to the menu".
        static constexpr const char* NAMES[] = {"tapping Play", "playing a level", "going back to the menu",
                                                "opening settings", "closing settings"};
        return phase_ == Phase::Drawing ? fmt::format("menu: {}", drawing_->Describe())
                                        : fmt::format("menu: {}", NAMES[static_cast<int>(phase_)]);
    }

private:
    enum class Phase { Play, Drawing, Back, OpenSettings, CloseSettings };

    // Does nothing during the pause after the last tap or while the element has no tappable
    // centre; Step calls it again on later frames. It reports no progress itself, so tapping at a
    // screen that does not change does not count as progress, while a phase change does.
    void TapWhenReady(const char* name, Context& context) {
        if (tt::Time::time() < nextTapTime_) return;
        const std::optional<glm::vec2> centre = TappableCentre(name);
        if (!centre) return;
        if (context.finger().IsDown()) context.finger().Up();
        spdlog::info("Autoplay taps \"{}\"", name);
        context.finger().Tap(*centre);
        nextTapTime_ = tt::Time::time() + TAP_PAUSE;
    }
    void Next(Context& context, Phase phase) {
        phase_ = phase;
        context.Progress();
    }

    Phase phase_ = Phase::Play;
    std::unique_ptr<Bot> drawing_;
    CommonScreens screens_;
    float nextTapTime_ = 0.0f;
};

const bool registered = RegisterBot("menu", MakeMenuBot);

}  // namespace

std::unique_ptr<Bot> MakeMenuBot(const std::string& argument, std::string& error) {
    if (!argument.empty()) {
        error = "menu takes no argument";
        return nullptr;
    }
    return std::make_unique<MenuBot>();
}

}  // namespace game::autoplay
