// The ad-break curtain's messages: (title, text), in list order. Apostrophes and dashes are written as
// the players see them (U+2019, U+2013) where the texts use them.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace game {

using AdBreakMessage = std::pair<std::string_view, std::string_view>;

inline constexpr std::array<AdBreakMessage, 20> AD_BREAK_MESSAGES = {{
    {"Quick break ad!", "Grab a snack while we show you something cool!"},
    {"Just a quick ad", "And then back to the fun!"},
    {"Ad break!", "A short ad is on the way, then it\u2019s game on!"},
    {"Ad break!", "This ad helps keep the game free for everyone!"},
    {"Ad break!", "A quick ad is loading, then back to the action!"},
    {"Hold on!", "This ad will be over before you know it!"},
    {"Just a quick ad!", "Perfect time to stretch!"},
    {"Quick ad incoming!", "Thanks for your support \u2013 it keeps the game going!"},
    {"Ad break!", "Thanks for your patience \u2013 the game will resume shortly!"},
    {"Time for a quick ad!", "Grab a moment to relax before diving back in!"},
    {"Time for a quick ad!", "It's like a mini cartoon break!"},
    {"Just a short ad!", "Then, more fun and adventures await!"},
    {"Here\u2019s a quick ad!", "Here comes a quick ad \u2013 it's like a magic trick!"},
    {"Ad break!", "It's super quick, then back to the game!"},
    {"Let's watch a fun ad!", "You'll be back to playing in no time!"},
    {"Here\u2019s a quick ad!", "How about a dance while we wait?"},
    {"Here\u2019s a quick ad!", "Can you guess what it\u2019s about?"},
    {"A quick ad is here!", "Maybe you\u2019ll spot something cool!"},
    {"Time for a little ad!", "Then, it's back to your awesome game!"},
    {"An ad is on its way!", "It's like a little story break!"},
}};

}  // namespace game
