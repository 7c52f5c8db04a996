/*
 * Turns event values into log text through a table indexed by the enum's number.
 */
#include "game/core/event_names.h"

#include <array>

#include "engine/core/log.h"

namespace game {

namespace {
// The order must follow the EventName values: ShowAdBreak is 18, so it is the nineteenth entry. A
// new event needs its name here too.
constexpr std::array<std::string_view, 19> NAMES = {
    "ShowColoringLevelList", "SetLevelIcon",      "Setting",
    "PlayDrawingMode",       "SkipLevelDrawing",  "OpenGalleryMenu",
    "LoadLevelGallery",      "UnloadLevelGallery", "LoadLevelColoring",
    "StartFillColor",        "ChooseColor",       "Undo",
    "Forward",               "BackToMenuFromColoring", "BackToMenuFromDrawing",
    "FinishColoring",        "UpdateLevelThumnail", "LoadLevelComplete",
    "ShowAdBreak",
};
}  // namespace

std::string_view EventNameText(EventName name) {
    // A negative value wraps to a huge index, so the single upper bound check catches it as well.
    const auto index = static_cast<std::size_t>(name);
    return index < NAMES.size() ? NAMES[index] : std::string_view("Unknown");
}

void LogMalformedEvent(EventName name) {
    tt::log::Warn("Event {} posted with a payload its listener cannot read", EventNameText(name));
}

}  // namespace game
