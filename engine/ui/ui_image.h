#pragma once
// A UI image: a sprite drawn over the rect, plain, nine-sliced or partly
// filled (progress bars, cool-down dials). Without a sprite it draws a flat
// colour, square or with rounded corners.
#include <glm/vec4.hpp>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tt {

class UIImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    std::shared_ptr<Sprite> sprite;
    // Nine-slice border in sprite pixels (left, bottom, right, top); one sprite
    // pixel is one canvas unit.
    glm::vec4 sliceBorder{0.0f};

    // Without a sprite: rounds the corners by this many canvas units (half
    // the short side or more makes a pill or a circle). A filled image with a
    // radius is drawn as the ellipse inside its rect.
    float cornerRadius = 0.0f;

    Type type = Type::Simple;
    bool preserveAspect = false;

    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // FillOrigin for linear fills, RadialOrigin for radial ones
    bool fillClockwise = true;
    float fillAmount = 1.0f;

    // sizeDelta = the sprite's size in pixels.
    void SetNativeSize();

    void PopulateGeometry(UIGeometry& geometry) override;
    const Texture* mainTexture() const override;
};

}  // namespace tt
