/*
 * Copies a named sprite's region out of an atlas into a texture of its own, and wraps a whole
 * texture as a sprite. The copy passes the region's corner and size through the block rounding
 * before the transfer. No state is kept between calls.
 */
#include "client/util/SpriteHelper.h"

#include <cmath>
#include <string>

#include "base/Exceptions.h"
#include "platform/render/RenderTexture.h"

namespace Client {

int32_t SpriteHelper::GetLowestNearest(float value, int32_t compressionBlockSize) {
    if (compressionBlockSize <= 0) {
        throw Ember::ArgumentException("The compression block size must be positive.", "compressionBlockSize");
    }
    // Floor comes before the cast because a bare cast rounds towards zero: with blocks of 4, 130
    // gives 32.5, 32, then 128, while -3 gives -1, then -4 rather than 0.
    return static_cast<int32_t>(std::floor(value / static_cast<float>(compressionBlockSize))) * compressionBlockSize;
}

std::shared_ptr<Platform::Texture2D> SpriteHelper::GetTextureSpriteCopy(const Platform::SpriteAtlas& spriteAtlas,
                                                                        std::string_view spriteName,
                                                                        int32_t compressionBlockSize) {
    const auto sprite = spriteAtlas.GetSprite(spriteName);
    if (!sprite) {
        throw Ember::ArgumentException("The atlas has no sprite \"" + std::string(spriteName) + "\".", "spriteName");
    }
    if (!spriteAtlas.Texture) {
        throw Ember::InvalidOperationException("The atlas has no texture.");
    }
    const auto rect = sprite->TextureRect;
    auto copy = std::make_shared<Platform::Texture2D>(static_cast<int32_t>(rect.width), static_cast<int32_t>(rect.height));
    // A block size of zero or less is rejected only here, while the arguments are computed, after
    // the sprite and texture checks.
    Platform::Graphics::CopyTexture(*spriteAtlas.Texture, GetLowestNearest(rect.x, compressionBlockSize),
                                    GetLowestNearest(rect.y, compressionBlockSize),
                                    GetLowestNearest(rect.width, compressionBlockSize),
                                    GetLowestNearest(rect.height, compressionBlockSize), *copy, 0, 0);
    return copy;
}

std::shared_ptr<Platform::Sprite> SpriteHelper::DefaultSprite(const std::shared_ptr<const Platform::Texture2D>& texture2D) {
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Texture = texture2D;
    // A null texture is accepted: the sprite then keeps its default rectangle.
    if (texture2D) {
        sprite->TextureRect = {0.0f, 0.0f, static_cast<float>(texture2D->Width), static_cast<float>(texture2D->Height)};
    }
    sprite->Pivot = {0.5f, 0.5f};
    sprite->PixelsPerUnit = 100.0f;
    return sprite;
}

}  // namespace Client
