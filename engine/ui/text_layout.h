#pragma once
// Line breaking for UI text, independent of any font: the caller supplies a
// width measure. Breaks at '\n', then at spaces when a width is given; a word
// wider than the width is split between UTF-8 characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

using MeasureText = std::function<int(std::string_view)>;

// maxWidth <= 0 disables wrapping (only '\n' breaks).
std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const MeasureText& measure);

// Byte length of the UTF-8 sequence starting with `lead` (1 for invalid bytes).
int Utf8SequenceLength(unsigned char lead);

// Number of code points in a UTF-8 string.
int Utf8Length(std::string_view text);

// The first `codePoints` code points of `text`.
std::string_view Utf8Prefix(std::string_view text, int codePoints);

}  // namespace tt
