/*
 * Holds the names as compile-time constants, plus two builders that append an id to a prefix for
 * objects that exist once per picture or pen. Code that builds an object and code that looks it up
 * should both take the name from here, since a mistyped literal would fail only at run time.
 */
#pragma once
// Stable object names of the gallery and pen screens, for scripts, autoplay and tests.
#include <string>

namespace game::gallery_names {

inline constexpr const char* GALLERY_POPUP = "GalleryPopup";
inline constexpr const char* GALLERY_CLOSE_BUTTON = "GalleryCloseButton";
inline constexpr const char* GALLERY_LIST = "GalleryList";
inline constexpr const char* GALLERY_FRAME_PREFIX = "GalleryFrame_";  // + picture id
inline constexpr const char* GALLERY_TOP_BAR = "GalleryTopBar";
inline constexpr const char* EXIT_GALLERY_BUTTON = "ExitGalleryButton";
inline constexpr const char* GALLERY_DONE_PANEL = "GalleryDonePanel";
inline constexpr const char* GALLERY_REPLAY_BUTTON = "GalleryReplayButton";
inline constexpr const char* GALLERY_DONE_CLOSE_BUTTON = "GalleryDoneCloseButton";

inline constexpr const char* SKIN_POPUP = "SkinPopup";
inline constexpr const char* SKIN_CLOSE_BUTTON = "SkinCloseButton";
inline constexpr const char* PEN_LIST = "PenList";
inline constexpr const char* PEN_BUTTON = "PenButton";  // on the drawing HUD: opens the pen list
inline constexpr const char* PEN_SLOT_PREFIX = "PenSlot_";  // + pen id
inline constexpr const char* UNLOCK_PEN_POPUP = "UnlockPenPopup";
inline constexpr const char* UNLOCK_PEN_GET = "UnlockPenGet";
inline constexpr const char* UNLOCK_PEN_NEXT = "UnlockPenNext";
inline constexpr const char* UNLOCK_PEN_LOSE_IT = "UnlockPenLoseIt";
inline constexpr const char* UNLOCK_PEN_NUMBER = "UnlockPenNumber";

// The id "cat" gives "GalleryFrame_cat". Names are as unique as the ids; an empty id gives the
// bare prefix.
inline std::string GalleryFrameName(const std::string& id) { return GALLERY_FRAME_PREFIX + id; }
// The id "7" gives "PenSlot_7". The id has to be a std::string, because two plain character
// pointers cannot be added.
inline std::string PenSlotName(const std::string& id) { return PEN_SLOT_PREFIX + id; }

}  // namespace game::gallery_names
