#pragma once
// Sprites for atlas pictures: block-aligned copies out of an atlas, and whole-texture sprites.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/resources/Assets.h"

namespace Client {

class SpriteHelper {
public:
    // The largest multiple of the block size not above the value.
    static int32_t GetLowestNearest(float value, int32_t compressionBlockSize);
    // A texture of the sprite's size holding its region of the atlas, the region's corner and
    // size snapped down to the block size so a block-compressed atlas copies whole blocks.
    static std::shared_ptr<Platform::Texture2D> GetTextureSpriteCopy(const Platform::SpriteAtlas& spriteAtlas,
                                                                     std::string_view spriteName,
                                                                     int32_t compressionBlockSize);
    // The whole texture, pivot at its centre, 100 pixels per unit.
    static std::shared_ptr<Platform::Sprite> DefaultSprite(const std::shared_ptr<const Platform::Texture2D>& texture2D);
};

}  // namespace Client
