/*
 * Builds the layers of one coloring picture under a container object and drives what they show.
 * Init checks the two pictures, clears the earlier level, numbers the region records, then makes
 * the line art, the region-index texture, one element per usable record, the masked colour layer
 * and the background. LoadOldProgess and ShowEndGameEffect work on what Init left behind and do
 * nothing before it. ClearLayers destroys the objects, while ReleasePictures drops the textures.
 */
#include "game/coloring/level_fill_color.h"

#include "engine/core/log.h"
#include "engine/core/tween/tween.h"
#include "engine/device/device.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/coloring/coloring_layers.h"
#include "game/coloring/region_extraction.h"
#include "game/coloring/region_params.h"

namespace game {
namespace {

constexpr float PIXELS_PER_UNIT = 100.0f;
constexpr const char* MASK_SHADER = "coloring/mask";

PictureView ViewOf(const tt::Texture2D& texture) {
    return {texture.width(), texture.height(), texture.bytes().data()};
}

std::shared_ptr<tt::Sprite> WholeImageSprite(std::shared_ptr<tt::Texture> texture) {
    return tt::Sprite::Create(std::move(texture), {}, {0.5f, 0.5f}, PIXELS_PER_UNIT);
}

}  // namespace

// The camera shows 2 * orthographicSize units in height and aspect times that in width. With size
// 5, aspect 0.5 and 1000 pixels, 5 units of view over 10 units of picture give 0.5. pictureWidth
// must be above zero.
float ScaleToFillCameraWidth(float orthographicSize, float aspect, int pictureWidth) {
    return orthographicSize * aspect * 2.0f / (static_cast<float>(pictureWidth) / PIXELS_PER_UNIT);
}

// Parents the object to colorContainer and copies scaleSprite once, so both must be set before the
// first call.
tt::GameObject& LevelFillColor::CreateLayer(const char* name, int layer) {
    tt::GameObject& object = tt::GameObject::Create(name, &colorContainer->transform());
    object.layer = layer;
    object.transform().SetLocalScale(glm::vec3(scaleSprite));
    object.transform().SetLocalPosition(glm::vec3(0.0f));
    return object;
}

// Every check comes before ClearLayers, so a refused call leaves the layers of the previous level
// standing.
bool LevelFillColor::Init() {
    if (!strokeTexture || !finalTexture || strokeTexture->format() != tt::TextureFormat::RGBA8 ||
        finalTexture->format() != tt::TextureFormat::RGBA8) {
        tt::log::Warn("coloring level: both pictures are needed to build it");
        return false;
    }
    if (strokeTexture->bytes().empty() || finalTexture->bytes().empty()) {
        tt::log::Warn("coloring level: the pictures' pixels were released; load them again to build it");
        return false;
    }
    if (strokeTexture->width() != finalTexture->width() || strokeTexture->height() != finalTexture->height()) {
        tt::log::Warn("coloring level: the line art is {}x{} but the finished picture {}x{}", strokeTexture->width(),
                      strokeTexture->height(), finalTexture->width(), finalTexture->height());
        return false;
    }
    ClearLayers();
    tt::Device::SetRunInBackground(true);
    initialImageTexture = strokeTexture;
    const int width = strokeTexture->width();
    if (tt::Camera* camera = tt::Camera::main()) {
        scaleSprite = ScaleToFillCameraWidth(camera->orthographicSize, camera->aspect(), width);
    }
    if (spriteDataBaked.size() > MAX_REGION_COUNT) {
        tt::log::Warn("coloring level: {} regions, only the first {} are used", spriteDataBaked.size(), MAX_REGION_COUNT);
        spriteDataBaked.resize(MAX_REGION_COUNT);
    }
    // An element's number is its position in the list, whatever the record carried before. Saved
    // fills refer to these numbers, so reordering a picture's region list would move saved colours
    // onto other regions.
    for (std::size_t i = 0; i < spriteDataBaked.size(); ++i) spriteDataBaked[i].indexElement = static_cast<int>(i);

    tt::GameObject& containerObject = tt::GameObject::Create("ColorContainer", &transform());
    containerObject.SetActive(false);
    colorContainer = containerObject.AddComponent<ColorInfoContainer>();
    colorContainer->mainTexture = finalTexture;

    tt::GameObject& strokeObject = CreateLayer("", 0);
    auto* strokeRenderer = strokeObject.AddComponent<tt::SpriteRenderer>();
    strokeRenderer->SetSprite(WholeImageSprite(strokeTexture));
    strokeRenderer->sortingOrder = 100;

    auto maskTexture = tt::Texture2D::Create(REGION_PARAMS_SIDE, REGION_PARAMS_SIDE, tt::TextureFormat::RGBA16F,
                                             tt::FilterMode::Point, tt::WrapMode::Clamp);
    colorContainer->maskTexture = maskTexture;
    maskPixels_.assign(static_cast<std::size_t>(REGION_PARAMS_SIDE) * REGION_PARAMS_SIDE, tt::colors::CLEAR);

    // Taps read the region-index texture's own pixels, so the image is held once, not twice.
    generateTexture_ =
        CreateRegionIndexTexture(ExtractRegionIndex(ViewOf(*strokeTexture), ViewOf(*finalTexture), spriteDataBaked));

    // Element k is record k, as the region-index image numbers them: a record that cannot be an
    // element leaves a gap instead of shifting every later region.
    for (std::size_t i = 0; i < spriteDataBaked.size(); ++i) {
        const SpriteData& record = spriteDataBaked[i];
        if (!IsElementRecord(record)) continue;
        const int element = static_cast<int>(i);
        const RegionShape shape = RegionShapeOf(record, width);
        // A region has two texels: the data texel takes its centre in r and b, the colour texel
        // its radius in a.
        const glm::ivec2 data = RegionDataPixel(element), color = RegionColorPixel(element);
        // Rows lie one after another: texel (3, 2) is entry 2 * REGION_PARAMS_SIDE + 3.
        maskPixels_[data.y * REGION_PARAMS_SIDE + data.x] = {shape.centerX, 0.0f, shape.centerY, 0.0f};
        maskPixels_[color.y * REGION_PARAMS_SIDE + color.x].a = shape.radius;
        tt::GameObject& regionObject = CreateLayer("GO", 0);
        auto* colorElement = regionObject.AddComponent<ColorElement>();
        colorElement->spriteData = record;
        colorElement->IndexElement = element;
        colorElement->fillTime = fillTime;
        colorContainer->colorElementDict[element] = colorElement;
    }
    maskTexture->SetPixels(maskPixels_);
    maskTexture->Apply();

    tt::GameObject& colorObject = CreateLayer("GO", COLOR_LAYER);
    auto* colorRenderer = colorObject.AddComponent<tt::SpriteRenderer>();
    colorRenderer->SetSprite(WholeImageSprite(finalTexture));
    // The settings go on a clone owned by this level, not on the material Create returned. If
    // Create returns null, the colour layer has no mask and ShowEndGameEffect does nothing.
    if (auto mask = tt::Material::Create(MASK_SHADER)) {
        maskMaterial = mask->Clone();
        maskMaterial->name = "Mask";
        colorRenderer->SetMaterial(maskMaterial);
    }
    finalTexture->SetFilterMode(tt::FilterMode::Bilinear);
    finalTexture->Apply();

    tt::GameObject& backgroundObject = CreateLayer("BG_Color", COLOR_LAYER);
    spriteRendererBG = backgroundObject.AddComponent<tt::SpriteRenderer>();
    // No explicit size: the background takes its snapshot's own size, which the snapshot ratio in
    // ScaleBackground then brings back to the picture's size (an explicit size would be scaled twice).
    spriteRendererBG->sortingOrder = -1;

    if (maskMaterial) {
        maskMaterial->SetTexture("_GenTexture", generateTexture_);
        maskMaterial->SetTexture("_Gradient", maskTexture);
        maskMaterial->SetFloat("_Float0", 0.0f);
    }
    colorContainer->GenerateAndSetup();
    containerObject.SetActive(true);

    // One collider over the whole line art serves all regions; RegionAt then finds the region from
    // the pixel.
    auto* collider = strokeObject.AddComponent<tt::BoxCollider2D>();
    collider->SetSize(strokeRenderer->size());
    strokeObject.layer = STROKE_LAYER;

    glm::vec3 min, max;
    strokeRenderer->GetBounds(min, max);
    levelBound = {(min + max) * 0.5f, (max - min) * 0.5f};
    return true;
}

std::optional<int> LevelFillColor::RegionAt(int x, int y) const {
    if (!generateTexture_) return std::nullopt;
    return RegionAtTexel(*generateTexture_, x, y);
}

// The tween goes first because it targets the container. Destroying the container takes its child
// layers along, so the raw pointers into them are cleared as well; the textures and maskPixels_
// stay.
void LevelFillColor::ClearLayers() {
    endGameTween_.Kill();
    if (colorContainer) tt::DestroyImmediate(colorContainer->gameObject());
    colorContainer = nullptr;
    spriteRendererBG = nullptr;
    maskMaterial.reset();
}

// Drops this component's references only. Sprites of live layers share the same textures, so
// ClearLayers has to run first for the memory to be freed.
void LevelFillColor::ReleasePictures() {
    strokeTexture.reset();
    finalTexture.reset();
    initialImageTexture.reset();
    generateTexture_.reset();
}

void LevelFillColor::ScaleBackground(int imageWidth) {
    if (!spriteRendererBG || !finalTexture || imageWidth <= 0) return;
    // Snapshots are the picture scaled down by a whole factor; a larger one is shrunk to fit.
    const int factor = finalTexture->width() / imageWidth;
    // For a picture 1000 pixels wide, a snapshot of 250 gives factor 4 and is drawn 4 times as
    // large; one of 2000 gives factor 0, so the float ratio 0.5 is used.
    const float ratio = factor >= 1 ? static_cast<float>(factor) : static_cast<float>(finalTexture->width()) / imageWidth;
    spriteRendererBG->transform().SetLocalScale(glm::vec3(scaleSprite * ratio));
}

void LevelFillColor::SetTextureBG(std::shared_ptr<tt::Texture2D> image) {
    if (!spriteRendererBG || !image) return;
    // Read before the move below, which leaves image empty.
    const int width = image->width();
    spriteRendererBG->SetSprite(WholeImageSprite(std::move(image)));
    ScaleBackground(width);
}

std::shared_ptr<tt::Texture> LevelFillColor::GetColorTexture() const {
    if (!spriteRendererBG || !spriteRendererBG->sprite()) return nullptr;
    return spriteRendererBG->sprite()->texture();
}

void LevelFillColor::LoadOldProgess() {
    if (!colorContainer || !savedProgress) return;
    const std::optional<SavedProgress> saved = savedProgress();
    if (!saved) return;
    // Without its snapshot a picture still reopens with its saved fills.
    if (saved->thumbnail) SetTextureBG(saved->thumbnail);
    for (const auto& [element, color] : saved->filledElements) colorContainer->FillColor(element, color, true);
}

// The background stays hidden until Init builds a new one, as SetTextureBG does not switch it on
// again.
void LevelFillColor::ShowEndGameEffect(float delay) {
    if (!colorContainer || !maskMaterial) return;
    spriteRendererBG->gameObject().SetActive(false);
    maskMaterial->SetFloat("_Float0", 0.0f);
    // The callback holds its own reference, so the material outlives a reset of maskMaterial while
    // the tween runs.
    std::shared_ptr<tt::Material> material = maskMaterial;
    // A repeated call must not leave two tweens writing _Float0. With a delay of 0.5 and
    // fillTimeEndGame 1, the new one reaches 1 after 1.5 seconds.
    endGameTween_.Kill();
    endGameTween_ = tt::Tween::Float(0.0f, 1.0f, fillTimeEndGame,
                                     [material](float value) { material->SetFloat("_Float0", value); })
                        .SetDelay(delay)
                        .SetTarget(colorContainer->gameObject());
}

}  // namespace game
