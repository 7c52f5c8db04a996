/*
 * Compares colours within a tolerance and cuts pieces out of strings, by regular expression or by
 * distance from the end, without keeping any state.
 */
#include "game/coloring/my_utils.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace game::MyUtils {

bool IsSameColor(const tt::Color& color1, const tt::Color& color2) {
    return std::abs(color1.r - color2.r) < 0.01f && std::abs(color1.g - color2.g) < 0.01f &&
           std::abs(color1.b - color2.b) < 0.01f;
}

std::optional<std::string> GetSubString(const std::string& input, const std::string& pattern) {
    try {
        std::smatch match;
        if (std::regex_search(input, match, std::regex(pattern))) return match.str(0);
    } catch (const std::regex_error&) {
    }
    return std::nullopt;
}

// For "abcdef" with count 3 and substract 1, start is 6 - 1 - 3 = 2 and length is 2, which gives
// "cd". The sums are done in 64 bits so extreme counts cannot wrap past the range check.
std::string GetSubStringFromLast(std::string_view input, int count, int substract) {
    const long long start = static_cast<long long>(input.size()) - 1 - count;
    const long long length = static_cast<long long>(count) - substract;
    if (start < 0 || length <= 0 || start >= static_cast<long long>(input.size())) return {};
    return std::string(input.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

}  // namespace game::MyUtils
