// The coloring progress the save file keeps: per category, per picture, the colour of every element
// the player filled. Maps keep the order in which entries were added, as the file lists them.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/color.h"
#include "game/core/category_types.h"

namespace game {

// A small map that keeps insertion order; entries never move, so pointers to values stay valid
// until their entry is erased.
template <class K, class V>
class OrderedMap {
public:
    V* Find(const K& key) {
        for (auto& [k, v] : entries_)
            if (k == key) return &v;
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    // Replaces the value of an existing key in place (its position is kept).
    V& Set(const K& key, V value) {
        if (V* existing = Find(key)) return *existing = std::move(value);
        return entries_.emplace_back(key, std::move(value)).second;
    }
    bool Erase(const K& key) {
        return std::erase_if(entries_, [&](const auto& entry) { return entry.first == key; }) > 0;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<std::pair<K, V>> entries_;
};

// Eight upper-case hexadecimal digits RRGGBBAA, each channel rounded to 0..255.
std::string ColorToHex(const tt::Color& color);
// "RGB", "RRGGBB", "RGBA" or "RRGGBBAA" (an optional leading '#'); nothing for anything else.
std::optional<tt::Color> ParseHtmlColor(std::string_view text);

struct ZaverUdodedData {
    std::int32_t elementIndex = 0;
    std::string colorHex;
    // Opaque black when colorHex is not a colour.
    tt::Color GetColor() const;
};

struct LevelSavedData {
    CategoryTypes category = CategoryTypes::Vehicle;
    std::int32_t level = 0;
    OrderedMap<std::int32_t, ZaverUdodedData> zaverUdodedDatas;

    void FilledColor(int indexElement, const tt::Color& zaverUdod);
    // Forgets a fill, as if the element had never been coloured.
    void ClearFilled(int indexElement) { zaverUdodedDatas.Erase(indexElement); }
    const ZaverUdodedData* GetZaverUdodedData(int elementIndex) const {
        return zaverUdodedDatas.Find(elementIndex);
    }
};

struct CategoryData {
    OrderedMap<std::int32_t, LevelSavedData> levelSavedDatas;
    LevelSavedData* GetDataByLevel(int level) { return levelSavedDatas.Find(level); }
};

struct FillColorPlayerData {
    OrderedMap<CategoryTypes, CategoryData> categoryDatas;
    CategoryData* GetDataByCategory(CategoryTypes category) { return categoryDatas.Find(category); }
};

}  // namespace game
