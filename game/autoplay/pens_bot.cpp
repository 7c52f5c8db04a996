/*
 * Opens the pen list, taps the unlocked pens one after another and closes the list again. The
 * order of the checks in Step makes the sequence: wait out the last tap, finish a running drag,
 * get the list open, wait until the last pen is the current one, then choose the next. Each step
 * does at most one thing and returns, and chosen_ carries the result from step to step.
 */
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "engine/core/engine.h"
#include "game/autoplay/autoplay_registry.h"
#include "game/autoplay/gallery_bot.h"
#include "game/autoplay/ui_touch.h"
#include "game/core/user_data.h"
#include "game/ui/drawing_hud/drawing_hud_names.h"
#include "game/ui/gallery/gallery_names.h"
#include "game/ui/pens/pencil_skin.h"
#include "game/ui/ui_names.h"

namespace game::autoplay {

namespace {
namespace names = gallery_names;
using Tap = Tapper::Tap;

class PensBot : public Bot {
public:
    void Step(Context& context) override {
        if (screens_.Answer(context) || tapper_.Waiting()) return;
        if (closing_) {
            if (!IsActive(names::SKIN_POPUP)) context.Finish();
            return;
        }
        if (scroller_.Busy()) {
            scroller_.Step(context, names::PEN_LIST);
            return;
        }
        if (!TappableCentre(names::SKIN_CLOSE_BUTTON)) {
            // Play is tried only when the pen button cannot be tapped. A step that merely lifts
            // the finger returns Lifted and does not fall through to Play.
            if (tapper_.TapOn(context, names::PEN_BUTTON) == Tap::None) tapper_.TapOn(context, ui_names::PLAY_BUTTON);
            return;
        }
        if (!chosen_.empty() && UserData::Current().idCurrentPen != chosen_.back()) return;  // not taken yet
        for (const PencilSkin* slot : tt::FindObjectsOfType<PencilSkin>()) {
            // The pen selected at the start is passed over at first, but gets its turn once
            // another is selected. With slots A (selected), B, C in that order, the taps go B, A,
            // C.
            if (!slot->isUnlocked || slot->isSelected || Chosen(slot->idPen)) continue;
            const std::string name = names::PenSlotName(slot->idPen);
            const auto centre = TappableCentre(name.c_str());
            if (!centre) continue;
            // A slot can have a tappable centre and still lie outside the list's rect, so the list
            // is dragged until the centre is inside.
            if (!Contains(names::PEN_LIST, *centre)) {
                scroller_.Step(context, names::PEN_LIST);
                return;
            }
            // A lifted finger is not a choice: the slot stays unrecorded and is tried again on the
            // next step.
            if (tapper_.TapOn(context, name) == Tap::Tapped) chosen_.push_back(slot->idPen);
            return;
        }
        if (tapper_.TapOn(context, names::SKIN_CLOSE_BUTTON) == Tap::Tapped) {
            spdlog::info("Autoplay: pens chosen in turn: {}", fmt::join(chosen_, ", "));
            closing_ = true;
        }
    }

    std::string Describe() const override { return fmt::format("pens: {} chosen", chosen_.size()); }

private:
    bool Chosen(const std::string& id) const { return std::find(chosen_.begin(), chosen_.end(), id) != chosen_.end(); }

    CommonScreens screens_;
    Tapper tapper_;
    Scroller scroller_;
    std::vector<std::string> chosen_;
    bool closing_ = false;
};

}  // namespace

std::unique_ptr<Bot> MakePensBot(const std::string& argument, std::string& error) {
    if (!argument.empty()) {
        error = "autoplay pens takes no argument";
        return nullptr;
    }
    return std::make_unique<PensBot>();
}

namespace {
const bool registered = RegisterBot("pens", MakePensBot);
}

}  // namespace game::autoplay
