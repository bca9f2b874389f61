#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/ObjectHandle.h"
#include "platform/resources/Assets.h"

namespace Platform {

// A GPU render target held as RGBA8 bytes in the texture layout (rows from the bottom up).
class RenderTexture {
public:
    RenderTexture(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    Platform::FilterMode FilterMode() const { return filterMode_; }
    void SetFilterMode(Platform::FilterMode mode) { filterMode_ = mode; }
    std::vector<uint8_t>& Pixels() { return pixels_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

    // A target of that size owned by the render state until released.
    static ObjectHandle<RenderTexture> GetTemporary(int32_t width, int32_t height);
    // Releasing one that is not a live temporary does nothing.
    static void ReleaseTemporary(const ObjectHandle<RenderTexture>& target);
    // The target that ReadPixels reads; empty for the screen.
    static ObjectHandle<RenderTexture> Active();
    static void SetActive(ObjectHandle<RenderTexture> target);

private:
    int32_t width_;
    int32_t height_;
    Platform::FilterMode filterMode_ = Platform::FilterMode::Bilinear;
    std::vector<uint8_t> pixels_;
};

// Copies between textures and render targets, done on the bytes at once.
class Graphics {
public:
    // Scales source into target: target pixel (x, y) takes the source pixel
    // (floor((x + 0.5) · sw / tw), floor((y + 0.5) · sh / th)), nearest-neighbour.
    static void Blit(const Texture2D& source, RenderTexture& target);
    // The region (x, y, width, height) of source, unscaled, with its corner at (destX, destY)
    // of destination. A region outside either texture fails and changes nothing.
    static void CopyTexture(const Texture2D& source, int32_t x, int32_t y, int32_t width, int32_t height,
                            Texture2D& destination, int32_t destX, int32_t destY);
};

}  // namespace Platform
