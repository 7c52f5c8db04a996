#pragma once
// A reference to a content file: its path relative to the content root, with "/" separators
// ("Levels/Draw/Level01.json"). What the file is loaded as is chosen by the load call.
#include <string>

namespace tt {

struct AssetReference {
    std::string key;

    bool RuntimeKeyIsValid() const { return !key.empty(); }
    bool operator==(const AssetReference&) const = default;
};

}  // namespace tt
