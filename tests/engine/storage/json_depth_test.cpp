/*
 * Runs the nesting check over small texts, each with a limit and the expected verdict.
 */
#include "engine/storage/json_depth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonDepth, CountsNestingOutsideStringsOnly) {
    struct Case {
        std::string text;
        // The limit is inclusive: an object holding an array holding an object is three deep, so
        // it passes at 3 and fails at 2.
        int maxDepth;
        bool within;
    };
    const Case cases[] = {
        {"1", 0, true},
        {"{}", 0, false},
        {"{\"a\":[1,{\"b\":2}]}", 3, true},
        {"{\"a\":[1,{\"b\":2}]}", 2, false},
        {"[[],[],[]]", 2, true},
        {"\"[[[[\"", 0, true},
        {"[\"\\\"[[[\"]", 1, true},
        {"]]]][[", 2, true},  // stray closers do not buy depth
        {std::string(100000, '['), 64, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(tt::JsonDepthWithin(c.text, c.maxDepth), c.within);
    }
}

}  // namespace
