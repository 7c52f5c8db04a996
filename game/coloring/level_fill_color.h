// The open coloring picture: builds its layers from the loaded files (line art on top, one colour
// layer drawn by the "Mask" material for all regions, a background snapshot below), one
// ColorElement per region, and shows saved progress.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/coloring/color_info_container.h"
#include "game/coloring/region_index.h"
#include "game/coloring/sprite_data.h"

namespace game {

// What the progress store keeps for a picture: its snapshot and the regions filled so far.
struct SavedProgress {
    std::shared_ptr<tt::Texture2D> thumbnail;
    std::vector<std::pair<int, tt::Color>> filledElements;  // element number, colour
};

struct LevelBound {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half-size
};

class LevelFillColor : public tt::Component {
public:
    // Builds the level from strokeTexture, finalTexture and spriteDataBaked. False (and a log line)
    // when an image is missing or the two differ in size; nothing is built then.
    bool Init();
    // Re-applies the saved progress of the current level: its snapshot (if any) and its fills.
    void LoadOldProgess();
    void SetTextureBG(std::shared_ptr<tt::Texture2D> image);
    std::shared_ptr<tt::Texture> GetColorTexture() const;
    // Hides the snapshot and turns the colour layer into the finished picture over fillTimeEndGame.
    void ShowEndGameEffect(float delay);
    int GetTotalSpriteCount() const { return static_cast<int>(spriteDataBaked.size()); }

    const std::vector<tt::Color>& MaskTexture() const { return maskPixels_; }
    // The region-index texture the shader reads; it keeps its pixels, which taps read.
    const std::shared_ptr<tt::Texture2D>& GenerateTexture() const { return generateTexture_; }
    // The region a tap on pixel (x, y) of the picture fills; nothing off the picture or on a pixel
    // that no region took.
    std::optional<int> RegionAt(int x, int y) const;
    tt::SpriteRenderer* SpriteRendererBG() const { return spriteRendererBG; }
    ColorInfoContainer* ColorContainer() const { return colorContainer; }
    const LevelBound& LevelBounds() const { return levelBound; }
    // Destroys the layers of the open level (the "ColorContainer" object).
    void ClearLayers();
    // Lets go of the level's pictures and region-index image, so that the next picture never
    // shares memory with them. Taps find no region afterwards.
    void ReleasePictures();

    std::shared_ptr<tt::Texture2D> strokeTexture;
    std::shared_ptr<tt::Texture2D> finalTexture;
    float threshHoldAlpha = 0.5f;
    std::vector<SpriteData> spriteDataBaked;
    std::shared_ptr<tt::Texture2D> initialImageTexture;
    tt::SpriteRenderer* spriteRendererBG = nullptr;
    ColorInfoContainer* colorContainer = nullptr;
    LevelBound levelBound;
    float scaleSprite = 1.0f;
    std::shared_ptr<tt::Material> maskMaterial;

    // Tuning of the fill animations (the coloring configuration sets them).
    float fillTime = 0.4f;
    float fillTimeEndGame = 1.0f;
    // Where LoadOldProgess finds the current level's saved progress; nothing means none saved.
    std::function<std::optional<SavedProgress>()> savedProgress;

private:
    tt::GameObject& CreateLayer(const char* name, int layer);
    void ScaleBackground(int imageWidth);

    std::vector<tt::Color> maskPixels_;
    std::shared_ptr<tt::Texture2D> generateTexture_;
    tt::TweenRef endGameTween_;
};

// `scaleSprite`: the scale at which a picture `pictureWidth` pixels wide (100 per world unit) fills
// the width the camera shows.
float ScaleToFillCameraWidth(float orthographicSize, float aspect, int pictureWidth);

}  // namespace game
