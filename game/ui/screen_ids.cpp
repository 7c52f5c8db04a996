/*
 * Turns screen and popup ids into fixed names that match their enumerators; the strings are
 * literals, so callers need not free them.
 */
#include "game/ui/screen_ids.h"

namespace game {

const char* ScreenIdName(ScreenId id) {
    switch (id) {
        case ScreenId::None: return "None";
        case ScreenId::MainMenu: return "MainMenu";
        case ScreenId::Drawing: return "Drawing";
        case ScreenId::Coloring: return "Coloring";
    }
    // Reached only by a value outside the enum. Leaving out a default case lets compilers warn
    // when a new id has no name here.
    return "?";
}

const char* PopupIdName(PopupId id) {
    switch (id) {
        case PopupId::Settings: return "Settings";
        case PopupId::Rating: return "Rating";
        case PopupId::DoneEvent: return "DoneEvent";
        case PopupId::Gallery: return "Gallery";
        case PopupId::PenSkins: return "PenSkins";
        case PopupId::UnlockPen: return "UnlockPen";
        case PopupId::ColoringComplete: return "ColoringComplete";
        case PopupId::ShareCard: return "ShareCard";
        case PopupId::AdBreak: return "AdBreak";
        case PopupId::Consent: return "Consent";
    }
    return "?";
}

}  // namespace game
