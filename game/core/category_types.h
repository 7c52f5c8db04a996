// The coloring picture categories: written by name in folder names and by number in the save file.
#pragma once

namespace game {

enum class CategoryTypes { Vehicle = 0 };

}  // namespace game
