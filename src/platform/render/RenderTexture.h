#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/ObjectHandle.h"
#include "platform/resources/Assets.h"

namespace Platform {

// How a render target's texels are stored: four 8-bit channels, or four 32-bit floats.
enum class RenderTextureFormat { ARGB32, ARGBFloat };

// A GPU render target held as bytes in the texture layout (rows from the bottom up): 4 per
// texel (RGBA8), or 16 (four native floats) for a float target.
class RenderTexture {
public:
    RenderTexture(int32_t width, int32_t height);
    // depth: bits of its depth buffer (0: none).
    RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t Depth() const { return depth_; }
    // Samples per texel of anti-aliasing (1: none).
    int32_t AntiAliasing() const { return antiAliasing_; }
    RenderTextureFormat Format() const { return format_; }
    size_t BytesPerPixel() const { return format_ == RenderTextureFormat::ARGBFloat ? 16 : 4; }
    Platform::FilterMode FilterMode() const { return filterMode_; }
    void SetFilterMode(Platform::FilterMode mode) { filterMode_ = mode; }
    std::vector<uint8_t>& Pixels() { return pixels_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

    // A target of that size (and depth-buffer bits) owned by the render state until released.
    static ObjectHandle<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depthBuffer = 0);
    static ObjectHandle<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depthBuffer,
                                                    RenderTextureFormat format, int32_t antiAliasing = 1);
    // Releasing one that is not a live temporary does nothing.
    static void ReleaseTemporary(const ObjectHandle<RenderTexture>& target);
    // The target that ReadPixels reads; empty for the screen.
    static ObjectHandle<RenderTexture> Active();
    static void SetActive(ObjectHandle<RenderTexture> target);

private:
    int32_t width_;
    int32_t height_;
    int32_t depth_ = 0;
    int32_t antiAliasing_ = 1;
    RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
    Platform::FilterMode filterMode_ = Platform::FilterMode::Bilinear;
    std::vector<uint8_t> pixels_;
};

// Copies between textures and render targets, done on the bytes at once.
class Graphics {
public:
    // Scales source into target: target pixel (x, y) takes the source pixel
    // (floor((x + 0.5) · sw / tw), floor((y + 0.5) · sh / th)), nearest-neighbour. Both must
    // hold texels of one size (8-bit into 8-bit, float into float).
    static void Blit(const Texture2D& source, RenderTexture& target);
    // The region (x, y, width, height) of source, unscaled, with its corner at (destX, destY)
    // of destination. A region outside either texture, or textures of different formats, fail
    // and change nothing.
    static void CopyTexture(const Texture2D& source, int32_t x, int32_t y, int32_t width, int32_t height,
                            Texture2D& destination, int32_t destX, int32_t destY);
};

}  // namespace Platform
