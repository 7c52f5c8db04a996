#pragma once
// Renders one camera on demand into its target texture and reads the result back as an opaque RGB
// picture (alpha set to 1), e.g. a snapshot of a coloured picture for a thumbnail. The camera need
// not be enabled: a capture camera is normally kept disabled so that frames do not draw it.
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace tt {

// Null when the camera has no target texture. Rows of the texture are bottom-up, as for every
// Texture2D; its CPU pixels are kept (for encoding).
std::shared_ptr<Texture2D> CaptureCameraRGB(const Camera& camera);

}  // namespace tt
