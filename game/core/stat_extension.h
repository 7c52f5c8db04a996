// Session-only values (never stored) and the pen-skin notifications.
#pragma once

#include "game/core/multicast_action.h"

namespace game {

class StatExtension {
public:
    static inline int stepGallery = 0;  // colour-area step reached in the gallery picture being played
    static inline bool isLocationVietNam = false;
    static inline bool isDoneGallery = false;

    // Raised when the player picks a pen; the drawing flow reloads its pencil.
    static inline MulticastAction<> OnChoosePen;
    // Raised when the pen-unlock screen closes.
    static inline MulticastAction<> OnUnlockPen;

    static void NotifyEventChoosePen() { OnChoosePen.Invoke(); }
    static void NotifyEventCloseUnlockPen() { OnUnlockPen.Invoke(); }
};

}  // namespace game
