#include "game/minigames/letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace game {
namespace {

TEST(Letters, WordsSplitIntoCodePointsAndBadUtf8IsRefused) {
    struct Case {
        const char* word;
        std::vector<std::string> letters;  // empty + refused: not valid UTF-8
        bool valid;
    };
    const Case cases[] = {
        {"cat", {"c", "a", "t"}, true},
        {"", {}, true},
        {"caf\xC3\xA9", {"c", "a", "f", "\xC3\xA9"}, true},  // é is one letter, not two bytes
        {"\xE2\x98\x80!", {"\xE2\x98\x80", "!"}, true},      // a three-byte sun
        {"\xF0\x9F\x90\xB1", {"\xF0\x9F\x90\xB1"}, true},    // a four-byte cat face
        {"ca\xC3", {}, false},                               // cut in the middle of a letter
        {"a\x80z", {}, false},                               // a stray continuation byte
        {"\xC3\x28", {}, false},                             // a lead byte without its continuation
    };
    for (const Case& c : cases) {
        const auto letters = SplitLetters(c.word);
        ASSERT_EQ(letters.has_value(), c.valid) << c.word;
        if (c.valid) {
            EXPECT_EQ(*letters, c.letters) << c.word;
        }
    }
}

TEST(Letters, SeededShuffleIsARepeatablePermutation) {
    for (int n = 0; n <= 7; ++n) {
        for (std::uint64_t seed : {1u, 2u, 99u}) {
            tt::Random a(seed), b(seed);
            std::vector<int> order = ShuffledOrder(n, a);
            EXPECT_EQ(order, ShuffledOrder(n, b)) << "same seed, same order";
            std::sort(order.begin(), order.end());
            std::vector<int> identity(static_cast<size_t>(n));
            std::iota(identity.begin(), identity.end(), 0);
            EXPECT_EQ(order, identity) << "n " << n << " seed " << seed;
        }
    }
    // Over many seeds every letter reaches every place.
    std::vector<std::vector<int>> seen(5, std::vector<int>(5, 0));
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        tt::Random random(seed);
        const auto order = ShuffledOrder(5, random);
        for (int i = 0; i < 5; ++i)
            ++seen[static_cast<size_t>(i)][static_cast<size_t>(order[static_cast<size_t>(i)])];
    }
    for (const auto& row : seen)
        for (int count : row) EXPECT_GT(count, 30);
}

}  // namespace
}  // namespace game
