// Small helpers of the coloring code.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace game::MyUtils {

// Red, green and blue each differ by less than 0.01; alpha is not compared.
bool IsSameColor(const tt::Color& color1, const tt::Color& color2);

// The first match of the regular expression `pattern` in `input`. A malformed pattern matches nothing.
std::optional<std::string> GetSubString(const std::string& input, const std::string& pattern);

// The `count - substract` characters of `input` from index `length - 1 - count`, clipped to the text.
std::string GetSubStringFromLast(std::string_view input, int count, int substract);

// The elements that are present and satisfy `predicate`, in order; no array gives nothing.
template <typename T>
std::optional<std::vector<std::shared_ptr<T>>> FindAll(const std::vector<std::shared_ptr<T>>* array,
                                                        const std::function<bool(const T&)>& predicate) {
    if (array == nullptr) return std::nullopt;
    std::vector<std::shared_ptr<T>> found;
    for (const std::shared_ptr<T>& element : *array) {
        if (element && predicate(*element)) found.push_back(element);
    }
    return found;
}

}  // namespace game::MyUtils
