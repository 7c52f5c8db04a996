// Event names as text, for logs ("Event PlayDrawingMode").
#pragma once

#include <string_view>

#include "game/core/event_list.h"

namespace game {

std::string_view EventNameText(EventName name);

// A typed listener met a payload that does not match its event.
void LogMalformedEvent(EventName name);

}  // namespace game
