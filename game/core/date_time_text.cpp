/*
 * Converts between UTC time points and text. Reading tries the ISO pattern first and the
 * month/day/year pattern second; both pass their numbers to Compose, which checks the ranges, so
 * the parsers mostly deal with the shape of the text. Text that fits neither pattern, or a date
 * the clock cannot hold, comes back as an empty optional. Writing drops fractions of a second.
 */
#include "game/core/date_time_text.h"

#include <cstdio>

namespace game {
namespace {

using namespace std::chrono;

std::optional<system_clock::time_point> Compose(int year, int month, int day, int hour, int minute, int second) {
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // A second of 60 passes and rolls over: 23:59:60 becomes 00:00:00 of the next day.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60) {
        return std::nullopt;
    }
    // The clock counts nanoseconds in 64 bits (about 1678 to 2261): a date outside would overflow.
    static const sys_days first = ceil<days>(system_clock::time_point::min());
    static const sys_days last = floor<days>(system_clock::time_point::max());
    // The last day is refused whole because the clock runs out partway through it, so adding the
    // time of day below cannot overflow.
    if (sys_days(date) <= first || sys_days(date) >= last) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

// "YYYY-MM-DDTHH:MM:SS" with optional fraction and "Z".
std::optional<system_clock::time_point> ParseIso(const std::string& text) {
    int year, month, day, hour, minute, second, used = 0;
    char separator;
    // %n does not count towards the result, so a full match is 7, and only then does used hold the
    // offset where the fraction or Z begins.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &year, &month, &day, &separator, &hour, &minute,
                    &second, &used) != 7 ||
        (separator != 'T' && separator != ' ')) {
        return std::nullopt;
    }
    std::string_view rest = std::string_view(text).substr(used);
    if (rest.starts_with('.')) {
        // Fraction digits are skipped, not rounded: 06:53:43.9 reads as 06:53:43.
        rest.remove_prefix(1);
        while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') rest.remove_prefix(1);
    }
    if (rest == "Z" || rest.empty()) return Compose(year, month, day, hour, minute, second);
    return std::nullopt;
}

// "M/D/YYYY h:mm:ss AM" (12-hour with AM/PM, or 24-hour without).
std::optional<system_clock::time_point> ParseMonthDayYear(const std::string& text) {
    int year, month, day, hour, minute, second, used = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second,
                    &used) != 6) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(text).substr(used);
    if (rest == " AM" || rest == " PM") {
        if (hour < 1 || hour > 12) return std::nullopt;
        // The remainder turns 12 into 0 before PM adds 12: 12 AM is 0, 12 PM is 12 and 6 PM is 18.
        hour = hour % 12 + (rest == " PM" ? 12 : 0);
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    return Compose(year, month, day, hour, minute, second);
}

}  // namespace

std::string FormatUtcDateTime(system_clock::time_point time) {
    // Rounding down keeps the time of day non-negative before 1970: one second before the epoch is
    // 1969-12-31 at 23:59:59.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<system_clock::time_point> ParseUtcDateTime(std::string_view text) {
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string owned(text);
    if (auto iso = ParseIso(owned)) return iso;
    return ParseMonthDayYear(owned);
}

}  // namespace game
