// A colour group of the open picture: the regions whose finished colours are alike.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "game/core/multicast_action.h"

namespace game {

struct ColorInfo {
    tt::Color colorKey{};
    std::vector<tt::GameObject*> elements;  // the region objects of this group
    int CountShow = 0;
    int Index = 0;  // position in the container's list
};

// The groups of the open picture, shared by the whole program; the palette listens to OnChanged.
class ColorInfoCollection {
public:
    const std::vector<std::shared_ptr<ColorInfo>>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }

    void Clear();
    void Add(std::shared_ptr<ColorInfo> info);
    void RemoveAt(std::size_t index);

    MulticastAction<> OnChanged;

private:
    std::vector<std::shared_ptr<ColorInfo>> items_;
};

}  // namespace game
