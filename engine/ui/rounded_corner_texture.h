#pragma once
// A small white texture with anti-aliased quarter circles in its corners.
// Drawn nine-sliced it gives rounded rectangles, pills and circles of any
// size without authored art.
#include <memory>

#include "engine/render/texture.h"

namespace tt {

// Shared, created on first use; its corner radius is half its side.
const std::shared_ptr<Texture2D>& RoundedCornerTexture();

}  // namespace tt
