// Outside JSON may nest arbitrarily deep, and copying, printing or walking a parsed value recurses
// once per level: texts nested deeper than their format ever needs are refused before parsing.
#pragma once

#include <string_view>

namespace tt {

// Whether no array or object in `text` lies more than `maxDepth` levels deep (the outermost value is
// level 1). Brackets inside strings do not count; the text need not be valid JSON.
bool JsonDepthWithin(std::string_view text, int maxDepth);

}  // namespace tt
