// The event bus vocabulary. The numeric values are fixed: listeners switch on them and they must not
// move when events are added. Payload elements are boxed in std::any, read with EventArg (event_args.h):
//   int for numbers and indices, std::string for ids and placement names, the enumeration type for
//   categories, the engine's colour type for colours, std::function<void()> for callbacks.
#pragma once

#include <cstdint>

namespace game {

struct EventList {
    enum class EventName : std::int32_t {
        ShowColoringLevelList = 0,   // none; shows the colouring level list (nothing posts it)
        SetLevelIcon = 1,            // empty; the menu refreshes the next level's picture
        Setting = 2,                 // empty; opens the settings popup
        PlayDrawingMode = 3,         // empty; starts drawing mode with the current level
        SkipLevelDrawing = 4,        // empty; skips the current drawing level
        OpenGalleryMenu = 5,         // empty; opens the gallery popup
        LoadLevelGallery = 6,        // [0] gallery picture id (string), [1] step to start from (int)
        UnloadLevelGallery = 7,      // none; kept for its value (nothing posts or handles it)
        LoadLevelColoring = 8,       // [0] level number, 1-based (int), [1] picture category (enum)
        StartFillColor = 9,          // [0] region index (int)
        ChooseColor = 10,            // [0] colour
        Undo = 11,                   // empty
        Forward = 12,                // empty (redo)
        BackToMenuFromColoring = 13,  // empty
        BackToMenuFromDrawing = 14,  // empty
        FinishColoring = 15,         // empty
        UpdateLevelThumnail = 16,    // empty; a colouring thumbnail was saved
        LoadLevelComplete = 17,      // empty; a colouring level was built
        ShowAdBreak = 18,            // [0] placement name (string), [1] completion (callback, may be empty)
    };
};

using EventName = EventList::EventName;

}  // namespace game
