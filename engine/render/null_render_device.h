#pragma once
// A device that draws nothing and records what it was asked to do, for tests that need no pixels.
// The records start afresh with every frame, so a long run on this device does not grow without end.
#include <vector>

#include "engine/render/render_device.h"

namespace tt {

class NullRenderDevice final : public RenderDevice {
public:
    struct RecordedDraw {
        DrawItem item;
        glm::mat4 viewProjection;
        const RenderTexture* target;
    };
    struct RecordedClear {
        ClearRequest request;
        const RenderTexture* target;
    };

    bool drawsPixels() const override { return false; }
    void BeginFrame(glm::ivec2 backbufferSize) override {
        backbuffer_ = backbufferSize;
        ClearRecords();
    }
    glm::ivec2 backbufferSize() const override { return backbuffer_; }
    void SetRenderTarget(const RenderTexture* target) override { target_ = target; }
    const RenderTexture* renderTarget() const override { return target_; }
    void SetViewport(const RectInt& viewport) override { viewport_ = viewport; }
    void Clear(const ClearRequest& request) override;
    void Draw(const DrawItem& item, const glm::mat4& viewProjection) override;
    std::vector<std::uint8_t> ReadPixels(const RenderTexture* source, const RectInt& region) override;
    std::vector<float> ReadPixelsFloat(const RenderTexture* source, const RectInt& region) override;
    void ReleaseResource(std::uint64_t) override {}

    const std::vector<RecordedDraw>& draws() const { return draws_; }
    const std::vector<RecordedClear>& clears() const { return clears_; }
    const RectInt& viewport() const { return viewport_; }
    void ClearRecords() {
        draws_.clear();
        clears_.clear();
    }

private:
    glm::ivec2 backbuffer_{1, 1};
    const RenderTexture* target_ = nullptr;
    RectInt viewport_{};
    std::vector<RecordedDraw> draws_;
    std::vector<RecordedClear> clears_;
};

}  // namespace tt
