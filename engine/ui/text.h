#pragma once
// A UI label: UTF-8 text rendered with the game's font, aligned inside the
// rect, wrapped to its width and optionally shrunk to fit. The text is
// rasterised at the screen's pixel size, so it stays crisp on every screen,
// and only again when the string, size, width or screen scale change; labels
// showing the same string at the same size share one texture.
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_rasterizer.h"

namespace tt {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48.0f;  // canvas units
    FontWeight fontWeight = FontWeight::Bold;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float minFontSize = 16.0f;

    // Size of the rendered text in canvas units (after wrapping and fitting).
    glm::vec2 preferredSize();

    void PopulateGeometry(UIGeometry& geometry) override;
    const Texture* mainTexture() const override { return texture_.get(); }
    bool snapsToPixels() const override { return true; }

private:
    void RefreshTexture();

    std::shared_ptr<Texture2D> texture_;
    std::string textureKey_;
    glm::vec2 textureSize_{0.0f};  // canvas units
};

}  // namespace tt
