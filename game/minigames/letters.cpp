/*
 * Cuts a UTF-8 word into code points and draws random index orders, keeping no state of its own
 * between calls.
 */
#include "game/minigames/letters.h"

#include <numeric>

namespace game {

std::optional<std::vector<std::string>> SplitLetters(std::string_view word) {
    std::vector<std::string> letters;
    for (size_t i = 0; i < word.size();) {
        const auto lead = static_cast<unsigned char>(word[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so "é" (0xC3 0xA9) takes
        // 2 bytes. A continuation byte in lead position, such as 0xA9, gets 0 and ends the split
        // without a result.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > word.size()) return std::nullopt;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(word[i + k]) & 0xC0) != 0x80) return std::nullopt;
        letters.emplace_back(word.substr(i, length));
        i += length;
    }
    return letters;
}

std::vector<int> ShuffledOrder(int n, tt::Random& random) {
    std::vector<int> remaining(static_cast<size_t>(std::max(0, n)));
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<int> order;
    order.reserve(remaining.size());
    while (!remaining.empty()) {
        // The pick is a position in what remains, not a value: for n = 3, picks 1, 1, 0 give the
        // order 1, 2, 0.
        const int pick = random.Range(0, static_cast<int>(remaining.size()));
        order.push_back(remaining[static_cast<size_t>(pick)]);
        remaining.erase(remaining.begin() + pick);
    }
    return order;
}

}  // namespace game
