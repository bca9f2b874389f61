#pragma once
// A stack of same-sized images one shader samples by slice, such as baked lightmaps.

#include <cstdint>

#include "base/TypeName.h"
#include "platform/resources/Assets.h"

namespace Platform {

class Texture2DArray final : public Texture2D {
public:
    Texture2DArray() = default;
    Texture2DArray(int32_t width, int32_t height, int32_t depth) : Texture2D(width, height), Depth(depth) {}

    int32_t Depth = 0;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Texture2DArray, "Platform.Texture2DArray")
