// The text form of UTC times stored in the profile: "2026-12-23T06:53:43Z". Reading is lenient: it
// also takes a space for the "T", fractional seconds, a missing "Z", and the month/day/year form
// "12/23/2026 6:53:43 AM"; each is read as UTC.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

std::string FormatUtcDateTime(std::chrono::system_clock::time_point time);
std::optional<std::chrono::system_clock::time_point> ParseUtcDateTime(std::string_view text);

}  // namespace game
