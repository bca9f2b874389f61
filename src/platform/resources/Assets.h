#pragma once
// The asset kinds the platform itself reads from resource files.

#include <boost/json/value.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/Color.h"
#include "platform/Resource.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

// How a texture is sampled when drawn or copied with scaling.
enum class FilterMode { Point, Bilinear, Trilinear };

// How a texture's texels are stored: four 8-bit channels, or four 32-bit floats.
enum class TextureFormat { RGBA32, RGBAFloat };

// An image, rows from the bottom up: Width × Height texels of 4 bytes (RGBA8) or 16 bytes
// (four native floats, RGBA) in Pixels.
class Texture2D : public Resource {
public:
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Pixels;

    Texture2D() = default;
    // Transparent black.
    Texture2D(int32_t width, int32_t height);
    Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain, bool linear);

    TextureFormat Format() const { return format_; }
    bool MipChain() const { return mipChain_; }
    bool Linear() const { return linear_; }
    size_t BytesPerPixel() const { return BytesPerPixel(format_); }
    static size_t BytesPerPixel(TextureFormat format) { return format == TextureFormat::RGBAFloat ? 16 : 4; }
    // A new size, cleared to transparent black, in the same format.
    void Reinitialize(int32_t width, int32_t height);
    // The texel at (x, y) as floats (8-bit channels divided by 255).
    Color GetPixel(int32_t x, int32_t y) const;
    // False once the pixels were handed to the GPU for good (the CPU copy released).
    bool IsReadable() const { return readable_; }
    void MarkNonReadable() { readable_ = false; }

    // Sampling belongs to the GPU side of the texture, so a shared, read-only texture can
    // still switch it (and keeps the switch).
    Platform::FilterMode FilterMode() const { return filterMode_; }
    void SetFilterMode(Platform::FilterMode mode) const { filterMode_ = mode; }
    // Hands the pixels to the GPU; headless, each call is counted.
    void Apply() { ++uploads_; }
    int32_t Uploads() const { return uploads_; }
    // Copies the region (x, y, width, height) of the active render target into these pixels
    // with its corner at (destX, destY). No active target, or a region outside either
    // picture, fails and changes nothing.
    void ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height, int32_t destX, int32_t destY);

    static const SerializedMembers<Texture2D>& Serialized();
    // The pixel count must match the size.
    void AfterRead() const;

private:
    mutable Platform::FilterMode filterMode_ = Platform::FilterMode::Bilinear;
    int32_t uploads_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = true;
    bool linear_ = false;
    bool readable_ = true;
};

// A region of a texture, in pixels, with its pivot as a fraction of the region.
class Sprite : public Resource {
public:
    std::shared_ptr<const Texture2D> Texture;
    Rect TextureRect;
    Vector2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100.0f;
    // The edges a sliced image keeps unscaled, in pixels: left, bottom, right, top.
    Vector4 Border;

    static const SerializedMembers<Sprite>& Serialized();
};

// Named sprites cut from one texture.
class SpriteAtlas : public Resource {
public:
    std::shared_ptr<const Texture2D> Texture;
    // As read: each sprite's region, without its texture.
    std::vector<std::pair<std::string, Sprite>> Frames;

    // The sprite of that name, or null; its texture is the atlas's.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return sprites_; }

    static const SerializedMembers<SpriteAtlas>& Serialized();
    void AfterRead();

private:
    std::vector<std::shared_ptr<const Sprite>> sprites_;
};

// A text file's content, unchanged but for a leading byte-order mark.
class TextAsset : public Resource {
public:
    std::string Text;
};

// A moment of a clip that calls the handlers registered under Function on the playing
// node, with whichever of the arguments a handler takes.
struct ClipEvent {
    float Time = 0.0f;
    std::string Function;
    int32_t Int = 0;
    float Float = 0.0f;
    std::string Text;

    static const SerializedMembers<ClipEvent>& Serialized();
    bool operator==(const ClipEvent&) const = default;
};

// An animation or audio clip as the stand-ins need it: its length in seconds, whether it
// loops, and its events in time order.
class Clip : public Resource {
public:
    float Length = 0.0f;
    bool Loop = false;
    std::vector<ClipEvent> Events;

    static const SerializedMembers<Clip>& Serialized();
    // A length not below 0, and every event inside it (sorted by time, ties in file order).
    void AfterRead();
};

void RegisterPlatformAssetTypes();
// Lights, cameras, colliders, particles, trails and audio sources (render/SceneComponentTypes.cpp).
void RegisterPlatformSceneComponentTypes();
// Rect transforms, canvases and the UI components (ui/UiComponentTypes.cpp).
void RegisterPlatformUiComponentTypes();

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Resource, "Platform.Resource")
EMBER_TYPE_NAME(Platform::NodeTemplate, "Platform.NodeTemplate")
EMBER_TYPE_NAME(Platform::SceneAsset, "Platform.SceneAsset")
EMBER_TYPE_NAME(Platform::Texture2D, "Platform.Texture2D")
EMBER_TYPE_NAME(Platform::Sprite, "Platform.Sprite")
EMBER_TYPE_NAME(Platform::SpriteAtlas, "Platform.SpriteAtlas")
EMBER_TYPE_NAME(Platform::TextAsset, "Platform.TextAsset")
EMBER_TYPE_NAME(Platform::Clip, "Platform.Clip")
EMBER_TYPE_NAME(Platform::ClipEvent, "Platform.ClipEvent")
