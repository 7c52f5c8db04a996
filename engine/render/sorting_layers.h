#pragma once
// Named sorting layers. A layer's value orders it: lower values draw first. "Default" exists with value 0.
#include <string>
#include <string_view>
#include <vector>

namespace tt {

class SortingLayers {
public:
    // Replaces the layer list: names from back to front. "Default" keeps value 0 wherever it appears, so
    // names before it get negative values. A list without "Default" gets it in front of the first name.
    static void Define(const std::vector<std::string>& backToFront);
    // The layer's value; unknown names read as "Default" (0).
    static int ValueOf(std::string_view name);
    static bool Exists(std::string_view name);
};

}  // namespace tt
