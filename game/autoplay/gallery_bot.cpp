/*
 * Finds one gallery picture by id, opens it, and leaves the painting to a drawing bot. Each step
 * reads the screen afresh and acts on the first case that fits, testing the late stages of the run
 * before the early ones. The flags played_ and left_ tell apart stages that the screen alone does
 * not. With an area count the run leaves through the exit button; otherwise it lasts until the
 * picture is completed.
 */
#include "game/autoplay/gallery_bot.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/autoplay/autoplay_registry.h"
#include "game/autoplay/drawing_bot.h"
#include "game/autoplay/ui_touch.h"
#include "game/drawing/flow/gallery_play.h"
#include "game/drawing/flow/script.h"
#include "game/ui/drawing_hud/drawing_hud_names.h"
#include "game/ui/gallery/gallery_item_frame.h"
#include "game/ui/gallery/gallery_names.h"
#include "game/ui/ui_names.h"

namespace game::autoplay {

namespace {
namespace names = gallery_names;
using Tap = Tapper::Tap;

class GalleryBot : public Bot {
public:
    GalleryBot(std::string id, int areas, std::unique_ptr<Bot> painter)
        : id_(std::move(id)), areas_(areas), painter_(std::move(painter)) {}

    void Step(Context& context) override {
        const Script* script = tt::FindObjectOfType<Script>();
        if (screens_.Answer(context)) return;
        if (!script || tapper_.Waiting()) return;
        const GalleryData* data = GalleryPlay::FindData(id_);
        if (left_) {
            // Back in the list after the exit button (the step reached is stored by then).
            if (TappableCentre(names::GALLERY_CLOSE_BUTTON)) context.Finish();
            return;
        }
        // Needs played_ because a picture completed in an earlier run would otherwise stop the bot
        // here before it was opened. It also ends a run that asked for more areas than the picture
        // had left.
        if (played_ && data && data->isCompleted) {
            context.finger().Up();
            if (TappableCentre(DrawingHudNames::GALLERY_DONE_BUTTON)) context.Finish();
            return;
        }
        // A level on screen may be an ordinary one or another picture, so the id and the mode are
        // checked too before painting starts.
        const bool playing = script->levelInstance && script->levelInstance->IsGallery() &&
                             script->idLevelGallery == id_ && script->drawMode == DrawMode::Gallery;
        if (playing) {
            Play(*script, *data, context);
            return;
        }
        if (played_) return;  // the picture is loading
        // A scroll already under way is carried on before the frame is looked up, so no tap is
        // mixed into the drag.
        if (scroller_.Busy()) {
            scroller_.Step(context, names::GALLERY_LIST);
            return;
        }
        const std::string frameName = names::GalleryFrameName(id_);
        if (const auto frame = TappableCentre(frameName.c_str())) {
            // TappableCentre does not check the list's bounds: a frame scrolled out of view still
            // has a centre.
            if (!Contains(names::GALLERY_LIST, *frame)) {
                scroller_.Step(context, names::GALLERY_LIST);
                return;
            }
            // Find can be dereferenced because TappableCentre has just found an object of the same
            // name.
            const auto* item = tt::GameObject::Find(frameName)->GetComponent<GalleryItemFrame>();
            if (item && item->unlockByLevels && item->unlockByLevels->activeSelf()) {
                if (!warned_) spdlog::error("Autoplay: gallery picture \"{}\" is locked until a later level", id_);
                warned_ = true;  // nothing to do: the run ends as stuck
                return;
            }
            // Remembered before opening, so only areas coloured in this run count: starting at
            // step 4 with a count of 2, the bot leaves at step 6.
            if (data) startStep_ = data->stepLevel;
            tapper_.TapOn(context, frameName);
            return;
        }
        // The list is open but holds no tappable frame of that name. Without progress reports the
        // run ends as stuck.
        if (TappableCentre(names::GALLERY_CLOSE_BUTTON)) {
            if (!warned_) spdlog::error("Autoplay: no gallery picture \"{}\"", id_);
            warned_ = true;
            return;
        }
        // The play button is tried only when the gallery button could not be tapped, as on the
        // menu.
        if (tapper_.TapOn(context, DrawingHudNames::GALLERY_BUTTON) == Tap::None)
            tapper_.TapOn(context, ui_names::PLAY_BUTTON);
    }

    std::string Describe() const override {
        const GalleryData* data = GalleryPlay::FindData(id_);
        return fmt::format("gallery: picture \"{}\" at step {}", id_, data ? data->stepLevel : 0);
    }

private:
    void Play(const Script& script, const GalleryData& data, Context& context) {
        if (!played_) context.Progress();
        played_ = true;
        const bool enough = areas_ > 0 && data.stepLevel - startStep_ >= areas_;
        // While a done button can be tapped, the painter keeps control and taps it before the bot
        // leaves.
        if (enough && !TappableCentre(DrawingHudNames::DONE_BUTTON)) {
            // Stays false until the tap really happens, so the exit is tried again on later
            // frames.
            left_ = tapper_.TapOn(context, names::EXIT_GALLERY_BUTTON) == Tap::Tapped;
            return;
        }
        if (data.stepLevel != seenStep_) {
            seenStep_ = data.stepLevel;
            context.Progress();
        }
        // The painter gets the same context, so its touches and progress reports count for this
        // run.
        painter_->Step(context);
    }

    std::string id_;
    int areas_;  // 0: to the end
    std::unique_ptr<Bot> painter_;
    CommonScreens screens_;
    Tapper tapper_;
    Scroller scroller_;
    int startStep_ = 0;
    // Differs from step 0, so the first step seen registers as a change.
    int seenStep_ = -1;
    bool played_ = false;
    bool left_ = false;
    bool warned_ = false;
};

}  // namespace

std::unique_ptr<Bot> MakeGalleryBot(const std::string& argument, std::string& error) {
    // "santa:3" gives the id "santa" and three areas; "santa" and "santa:" both play to the end.
    const auto colon = argument.find(':');
    const std::string id = argument.substr(0, colon);
    if (id.empty()) {
        error = "autoplay gallery needs a picture id (gallery:santa)";
        return nullptr;
    }
    int areas = 0;
    if (colon != std::string::npos) {
        const auto count = CountArgument(argument.substr(colon + 1), 0, error);
        if (!count) return nullptr;
        areas = *count;
    }
    auto painter = MakeDrawingBot("", error);
    if (!painter) return nullptr;
    return std::make_unique<GalleryBot>(id, areas, std::move(painter));
}

namespace {
const bool registered = RegisterBot("gallery", MakeGalleryBot);
}

}  // namespace game::autoplay
