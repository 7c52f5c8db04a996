/*
 * Breaks UTF-8 text into lines that fit a width, using a caller-supplied measuring function.
 * BreakLines splits at newlines, WrapParagraph fills each line greedily with words, and
 * SplitLongWord cuts words too wide for a line between characters. The UTF-8 helpers find
 * character boundaries from the lead byte alone.
 */
#include "engine/ui/text_layout.h"

namespace tt {
namespace {

// Splits a word that is wider than the line by itself into pieces that fit
// (at least one character per piece).
void SplitLongWord(std::string_view word, int maxWidth, const MeasureText& measure,
                   std::vector<std::string>& lines) {
    std::string piece;
    for (size_t i = 0; i < word.size();) {
        const size_t length = Utf8SequenceLength(static_cast<unsigned char>(word[i]));
        const std::string_view character = word.substr(i, length);
        if (!piece.empty() && measure(piece + std::string(character)) > maxWidth) {
            lines.push_back(std::move(piece));
            piece.clear();
        }
        piece += character;
        i += length;
    }
    // The last piece is added even if short, so the caller can rely on lines.back().
    lines.push_back(std::move(piece));
}

void WrapParagraph(std::string_view paragraph, int maxWidth, const MeasureText& measure,
                   std::vector<std::string>& lines) {
    std::string current;
    size_t start = 0;
    // After the last word, start becomes size + 1, which ends the loop. An empty paragraph still
    // passes once, harmlessly.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        // Runs of spaces collapse to one, and spaces at either end of the paragraph are dropped.
        if (word.empty()) continue;

        const std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
        if (measure(candidate) <= maxWidth) {
            current = candidate;
            continue;
        }
        if (!current.empty()) lines.push_back(std::move(current));
        current.clear();
        if (measure(word) <= maxWidth) {
            current = std::string(word);
        } else {
            SplitLongWord(word, maxWidth, measure, lines);
            // The last piece is taken back as the open line, so the next words can continue after
            // it.
            current = std::move(lines.back());
            lines.pop_back();
        }
    }
    // Added even when empty, which keeps blank lines in the output.
    lines.push_back(std::move(current));
}

}  // namespace

// Stray continuation bytes and invalid leads count as one, so the loops that step by this result
// always advance. A lead of 0xE2 gives 3.
int Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

int Utf8Length(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); i += Utf8SequenceLength(static_cast<unsigned char>(text[i]))) ++count;
    return count;
}

std::string_view Utf8Prefix(std::string_view text, int codePoints) {
    size_t i = 0;
    for (int n = 0; n < codePoints && i < text.size(); ++n) {
        i += Utf8SequenceLength(static_cast<unsigned char>(text[i]));
    }
    // A sequence cut off at the end of the text can push i past it, hence the clamp.
    return text.substr(0, std::min(i, text.size()));
}

std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const MeasureText& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        // A width of zero or less turns wrapping off, and spaces are then kept as they are.
        if (maxWidth > 0) {
            WrapParagraph(paragraph, maxWidth, measure, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        // Checked after adding the paragraph, so text ending in a newline yields a final empty
        // line: "a\n" gives "a" and "".
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace tt
